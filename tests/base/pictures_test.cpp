/*
 * Checks the built-in pictures and the store that loads and keeps them. The first group goes
 * through the generated accessors and byName, which must hand out the same kept object, because
 * callers compare pictures by address or cache key. The PictureStore tests work on a temporary
 * folder instead, to show when a file is read, which of several is chosen and that a loaded
 * picture is not read again. The last test covers the choice of overlay and ornament by name.
 */
#include "base/pictures.h"

#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pairs a picture's look-up name with its accessor. The two are separate because a name such as
// "settings.png" or "delete" could not be a C++ function name.
struct Accessor {
    const char* name;
    const QPixmap& (*get)();
};

// The table is expanded from the same list macro that the pictures header provides, so a new
// picture joins these tests without an edit here. The row macro is undefined straight after use to
// keep it from leaking into later code.
const std::vector<Accessor>& allAccessors()
{
    static const std::vector<Accessor> all = {
#define PICTURE_ROW(accessor, name, ...) {name, &pictures::accessor},
        OSTREVANE_PICTURES(PICTURE_ROW)
#undef PICTURE_ROW
    };
    return all;
}

// The size a picture's name promises: _8, _16, _32 at the end.
int promisedSize(const QString& name)
{
    // The underscore is part of the match, so a name ending in "_48" is not taken for size 8.
    for (int size : {8, 16, 32}) {
        if (name.endsWith(QStringLiteral("_%1").arg(size))) return size;
    }
    // Zero means that the name promises no size, and the caller then skips the size check.
    return 0;
}

// Writes a 10 by 10 square of one colour, so that a test can tell from a single pixel which file
// was loaded. Opening for writing replaces an existing file, and the file is closed on return,
// before the store reads it.
bool writeSvg(const QString& path, const QString& colour)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                           "<rect width=\"10\" height=\"10\" fill=\"%1\"/></svg>")
                .arg(colour)
                .toUtf8());
    return true;
}

} // namespace

TEST(PicturesTest, EveryAccessorGivesItsPictureExceptTheOneWithoutFile)
{
    // Both this count and the one of embedded files further down must change when a picture is
    // added.
    ASSERT_EQ(allAccessors().size(), 122u);
    for (const Accessor& a : allAccessors()) {
        SCOPED_TRACE(a.name);
        const QPixmap& picture = a.get();
        if (QLatin1String(a.name) == QLatin1String("background_horizontal_4g")) {
            EXPECT_TRUE(picture.isNull());
            // The picture without a file has neither a size nor loaded content to compare.
            continue;
        }
        ASSERT_FALSE(picture.isNull());
        if (const int size = promisedSize(QString::fromLatin1(a.name)); size > 0) {
            // The size is compared in device-independent units, so a double-density picture counts
            // with half its pixels.
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(size, size));
        }
        // The byName look-up and the accessor give the same kept object.
        EXPECT_EQ(&pictures::byName(QString::fromLatin1(a.name)), &picture);
    }
}

TEST(PicturesTest, DoubleDensityTickIsHalfItsPixelSize)
{
    const QPixmap& tick = pictures::tick();
    ASSERT_FALSE(tick.isNull());
    EXPECT_EQ(tick.devicePixelRatio(), 2.0);
    // 64 pixels at a ratio of 2 are shown as 32 units.
    EXPECT_EQ(tick.size(), QSize(64, 64));
}

TEST(PicturesTest, NamesAreTheProgramsOwnAndUnique)
{
    const QStringList names = pictures::names();
    EXPECT_EQ(names.size(), 122);
    // A set drops repeats, so an equal size proves that no two pictures share a name.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 122);
    for (const char* name : {"Logo_png", "Pic_position", "Logo_position", "Google_Drive", "iCloud_16", "Donkey",
                             "settings.png", "delete", "tick", "bug", "backup_32", "logo_full"}) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    }
    // Every embedded file belongs to a picture: 121 files, the 122nd picture has none.
    EXPECT_EQ(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files).size(), 121);
    // An unknown name yields an empty picture rather than an error, so callers can test isNull.
    EXPECT_TRUE(pictures::byName(QStringLiteral("no such picture")).isNull());
    EXPECT_TRUE(pictures::byName(QStringLiteral("BUG")).isNull());  // names keep their letter case
}

TEST(PicturesTest, EveryCallReturnsTheSameKeptObject)
{
    const QPixmap& first = pictures::lock_16();
    const QPixmap& second = pictures::lock_16();
    EXPECT_EQ(&first, &second);
    // Copies of a QPixmap share its cache key until one is modified, which is what lets a control
    // recognise its current picture below.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());

    // A control keeps a copy; its state can still be read back by identity.
    QPixmap kept = pictures::lock_16();
    EXPECT_EQ(kept.cacheKey(), pictures::lock_16().cacheKey());
    EXPECT_NE(kept.cacheKey(), pictures::unlock_16().cacheKey());
    // Acts as a toggle: the copy holds the locked picture, so the comparison is true and the
    // unlocked one replaces it.
    kept = kept.cacheKey() == pictures::lock_16().cacheKey() ? pictures::unlock_16() : pictures::lock_16();
    EXPECT_EQ(kept.cacheKey(), pictures::unlock_16().cacheKey());
}

TEST(PicturesTest, PictureWithoutFileStaysEmptyOnEveryCall)
{
    EXPECT_TRUE(pictures::background_horizontal_4g().isNull());
    EXPECT_TRUE(pictures::background_horizontal_4g().isNull());
}

