#include "engine/web/sitebuilder.h"

#include "data/lineage/herdcaches.h"
#include "engine/describe/render.h"
#include "engine/pedigree/familytree.h"
#include "engine/web/boxpedigree.h"
#include "engine/web/branchpedigree.h"
#include "engine/web/buildcontext.h"
#include "engine/web/webpictures.h"

#include "base/childpath.h"
#include "base/language.h"
#include "base/mysystem_files.h"
#include "data/db/fileremoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace web {

using language::gl;

namespace {

// The pages whose ancestors' records are read together: about a thousand ids.
constexpr int pagesReadAhead = 8;

} // namespace

QString collectionFolderName(const QString& stud)
{
    const QString fallback = QStringLiteral("Pedigree Collection");
    if (stud.isEmpty()) return fallback;
    // The web name is the folder's name as earlier sites have it: kept as it
    // stands, only cut to what a folder name may take.
    const QString name = fittedName(mysystem::formatWebName(withoutControlCharacters(stud)));
    return childName(name, ChildName::AsItStands).value_or(fallback);
}

QString siteFolderFor(const QString& chosenFolder, const QString& stud)
{
    const QString name = collectionFolderName(stud);
    const QDir chosen(chosenFolder);
    // The site folder chosen again: no second level below it.
    if (chosen.dirName().compare(name, Qt::CaseInsensitive) == 0) return chosen.path();
    return childPath(chosenFolder, name, ChildName::AsItStands).value_or(QString());
}

SiteFolder makeSiteFolder(const QString& chosenFolder, const QString& stud)
{
    if (!QFileInfo(chosenFolder).isDir()) return {{}, gl("Invalid folder path")};
    const QString target = siteFolderFor(chosenFolder, stud);
    if (target.isEmpty())
        return {{}, gl("The folder cannot be used: ") +
                        QDir::toNativeSeparators(QDir(chosenFolder).filePath(collectionFolderName(stud)))};
    if (QFileInfo(target).isDir()) return {target, {}};
    // The chosen folder is there: only the site folder itself is made.
    if (::mkdir(QFile::encodeName(target).constData(), 0777) != 0) {
        const int reason = errno;
        return {{}, gl("The folder could not be made: ") + QDir::toNativeSeparators(target) + QLatin1Char('\n') +
                        QString::fromLocal8Bit(std::strerror(reason))};
    }
    return {target, {}};
}

QStringList pagesOfIndex(const QString& indexHtml)
{
    static const QRegularExpression href(QStringLiteral("<a href='([^'<>]*)'"));
    QStringList pages;
    for (auto match = href.globalMatch(indexHtml); match.hasNext();) {
        const QString link = QUrl::fromPercentEncoding(match.next().captured(1).toUtf8());
        // Only the program's own page names: one file name, never a path.
        if (link.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) && !link.contains(QLatin1Char('/')) &&
            !link.contains(QLatin1Char('\\')) && !pages.contains(link))
            pages.append(link);
    }
    return pages;
}

