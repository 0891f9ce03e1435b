#include "engine/web/webpictures.h"
#include "data/pictures/picturestore.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/user.h"
#include "data/settings/words.h"
#include "engine/describe/render.h"
#include "engine/web/webpages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace web {

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> jpegOf(const QImage& picture)
{
    if (picture.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG", 100)) return std::nullopt;
    return bytes;
}

std::optional<QImage> storedImage(BuildContext& context, const char* sql, const QString& id)
{
    db::Connection* connection = context.render.connection();
    if (!connection) return std::nullopt;
    db::Statement query = connection->prepare(QString::fromLatin1(sql));
    if (!query.isValid() || (!id.isEmpty() && !query.bind(1, id))) return std::nullopt;
    if (query.step() != db::Statement::Step::Row || query.isNull(0)) return std::nullopt;
    QImage picture = QImage::fromData(query.blob(0));
    if (picture.isNull()) return std::nullopt;
    return picture;
}

bool photosStored(const BuildContext& context)
{
    const User* settings = context.render.settings();
    return settings && pictureStore::inDatabase(*settings);
}

// A file of the folder as a link from the page beside the folder.
QString linkInto(const QString& folder, const QString& file)
{
    return linkToFile(QFileInfo(folder).fileName()) + QLatin1Char('/') + linkToFile(file);
}

QString sideText(double side)
{
    return QString::number(side);
}

// The picture at the path written once per cache: its size, or nothing.
std::optional<QSize> cachedSize(BuildContext& context, const QString& path)
{
    if (const auto found = context.cache.pictures.constFind(path); found != context.cache.pictures.cend())
        return *found;
    return std::nullopt;
}

std::optional<QSize> sizeOf(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    return size;
}

} // namespace

const NameParts& namePartsOf(BuildContext& context, const QString& id)
{
    auto found = context.cache.names.find(id);
    if (found != context.cache.names.end()) return *found;
    NameParts parts;
    db::Connection* connection = context.render.connection();
    db::Statement& query = context.cache.nameQuery;
    if (!query.isValid() && connection)
        query = connection->prepare(QStringLiteral("SELECT prefix, name, suffix, sex FROM tree WHERE id = ?"));
    if (query.isValid() && query.bindAll({id}) && query.step() == db::Statement::Step::Row) {
        const auto text = [&query](int column) {
            return query.isNull(column) ? QString() : validate::rpa(query.text(column), false);
        };
        parts = {text(0), text(1), text(2), same(text(3), "female")};
    }
    query.reset();
    return *context.cache.names.insert(id, parts);
}

QString titleNameOf(BuildContext& context, const QString& id)
{
    auto found = context.cache.titleNames.constFind(id);
    if (found == context.cache.titleNames.cend()) found = context.cache.titleNames.insert(id, context.render.titleName(id));
    return *found;
}

QString claimFileStem(PageCache& cache, const QString& id, const QString& titleName)
{
    if (const auto found = cache.fileStems.constFind(id); found != cache.fileStems.cend()) return *found;
    const QString webName = mysystem::shownWebName(titleName);
    QString stem = fileStem(webName, id);
    if (cache.takenStems.contains(stem)) stem = numberedFileStem(webName, id);
    // An animal may bear the numbered name of another as its own.
    for (int more = 2; cache.takenStems.contains(stem); ++more)
        stem = numberedFileStem(webName, id + QLatin1Char('_') + QString::number(more));
    cache.takenStems.insert(stem);
    return *cache.fileStems.insert(id, stem);
}

QString fileStemOf(BuildContext& context, const QString& id)
{
    if (const auto found = context.cache.fileStems.constFind(id); found != context.cache.fileStems.cend()) return *found;
    return claimFileStem(context.cache, id, titleNameOf(context, id));
}

QString getPedigreeFolderName(BuildContext& context, const QString& id)
{
    // Judging a path resolves every link on it: once per animal and cache.
    const QString name = context.site ? QStringLiteral("images") : fileStemOf(context, id) + QLatin1String("_files");
    const QString key = context.pageFolder + QLatin1Char('/') + name;
    auto found = context.cache.folders.constFind(key);
    if (found == context.cache.folders.cend()) {
        found = context.cache.folders.insert(key, childPath(context.pageFolder, name, ChildName::AsItStands).value_or(QString()));
    }
    return *found;
}

