#pragma once
// The calendar's files beside its page: the PDF made from the page is put
// in place whole and handed to the desktop.

#include <QString>

namespace calendarPage {

// Gives the finished temporary file the target's name in one rename; false
// (the target as it was) when that fails.
bool putInPlace(const QString& finished, const QString& target);
// Whether the PDF file holds any text: a page printed while nothing of it
// showed holds no font.
bool holdsText(const QString& path);
// Opens the PDF with the desktop's viewer.
void showPdf(const QString& path);

} // namespace calendarPage
