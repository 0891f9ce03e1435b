#pragma once
// A list or a chart as a PDF file of its own in the animal's documents
// folder, named after the title; the window hands it to the desktop's PDF
// viewer once complete. A file that fails says why.

#include "engine/reports/animalpdf.h"
#include "engine/reports/reportsections.h"

#include <QString>

class ListSource;

namespace Print {

// The title centred at the top of the first page, then the list as a table
// (its columns more than 20 pixels wide on screen), continued on further
// landscape pages. A list without rows says "Nothing to print" and writes
// nothing. With "Pairs" in the title ".." goes from every cell. The file is
// named after `fileTitle`, or after the title when that is empty. Returns the
// file written, or an empty text.
QString printPdfList(const pdfs::DocumentTarget& target, const ListSource& list, const QString& title,
                     const QString& fileTitle = QString());

// The chart as it stands over a whole landscape page; a chart without a
// mode gives an empty page. Returns the file written, or an empty text.
QString printPdfChart(const pdfs::DocumentTarget& target, const pdfs::ChartPicture& chart, const QString& title);

} // namespace Print
