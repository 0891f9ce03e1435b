// The logo chooser: the button stores the chosen picture at its own size, a
// dropped JPEG file is stored at most 300 pixels on its longer side, Delete
// Logo empties the stored logo, and while the print designer is open it gets
// every logo read.

#include "widgets/logochooser.h"

#include "base/pictures.h"
#include "data/db/database.h"
#include "data/certificate/logostore.h"
#include "widgets/publicvar.h"
#include "widgets/controls/imagewell.h"
#include "support/publicvarguard.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Stands in for the print designer: keeps the logo it is handed and counts
// the preview's redraws.
class FakePrintDesigner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage picLogo MEMBER picLogo)
public:
    // The tests never hand this widget to the chooser. It can be found among the application's
    // widgets by this name, and its property and invokable method can be reached by name through
    // Qt's meta-object, so the three names must match what the chooser looks for.
    FakePrintDesigner() { setObjectName(QStringLiteral("frmPrint")); }
    Q_INVOKABLE void RefreshPreview() { ++refreshes; }

    QImage picLogo;
    int refreshes = 0;
};

// Members are destroyed in reverse order, so the database goes before the temporary folder that is
// removed along with dataFolder, and guard goes last. A new member that uses the folder belongs
// below dataFolder.
class LogoChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // missing folder.
        ASSERT_TRUE(dataFolder.isValid());
        publicVar.VelmoranFolder = dataFolder.path();
        // The program's picture folder lies elsewhere than the herd's: the
        // chooser works in the herd's.
        publicVar.imageFolder = QDir(dataFolder.path()).filePath(QStringLiteral("Pictures"));
        ASSERT_TRUE(QDir().mkpath(publicVar.imageFolder));
        herdPictures = db.openHerd()->folders().pictures;
        ASSERT_TRUE(QDir().mkpath(herdPictures));
        elsewhere = QDir(dataFolder.path()).filePath(QStringLiteral("Elsewhere"));
        ASSERT_TRUE(QDir().mkpath(elsewhere));
    }

    // A picture file of that size (its kind by the extension).
    QString pictureFile(const QString& folder, const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = QDir(folder).filePath(name);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. A failed save marks the test as failed but still
        // gives back the path.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // There are two kinds of nothing here: a read without a result gives nullopt, an empty image
    // gives 0x0. A comparison with a QSize therefore also fails when the read brought no result.
    std::optional<QSize> storedSize()
    {
        const std::optional<QImage> logo = logoStore::read(db.connection());
        if (!logo) return std::nullopt;
        return logo->size();
    }
    // Compares pixels: the placeholder is scaled to the well's present size, keeping its shape and
    // smoothed. A chooser that scaled the right picture in another way would fail this check too.
    static bool showsPlaceholder(const logoChooser& chooser)
    {
        return chooser.imgLogo->image().toImage()
               == pictures::photos().scaled(chooser.imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .toImage();
    }
    // Plays a drag by hand, first the enter event and then the drop. The drop is sent whether or
    // not the enter was accepted, so a well that refuses the file on entering still gets it.
    // sendEvent returns only after the event was handled, so callers can check the outcome at
    // once.
    static void drop(QWidget* well, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint centre = well->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &enter);
        QDropEvent dropped(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(well, &dropped);
    }
    // Right-clicks the well and chooses the menu's entry; the entries shown.
    static QStringList rightClickAndChoose(QWidget* well, const QString& entry)
    {
        QStringList entries;
        // Queued before the right click, because the menu is expected to run its own event loop
        // inside sendEvent below. The timer fires in that loop, while the menu is the active
        // popup, and entries is filled by the time sendEvent returns.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Without an open menu the lambda leaves before it touches the locals it captured by
            // reference, and the caller gets an empty list.
            if (!menu) return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->text() == entry) chosen = action;
            }
            // Closing the menu by hand ends it without a choice, so the entry is triggered
            // separately. Both happen inside the lambda, before the menu's loop can return.
            menu->close();
            if (chosen) chosen->trigger();
        });
        const QPoint centre = well->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, well->mapToGlobal(centre));
        QApplication::sendEvent(well, &event);
        return entries;
    }

    PublicVarGuard guard;
    QTemporaryDir dataFolder;
    QString elsewhere;
    TestDatabase db;
    QString herdPictures;  // the Pictures folder of the herd the chooser is handed
    ScriptedMessages msgs;
};

