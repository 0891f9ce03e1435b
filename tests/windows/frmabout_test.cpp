/*
 * Drives frmSplash in both its roles: as the About box opened by showAboutBox, and as the start-up
 * progress window got from instance, whose hundredth tick brings up frmTree. At most one such
 * window is open at a time, and it reads the shared publicVar and the application's palette, so
 * each test that opens one sets these first and declares its guards before the window is built.
 * Closed windows are deleted by a deferred event, which the tests carry out by hand before
 * checking that a window is gone. The last test checks the text of aboutInfo, the panel that the
 * box contains.
 */
#include "windows/frmabout.h"
#include "base/pictures.h"
#include "windows/splash.h"
#include "widgets/formhelpers.h"
#include "base/languagedictionary.h"
#include "windows/mainwindow/frmtree.h"

#include "support/publicvarguard.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Closes the About window a test left open, so the next test starts afresh.
struct SplashCloser {
    // Deletes at once instead of closing, so no deferred deletion is left for the next test.
    // openInstance gives null when the test has already closed its window, and then nothing is
    // done.
    ~SplashCloser()
    {
        if (frmSplash* w = frmSplash::openInstance()) delete w;
    }
};

// QApplication's palette applies to the whole program and outlives a test, so a dark palette left
// behind would change the colours that later tests see. The copy is taken on construction, hence
// the guard must exist before the palette is changed.
class PaletteGuard {
public:
    PaletteGuard() : saved_(QApplication::palette()) {}
    ~PaletteGuard() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// The format is passed explicitly, so the suffix of the path does not decide how the picture is
// encoded. A failed ASSERT here leaves this helper alone: the failure is recorded, but the calling
// test goes on.
void writePicture(const QString& path, const char* format)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path, format));
}

QColor backgroundOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

TEST(AboutBox, PicksOnlyJpgItemsOfThePictureFolder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, const char*>> files;  // name, format (null: a folder)
        bool shown;
    };
    // The suffix must be jpg in either case: a.JPG counts, c.jpeg does not, though it holds a
    // proper JPEG. A folder with a matching name is passed over, and a text file named e.jpg
    // leaves the picture empty instead of stopping the box from opening.
    const std::vector<Case> cases{
        {"upper-case JPG beside a PNG", {{QStringLiteral("a.JPG"), "JPG"}, {QStringLiteral("b.png"), "PNG"}}, true},
        {"jpeg only", {{QStringLiteral("c.jpeg"), "JPG"}}, false},
        {"folder named .jpg", {{QStringLiteral("d.jpg"), nullptr}}, false},
        {"a .jpg that is no picture", {{QStringLiteral("e.jpg"), "text"}}, false},
        {"no pictures folder", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublicVarGuard guard;
        // Locals end in reverse order: the temporary folder goes first, then the window, and last
        // the guard on publicVar.
        SplashCloser closer;
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        publicVar.VelmoranFolder = data.path();
        QDir folder(data.path());
        // An empty list means that the Pictures folder itself is absent, not merely empty.
        if (!c.files.empty()) {
            ASSERT_TRUE(folder.mkdir(QStringLiteral("Pictures")));
        }
        for (const auto& [name, format] : c.files) {
            const QString path = data.filePath(QStringLiteral("Pictures/") + name);
            if (!format) {
                ASSERT_TRUE(folder.mkpath(path));
            } else if (QByteArray(format) == "text") {
                // The file is closed, and so written out, when this block ends, before the box
                // looks for pictures.
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("not a picture");
            } else {
                writePicture(path, format);
            }
        }
        frmSplash* box = frmSplash::showAboutBox();
        EXPECT_EQ(box->imagewellSplash->image().isNull(), !c.shown);
        // The panel is filled either way.
        EXPECT_TRUE(box->aboutInfo1->lblVersion->text().startsWith(QStringLiteral("Version - ")));
    }
}

