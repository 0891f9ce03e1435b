#pragma once
// The calendar's files beside its page: the PDF made from the page is put
// in place whole and handed to the desktop.

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

namespace calendarPage {

// Keeps the page printed to PDF to the machine's own files: its web font
// link would hold the print until the name lookup gives up (seconds without
// a network), and the printout does as well with the installed fonts.
class LocalRequestsOnly final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// Gives the finished temporary file the target's name in one rename; false
// (the target as it was) when that fails.
bool putInPlace(const QString& finished, const QString& target);
// Whether the PDF file holds any text: a page printed while nothing of it
// showed holds no font.
bool holdsText(const QString& path);
// Opens the PDF with the desktop's viewer.
void showPdf(const QString& path);

} // namespace calendarPage
