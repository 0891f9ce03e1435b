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

// The stem of the files an animal's page goes by (its page, its picture,
// its picture folder, its report), for every page the program writes: the
// name as the page cleans it (a web name, a file name), control characters
// and line breaks left out (withoutControlCharacters), leading dots coded
// as the PDF names code them ("-chr46-", so ".Bella" is no hidden file), the
// record number for a name that cleans to nothing, and a name too long for
// the file system cut to fit with "_" and the record number added. Every
// ending those files get (".html", ".jpg", "_files", " report.html") fits
// after it.
QString fileStem(const QString& cleanedName, const QString& recordNumber);
// The same with "_" and the record number added whatever the length: the
// name of a second animal whose stem another one has already.
QString numberedFileStem(const QString& cleanedName, const QString& recordNumber);

// The file name of an animal's page: the stem of the title's web name and
// ".html".
QString pageFileName(const QString& titleName, const QString& recordNumber = QString());
// A file name as the href of a link beside it: percent-encoded as one path
// segment, so "Lake_#2.html" links as "Lake_%232.html".
QString linkToFile(const QString& fileName);

// One row of the site's index: a line end, then the name, linked to its
// page when that was written, and the prefix, suffix and registration
// cells, every text escaped.
struct IndexEntry {
    QString titleName;  // names the page file unless the link names it
    QString name;
    QString prefix;
    QString suffix;
    QString registration;
};
// The page a row links to: the file the site named (empty: named by the
// title), or no link when the page was not written.
struct IndexLink {
    QString fileName;
    bool written = true;
};
QString indexRow(const IndexEntry& entry, const IndexLink& page = {});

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
