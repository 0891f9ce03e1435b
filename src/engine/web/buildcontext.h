#pragma once
// What one page build reads besides its options: the describer over its
// connection, whether the page belongs to a site, the folder the page lies in,
// the run's stop token, a cache shared by the pages of one single page,
// report or site, and the herd's picture files. Nothing here is read from the program's globals, so a build
// started for a report never takes a site's folders or links.

#include "base/progress.h"
#include "data/db/database.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace describe {
class Render;
}
namespace displayGraphics {
class PictureDictionary;
}

namespace web {

// The parts of an animal's name and its sex, as its name cell shows them.
struct NameParts {
    QString prefix;
    QString name;
    QString suffix;
    bool female = false;
};

// Texts and files a build has made already; a site shares one over its pages
// so an ancestor met on many pages is looked up and copied once.
struct PageCache {
    QHash<QString, QString> titleNames;  // id -> title name
    QHash<QString, QString> symbols;     // id -> sex mark
    QHash<QString, NameParts> names;     // id -> name parts and sex
    db::Statement nameQuery;             // prepared once per cache
    db::Statement columnsQuery;          // the fields kept in `tree` itself
    QHash<QString, QString> nameTexts;   // id -> name text of a cell
    QHash<QString, QString> fieldLines;  // id + fields -> field lines
    QHash<QString, QString> boxFieldLines;  // id + fields -> a box's field lines
    QHash<QString, QString> folders;     // folder as named -> as judged safe
    // id -> the stem of the animal's page and picture files; no two animals
    // of one cache share a stem (two of one title get two pages).
    QHash<QString, QString> fileStems;
    QSet<QString> takenStems;
    // Picture file path -> its size once written; nothing when there is none.
    QHash<QString, std::optional<QSize>> pictures;
};

struct BuildContext {
    describe::Render& render;
    bool site = false;       // a page of a site: pictures in images/, names linked
    QString pageFolder;      // the folder that receives the page
    StopToken stop;          // a raised token stops the build before it starts
    PageCache& cache;
    // The herd's picture files, read when pictures are not stored; null: none.
    const displayGraphics::PictureDictionary* pictures;
};

// How a page build ended: on failure the reason for its starter, already
// written to the error log.
struct PageRun {
    bool ok = true;
    QString failure;
};

// Builds the page into `result` unless the run's token is raised; a build
// that throws leaves `result` empty and its reason logged under `where`.
PageRun runPageBuild(const BuildContext& context, const QString& where, QString& result,
                     const std::function<QString()>& build);

} // namespace web
