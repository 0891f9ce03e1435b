// The main window opens where the user left it at the last close, kept
// within the screen, maximised when it was closed so; at a first start it
// takes the screen's room, and its pages grow with it. Each case closes the
// real window (which writes the configuration), reads the configuration as
// start-up does and opens the window again. ctest runs this on a 1024 x 640
// and on a 1280 x 800 screen.

#include "mainwindowfixture.h"

#include "data/settings/configfile.h"
#include "data/herd/programfolders.h"
#include "support/screenshots.h"
#include "widgets/ccpedigree.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/designscroll.h"
#include "widgets/windowplacement.h"
#include "windows/startvalues.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>

#include <optional>

namespace {

enum class Closed { Nowhere, There, Maximised };
enum class Opens { InTheRoom, ThereAgain, WithinAtItsSize, AsLargeAsTheScreen, Maximised };

struct Case {
    const char* name;
    QSize screen;      // the screen the case is for; empty: any
    Closed closed;     // Nowhere: no configuration (a first start)
    QRect place;       // where the user left it: frame corner, own size
    Opens opens;
};

class MainWindowStartScreenPlacement : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A first start makes the default data folder under the documents.
        publicVar.sysDocs = folder.filePath(QStringLiteral("documents"));
        available = mysystem::availableArea(window);
    }

    // The user's window: its frame's corner where Qt keeps it, its own size.
    static QRect placeOf(const frmTree* main) { return {main->pos(), main->size()}; }

    // Closed as the user closes it, the configuration read as start-up
    // reads it, and opened again.
    void restart(bool keepConfiguration)
    {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(frmTree::existing(), nullptr);
        if (!keepConfiguration) {
            ASSERT_TRUE(!QFile::exists(configFile::path(publicVar.appDataFolder)) || QFile::remove(configFile::path(publicVar.appDataFolder)));
        }
        ASSERT_TRUE(startvalues::readConfiguration());
        window = frmTree::instance();
        window->show();
    }

    // Leaves the window as the case's user did before closing it.
    void leave(const Case& c)
    {
        if (c.closed == Closed::Nowhere) return;
        window->move(c.place.topLeft());
        window->resize(c.place.size());
        ASSERT_EQ(placeOf(window), c.place) << "the test screen takes the place";
        if (c.closed == Closed::Maximised) window->showMaximized();
    }

    void showTreePage()
    {
        openDatabase();
        window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Rex"))));
        window->animalSection().tabstripIndividual->setValue(2);
        window->refreshTab();
    }

    QRect available;
};

// The window's frame: its corner where the platform puts it, its size with
// the title bar and borders of a common window manager (the offscreen
// platform draws only a thin line). A maximised window's is the desktop's.
QRect framed(const frmTree* main)
{
    if (main->isMaximized()) return main->frameGeometry();
    return {main->pos(), main->size().grownBy(mysystem::assumedFrame)};
}

QString shotName(const char* name)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("mainwindow-%1x%2-%3")
        .arg(screen.width())
        .arg(screen.height())
        .arg(QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-')));
}

// The Tree page's controls that show, each wholly inside the window's content.
std::optional<QString> cutTreeControl(const frmTree* main)
{
    const QWidget* content = main->contentArea();
    const AnimalSection& section = main->animalSection();
    const QWidget* controls[] = {section.ScrollBar1, section.ScrollBar2, section.canvasTreeBackground,
                                 section.cboTreeView, section.cmdFillFamily, section.lblGenerations,
                                 main->lblSubjectAnimal};
    for (const QWidget* control : controls) {
        const QRect placed(control->mapTo(content, QPoint(0, 0)), control->size());
        if (!control->isVisibleTo(main) || !content->rect().contains(placed)) return control->objectName();
    }
    return std::nullopt;
}

TEST_F(MainWindowStartScreenPlacement, OpensWhereItWasLeftWithinTheScreenOrInTheScreensRoom)
{
    const QSize large(1280, 800);
    const QSize small(1024, 640);
    const Case cases[] = {
        {"first start on a large screen", large, Closed::Nowhere, {}, Opens::InTheRoom},
        {"first start on a small screen", small, Closed::Nowhere, {}, Opens::InTheRoom},
        {"closed where it fits", {}, Closed::There, {40, 20, 900, 560}, Opens::ThereAgain},
        {"closed on a screen that is gone", {}, Closed::There, {2400, 1500, 900, 560}, Opens::WithinAtItsSize},
        {"closed larger than the screen", {}, Closed::There, {0, 0, 1900, 1200}, Opens::AsLargeAsTheScreen},
        {"closed maximised", {}, Closed::Maximised, {60, 40, 880, 540}, Opens::Maximised},
    };
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (const Case& c : cases) {
        if (!c.screen.isEmpty() && c.screen != screen) continue;
        SCOPED_TRACE(c.name);
        leave(c);
        restart(c.closed != Closed::Nowhere);
        const QRect frame = framed(window);
        EXPECT_TRUE(available.contains(frame)) << ::testing::PrintToString(frame);
        EXPECT_EQ(mysystem::designScrollArea(window), nullptr) << "the design never scrolls in the main window";
        EXPECT_EQ(window->isMaximized(), c.opens == Opens::Maximised);
        switch (c.opens) {
        case Opens::InTheRoom: {
            EXPECT_EQ(frame, available);
            // The pages follow: larger than the design on the large screen, smaller on the small one.
            showTreePage();
            const QSize grown = window->contentArea()->size() - QSize(1024, 624);
            EXPECT_EQ(grown.width() > 0 && grown.height() > 0, c.screen == large);
            EXPECT_EQ(window->animalSection().canvasTreeBackground->size(), QSize(700, 461) + grown)
                << "the chart's background takes the room the window has";
            EXPECT_EQ(cutTreeControl(window), std::nullopt);
            EXPECT_EQ(window->lblSubjectAnimal->width(), 735 + grown.width()) << "the status line too";
            break;
        }
        case Opens::ThereAgain: EXPECT_EQ(placeOf(window), c.place); break;
        case Opens::WithinAtItsSize: EXPECT_EQ(window->size(), c.place.size()); break;
        case Opens::AsLargeAsTheScreen: EXPECT_EQ(frame.size(), available.size()); break;
        case Opens::Maximised: break;
        }
        screenshots::saveScreen(shotName(c.name));

        // The next start opens it as this one did: nothing creeps.
        const QRect first = placeOf(window);
        const bool maximised = window->isMaximized();
        restart(true);
        EXPECT_EQ(window->isMaximized(), maximised);
        if (!maximised) {
            EXPECT_EQ(placeOf(window), first);
        }
        if (c.closed == Closed::Maximised) {
            // Maximised, the configuration keeps where it comes back to.
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const std::optional<configFile::Values> values = configFile::read(configFile::path(publicVar.appDataFolder));
            ASSERT_TRUE(values.has_value());
            EXPECT_TRUE(values->maximized);
            EXPECT_EQ(QRect(int(values->left), int(values->top), int(values->width), int(values->height)), c.place);
            window = frmTree::instance();
            window->show();
        }
        // The next case starts from a window of its own.
        QFile::remove(configFile::path(publicVar.appDataFolder));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        publicVar.frmPlace = PublicVar::WindowPlace::Design;
        window = frmTree::instance();
        window->show();
    }
}

} // namespace
