// The pictures beside a page: where they go, how they are written, how large
// they are shown, and the sex mark.
#include "engine/web/webpictures.h"

#include "data/db/user.h"
#include "webfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(WebDisplaySize, TheLongerSideTakesTheSize)
{
    const struct {
        int width, height, size;
        const char* shownWidth;
        const char* shownHeight;
    } cases[] = {
        {600, 300, 500, "500", "250"}, {300, 600, 100, "50", "100"}, {100, 100, 100, "100", "100"},
        {300, 200, 100, "100", "66.6667"},
    };
    for (const auto& c : cases) {
        const web::DisplaySize shown = web::displaySize(QSize(c.width, c.height), c.size);
        EXPECT_EQ(shown.width, QString::fromLatin1(c.shownWidth)) << c.width << "x" << c.height;
        EXPECT_EQ(shown.height, QString::fromLatin1(c.shownHeight)) << c.width << "x" << c.height;
    }
}

class WebPictures : public WebFixture {};

TEST_F(WebPictures, AStoredPhotoBecomesAJpegOfTopQualityShownAtItsSize)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    const QImage wide = picture(600, 300);
    storePhoto(rex, wide);
    web::BuildContext& single = context(false);
    EXPECT_EQ(web::getWebPicHTML(single, rex, 500, false),
              QStringLiteral(" <td><a href= 'Rex_files/Rex.jpg'><img style = 'border-style: hidden; box-shadow: 10px 10px "
                             "5px grey; width: 500px; height: 250px;' alt='picture' title='Click to view larger picture' "
                             "src='Rex_files/Rex.jpg'></a></td>\n"));
    const QString written = QDir(pages.path()).filePath(QStringLiteral("Rex_files/Rex.jpg"));
    EXPECT_EQ(bytesOf(written), encoded(QImage::fromData(encoded(wide, "PNG")), "JPEG", 100));
}

TEST_F(WebPictures, APhotoFileIsCopiedByteForByteAndAStaleCopyGoes)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    const QString bella = add(QStringLiteral("Bella"), QStringLiteral("female"));
    user->storePhotos = QStringLiteral("False");
    web::BuildContext& site = context(true);
    const QString images = QDir(pages.path()).filePath(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(images));
    // Bella's old copy stands in the folder; she has no picture now.
    const QString stale = QDir(images).filePath(QStringLiteral("Bella.jpg"));
    {
        QFile old(stale);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write("old"), 3);
    }
    EXPECT_EQ(web::getWebPicHTML(site, bella, 100, true), QString());
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_EQ(web::copyPicToHtmlFolder(site, images, rex), std::nullopt);  // no dictionary entry
}

TEST_F(WebPictures, ThePictureFileTheContextsDictionaryFindsIsCopiedByteForByte)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    user->storePhotos = QStringLiteral("False");
    QTemporaryDir pictureFolder;
    ASSERT_TRUE(pictureFolder.isValid());
    const QString file = QDir(pictureFolder.path())
                             .filePath(displayGraphics::pictureFileBase(QString(), QStringLiteral("Rex")) +
                                       QStringLiteral("(0).jpg"));
    ASSERT_TRUE(picture(40, 30).save(file, "JPEG", 50));
    pictures = displayGraphics::buildPictureDictionary(pictureFolder.path());
    const QString images = QDir(pages.path()).filePath(QStringLiteral("images"));
    const std::optional<QString> written = web::copyPicToHtmlFolder(context(true), images, rex);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, QDir(images).filePath(QStringLiteral("Rex.jpg")));
    EXPECT_EQ(bytesOf(*written), bytesOf(file));
    // A context without the dictionary finds no file.
    pictures.reset();
    ASSERT_TRUE(QFile::remove(*written));
    EXPECT_EQ(web::copyPicToHtmlFolder(context(true), images, rex), std::nullopt);
}

TEST_F(WebPictures, APlainPictureOfASiteLinksIntoImagesAndIsCopiedOncePerCache)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    storePhoto(rex, picture(300, 600));
    web::BuildContext& site = context(true);
    const QString expected = QStringLiteral(
        "<a href= 'images/Rex.jpg'><img style = 'border-style: hidden; width: 50px; height: 100px;' alt='picture' "
        "title='Click to view larger picture' src='images/Rex.jpg'></a><br>");
    EXPECT_EQ(web::getWebPicHTML(site, rex, 100, true), expected);
    const QString written = QDir(pages.path()).filePath(QStringLiteral("images/Rex.jpg"));
    ASSERT_TRUE(QFile::remove(written));
    // The second page of the same site takes the copy made for the first.
    EXPECT_EQ(web::getWebPicHTML(site, rex, 100, true), expected);
    EXPECT_FALSE(QFileInfo::exists(written));
}

TEST_F(WebPictures, TheLogoLiesInImagesOnASiteAndBesideASinglePage)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    EXPECT_EQ(web::getLogoPicHtml(context(true), 100, rex), QString());  // no logo stored
    storeLogo(picture(200, 100));
    cache = {};
    EXPECT_EQ(web::getLogoPicHtml(context(true), 100, rex),
              QStringLiteral("<img style = 'border-style: hidden; float:right; padding: 2px 10px 10px 10px; width: "
                             "100px; height: 50px;' src='images/logo.jpg'>"));
    EXPECT_TRUE(QFileInfo::exists(QDir(pages.path()).filePath(QStringLiteral("images/logo.jpg"))));
    EXPECT_TRUE(web::getLogoPicHtml(context(false), 100, rex).endsWith(QLatin1String("src='Rex_files/logo.jpg'>")));
}

TEST_F(WebPictures, AHashInTheWebNameIsEncodedInTheLinkAndKeptInTheFile)
{
    const QString lake = add(QStringLiteral("Lake #2"), QStringLiteral("female"));
    storePhoto(lake, picture(100, 100));
    const QString html = web::getWebPicHTML(context(true), lake, 100, true);
    EXPECT_TRUE(html.contains(QLatin1String("src='images/Lake_%232.jpg'"))) << html.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(pages.path()).filePath(QStringLiteral("images/Lake_#2.jpg"))));
}

TEST_F(WebPictures, OnlyAFemaleHasTheFemaleMark)
{
    const struct {
        const char* sex;
        const char* mark;
    } cases[] = {{"female", "(F)"}, {"Female", "(F)"}, {"male", "(M)"}, {"", "(M)"}, {"undefined", "(M)"}};
    for (const auto& c : cases) {
        const QString id = add(QStringLiteral("X"), QString::fromLatin1(c.sex));
        EXPECT_EQ(web::getSymbol(context(), id), QString::fromLatin1(c.mark)) << c.sex;
    }
}

} // namespace
