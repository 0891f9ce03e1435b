#pragma once
// An animal report's pages as its section writers add them: each section
// begins a landscape page of its own, the first one on the document's first
// page, and writes its text through one running text flow.

#include "engine/pdf/pdfdocument.h"
#include "engine/pdf/pdftext.h"

#include <QColor>
#include <QString>

class User;

namespace pdfs {

// The font family of every text of the report and the list files.
inline const QString fontName = QStringLiteral("Times");

// The report's accent colour: blue-grey for a male ("male" in any letter
// case), mauve for every other sex.
QColor pageColour(const QString& sex);

// Whether the settings record keeps the animals' photos in the database (the
// setting "True" in any letter case) rather than as picture files.
bool photosStored(const User& user);

class ReportPages {
public:
    explicit ReportPages(pdf::Document& document);

    // Begins the next landscape page; false when the document failed.
    bool append();
    // Begins a page for a table's further rows.
    bool continuation() { return append(); }

    pdf::Document& document() { return document_; }
    Graphics& page() { return document_.graphics(); }
    // The running text of the current page.
    pdf::TextCursor& text() { return text_; }
    // Whether any section began a page: a report of none has nothing to show.
    bool anyPage() const { return firstPageUsed_; }

private:
    pdf::Document& document_;
    pdf::TextCursor text_;
    bool firstPageUsed_ = false;
};

} // namespace pdfs
