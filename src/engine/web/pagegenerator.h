#pragma once
// The page generators of the web pedigrees: the branch layout and the box
// layout behind one interface. A generator makes one animal's page text from
// the page options and keeps nothing between pages; the caller writes it.

#include "base/progress.h"
#include "data/pictures/displaygraphics.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace describe {
class Render;
}

namespace web {

struct PageCache;

// Where a page is made and for what: a page of a site (pictures in its
// images folder, names linked to the other pages) or a single page (each
// animal's pictures in "<file stem>_files" beside the page). The starter says
// which; a run that fails leaves its reason here.
struct PagePlace {
    bool site = false;
    QString pageFolder;
    StopToken stop;
    std::shared_ptr<PageCache> cache;  // shared by the pages of one site; fresh when null
    QString failure;                   // set by a build that failed
    // The herd's picture files, read when pictures are not stored; null: none.
    displayGraphics::DictionaryHolder pictures;
};

enum class Layout { Branch = 0, Box = 1 };

// The options of one page, in the order the generators take them. The box
// layout takes the first twelve: it has no includeHeader.
struct PageOptions {
    QString mainId;
    bool mainPic = true;
    bool genPics = true;
    qint64 genNumber = 0;
    QString showNotes;  // "none", "short" or "full"
    bool singlePage = true;
    bool showSiblings = false;
    QStringList fields;
    QStringList genFields;
    bool showStudDetails = false;
    bool showLogo = false;
    bool showSelectedRecords = false;
    std::optional<bool> includeHeader;  // the branch layout's thirteenth option

    bool operator==(const PageOptions&) const = default;
};

class PageGenerator {
public:
    virtual ~PageGenerator() = default;
    virtual Layout layout() const = 0;
    // The whole page. Reads through the render it was made with.
    virtual QString make(const PageOptions& options) = 0;
    // The page made in its place; empty when stopped or failed. A layout that
    // has no use for the place makes its page as make does.
    virtual QString makePage(const PageOptions& options, PagePlace& place)
    {
        (void)place;
        return make(options);
    }
};

// The generator of the layout, reading through `render` (which outlives it).
std::unique_ptr<PageGenerator> makeGenerator(Layout layout, describe::Render& render);

// What makes a generator: the program's makeGenerator unless a caller (a
// test) puts its own.
using GeneratorFactory = std::function<std::unique_ptr<PageGenerator>(Layout, describe::Render&)>;

} // namespace web
