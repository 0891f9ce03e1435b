#pragma once
// Tag numbers proposed for an animal: the running number after the tag of the
// animal added last, and a generated number that no animal has as its tag.
// The computations take the test "is this tag taken?" as an argument, so they
// run on any set of tags; the window passes isStoredTag on its herd.

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Connection;
}

namespace tagNumbers {

using TakenTest = std::function<bool(const QString& tag)>;

// Whether some animal of `connection` has exactly this tag (in its stored
// form). False when the database is closed or the query fails.
bool isStoredTag(db::Connection& connection, const QString& tag);

// The tag of the animal of `connection` added last (the highest tree id),
// escaping undone; a NULL tag reads as empty. None when the table has no row
// or the query fails.
std::optional<QString> lastAnimalTag(db::Connection& connection);

// The proposal that continues the numbering of `lastTag`:
// - a tag that is a number as a whole (the user's locale reads it) gives that
//   number plus one, cut to a whole number, raised further while `isTaken`
//   says another animal has it ("007" -> "8", "12.7" -> "13", "-3" -> "-2");
// - otherwise its last word (words lie between single blanks) that is a
//   number is cut to a whole number and raised by one, every other word and
//   blank kept ("Litter 3 pup 12" -> "Litter 3 pup 13", "7 A" -> "8 A"),
//   with no test against the stored tags.
// None when the tag holds no number (an empty tag, "T1200") or the number
// lies beyond the whole numbers: the box then keeps what it holds.
std::optional<QString> nextRecordTag(const QString& lastTag, const TakenTest& isTaken);

// What a generated tag is made of: the settings' stud name and animal word
// and the name, prefix and suffix typed in the window.
struct RegNumberSource {
    QString stud{};
    QString animalType{};
    QString name{};
    QString prefix{};
    QString suffix{};
};

// A tag that `isTaken` refuses for no animal: the decimal character codes of
// the first letter of the stud name, the first and last of the animal word,
// the last of the name, prefix and suffix, and of the tens digit of `second`
// (the units digit for seconds 0 to 9), joined; while taken, raised by one
// as a decimal text of any length. An empty text gives the code of a blank.
QString generateRegNumber(const RegNumberSource& source, int second, const TakenTest& isTaken);

// The decimal text of digits plus one, carried to any length ("199" -> "200",
// "999" -> "1000"); leading zeros stay ("007" -> "008").
QString incrementedDigits(const QString& digits);

} // namespace tagNumbers