TEST_F(LogoChooserTest, TheButtonStoresTheChosenPictureAtItsOwnSize)
{
    // Far over the 300 pixels that bound a dropped file, to show that the button has no such
    // limit.
    const QString png = pictureFile(elsewhere, QStringLiteral("wide.png"), 2000, 1000);
    FakePrintDesigner designer;
    publicVar.frmPrintIsOpen = true;
    logoChooser chooser(heldHerd(db.openHerd()));
    EXPECT_TRUE(chooser.imgLogo->image().isNull()) << "no logo stored: the well stays empty";
    QStringList asked;
    ScriptedChooser choose([&](const QString& title, const QString&, const QString& start) {
        asked << title << start;
        return png;
    });
    QTest::mouseClick(chooser.cmdLogo, Qt::LeftButton);
    // Also proves that the chooser asked exactly once, since a second question would append two
    // more strings.
    EXPECT_EQ(asked, QStringList({QStringLiteral("Select a logo file"), herdPictures}));
    EXPECT_EQ(storedSize(), QSize(2000, 1000));
    // The well shows a scaled copy: 2000 shrinks to 64, a factor of 0.032, and 1000 to 32. The
    // store and the designer get the full picture.
    EXPECT_EQ(chooser.imgLogo->image().size(), QSize(64, 32));
    EXPECT_EQ(designer.picLogo.size(), QSize(2000, 1000));
    EXPECT_EQ(designer.refreshes, 1);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(LogoChooserTest, ACancelledOrUnreadableChoiceKeepsTheStoredLogo)
{
    struct Case {
        const char* what;
        QString answer;
        QStringList messages;
    };
    // The name ends in .png but the contents are plain text, so the file exists and can be picked,
    // yet cannot be decoded.
    testfiles::writeFile(QDir(elsewhere).filePath(QStringLiteral("broken.png")), "not a picture");
    const Case cases[] = {
        {"cancelled", QString(), {}},
        {"not a picture", QDir(elsewhere).filePath(QStringLiteral("broken.png")), {QStringLiteral("Failed to save logo")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(logoStore::store(db.connection(), db.herd().user(), QImage(QSize(40, 20), QImage::Format_RGB32)));
        logoChooser chooser(heldHerd(db.openHerd()));
        // A recorder for each case, so that a message from one is not counted in the next.
        ScriptedMessages shown;
        ScriptedChooser choose([&](const QString&, const QString&, const QString&) { return c.answer; });
        QTest::mouseClick(chooser.cmdLogo, Qt::LeftButton);
        EXPECT_EQ(storedSize(), QSize(40, 20));
        // Small logos are enlarged in the well: 40x20 times 1.6 gives 64x32.
        EXPECT_EQ(chooser.imgLogo->image().size(), QSize(64, 32));
        EXPECT_EQ(shown.texts(), c.messages);
    }
}

TEST_F(LogoChooserTest, ADroppedJpegIsStoredAtMostThreeHundredPixelsOnItsLongerSide)
{
    struct Case {
        QSize file;
        QSize stored;
    };
    // The shorter side is cut down, not rounded: 999 * 300 / 1000 = 299.7 gives 299, and 100 * 300
    // / 301 = 99.67 gives 99. A result below one becomes 1, as with 2 * 300 / 900 = 0.67. Files of
    // 300 pixels or less keep their size and are not enlarged.
    const Case cases[] = {
        {{600, 400}, {300, 200}}, {{400, 600}, {200, 300}}, {{1000, 999}, {300, 299}}, {{100, 301}, {99, 300}},
        {{301, 301}, {300, 300}}, {{300, 300}, {300, 300}}, {{250, 100}, {250, 100}}, {{900, 2}, {300, 1}},
    };
    FakePrintDesigner designer;
    publicVar.frmPrintIsOpen = true;
    logoChooser chooser(heldHerd(db.openHerd()));
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.file.width()).arg(c.file.height()).toStdString());
        // Each round overwrites the same logo.jpg and drops it on the same chooser, so a picture
        // remembered by its path would show the size of the round before.
        drop(chooser.imgLogo, pictureFile(elsewhere, QStringLiteral("logo.jpg"), c.file.width(), c.file.height()));
        EXPECT_EQ(storedSize(), c.stored);
        EXPECT_EQ(designer.picLogo.size(), c.stored);
        EXPECT_FALSE(chooser.imgLogo->image().isNull());
    }
    EXPECT_EQ(designer.refreshes, 0) << "a drop leaves the preview to its next redraw";
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(LogoChooserTest, DropsFromThePicturesFolderOrOfOtherKindsChangeNothing)
{
    // Saving an image creates no folders, so the subfolder has to exist first. The first two paths
    // are JPEG files refused for their place, directly in Pictures and one level below; the third
    // lies elsewhere and is refused for its kind.
    ASSERT_TRUE(QDir().mkpath(QDir(herdPictures).filePath(QStringLiteral("Old"))));
    const QString paths[] = {
        pictureFile(herdPictures, QStringLiteral("animal.jpg"), 600, 400),
        pictureFile(QDir(herdPictures).filePath(QStringLiteral("Old")), QStringLiteral("a.jpg"), 600, 400),
        pictureFile(elsewhere, QStringLiteral("logo.png"), 600, 400),
    };
    logoChooser chooser(heldHerd(db.openHerd()));
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        drop(chooser.imgLogo, path);
        EXPECT_EQ(storedSize(), QSize(0, 0)) << "nothing stored";
        EXPECT_TRUE(chooser.imgLogo->image().isNull()) << "not even the placeholder";
    }
}

