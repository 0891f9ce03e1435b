#pragma once
// Whether a text the user typed into a time box is a time of day.

#include <QString>

namespace typedTime {

// A time of day as breeders type one: "13:23", "13.23", "1:23pm",
// "1:23 PM", "07:05:30", or the locale's own short or long form. Hours 0 to
// 23 (1 to 12 before "am" or "pm"), minutes and seconds 0 to 59; blanks
// around it allowed. An empty text is none.
bool isTime(const QString& text);

// A whole number from `least` to `most`, as an hour or minutes box holds
// one ("7", "07"); blanks around it allowed.
bool isWholeNumberIn(const QString& text, int least, int most);

} // namespace typedTime