namespace {

constexpr const char* removalSource = "web.removeOldSite";

// Every index page the program writes bears this title.
bool isPedigreeIndex(const QString& html)
{
    return html.contains(QLatin1String("<title>Pedigree Index - "));
}

std::optional<QString> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// The pictures of "images" a site page shows, as file names in that folder.
QStringList picturesOfPage(const QString& pageHtml)
{
    static const QRegularExpression picture(QStringLiteral("'images/([^'/\\\\<>]+\\.jpg)'"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList pictures;
    for (auto match = picture.globalMatch(pageHtml); match.hasNext();) {
        const QString name = QUrl::fromPercentEncoding(match.next().captured(1).toUtf8());
        if (!name.contains(QLatin1Char('/')) && !pictures.contains(name)) pictures.append(name);
    }
    return pictures;
}

void removeEntry(const QString& path, QStringList& notRemoved)
{
    if (!fileRemoval::removeOrLog(QLatin1String(removalSource), path)) notRemoved.append(path);
}

// The site's own files of the folder, by name; a folder of that name is never one.
void removeFiles(const QString& folder, const QStringList& names, QStringList& notRemoved)
{
    for (const QString& name : names) {
        const std::optional<QString> path = childPath(folder, name, ChildName::AsItStands);
        if (!path || QFileInfo(*path).isDir()) continue;
        removeEntry(*path, notRemoved);
    }
}

} // namespace

OldSiteRemoval removeOldSite(const QString& siteFolder)
{
    OldSiteRemoval removal;
    const std::optional<QString> index = childPath(siteFolder, QStringLiteral("index.html"), ChildName::AsItStands);
    if (!index || !QFileInfo(*index).isFile()) return removal;
    const std::optional<QString> indexHtml = readWhole(*index);
    if (!indexHtml) {
        removal.notRemoved.append(*index);
        return removal;
    }
    if (!isPedigreeIndex(*indexHtml)) return removal;

    QStringList pages = pagesOfIndex(*indexHtml);
    pages.removeAll(QStringLiteral("index.html"));
    QStringList pictures;
    for (const QString& page : pages) {
        const std::optional<QString> path = childPath(siteFolder, page, ChildName::AsItStands);
        if (!path || !QFileInfo(*path).isFile()) continue;
        // A picture whose link did not make it into its page is the page's animal's.
        pictures.append(QFileInfo(page).completeBaseName() + QLatin1String(".jpg"));
        if (const std::optional<QString> html = readWhole(*path)) pictures += picturesOfPage(*html);
    }
    pictures.removeDuplicates();
    removeFiles(siteFolder, pages, removal.notRemoved);
    removeEntry(*index, removal.notRemoved);

    const std::optional<QString> images = childPath(siteFolder, QStringLiteral("images"), ChildName::AsItStands);
    if (!images || QFileInfo(*images).isSymLink() || !QFileInfo(*images).isDir()) return removal;
    removeFiles(*images, pictures, removal.notRemoved);
    // Emptied: it was the site's alone. Anything else of the user's keeps it.
    if (QDir(*images).isEmpty() && !QDir(siteFolder).rmdir(QStringLiteral("images")))
        removal.notRemoved.append(*images);
    return removal;
}

SiteBuild::SiteBuild(QString siteFolder, std::vector<SiteAnimal> animals, describe::Render& render, StopToken stop,
                     GeneratorFactory factory)
    : folder_(std::move(siteFolder)), animals_(std::move(animals)), render_(render),
      stop_(stop ? std::move(stop) : newStopToken()), factory_(std::move(factory)),
      cache_(std::make_shared<PageCache>())
{
    // Every page's name is known before the first page links to it: in the
    // collection's order, so the first of two animals of one title keeps it.
    for (const SiteAnimal& animal : animals_) claimFileStem(*cache_, animal.id, animal.titleName());
}

bool SiteBuild::stopped() const
{
    return stop_->load();
}

bool SiteBuild::atEnd() const
{
    return next_ >= total() || stopped();
}

void SiteBuild::readRecordsAhead(const PageSettings& settings)
{
    const bool box = settings.layout == Layout::Box;
    if (!(box ? boxReadsRecords(settings.options) : branchReadsRecords(settings.options))) return;
    const qint64 generations = settings.options.genNumber;
    const qint64 last = box ? boxLastAncestorIndex(generations) : lastAncestorIndex(generations);
    QStringList ancestors;
    QStringList tree;
    const int end = std::min(next_ + pagesReadAhead, total());
    for (int page = next_; page < end; ++page) {
        Family_Tree::FillFamilyArray(*currentPedigree(render_.connection()),
                                     animals_[static_cast<size_t>(page)].id, tree, last, QString(), QString(), false,
                                     false);
        ancestors += tree;
    }
    render_.loadAnimals(ancestors);
}

void SiteBuild::makeNextPage(const PageSettings& settings)
{
    if (atEnd()) return;
    if (next_ % pagesReadAhead == 0) readRecordsAhead(settings);
    const SiteAnimal& animal = animals_[static_cast<size_t>(next_)];
    ++next_;
    const QString title = animal.titleName();
    const QString fileName = claimFileStem(*cache_, animal.id, title) + QLatin1String(".html");
    const QString failure = writePage(settings, animal.id, fileName);
    // The animal keeps its row; only a written page is linked.
    rows_.append(indexRow({title, animal.name, animal.prefix, animal.suffix, animal.registration},
                          {fileName, failure.isEmpty()}));
    if (failure.isEmpty()) return;
    ++failed_;
    failedAnimals_.append(title);
    if (firstFailure_.isEmpty()) firstFailure_ = failure;
}

QString SiteBuild::writePage(const PageSettings& settings, const QString& id, const QString& fileName)
{
    const std::optional<QString> path = childPath(folder_, fileName, ChildName::AsItStands);
    if (!path) return gl("The page could not be written: ") + fileName;
    PageOptions options = settings.options;
    options.mainId = id;
    options.singlePage = false;
    const std::unique_ptr<PageGenerator> generator = factory_(settings.layout, render_);
    // Stop was taken before this page: once begun, the page is finished.
    PagePlace place{true, folder_, nullptr, cache_, {}, settings.pictures};
    const QString page = generator ? generator->makePage(options, place) : QString();
    if (page.isEmpty()) return !place.failure.isEmpty() ? place.failure : gl("The page could not be made: ") + fileName;
    const atomicFile::WriteResult written = writeHtmlToFile(*path, page, QStringLiteral("silent"));
    return written ? QString() : written.error;
}

SiteBuild::Finish SiteBuild::writeIndex(const IndexHeading& heading) const
{
    Finish finish;
    // Stop after the last page is too late to matter: the site is complete.
    if (next_ < total()) return finish;
    const std::optional<QString> path = childPath(folder_, QStringLiteral("index.html"), ChildName::AsItStands);
    if (!path) {
        finish.error = gl("Invalid folder path");
        return finish;
    }
    const atomicFile::WriteResult written = writeHtmlToFile(*path, getIndexHtml(rows_, heading), QStringLiteral("silent"));
    finish.written = written.ok;
    finish.path = *path;
    finish.error = written.error;
    return finish;
}

} // namespace web
