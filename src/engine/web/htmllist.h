#pragma once
// A list of the main window as an HTML page of its own: the report's head
// and style, the list as the report's table card, the page's end. The page
// is built whole and then replaces the file of its name in the HTML folder
// in one rename. Showing it is the caller's business.

#include "engine/web/htmlreport.h"

#include <QString>

class ListSource;

namespace web {

// The whole page, titled with the title; every text escaped.
QString htmlListDocument(const ListSource& list, const QString& title);

// Writes the page as the title plus ".html", cleaned as generated file names
// are (control characters left out, the title cut to fit), into the HTML folder (made when missing). A title that names no file
// and a file that cannot be written come back as the message to show.
HtmlReportOutcome createHtmlList(const ListSource& list, const QString& title, const QString& htmlFolder);

} // namespace web
