/*
 * Checks the pop-up that shows an animal's picture and details while the pointer is over its box.
 * showAnimal takes the details with the rectangles of the main window and the search pane, and
 * brings together what popupText, choosePicture and placement work out; those three are also
 * tested alone. A single pop-up exists at a time, and closeIfOpen ends it so that the next animal
 * gets a new one. When no picture can be chosen, the placeholder from pictures::photos() stays.
 */
#include "widgets/frmpopup.h"

#include "base/pictures.h"
#include "support/publicvarguard.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Needs no main window, since showAnimal and placement receive the rectangles they work from as
// arguments.
class HoverPopupTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Does nothing when no pop-up is open, so no check is needed before it.
        frmPopUp::closeIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Fills the image with one colour, so that a single pixel is enough to tell which picture was
    // chosen.
    static QImage picture(int width, int height, const QColor& colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    PublicVarGuard guard;
};

TEST_F(HoverPopupTest, NewPopupFloatsWithThePlaceholderAndNoText)
{
    ASSERT_FALSE(frmPopUp::isOpen());
    frmPopUp* popup = frmPopUp::instance();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(frmPopUp::instance(), popup);
    // The mask strips the hint flags and leaves the window type for the comparison.
    EXPECT_EQ(popup->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(popup->windowTitle().isEmpty());
    EXPECT_EQ(popup->size(), QSize(277, 469));
    EXPECT_EQ(popup->imgPopup->geometry(), QRect(7, 7, 229, 160));
    // Pixmaps that share their data have the same cache key, which proves it is the placeholder
    // without comparing pixels.
    EXPECT_EQ(popup->imgPopup->pixmap().cacheKey(), pictures::photos().cacheKey());
    EXPECT_EQ(popup->lblPopup->geometry(), QRect(7, 179, 227, 283));
    EXPECT_TRUE(popup->lblPopup->text().isEmpty());
    EXPECT_EQ(popup->lblPopup->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(popup->lblPopup->textFormat(), Qt::PlainText);
}

TEST_F(HoverPopupTest, TextIsTheNameAnEmptyLineAndTheDetails)
{
    EXPECT_EQ(frmPopUp::popupText(QStringLiteral("Ch. Bella"), QStringLiteral("Born 1/2/2020\nRed")),
              QStringLiteral("Ch. Bella\n\nBorn 1/2/2020\nRed"));
    // The two line breaks stay even when there are no details.
    EXPECT_EQ(frmPopUp::popupText(QStringLiteral("Max"), QString()), QStringLiteral("Max\n\n"));
}

TEST_F(HoverPopupTest, PlacementStandsOverTheSearchPane)
{
    struct Case {
        const char* name;
        QRect main;
        QRect pane;
        QRect expected;
    };
    // The corner is the main window's corner plus the pane's: 100 + 0 and 50 + 120 give (100,
    // 170). The height comes from the pane, 520, but the width stays at 277 whether the pane is
    // 250 or 300 wide.
    const std::vector<Case> cases{
        {"pane below the toolbar", {100, 50, 1000, 700}, {0, 120, 250, 520}, {100, 170, 277, 520}},
        {"main window at the origin", {0, 0, 1280, 800}, {0, 80, 300, 300}, {0, 80, 277, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frmPopUp::placement(c.main, c.pane), c.expected);
    }
}

TEST_F(HoverPopupTest, PictureFollowsTheStorageSetting)
{
    QTemporaryDir dir;
    // The file holds blue and the stored picture is red, so the colour shows which source was
    // used.
    const QString file = dir.filePath(QStringLiteral("Bella.png"));
    ASSERT_TRUE(picture(40, 20, Qt::blue).save(file));
    const QImage stored = picture(10, 30, Qt::red);

    struct Case {
        const char* name;
        QString storePhotos;
        std::optional<QImage> storedPicture;
        QString pictureFile;
        std::optional<QColor> expected;
    };
    // The setting alone picks the source and neither stands in for the other: with True and no
    // stored picture the result is empty although the blue file exists, and with False the file
    // wins although a red picture is stored. The word is matched without regard to case, and an
    // empty setting counts as files.
    const std::vector<Case> cases{
        {"stored pictures", QStringLiteral("True"), stored, file, QColor(Qt::red)},
        {"the setting in lower case", QStringLiteral("true"), stored, file, QColor(Qt::red)},
        {"stored pictures but none for the animal", QStringLiteral("True"), std::nullopt, file, std::nullopt},
        {"picture files", QStringLiteral("False"), stored, file, QColor(Qt::blue)},
        {"an empty setting uses files", QString(), std::nullopt, file, QColor(Qt::blue)},
        {"file no longer there", QStringLiteral("False"), std::nullopt, dir.filePath(QStringLiteral("gone.png")),
         std::nullopt},
        {"no picture file", QStringLiteral("False"), std::nullopt, QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const frmPopUp::Details details{QStringLiteral("Bella"), QString(), c.storePhotos, c.storedPicture,
                                        c.pictureFile};
        const auto chosen = frmPopUp::choosePicture(details);
        // Ends the test on a mismatch, so that expected is read below only when it holds a colour.
        ASSERT_EQ(chosen.has_value(), c.expected.has_value());
        if (chosen) {
            EXPECT_EQ(chosen->pixelColor(0, 0), *c.expected);
        }
    }
}

TEST_F(HoverPopupTest, HoveringFillsAndPlacesAFreshPopupEachTime)
{
    const QRect main(100, 50, 1000, 700);
    const QRect pane(0, 120, 250, 300);
    // Twice as wide as high, so the 229 wide well limits it before the 160 height does: 229 * 200
    // / 400 gives 114 after rounding down.
    frmPopUp::Details bella{QStringLiteral("Ch. Bella"), QStringLiteral("Red doe"), QStringLiteral("True"),
                            picture(400, 200, Qt::red), QString()};
    QPointer<frmPopUp> first = frmPopUp::showAnimal(bella, main, pane);
    ASSERT_TRUE(first);
    // Placement applies to the outer frame, so the frame's corner is compared and not that of the
    // area inside it.
    EXPECT_EQ(mysystem::frameRect(first).topLeft(), QPoint(100, 170));
    // The height of 300 is the pane's and replaces the 469 of a pop-up that was not placed.
    EXPECT_EQ(first->size(), QSize(277, 300));
    EXPECT_EQ(first->lblPopup->text(), QStringLiteral("Ch. Bella\n\nRed doe"));
    // Scaled into the well with its shape kept; the label keeps its design place.
    EXPECT_EQ(first->imgPopup->pixmap().size(), QSize(229, 114));
    EXPECT_EQ(first->lblPopup->geometry(), QRect(7, 179, 227, 283));
    EXPECT_EQ(first->minimumSize(), first->maximumSize());

    // Leaving the box closes it; the next animal without a picture shows the placeholder.
    frmPopUp::closeIfOpen();
    EXPECT_FALSE(frmPopUp::isOpen());
    frmPopUp::Details max{QStringLiteral("Max"), QString(), QStringLiteral("True"), std::nullopt, QString()};
    frmPopUp* second = frmPopUp::showAnimal(max, main, pane);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(second->imgPopup->pixmap().cacheKey(), pictures::photos().cacheKey());
    EXPECT_EQ(second->lblPopup->text(), QStringLiteral("Max\n\n"));

    frmPopUp::closeIfOpen();
    frmPopUp::closeIfOpen();  // none open: nothing happens
    EXPECT_FALSE(frmPopUp::isOpen());
}

// A pop-up shown first where it is made, then moved, could stand under the
// pointer for a moment and take it from the chart's box.
TEST_F(HoverPopupTest, APopupShowsFirstWhereItIsPlaced)
{
    // Records the frame's corner at the moment a pop-up receives its show event, which a check
    // after showAnimal returns could not reveal. Returning false lets the event go on to its
    // receiver.
    struct ShowWatch : QObject {
        QList<QPoint> shownAt;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<frmPopUp*>(watched))
                shownAt << mysystem::frameRect(static_cast<QWidget*>(watched)).topLeft();
            return false;
        }
    } watch;
    // Installed on the application because the pop-up does not exist yet and so cannot be watched
    // directly.
    qApp->installEventFilter(&watch);
    frmPopUp::showAnimal({QStringLiteral("Rex")}, QRect(100, 50, 1000, 700), QRect(0, 120, 250, 300));
    qApp->removeEventFilter(&watch);
    // The list must hold exactly one point, so a second show would fail the test as well as a
    // wrong place. The point is 100 + 0, 50 + 120.
    EXPECT_EQ(watch.shownAt, QList<QPoint>({QPoint(100, 170)}));
}

} // namespace
