#pragma once
// SQLite's built-in LIKE done in the program, for lists that filter rows
// already read instead of asking the database again: the same answer for
// every text and pattern, down to the bytes that are no valid UTF-8.
//
// As in SQLite: "%" stands for any run of characters and "_" for one,
// letters A to Z equal their lower case and no other letter does, there is
// no escape character, and both texts end at their first NUL byte.

#include <QByteArray>

#include <string>
#include <string_view>

namespace sqlLike {

// A pattern prepared once for many texts.
class Pattern {
public:
    explicit Pattern(const QByteArray& utf8Pattern);

    // Whether `text LIKE pattern` holds (both as UTF-8 bytes).
    bool matches(std::string_view utf8Text) const;

private:
    std::string pattern_;
};

} // namespace sqlLike