TEST(AboutBox, AboutModeAndItsPictureLifetime)
{
    PublicVarGuard guard;
    SplashCloser closer;
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("Pictures")));
    writePicture(data.filePath(QStringLiteral("Pictures/one.jpg")), "JPG");
    publicVar.VelmoranFolder = data.path();

    frmSplash* box = frmSplash::showAboutBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_FALSE(box->Timer1->isActive());
    EXPECT_FALSE(box->progressSplash->isVisible());
    EXPECT_FALSE(box->lblLoadInfo->isVisible());
    EXPECT_EQ(box->width(), 430);
    EXPECT_EQ(box->height(), 366);
    EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Velmoran"));
    // The cache key identifies the loaded image data, not the file. The folder holds one picture,
    // so comparing keys tells a kept image from the same file loaded again.
    const qint64 picture = box->imagewellSplash->image().cacheKey();

    // Choosing About again reaches the open box: the picture stays.
    EXPECT_EQ(frmSplash::showAboutBox(), box);
    EXPECT_EQ(box->imagewellSplash->image().cacheKey(), picture);

    // Presses on the panel do nothing; a press on the picture closes the box.
    QPointer<frmSplash> watched = box;
    // Both presses must leave the box alone. Visibility is checked as well as the pointer, because
    // a closed box would still exist until its deferred deletion is carried out.
    QTest::mouseClick(box->aboutInfo1, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(box->Rectangle1, Qt::LeftButton, {}, QPoint(200, 100));
    ASSERT_FALSE(watched.isNull());
    EXPECT_TRUE(box->isVisible());
    // A press without a release is enough: the box closes as the button goes down.
    QTest::mousePress(box->imagewellSplash, Qt::LeftButton, {}, QPoint(200, 100));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(frmSplash::openInstance(), nullptr);

    // The next About builds a new box with a newly chosen picture.
    frmSplash* again = frmSplash::showAboutBox();
    EXPECT_FALSE(again->imagewellSplash->image().isNull());
    EXPECT_NE(again->imagewellSplash->image().cacheKey(), picture);
}

