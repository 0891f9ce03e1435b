#pragma once
// What every web pedigree page and site shares: writing a finished page,
// the site's index page and its rows, and the names pages go by.

#include "base/atomicfile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace web {

// How a written page is shown: "browser", "window" (the program's viewer) or
// anything else, "silent" among them, for nothing; letter case ignored.
enum class ShowMode { Silent, Browser, Window };
ShowMode showModeOf(const QString& mode);

// Where a written page is shown: the desktop's browser (true when it took
// the page) and the program's own viewer. The windows give them.
struct PageShowers {
    std::function<bool(const QString& path)> browser;
    std::function<void(const QString& path)> viewer;
};

// Writes the page as UTF-8 without a byte-order mark, replacing the file in
// one rename, then shows it as the mode says. A failure (the folder missing,
// the write refused, the browser not reached) is returned for the caller to
// show; a page that was not written is never shown.
[[nodiscard]] atomicFile::WriteResult writeHtmlToFile(const QString& path, const QString& html, const QString& mode,
                                                      const PageShowers& showers = {});

// The file name of a page: the web name of the text and ".html".
QString pageFileName(const QString& titleName);
// A file name as the href of a link beside it: percent-encoded as one path
// segment, so "Lake_#2.html" links as "Lake_%232.html".
QString linkToFile(const QString& fileName);

// One row of the site's index: a line end, then the linked name and the
// prefix, suffix and registration cells, every text escaped.
struct IndexEntry {
    QString titleName;  // names the page file
    QString name;
    QString prefix;
    QString suffix;
    QString registration;
};
QString indexRow(const IndexEntry& entry);

// The heading of the index page.
struct IndexHeading {
    QString stud;           // the organisation's name
    QString customDetails;  // its details, of several lines
    bool showDetails = false;
    QString logoHtml;       // the program's logo markup, "" for none
};

// The whole index page over the rows, in their order, ending with
// "</tbody></table></body></html>" and nothing after.
QString getIndexHtml(const QStringList& rows, const IndexHeading& heading);

// The whole number a text starts with ("4.7" gives 4); 0 for a text that
// starts with none.
qint64 leadingWholeNumber(const QString& text);

// The subject detail level of a page from the chosen member of the details
// set: 0 "none", 1 "short", any other "full".
QString showNotesFor(int detailsMember);

} // namespace web