TEST_F(LogoChooserTest, DeleteLogoEmptiesTheStoredLogoAndTheDesignersAndRemovesTheOldFile)
{
    ASSERT_TRUE(logoStore::store(db.connection(), db.herd().user(), QImage(QSize(40, 20), QImage::Format_RGB32)));
    // Only its name and folder tie this file to the logo: its 10x10 picture is not the stored one
    // of 40x20.
    const QString oldLogo = pictureFile(herdPictures, QStringLiteral("logo.jpg"), 10, 10);
    FakePrintDesigner designer;
    publicVar.frmPrintIsOpen = true;
    logoChooser chooser(heldHerd(db.openHerd()));
    // Opening the chooser is enough to hand over the stored logo, so the designer and its flag
    // have to be in place before the chooser is built.
    EXPECT_EQ(designer.picLogo.size(), QSize(40, 20));
    EXPECT_EQ(rightClickAndChoose(chooser.imgLogo, QStringLiteral("Delete Logo")), QStringList{"Delete Logo"});
    // Asks the column itself: the settings row has to outlive the deletion, with NULL in logoPic.
    db::Statement query = db.connection().prepare(QStringLiteral("SELECT logoPic IS NULL FROM settings WHERE id = 1"));
    ASSERT_EQ(query.step(), db::Statement::Step::Row);
    EXPECT_EQ(query.integer(0), 1);
    EXPECT_TRUE(designer.picLogo.isNull());
    // Counted since the designer was made, so opening the chooser and deleting the logo cause one
    // redraw between them.
    EXPECT_EQ(designer.refreshes, 1);
    EXPECT_FALSE(QFileInfo::exists(oldLogo));
    EXPECT_TRUE(showsPlaceholder(chooser));
    // The chooser that deleted the logo shows the placeholder, while a new one that finds nothing
    // stored leaves its well empty.
    logoChooser again(heldHerd(db.openHerd()));
    EXPECT_TRUE(again.imgLogo->image().isNull()) << "the logo does not come back";
}

TEST_F(LogoChooserTest, WithoutASettingsRowItShowsThePlaceholderAndDoesNothing)
{
    db.clearSettings();
    FakePrintDesigner designer;
    // A marker: a designer left alone keeps 5x5, while even an empty logo handed over would change
    // the size.
    designer.picLogo = QImage(QSize(5, 5), QImage::Format_RGB32);
    publicVar.frmPrintIsOpen = true;
    logoChooser chooser(heldHerd(db.openHerd()));
    EXPECT_TRUE(showsPlaceholder(chooser));
    QTest::mouseClick(chooser.cmdLogo, Qt::LeftButton);  // no file choice scripted: none may be asked
    drop(chooser.imgLogo, pictureFile(elsewhere, QStringLiteral("logo.jpg"), 600, 400));
    // The returned entries are ignored, so the test does not settle whether a menu opens here;
    // only the lack of effects counts.
    rightClickAndChoose(chooser.imgLogo, QStringLiteral("Delete Logo"));
    EXPECT_EQ(designer.picLogo.size(), QSize(5, 5));
    EXPECT_EQ(designer.refreshes, 0);
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(LogoChooserTest, AClosedDesignerIsNeitherReachedNorOpened)
{
    ASSERT_TRUE(logoStore::store(db.connection(), db.herd().user(), QImage(QSize(40, 20), QImage::Format_RGB32)));
    FakePrintDesigner designer;
    designer.picLogo = QImage(QSize(5, 5), QImage::Format_RGB32);
    // The widget exists under its usual name, so this flag alone keeps the chooser away from it.
    // With true, the same deletion empties picLogo and adds a redraw, as the deletion test shows.
    publicVar.frmPrintIsOpen = false;
    logoChooser chooser(heldHerd(db.openHerd()));
    rightClickAndChoose(chooser.imgLogo, QStringLiteral("Delete Logo"));
    EXPECT_EQ(designer.picLogo.size(), QSize(5, 5));
    EXPECT_EQ(designer.refreshes, 0);
}

} // namespace

#include "logochooser_test.moc"
