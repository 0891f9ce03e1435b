#pragma once
// The pieces of the HTML animal report: its page head with the report style
// sheet, a list as a table card, and free text as paragraphs in a titled
// block (or a whole page). Every text that comes from the records is escaped;
// the fixed lines are written as they stand, each ending in one line feed.

#include <QDateTime>
#include <QString>

class ListSource;

namespace web {

// The five characters & < > " ' as &amp; &lt; &gt; &quot; &#39;, in that
// order, so an entity already in the text is escaped again.
QString EncodeHTMLEntities(const QString& text);

// The moment as the "Generated on: " lines show it: the locale's short date
// with a four-digit year, a blank, then the locale's short time.
QString generatedOn(const QDateTime& when = QDateTime::currentDateTime());

// The report's head: 70 lines from "<!DOCTYPE html>" to "<body>", the title
// escaped in its one place.
QString addHtmlHeader(const QString& title);

// The list as one card: the title, a table of the columns wider than 20
// pixels (their share of the width in the column group) and the number of
// rows.
QString addHtmlList(const ListSource& list, const QString& title);

// The text as paragraph lines: pieces between empty lines, or one per line
// when the text holds no empty line; trimmed, empty ones left out.
QString FormatTextAsParagraphs(const QString& text);

// The text's paragraphs under the title in a report block; with wholePage a
// page of its own around it, ending with "</html>" and no line feed.
QString GenerateHTMLReport(const QString& text, const QString& title, bool wholePage);

} // namespace web
