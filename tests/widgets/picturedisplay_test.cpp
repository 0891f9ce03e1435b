#include "widgets/picturedisplay.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "support/basevarguard.h"
#include "support/publicvarguard.h"
#include "support/urlcatcher.h"
#include "widgets/controls/imagewell.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

QPixmap filledPicture(const QSize& size, const QColor& colour = QColor(200, 40, 20))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

QByteArray jpegAt50(const QPixmap& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 50);
    return bytes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SplashFolder {
    PublicVarGuard guard;
    QTemporaryDir dir;
    SplashFolder() { publicVar.imageFolder = dir.path(); }
    QString splash() const { return dir.filePath(QStringLiteral("splash.jpg")); }
};

TEST(PictureDisplayTest, PictureSizeInAWell)
{
    struct Case {
        QSize picture;
        QSize well;
        QSize expected;
    };
    const std::vector<Case> cases = {
        {{640, 480}, {200, 150}, {200, 150}},   // landscape takes the width
        {{300, 600}, {200, 150}, {75, 150}},    // portrait takes the height
        {{480, 640}, {200, 150}, {112, 150}},   // truncated toward zero
        {{1000, 300}, {250, 250}, {250, 75}},
        {{40, 30}, {200, 150}, {200, 150}},     // small pictures are enlarged
        {{500, 500}, {300, 100}, {100, 100}},   // would be taller than the well: fitted inside
        {{640, 480}, {200, 100}, {133, 100}},
        {{300, 400}, {100, 150}, {100, 133}},   // would be wider than the well: fitted inside
        {{1000, 1}, {100, 100}, {100, 1}},
        {{640, 480}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " in "
                                        << c.well.width() << "x" << c.well.height());
        EXPECT_EQ(displayGraphics::wellPictureSize(c.picture, c.well), c.expected);
        if (c.expected.isEmpty()) continue;
        SplashFolder folder;
        ImageWell well;
        well.resize(c.well);
        displayGraphics::drawImageWellPic(&well, filledPicture(c.picture), 0);
        EXPECT_EQ(well.image().size(), c.expected);
    }
}

TEST(PictureDisplayTest, TransparencyIsTheDrawingOpacity)
{
    struct Case {
        int transparency;
        int alpha;
    };
    const std::vector<Case> cases = {{0, 255}, {50, 128}, {100, 0}, {-20, 255}, {150, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparency);
        SplashFolder folder;
        ImageWell well;
        well.resize(200, 150);
        displayGraphics::drawImageWellPic(&well, filledPicture({640, 480}, QColor(0, 0, 255)), c.transparency);
        const QColor shown = well.image().toImage().pixelColor(100, 75);
        EXPECT_NEAR(shown.alpha(), c.alpha, 1);
        if (c.alpha > 0) {
            EXPECT_EQ(shown.blue(), 255);
        }
    }
}

TEST(PictureDisplayTest, NoPictureLeavesTheWellAndTheCount)
{
    SplashFolder folder;
    ImageWell well;
    well.resize(200, 150);
    displayGraphics::drawImageWellPic(&well, filledPicture({300, 600}), 0);
    const qint64 shownKey = well.image().cacheKey();
    const qint64 count = publicVar.intSplashPic;

    displayGraphics::drawImageWellPic(&well, QPixmap(), 0);

    EXPECT_EQ(well.image().cacheKey(), shownKey);
    EXPECT_EQ(publicVar.intSplashPic, count);
    EXPECT_FALSE(QFile::exists(folder.splash()));
}

TEST(PictureDisplayTest, SplashCopyIsWrittenEverySixthLandscapeOrSquarePicture)
{
    struct Case {
        const char* label;
        qint64 count;
        QSize picture;
        bool written;
    };
    const std::vector<Case> cases = {
        {"first landscape", 0, {640, 480}, true},  {"first square", 0, {300, 300}, true},
        {"first portrait", 0, {480, 640}, false},  {"fifth landscape", 5, {640, 480}, false},
        {"sixth landscape", 6, {640, 480}, true},  {"sixth portrait", 6, {480, 640}, false},
        {"seventh landscape", 7, {640, 480}, false}, {"twelfth square", 12, {500, 500}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SplashFolder folder;
        publicVar.intSplashPic = c.count;
        ImageWell well;
        well.resize(200, 150);
        const QPixmap picture = filledPicture(c.picture);

        displayGraphics::drawImageWellPic(&well, picture, 0);

        EXPECT_EQ(publicVar.intSplashPic, c.count + 1);
        ASSERT_EQ(QFile::exists(folder.splash()), c.written);
        if (c.written) {
            // The full-size picture at quality 50, and nothing else left in the folder.
            EXPECT_EQ(fileBytes(folder.splash()), jpegAt50(picture));
            EXPECT_EQ(QImage(folder.splash()).size(), c.picture);
            EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"splash.jpg"});
        }
    }
}

TEST(PictureDisplayTest, SplashCopyReplacesTheEarlierOne)
{
    SplashFolder folder;
    QFile old(folder.splash());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("earlier splash"), 14);
    old.close();
    ImageWell well;
    well.resize(200, 150);
    const QPixmap picture = filledPicture({640, 480});

    displayGraphics::drawImageWellPic(&well, picture, 0);

    EXPECT_EQ(fileBytes(folder.splash()), jpegAt50(picture));
}

TEST(PictureDisplayTest, FailedSplashWriteKeepsTheCountAndStillShowsThePicture)
{
    SplashFolder folder;
    publicVar.imageFolder = folder.dir.filePath(QStringLiteral("missing"));
    ImageWell well;
    well.resize(200, 150);

    displayGraphics::drawImageWellPic(&well, filledPicture({640, 480}), 0);

    EXPECT_EQ(publicVar.intSplashPic, 0);
    EXPECT_EQ(well.image().size(), QSize(200, 150));
    EXPECT_FALSE(QDir(publicVar.imageFolder).exists());

    // The next landscape picture tries again.
    publicVar.imageFolder = folder.dir.path();
    displayGraphics::drawImageWellPic(&well, filledPicture({640, 480}), 0);
    EXPECT_EQ(publicVar.intSplashPic, 1);
    EXPECT_TRUE(QFile::exists(folder.splash()));
}

TEST(PictureDisplayTest, BackgroundsPageOpensInTheBrowser)
{
    BaseVarGuard guard;
    QTemporaryDir settings;
    baseVar().appDataFolder = settings.path();
    programSettings::setBackgroundsPageUrl(QUrl(QStringLiteral("https://example.org/backgrounds")));
    UrlCatcher browser;

    displayGraphics::showBackgrounds();

    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/backgrounds"))});
}

} // namespace
