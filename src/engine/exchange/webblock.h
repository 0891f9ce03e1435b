#pragma once
// The data block that the program's pedigree pages carry inside an HTML
// comment, behind the marker "t:::": each character of the text as a group of
// four decimal digits, the groups in reverse order. Characters outside ASCII
// stand as one group per UTF-8 byte. Both the web-page import and the print
// designer's page import read it here.
#include <QString>
#include <QStringView>

#include <optional>

namespace webblock {

// The text of the block, read from the marker (either letter case) up to the
// first "-->" after it, or to the end of the page when the comment is never
// closed; nothing when the page holds no marker. Groups that are not digits
// add nothing; a short last group of digits still counts. Codes 0 and
// surrogate halves are dropped; bytes that are not UTF-8 come through as the
// characters of their codes.
std::optional<QString> unscramble(QStringView page);

} // namespace webblock