std::optional<QString> copyPicToHtmlFolder(BuildContext& context, const QString& folder, const QString& id)
{
    if (folder.isEmpty() || id.isEmpty()) return std::nullopt;
    const QString name = fileStemOf(context, id) + QLatin1String(".jpg");
    std::optional<QByteArray> jpeg;
    QString source;
    if (photosStored(context)) {
        if (const std::optional<QImage> picture =
                storedImage(context, "SELECT pic0 FROM pictures WHERE nameId = ? ORDER BY id LIMIT 1", id))
            jpeg = jpegOf(*picture);
    } else {
        if (db::Connection* connection = context.render.connection())
            source = displayGraphics::getPictureFileName(*connection, context.pictures, id, QStringLiteral("(0)"));
        if (!QFileInfo(source).isFile()) source.clear();
    }
    if (!jpeg && source.isEmpty()) {
        // No picture now: an older copy under this name must not stand in for it.
        if (const std::optional<QString> stale = childPath(folder, name, ChildName::AsItStands);
            stale && QFileInfo::exists(*stale) && !QFile::remove(*stale))
            Error::writeErrorLog(QStringLiteral("web.copyPicToHtmlFolder"), *stale);
        return std::nullopt;
    }
    if (!QDir().mkpath(folder)) return std::nullopt;
    const std::optional<QString> target = childPath(folder, name, ChildName::AsItStands);
    if (!target) return std::nullopt;
    // Written or copied in place of the old copy, which stands until then.
    const atomicFile::WriteResult written =
        jpeg ? atomicFile::writeFile(*target, *jpeg) : atomicFile::copyFile(source, *target, true, false);
    if (!written) return std::nullopt;
    return target;
}

std::optional<QString> copyLogoToHtmlFolder(BuildContext& context, const QString& folder)
{
    if (folder.isEmpty()) return std::nullopt;
    const std::optional<QImage> logo = storedImage(context, "SELECT logoPic FROM settings WHERE id = 1", QString());
    const std::optional<QByteArray> jpeg = logo ? jpegOf(*logo) : std::nullopt;
    if (!jpeg || !QDir().mkpath(folder)) return std::nullopt;
    const std::optional<QString> target = childPath(folder, QStringLiteral("logo.jpg"), ChildName::AsItStands);
    if (!target || !atomicFile::writeFile(*target, *jpeg)) return std::nullopt;
    return target;
}

DisplaySize displaySize(const QSize& picture, int size)
{
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    if (ratio < 1) return {sideText(size * ratio), QString::number(size)};
    return {QString::number(size), sideText(size / ratio)};
}

QString getWebPicHTML(BuildContext& context, const QString& id, int size, bool plain)
{
    if (id.isEmpty()) return {};
    const QString folder = getPedigreeFolderName(context, id);
    if (folder.isEmpty()) return {};
    const QString file = fileStemOf(context, id) + QLatin1String(".jpg");
    const QString path = QDir(folder).filePath(file);
    std::optional<QSize> picture;
    if (context.cache.pictures.contains(path)) {
        picture = cachedSize(context, path);
    } else {
        const std::optional<QString> written = copyPicToHtmlFolder(context, folder, id);
        if (written) picture = sizeOf(*written);
        context.cache.pictures.insert(path, picture);
    }
    if (!picture) return {};
    const DisplaySize shown = displaySize(*picture, size);
    const QString link = linkInto(folder, file);
    const QString image = QLatin1String("><img") + QLatin1String(plain ? " style = 'border-style: hidden; width: "
                                                                        : " style = 'border-style: hidden; box-shadow: "
                                                                          "10px 10px 5px grey; width: ") +
                          shown.width + QLatin1String("px; height: ") + shown.height +
                          QLatin1String("px;' alt='picture'") + QLatin1String(" title='Click to view larger picture'") +
                          QLatin1String(" src='") + link + QLatin1String("'></a>");
    if (plain) return QLatin1String("<a href= '") + link + QLatin1Char('\'') + image + QLatin1String("<br>");
    return QLatin1String(" <td><a href= '") + link + QLatin1Char('\'') + image + QLatin1String("</td>\n");
}

QString getLogoPicHtml(BuildContext& context, int size, const QString& pageAnimalId)
{
    const QString folder = getPedigreeFolderName(context, pageAnimalId);
    if (folder.isEmpty()) return {};
    const QString path = QDir(folder).filePath(QStringLiteral("logo.jpg"));
    std::optional<QSize> logo;
    if (context.cache.pictures.contains(path)) {
        logo = cachedSize(context, path);
    } else {
        if (const std::optional<QString> written = copyLogoToHtmlFolder(context, folder)) logo = sizeOf(*written);
        context.cache.pictures.insert(path, logo);
    }
    if (!logo) return {};
    const DisplaySize shown = displaySize(*logo, size);
    const QString source =
        context.site ? QStringLiteral("images/logo.jpg") : linkInto(folder, QStringLiteral("logo.jpg"));
    return QLatin1String("<img style = 'border-style: hidden; float:right; padding: 2px 10px 10px 10px; width: ") +
           shown.width + QLatin1String("px; height: ") + shown.height + QLatin1String("px;' src='") + source +
           QLatin1String("'>");
}

QString getSymbol(BuildContext& context, const QString& id)
{
    auto found = context.cache.symbols.constFind(id);
    if (found == context.cache.symbols.cend()) {
        const bool female = namePartsOf(context, id).female;
        found = context.cache.symbols.insert(id, context.render.settings() ? lists::LabelSex(*context.render.settings(), QLatin1String(female ? "female" : "male")) : QString());
    }
    return *found;
}

} // namespace web
