// The main window and the windows opened from it lie within the screen's
// available area: centred over the main window by the size they show with
// where they fit, shrunk (their design scrolling) where they do not. ctest
// runs these on a 1024 x 640 and on a 1280 x 800 screen.

#include "mainwindowfixture.h"

#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/testscreen.h"
#include "widgets/ccpedigree.h"
#include "widgets/designscroll.h"
#include "widgets/windowplacement.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/printdesigner/frmreposition.h"
#include "windows/reports/frmreports.h"
#include "windows/settings/frmsettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

bool fitsIn(const QSize& size, const QSize& area)
{
    return size.width() <= area.width() && size.height() <= area.height();
}

bool onSmallScreen() { return mysystem::availableArea(nullptr).height() < 700; }

class ScreenPlacement : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), testSession::requestedScreenSize());
        }
        available = mysystem::availableArea(window);
    }
    void TearDown() override
    {
        closeOpenedWindows();
        MainWindowFixture::TearDown();
    }
    static void closeOpenedWindows()
    {
        if (frmPrint* designer = designer::frmPrintIfOpen()) {
            designer->arranging = false;
            designer->close();
        }
        if (frmReports* reports = frmReports::existing()) reports->close();
        if (frmSettings* settings = frmSettings::existing()) settings->close();
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // On the screen; centred over the main window by the size it shows with
    // where it fits, else its design scrolling in a window that does.
    void checkPlacement(QWidget* opened, bool scrollsOnTheSmallScreen) const
    {
        const QRect frame = mysystem::frameRect(opened);
        EXPECT_TRUE(available.contains(frame)) << ::testing::PrintToString(frame);
        QScrollArea* scroll = mysystem::designScrollArea(opened);
        const QSize decorations = frame.size() - opened->size();
        const int bar = opened->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, opened);
        const QSize full = scroll ? opened->maximumSize() - QSize(bar, bar) : opened->size();
        EXPECT_EQ(scroll != nullptr, onSmallScreen() && scrollsOnTheSmallScreen);
        if (!scroll) {
            const QMargins margins = mysystem::frameMarginsOf(opened);
            const QRect centred(mysystem::placementOver(window->geometry(), full, false) - QPoint(margins.left(), margins.top()),
                                frame.size());
            EXPECT_EQ(frame.topLeft(), mysystem::keptWithin(centred, centred.size(), available).topLeft());
            return;
        }
        EXPECT_FALSE(fitsIn(full + decorations, available.size()));
        const QWidget* content = scroll->widget();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->objectName(), QStringLiteral("content"));
        // Every part of the design can be scrolled into view.
        EXPECT_EQ(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(), content->width());
        EXPECT_EQ(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(), content->height());
    }

public:
    frmTree* main() const { return window; }
    // A database with one animal, the current one, as the commands need it.
    void openWithAnimal()
    {
        openDatabase();
        window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Bella"))));
    }
    // A click on a toolbar item's button, as the user presses it.
    void press(const QString& name) { mainwindowtest::press(window, name); }

    QRect available;
};

struct Opening {
    const char* name;
    std::function<void(ScreenPlacement&)> open;
    std::function<QWidget*()> opened;
    bool scrollsOnTheSmallScreen;  // its design is taller than 1024 x 640 leaves room for
};

TEST_F(ScreenPlacement, TheMainWindowOpensCentredWithinTheScreen)
{
    const QRect frame = mysystem::frameRect(window);
    EXPECT_TRUE(available.contains(frame));
    const QSize decorations = frame.size() - window->size();
    if (onSmallScreen()) {
        // 1024 x 700 with its menu bar and toolbar: shrunk to the screen.
        EXPECT_EQ(frame.size(), available.size());
    } else {
        EXPECT_EQ(window->width(), 1024) << "the design size where it fits";
        EXPECT_EQ(frame.topLeft(), QPoint(available.left() + (available.width() - frame.width()) / 2,
                                          available.top() + (available.height() - frame.height()) / 2));
    }
    EXPECT_TRUE(fitsIn(window->size() + decorations, available.size()));

    window->mnuWindowReset->trigger();
    EXPECT_TRUE(available.contains(window->frameGeometry()));
}

TEST_F(ScreenPlacement, WindowsOpenedFromTheMainWindowLieOnTheScreenCentredOverIt)
{
    openWithAnimal();
    const Opening openings[] = {
        {"Pedigree Designer", [](ScreenPlacement& t) { t.press(QStringLiteral("btnPedigree")); },
         [] { return static_cast<QWidget*>(designer::frmPrintIfOpen()); }, true},
        {"Reports", [](ScreenPlacement& t) { t.main()->mnuReports->trigger(); },
         [] { return static_cast<QWidget*>(frmReports::existing()); }, false},
        {"Settings", [](ScreenPlacement& t) { t.press(QStringLiteral("btnSettings")); },
         [] { return static_cast<QWidget*>(frmSettings::existing()); }, false},
        {"Add / Edit Record", [](ScreenPlacement& t) { t.main()->mnuEdit->trigger(); },
         [] { return static_cast<QWidget*>(frmAddRecord::sharedIfOpen()); }, false},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        o.open(*this);
        QWidget* opened = o.opened();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->isVisible());
        checkPlacement(opened, o.scrollsOnTheSmallScreen);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        screenshots::saveScreen(QStringLiteral("placement-%1x%2-%3")
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .arg(QString::fromLatin1(o.name).remove(QLatin1Char(' ')).remove(QLatin1Char('/'))));
        closeOpenedWindows();
    }
}

// The arrange window opens beside the designer, as far right as the screen
// lets it.
TEST_F(ScreenPlacement, TheArrangeWindowOpensBesideTheDesignerWithinTheScreen)
{
    openWithAnimal();
    press(QStringLiteral("btnPedigree"));
    frmPrint* designer = designer::frmPrintIfOpen();
    ASSERT_NE(designer, nullptr);
    designer->runToolbarItem(QStringLiteral("btnReposition"));
    const frmReposition* arrange = designer::frmRepositionIfOpen();
    ASSERT_NE(arrange, nullptr);
    ASSERT_TRUE(arrange->isVisible());
    const QRect frame = mysystem::frameRect(arrange);
    EXPECT_TRUE(available.contains(frame)) << ::testing::PrintToString(frame);
    const int beside = static_cast<int>(QGuiApplication::primaryScreen()->geometry().height() / 2.0 + designer->height() / 2.0);
    EXPECT_EQ(frame.left(), std::min(beside, available.right() + 1 - frame.width()));
    // Every box can be reached: the area holds the surface whole, and scrolls
    // where the window shows less of it.
    screenshots::saveScreen(QStringLiteral("placement-%1x%2-arrange")
                                .arg(QGuiApplication::primaryScreen()->size().width())
                                .arg(QGuiApplication::primaryScreen()->size().height()));
    const QWidget* surface = arrange->repositionTree();
    const QWidget* area = surface->parentWidget();
    EXPECT_TRUE(area->rect().contains(QRect(surface->pos(), surface->size())));
    const QRect shown(area->mapTo(arrange, QPoint()), area->size());
    if (!arrange->rect().contains(shown)) {
        EXPECT_NE(mysystem::designScrollArea(arrange), nullptr) << "a low screen scrolls the area";
    }
    if (frmReposition* open = designer::frmRepositionIfOpen()) open->close();
}

} // namespace
