#pragma once
// What a number box may hold, by what its field stands for. Every record
// window, the settings window and the data layer's checks ask here, so a
// count, a weight or an amount of money is refused the same way wherever it
// is typed. A text that reads as a number is not enough: "-3" is no count
// and no price, "2.5" no number of young.

#include <QString>

#include <optional>

namespace numberKinds {

enum class Kind {
    Count,    // a whole number from 0: young, entries, days ("3", " 07 ")
    Weight,   // a number above 0 in decimals, in the user's or the plain notation ("2.5", "2,5"),
              // or with the decimal comma of the herd's country: no sign, no exponent
    Quantity, // a number from 0 as a weight is written: pounds or ounces of a weight, points
    Money,    // an amount from 0 as the money reader reads it whole ("12.50", ".5"), or with the
              // decimal comma of the herd's country, no sign:
              // which way it goes is the Income/Expense choice
    Place,    // a placing: words or a rank ("1st", "1/2"), a plain number a count
};

// Whether `typed` (blanks around it allowed) holds a number of that kind.
// An empty or blank text holds none: a box that may stay empty says so
// before it asks.
bool holds(Kind kind, const QString& typed);

// Whether `typed` is a number written as the kind writes its numbers, a
// sign allowed, that lies below what the kind holds: "0" or "-2" for a
// weight, "-1" for a count. Its message can name what the box must hold,
// where a text that holds no number at all is told just that.
bool belowLeast(Kind kind, const QString& typed);

// The number `typed` holds as its kind reads it; none where it holds none.
std::optional<double> valueOf(Kind kind, const QString& typed);

// The text a box of that kind stores: what the check read, so every later
// reader reads the same number ("7" for a typed " 07 " in every kind,
// "2.5" for " 2.5 "); a weight, a quantity and money keep their notation
// and the places they were typed to, but for a decimal comma only the
// herd's country reads, which is stored as a point ("62,5" as "62.5"). A
// text the kind does not hold (an empty box, say) comes back unchanged.
QString storedForm(Kind kind, const QString& typed);

} // namespace numberKinds