TEST(PictureStoreTest, MissingFileGivesNoneUntilItIsInPlaceThenKeepsIt)
{
    // Declared before the store, so the folder is removed only after the store is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedMessages msgs;
    pictures::PictureStore store(dir.path());
    // The entry lists only a PNG, yet the SVG of the same base name written below satisfies it.
    const int entry = store.addEntry(QStringLiteral("sample"), {QStringLiteral("sample.png")});

    EXPECT_TRUE(store.picture(entry).isNull());
    // The second call shows that a failed load leaves the entry empty and does not disturb later
    // tries.
    EXPECT_TRUE(store.picture(entry).isNull());

    // The file put in place later is read by the next call, drawn as SVG here.
    ASSERT_TRUE(writeSvg(dir.filePath(QStringLiteral("sample.svg")), QStringLiteral("red")));
    const QPixmap& loaded = store.picture(entry);
    ASSERT_FALSE(loaded.isNull());
    // Taken before the file is replaced. A reload would create a new pixmap with another key, even
    // at the same address.
    const qint64 key = loaded.cacheKey();
    EXPECT_EQ(loaded.toImage().pixelColor(5, 5), QColor(Qt::red));

    // Once kept, the picture is never read again, even when the file changes.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("sample.svg"))));
    ASSERT_TRUE(writeSvg(dir.filePath(QStringLiteral("sample.svg")), QStringLiteral("blue")));
    EXPECT_EQ(store.picture(entry).cacheKey(), key);
    EXPECT_EQ(&store.picture(entry), &loaded);
    // Neither the missing file nor the later load may raise a message.
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST(PictureStoreTest, FileListsThatGiveNoPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // The inner scope closes the file, so its bytes are on disk before the store tries to read
        // them.
        QFile broken(dir.filePath(QStringLiteral("broken.png")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("real.png"))));
    // The same base name exists as a red PNG and a blue SVG, so the colour of the loaded pixel
    // reveals which one was read.
    ASSERT_TRUE(writeSvg(dir.filePath(QStringLiteral("real.svg")), QStringLiteral("blue")));

    struct Case {
        const char* label;
        QStringList files;
        bool loads;
        QColor colour;
    };
    // Files are tried in the order listed and a missing one is passed over, so "absent.png"
    // followed by "real.png" still loads red.
    const std::vector<Case> cases = {
        {"empty list", {}, false, {}},
        {"unreadable file", {QStringLiteral("broken.png")}, false, {}},
        {"missing file", {QStringLiteral("absent.png")}, false, {}},
        {"listed file read before its drawn form", {QStringLiteral("real.png")}, true, QColor(Qt::red)},
        {"first readable file of the list", {QStringLiteral("absent.png"), QStringLiteral("real.png")}, true,
         QColor(Qt::red)},
    };
    pictures::PictureStore store(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int entry = store.addEntry(QString::fromLatin1(c.label), c.files);
        const QPixmap& picture = store.picture(entry);
        ASSERT_EQ(!picture.isNull(), c.loads);
        if (c.loads) {
            EXPECT_EQ(picture.toImage().pixelColor(1, 1), c.colour);
        }
    }
}

TEST(PicturesTest, OverlayAndOrnamentByName)
{
    using Get = const QPixmap& (*)();
    struct Case {
        const char* label;
        // A lambda without captures converts to this plain function pointer, which delays the call
        // until the loop, where the trace names the case.
        const QPixmap& (*choose)();
        Get expected;  // null: no picture
    };
    // Names are matched without regard to letter case. An unknown or empty overlay name falls back
    // to the 4g box, whereas "4g vert" gives an empty picture, and a false flag suppresses the
    // overlay whatever its name. The line styles of the ornament have no picture.
    const std::vector<Case> cases = {
        {"overlay 4g box",
         []() -> const QPixmap& { return pictures::overlay(QStringLiteral("4g box"), true); },
         pictures::background_box_4g},
        {"overlay 5g box in capitals",
         []() -> const QPixmap& { return pictures::overlay(QStringLiteral("5G BOX"), true); },
         pictures::background_box_5g},
        {"overlay 3g vert",
         []() -> const QPixmap& { return pictures::overlay(QStringLiteral("3g vert"), true); },
         pictures::background_horizontal_3g},
        {"overlay 4g vert draws nothing",
         []() -> const QPixmap& { return pictures::overlay(QStringLiteral("4g vert"), true); }, nullptr},
        {"unknown overlay",
         []() -> const QPixmap& { return pictures::overlay(QStringLiteral("stars"), true); },
         pictures::background_box_4g},
        {"empty overlay name",
         []() -> const QPixmap& { return pictures::overlay({}, true); }, pictures::background_box_4g},
        {"overlay box unticked",
         []() -> const QPixmap& { return pictures::overlay(QStringLiteral("4g box"), false); }, nullptr},
        {"curly green in small letters",
         []() -> const QPixmap& { return pictures::bracketOrnament(QStringLiteral("curly green")); },
         pictures::curlygreen},
        {"swirls", []() -> const QPixmap& { return pictures::bracketOrnament(QStringLiteral("Swirls")); },
         pictures::swirls},
        {"lines use no picture",
         []() -> const QPixmap& { return pictures::bracketOrnament(QStringLiteral("Lines")); }, nullptr},
        {"coloured lines use no picture",
         []() -> const QPixmap& { return pictures::bracketOrnament(QStringLiteral("Lines (blue and pink)")); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QPixmap& chosen = c.choose();
        if (c.expected) {
            // Comparing addresses proves that the very object of the accessor was chosen, not a
            // copy or a lookalike.
            EXPECT_EQ(&chosen, &c.expected());
            EXPECT_FALSE(chosen.isNull());
        } else {
            EXPECT_TRUE(chosen.isNull());
        }
    }
}
