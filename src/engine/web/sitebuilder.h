#pragma once
// A pedigree site as one run: a page per animal, each made by its generator
// and written into the site folder, then the index page after the last one.
// The caller makes one page per slice (progress and Stop between pages) and
// finishes the run; pages that failed are counted and told at the end.

#include "base/progress.h"
#include "engine/web/collection.h"
#include "engine/web/pagegenerator.h"
#include "engine/web/webpages.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace describe {
class Render;
}

namespace web {

// The collection's folder name: the web name of the organisation, control
// characters left out and cut to what a folder name may take (fittedName),
// or "Pedigree Collection" without one or when that name can name no folder
// entry ("", ".", "..", a hidden name).
QString collectionFolderName(const QString& stud);
// The site folder for a folder the user chose: the chosen folder itself when
// its own name is the collection's (letter case ignored), else the child of
// that name inside it; never a folder above or beside it. Empty when there is
// no such child (the chosen folder does not exist, or an entry of that name
// leads out of it).
QString siteFolderFor(const QString& chosenFolder, const QString& stud);
// The site folder for the chosen folder (siteFolderFor), made when it is not
// there yet; or, with no path, why there is none: the chosen folder is no
// folder, the name leads out of it, or the system's reason the folder could
// not be made.
struct SiteFolder {
    QString path;
    QString error;
};
SiteFolder makeSiteFolder(const QString& chosenFolder, const QString& stud);

// The pages an index page links to, as file names directly in its folder.
QStringList pagesOfIndex(const QString& indexHtml);

// Removes what an earlier site wrote into the folder, and nothing else: its
// pedigree index page, the pages the index lists, and in "images" the
// pictures those pages show (each page's animal and the logo); the images
// folder itself only once it is empty. A user's own files and folders stay,
// beside the site and in "images" alike; an index page that is not a
// pedigree index takes no page with it and stays until the new one replaces
// it.
struct OldSiteRemoval {
    // The entries that could not be removed (the reasons are in the error
    // log), or an index that could not be read.
    QStringList notRemoved;
    bool complete() const { return notRemoved.isEmpty(); }
};
OldSiteRemoval removeOldSite(const QString& siteFolder);

class SiteBuild {
public:
    // Everything a page of the site needs but its animal.
    struct PageSettings {
        Layout layout = Layout::Branch;
        PageOptions options;  // mainId and singlePage are the build's
        displayGraphics::DictionaryHolder pictures;  // the herd's picture files; null: none
    };

    SiteBuild(QString siteFolder, std::vector<SiteAnimal> animals, describe::Render& render, StopToken stop,
              GeneratorFactory factory = makeGenerator);

    // Every run of the site shares it: web.killProcess in the window's words.
    const StopToken& killProcess() const { return stop_; }
    int total() const { return static_cast<int>(animals_.size()); }
    int done() const { return next_; }
    // No animal left, or Stop raised.
    bool atEnd() const;
    bool stopped() const;

    // Makes the next animal's page with these settings and writes it; its
    // row joins the index either way, linked only to a page written.
    void makeNextPage(const PageSettings& settings);

    // The rows of the index page so far, in the collection's order.
    const QStringList& strIndexRows() const { return rows_; }
    int failedPages() const { return failed_; }
    // The title names of the animals whose pages were not written.
    const QStringList& failedAnimals() const { return failedAnimals_; }
    // The first failure's reason, for the report at the end.
    const QString& firstFailure() const { return firstFailure_; }

    // Writes index.html once the last page is made; a run stopped before
    // then writes none.
    // Returns the written index's path, or the failure.
    struct Finish {
        bool written = false;
        QString path;
        QString error;
    };
    Finish writeIndex(const IndexHeading& heading) const;

private:
    // Reads the whole records of the ancestors of the next pages into the
    // render at once, where the pages will read them.
    void readRecordsAhead(const PageSettings& settings);
    // Makes and writes one page; the reason it was not written, or "".
    QString writePage(const PageSettings& settings, const QString& id, const QString& fileName);

    QString folder_;
    std::vector<SiteAnimal> animals_;
    describe::Render& render_;
    StopToken stop_;
    GeneratorFactory factory_;
    std::shared_ptr<PageCache> cache_;  // one ancestor is looked up and copied once per site
    int next_ = 0;
    int failed_ = 0;
    QString firstFailure_;
    QStringList failedAnimals_;
    QStringList rows_;
};

} // namespace web
