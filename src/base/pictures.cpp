/*
 * Serves a fixed list of named pictures from the embedded resources, decoding each when it is
 * first asked for and then keeping it. The list macro OSTREVANE_PICTURES is expanded here into
 * index numbers, store entries and accessor functions, and their common order ties an accessor to
 * its entry. Lookups by accessor, name, overlay or bracket style all end at picture() of the one
 * program store or at the shared empty picture. Since pixmaps are involved, the GUI application
 * object must exist before the first request.
 */
#include "base/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <utility>

// The embedded pictures live in a static library: registering them here makes
// the linker keep them.
static void registerEmbeddedPictures()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function has to stay outside
    // pictures.
    Q_INIT_RESOURCE(resources);
}

namespace pictures {
namespace {

// Each value equals the position at which makeProgramStore() adds the same picture. Numbering and
// filling from one list keeps the two in step.
enum Index {
#define OSTREVANE_PICTURE_INDEX(accessor, name, ...) accessor##_index,
    OSTREVANE_PICTURES(OSTREVANE_PICTURE_INDEX)
#undef OSTREVANE_PICTURE_INDEX
    pictureCount
};

// Where the embedded pictures are found.
const QString embeddedFolder = QStringLiteral(":/pictures");

// The file actually read for a listed name: the name itself when present,
// otherwise the same name drawn as SVG.
QString existingFile(const QDir& folder, const QString& listed)
{
    const QString direct = folder.filePath(listed);
    if (QFileInfo::exists(direct)) return direct;
    // Only the last suffix is replaced: "box.v2.png" leads to "box.v2.svg". The drawn file stands
    // in for a listed PNG only, not for other formats.
    const QString drawn = folder.filePath(QFileInfo(listed).completeBaseName() + QStringLiteral(".svg"));
    if (listed.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) && QFileInfo::exists(drawn)) return drawn;
    return {};
}

const QPixmap& fromStore(Index index) { return store().picture(index); }

bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

PictureStore::PictureStore(QString folder) : folder_(std::move(folder)) {}

int PictureStore::addEntry(QString name, QStringList files)
{
    entries_.push_back(Entry{std::move(name), std::move(files), QPixmap()});
    return size() - 1;
}

const QPixmap& PictureStore::picture(int entry)
{
    Entry& e = entries_.at(static_cast<std::size_t>(entry));
    // A null pixmap means not loaded yet, so an entry whose files all failed is tried again at
    // each request.
    if (e.kept.isNull()) e.kept = load(e.files);
    return e.kept;
}

QPixmap PictureStore::load(const QStringList& files) const
{
    const QDir folder(folder_);
    // The order of the files is their order of preference: a missing or undecodable one gives way
    // to the next, and the first that decodes is used.
    for (const QString& listed : files) {
        const QString path = existingFile(folder, listed);
        if (path.isEmpty()) continue;
        // QImageReader honours an "@2x" name by setting the device pixel ratio.
        QImageReader reader(path);
        const QImage image = reader.read();
        if (!image.isNull()) return QPixmap::fromImage(image);
    }
    return {};
}

namespace {

PictureStore makeProgramStore()
{
    // Must run before a picture is read. Doing it while the store is built ensures that, as the
    // accessors reach their pictures through store().
    registerEmbeddedPictures();
    PictureStore s(embeddedFolder);
// The macro arguments after the name become the files that load() tries in turn.
#define OSTREVANE_PICTURE_ENTRY(accessor, name, ...) s.addEntry(QStringLiteral(name), QStringList{__VA_ARGS__});
    OSTREVANE_PICTURES(OSTREVANE_PICTURE_ENTRY)
#undef OSTREVANE_PICTURE_ENTRY
    return s;
}

} // namespace

PictureStore& store()
{
    // Kept for the whole run: a kept picture is never released or replaced.
    static PictureStore programStore = makeProgramStore();
    return programStore;
}

// An accessor hands on just its index; building the store and decoding wait for the call.
#define OSTREVANE_PICTURE_DEFINITION(accessor, name, ...) \
    const QPixmap& accessor() { return fromStore(accessor##_index); }
OSTREVANE_PICTURES(OSTREVANE_PICTURE_DEFINITION)
#undef OSTREVANE_PICTURE_DEFINITION

const QPixmap& none()
{
    // One lasting null pixmap gives the functions that return references something to refer to
    // when there is no picture.
    static const QPixmap nothing;
    return nothing;
}

QStringList names()
{
    QStringList result;
    PictureStore& s = store();
    for (int i = 0; i < s.size(); ++i) result << s.name(i);
    return result;
}

const QPixmap& byName(const QString& name)
{
    // Built once from names(), whose positions are the entry numbers. Unlike the overlay and style
    // names, these must match in letter case.
    static const QHash<QString, int> indexByName = [] {
        QHash<QString, int> h;
        const QStringList all = names();
        for (int i = 0; i < all.size(); ++i) h.insert(all.at(i), i);
        return h;
    }();
    const auto it = indexByName.constFind(name);
    return it == indexByName.cend() ? none() : store().picture(*it);
}

const QPixmap& overlay(const QString& name, bool ticked)
{
    if (!ticked) return none();
    using Accessor = const QPixmap& (*)();
    // The table holds functions, not pictures, so only the overlay asked for is decoded.
    static const std::pair<const char*, Accessor> overlays[] = {
        {"3g vert", background_horizontal_3g}, {"4g box", background_box_4g},
        {"5g box", background_box_5g}, {"4g vert", background_horizontal_4g},
    };
    for (const auto& [overlayName, accessor] : overlays) {
        if (sameWord(name, QString::fromLatin1(overlayName))) return accessor();
    }
    // A ticked overlay with an unlisted name still shows this box.
    return background_box_4g();
}

const QPixmap& bracketOrnament(const QString& style)
{
    using Accessor = const QPixmap& (*)();
    static const std::pair<const char*, Accessor> ornaments[] = {
        {"Curly Brown", curlybrown}, {"Curly Black", curlyblack}, {"Curly Blue", curlyblue},
        {"Curly Green", curlygreen}, {"Swirls", swirls},
    };
    for (const auto& [styleName, accessor] : ornaments) {
        if (sameWord(style, QString::fromLatin1(styleName))) return accessor();
    }
    // An unlisted style, in contrast to an unlisted overlay, shows nothing.
    return none();
}

} // namespace pictures