TEST(AboutBox, ColoursFollowDarkMode)
{
    struct Case {
        const char* name;
        QColor window;  // the desktop's window colour
        QColor background;
        QColor rectangle;
    };
    // The desktop's window colour just decides between light and dark and is not itself taken
    // over: 239 gives white for both parts, 40 gives a black box with a slightly lighter rectangle
    // (50), so that the two stay distinguishable.
    const std::vector<Case> cases{
        {"light", QColor(239, 239, 239), Qt::white, Qt::white},
        {"dark", QColor(40, 40, 40), Qt::black, QColor(50, 50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublicVarGuard guard;
        PaletteGuard palette;
        SplashCloser closer;
        QPalette desktop = QApplication::palette();
        desktop.setColor(QPalette::Window, c.window);
        // Must come before showAboutBox, since the box is expected to have its colours as soon as
        // it is returned.
        QApplication::setPalette(desktop);
        frmSplash* box = frmSplash::showAboutBox();
        EXPECT_EQ(backgroundOf(box), c.background);
        EXPECT_EQ(backgroundOf(box->Rectangle1), c.rectangle);
    }
}

TEST(AboutBox, ProgressModeShowsTheMainWindowOnTheHundredthTick)
{
    PublicVarGuard guard;
    SplashCloser closer;
    publicVar.VelmoranFolder.clear();  // no pictures: the window still opens
    // Removes a main window that another test may have left; deleting null does nothing. The one
    // built next is hidden, so its later appearance can come from the last tick alone.
    delete frmTree::existing();
    frmTree* main = frmTree::instance();
    main->hide();

    QPointer<frmSplash> splash = frmSplash::instance();
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Timer1->interval(), 30);
    EXPECT_EQ(splash->lblLoadInfo->text(), QStringLiteral("Verifying Databases"));
    // Timer1_Action is called directly from here on, so the count does not depend on the 30 ms
    // interval and the test need not wait about three seconds for 100 ticks.
    splash->Timer1->stop();  // the test ticks by hand

    struct Band {
        // The last value, inclusive, at which the text still shows: ticks 1 to 40 say "Loading
        // databases" and tick 41 is the first to say "Checking version".
        int upTo;
        QString text;
    };
    const std::vector<Band> bands{
        {40, QStringLiteral("Loading databases")}, {60, QStringLiteral("Checking version")},
        {70, QStringLiteral("Loading plugins")},   {90, QStringLiteral("Loading dictionary")},
        {99, QStringLiteral("Opening ...")},
    };
    // Carried on from band to band, so it equals the number of ticks made so far, which the
    // progress bar must match at every step.
    int value = 0;
    for (const Band& band : bands) {
        while (value < band.upTo) {
            splash->Timer1_Action();
            ++value;
            SCOPED_TRACE(value);
            ASSERT_EQ(splash->progressSplash->value(), value);
            ASSERT_EQ(splash->lblLoadInfo->text(), band.text);
        }
    }
    EXPECT_FALSE(main->isVisible());
    // This is tick 100. After 99 the main window was still hidden; now it must show, and the
    // splash window is gone once its deferred deletion has run.
    splash->Timer1_Action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    EXPECT_TRUE(main->isVisible());
    delete main;
}

TEST(AboutBox, AboutTextLines)
{
    PublicVarGuard guard;
    const QString os = mysystem::getOsName();
    const QString start = QStringLiteral("Version - ") + aboutInfo::shortVersion() + QStringLiteral(" (") + os
                          + QStringLiteral(")\n");
    // Without a dictionary the text falls back to English, which the expected start relies on.
    publicVar.dictLanguage.reset();
    const QString text = aboutInfo::getAboutText();
    EXPECT_TRUE(text.startsWith(start)) << text.toStdString();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Three lines, each with a line end, split into four parts, the last of them empty. The
    // translated text below also gives four, but there the language file's author fills the last
    // place.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("http")));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("Email: ")));
    EXPECT_EQ(lines.at(3), QString());  // the e-mail line ends with a line end
    EXPECT_FALSE(aboutInfo::shortVersion().contains(QLatin1Char('(')));

    auto dictionary = std::make_shared<LanguageDictionary>();
    dictionary->insert(QStringLiteral("Version"), QStringLiteral("Versie"));
    // The markup is deliberate: the tags must come back unchanged in the text, and the plain-text
    // format of the label keeps them from being rendered as bold.
    dictionary->insert(QStringLiteral("Language file author"), QStringLiteral("<b>Anna</b> Jansen"));
    publicVar.dictLanguage = dictionary;
    const QStringList translated = aboutInfo::getAboutText().split(QLatin1Char('\n'));
    ASSERT_EQ(translated.size(), 4);
    EXPECT_TRUE(translated.at(0).startsWith(QStringLiteral("Versie - ")));
    EXPECT_EQ(translated.at(3), QStringLiteral("<b>Anna</b> Jansen"));

    // The panel shows it as plain text, never as markup.
    aboutInfo panel;
    EXPECT_EQ(panel.lblVersion->text(), aboutInfo::getAboutText());
    EXPECT_EQ(panel.lblVersion->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel.lblProduct->text(), QStringLiteral("Ostrevane"));
    EXPECT_EQ(panel.lblVelmoran->text(), QStringLiteral("Velmoran"));
    EXPECT_EQ(panel.lblVelmoran->palette().color(QPalette::WindowText), QColor(146, 146, 146));
    EXPECT_TRUE(panel.lblVersion->geometry() == QRect(108, 56, 318, 106));
    // The logo is the embedded picture.
    EXPECT_FALSE(panel.picLogo->pixmap().isNull());
    // Equal cache keys mean that the label shares the pixmap given by pictures::logo_full; a
    // picture loaded separately would have a key of its own, however alike it looked.
    EXPECT_EQ(panel.picLogo->pixmap().cacheKey(), pictures::logo_full().cacheKey());
}

} // namespace
