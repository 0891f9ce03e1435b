#pragma once
// The print designer's HTML pedigree: one page of 3 to 12 generations of the
// animal's ancestors, styled from the designer's print settings, with
// pictures beside it when asked for. The page's mark-up comes from fixed
// templates, kept as they were first written (rows and cells left open);
// every text from the records or the settings is escaped before it goes in
// and every link is percent-encoded per path segment. The page carries no
// data block; the block's producer is here too, for pages that want one.

#include "data/certificate/printsettings.h"
#include "engine/charts/chartfill.h"
#include "engine/web/buildcontext.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

class Herd;
namespace db {
class Connection;
}
namespace displayGraphics {
class PictureDictionary;
}

namespace designerpage {

// The last index of the ancestor array for a page of that many generations
// (2^(n+1) - 1: 15 for 3, 8191 for 12).
qint64 lastIndexFor(int generations);

// The depth that shows every known ancestor of the array, 3 to 12.
int getHTMLGenNum(const QStringList& tree);

// A position of the ancestor array as a number text: the position, less 10,
// 20 ... 50 for the third to seventh generations; empty above 254.
QString getRedColour(int position);

// Whether the animal at that position of the array has a prefix in
// `connection`; false for an empty position, an unknown id, a position past
// the end and a failed query.
bool checkPrefix(db::Connection& connection, const QStringList& tree, int position);

// The working grid of a table: rows 0 to 2^n - 1, columns 0 to n; a filled
// entry is "span,index".
using Grid = std::vector<std::vector<QString>>;
void makePedigreeColumn(Grid& grid, int column, int span, int lastRow, int firstIndex);

// What the table's cells show.
struct CellSource {
    QStringList tree;                          // ancestor ids in heap order
    QHash<QString, charts::BoxName> names;     // names of the array's animals
    QStringList boxTexts;                      // the layout surface's box texts, boxes 0 to 62
    bool includePictures = false;
    QString picFolderPath;                     // where ancestors' pictures are copied
    web::BuildContext* pictures = nullptr;     // copies them; null: no pictures
};

// The table rows and cell bodies of a page.
class PedigreeTable {
public:
    explicit PedigreeTable(const CellSource& source) : source_(source) {}

    // The rows for that many generations; "" outside 3 to 12.
    QString makePedigree(int generations) const;
    // One cell followed by a line end.
    QString fillHTML(int span, int index) const;
    // The body of the cell at that index (index 0: the subject's block);
    // "" when no animal stands there.
    QString br(int index) const;

private:
    QString pictureLink(int index, const QString& id) const;

    const CellSource& source_;
};

// The style sheet from the print settings; the background rule only with
// pictures.
QString styleSheet(const PrintSettings& settings, bool includePictures);
// The web-font link and the character set: no link while the address is empty.
QString fontLinkLine(const QString& sheetAddress, const PrintSettings& settings);
// The heading row over the generations' columns (left open).
QString headerRow(int generations);
// The details cell: lines joined by "<br>", an "Email: " address as a mailto link.
QString detailsCell(const QString& details);
// The page's last line: the footer text and the web site's address.
QString footer(const QString& footerText, const QUrl& webSite);

struct PageRequest {
    QString subjectId;
    int generations = 4;         // 0: as deep as the known ancestry
    bool includePictures = false;
    bool damOnTop = false;       // the swapMF setting
    QString htmlFolder;          // receives the picture folder
    QString details;             // the details text (the designer's label or the settings)
    PrintSettings settings;      // the designer's current settings
    QString fontSheetAddress;    // the web-font service's style sheet; "" for none
    QUrl webSite;                // the footer's address
    QString footerText;          // "Created with ..." in the user's language
};

struct PageBuild {
    bool ok = false;             // false: no page (the subject not found, a query failed)
    QString html;
    int generations = 0;         // the depth the page got
    QStringList tree;            // the ancestor array the page was built from
    QString picFolderName;       // set with pictures
    QString picFolderPath;
};

// The whole page, read from the herd (its connection, settings and
// pedigree); copies pictures when asked, the picture files as `pictures`
// finds them (null: none) when pictures are not stored. `designerOpen` tells
// the texts whether the print designer is open.
PageBuild createHtmlText(const Herd& herd, bool designerOpen, const displayGraphics::PictureDictionary* pictures,
                         const PageRequest& request);

// The box texts the designer's layout surface shows for the animal: its
// chart filled from the herd in print mode from the generation templates
// (gen0 first).
QStringList layoutBoxTexts(const Herd& herd, bool designerOpen, const QString& subjectId,
                           QStringList generationTemplates, bool damOnTop);

// The packed data block of the animal's pedigree in `connection` (without
// marker): one line per animal of the array, subject first, at most the 63
// lines the readers take. `tree` receives the array. "" when it cannot be
// gathered.
QString getHtmlMetaData(db::Connection& connection, const QString& id, QStringList& tree);

} // namespace designerpage
