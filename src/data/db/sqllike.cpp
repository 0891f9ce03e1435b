#include "data/db/sqllike.h"

#include <cstdint>

namespace sqlLike {

namespace {

constexpr std::uint32_t matchAll = '%';
constexpr std::uint32_t matchOne = '_';

// The bytes SQLite reads of a text: up to the first NUL.
std::string_view untilNul(std::string_view text)
{
    const std::size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// SQLite folds the case of ASCII letters only.
std::uint32_t lowerAscii(std::uint32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }
std::uint32_t upperAscii(std::uint32_t c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

// A place in a text, read a character or a byte at a time as SQLite reads
// it; 0 at the end.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }

    std::uint32_t takeByte() { return atEnd() ? 0 : byteAt(at_++); }

    // One character as SQLite decodes UTF-8: a lead byte takes every
    // continuation byte that follows it, and what decodes to an overlong
    // form, a surrogate or a non-character becomes U+FFFD.
    std::uint32_t take()
    {
        if (atEnd()) return 0;
        std::uint32_t c = byteAt(at_++);
        if (c < 0xc0) return c;
        c = leadBits(c);
        while (!atEnd() && (byteAt(at_) & 0xc0) == 0x80) c = (c << 6) + (0x3f & byteAt(at_++));
        if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE) c = 0xFFFD;
        return c;
    }

private:
    std::uint32_t byteAt(std::size_t at) const { return static_cast<unsigned char>(text_[at]); }

    // The payload bits of a lead byte (0xc0 and above), as SQLite's table
    // gives them.
    static std::uint32_t leadBits(std::uint32_t lead)
    {
        if (lead < 0xe0) return lead - 0xc0;
        if (lead < 0xf0) return lead - 0xe0;
        if (lead < 0xf8) return lead - 0xf0;
        if (lead < 0xfc) return lead - 0xf8;
        return lead < 0xfe ? lead - 0xfc : 0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

enum class Outcome {
    Match,
    NoMatch,
    NoMatchAnywhere,  // no later start of a "%" can match either
};

// The text after a "%": the pattern's next character is looked for, byte by
// byte when it is ASCII (either case), else character by character, and the
// rest of the pattern tried from each place found.
Outcome compareAfterAll(const Cursor& pattern, std::uint32_t c, Cursor text);

Outcome compare(Cursor pattern, Cursor text)
{
    std::uint32_t c;
    while ((c = pattern.take()) != 0) {
        if (c == matchAll) {
            // Further "%" add nothing; each "_" takes one character.
            while ((c = pattern.take()) == matchAll || c == matchOne) {
                if (c == matchOne && text.take() == 0) return Outcome::NoMatchAnywhere;
            }
            if (c == 0) return Outcome::Match;
            return compareAfterAll(pattern, c, text);
        }
        const std::uint32_t c2 = text.take();
        if (c == c2) continue;
        if (c < 0x80 && c2 < 0x80 && lowerAscii(c) == lowerAscii(c2)) continue;
        if (c == matchOne && c2 != 0) continue;
        return Outcome::NoMatch;
    }
    return text.atEnd() ? Outcome::Match : Outcome::NoMatch;
}

Outcome compareAfterAll(const Cursor& pattern, std::uint32_t c, Cursor text)
{
    if (c <= 0x80) {
        const std::uint32_t lower = lowerAscii(c);
        const std::uint32_t upper = upperAscii(c);
        std::uint32_t c2;
        while ((c2 = text.takeByte()) != 0) {
            if (c2 != lower && c2 != upper) continue;
            const Outcome rest = compare(pattern, text);
            if (rest != Outcome::NoMatch) return rest;
        }
        return Outcome::NoMatchAnywhere;
    }
    std::uint32_t c2;
    while ((c2 = text.take()) != 0) {
        if (c2 != c) continue;
        const Outcome rest = compare(pattern, text);
        if (rest != Outcome::NoMatch) return rest;
    }
    return Outcome::NoMatchAnywhere;
}

} // namespace

Pattern::Pattern(const QByteArray& utf8Pattern)
    : pattern_(untilNul(std::string_view(utf8Pattern.constData(), static_cast<std::size_t>(utf8Pattern.size()))))
{
}

bool Pattern::matches(std::string_view utf8Text) const
{
    return compare(Cursor(pattern_), Cursor(untilNul(utf8Text))) == Outcome::Match;
}

} // namespace sqlLike
