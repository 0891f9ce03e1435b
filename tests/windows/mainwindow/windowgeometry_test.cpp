// Every window the program opens, opened as the user opens it, fits the
// screen's available area with its title bar and borders, its controls in
// view where its design fits (the record windows and the cages window on
// every screen, on each of their pages), and stands in front of the main
// window that opened it. The offscreen platform has no window manager, so
// no frame: the test puts a common one round each window. ctest runs this on
// a 1024 x 640 and on a 1280 x 800 screen.

#include "mainwindowfixture.h"

#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/designscroll.h"
#include "widgets/windowplacement.h"
#include "windows/archive/frmftp.h"
#include "windows/cages/frmcage.h"
#include "windows/contacts/frmcontacts.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/reminders/frmreminders.h"
#include "windows/reports/frmreports.h"
#include "windows/settings/frmsettings.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

class WindowGeometryScreenPlacement : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        available = mysystem::availableArea(window);
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& opened : toClose)
            if (opened) opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

public:
    frmTree* main() const { return window; }
    QRect available;
    std::vector<QPointer<QWidget>> toClose;
};

// The title bar and borders a desktop puts round a window: on the offscreen
// platform, which draws none, those of a common window manager; elsewhere
// what the desktop reports once it has framed the window, or has framed the
// main window (it frames them alike). A maximised window is the desktop's.
QMargins reportedMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect framed(const QWidget* window)
{
    const QMargins common(4, 30, 4, 6);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return window->geometry().marginsAdded(common);
    if (window->isMaximized()) return window->frameGeometry();
    for (const QWidget* decorated : {window, static_cast<const QWidget*>(frmTree::existing())}) {
        const QMargins margins = decorated ? reportedMargins(decorated) : QMargins();
        if (margins.top() > 10) return window->geometry().marginsAdded(margins);
    }
    return window->geometry().marginsAdded(common);
}

// A control the user works with: buttons, fields, lists, texts.
bool isUserControl(const QWidget* w)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) return false;
    // The parts of a composite control go with it.
    for (const QWidget* up = w->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up)) return false;
    if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// The part of the control the window shows: cut by the window's edges and
// by every scroll area's viewport on the way up.
QRect shownPart(const QWidget* control)
{
    const QWidget* top = control->window();
    QRect shown(control->mapTo(top, QPoint(0, 0)), control->size());
    for (const QWidget* up = control->parentWidget(); up && up != top; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String("qt_scrollarea_viewport"))
            shown &= QRect(up->mapTo(top, QPoint(0, 0)), up->size());
    }
    return shown & top->rect();
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The first control the window shows only in part, or nothing.
std::string cutControl(const QWidget* opened, const QRect& frame, const QRect& available)
{
    for (const QWidget* control : opened->findChildren<QWidget*>()) {
        if (!control->isVisible() || !isUserControl(control)) continue;
        const QRect whole(control->mapTo(opened, QPoint(0, 0)), control->size());
        // Parked above or left of the window by its design, out of sight
        // on any screen.
        if (whole.top() < 0 || whole.left() < 0) continue;
        if (shownPart(control) == whole) continue;
        return QStringLiteral("%1 (%2) is cut or below the fold: it takes %3 in a window of %4x%5 whose frame %6 "
                              "fills the available area %7 as far as the window's least size lets it")
            .arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()), rectText(whole))
            .arg(opened->width())
            .arg(opened->height())
            .arg(rectText(frame), rectText(available))
            .toStdString();
    }
    return {};
}

// The same on every page of the window's tab panels, each page shown in turn.
std::string cutControlOnAnyPage(QWidget* opened, const QRect& frame, const QRect& available)
{
    for (TabPanel* panel : opened->findChildren<TabPanel*>()) {
        if (!panel->isVisible()) continue;
        const int shown = panel->value();
        std::string fault;
        for (int page = 0; page < panel->pageCount() && fault.empty(); ++page) {
            panel->setValue(page);
            fault = cutControl(opened, frame, available);
            if (!fault.empty())
                fault = QStringLiteral("on the page \"%1\" of %2, ")
                            .arg(panel->caption(page), panel->objectName())
                            .toStdString() +
                        fault;
        }
        panel->setValue(shown);
        if (!fault.empty()) return fault;
    }
    return cutControl(opened, frame, available);
}

// Why the window does not show all it must, or nothing. A window that must
// show all its controls at once does so on every page, with no scroll bar;
// any other may scroll a design larger than the screen.
std::string geometryFault(QWidget* opened, const QRect& available, bool allInView)
{
    const QRect frame = framed(opened);
    if (!available.contains(frame))
        return QStringLiteral("its frame %1 leaves the available area %2")
            .arg(rectText(frame), rectText(available))
            .toStdString();
    const QScrollArea* scroll = mysystem::designScrollArea(opened);
    if (allInView) {
        if (std::string fault = cutControlOnAnyPage(opened, frame, available); !fault.empty()) return fault;
        if (scroll && (scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0))
            return QStringLiteral("its design %1 scrolls in a window of %2x%3")
                .arg(rectText(scroll->widget()->geometry()))
                .arg(opened->width())
                .arg(opened->height())
                .toStdString();
        return {};
    }
    // A design larger than the screen scrolls inside the window: every part
    // of it can be brought into view.
    if (scroll) {
        const QWidget* content = scroll->widget();
        if (scroll->viewport()->height() + scroll->verticalScrollBar()->maximum() < content->height() ||
            scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum() < content->width())
            return "part of its design cannot be scrolled into view";
        return {};
    }
    return cutControl(opened, frame, available);
}

struct Opening {
    const char* name;
    bool needsDatabase;
    std::function<QWidget*(WindowGeometryScreenPlacement&)> open;
    // Every control of it in view at once, on each page, without scrolling.
    bool allInView = false;
};

const std::vector<Opening>& openings()
{
    static const std::vector<Opening> all{
        {"open page", false, [](WindowGeometryScreenPlacement& t) -> QWidget* { return t.main(); }},
        {"main window", true, [](WindowGeometryScreenPlacement& t) -> QWidget* { return t.main(); }},
        {"contacts", true, [](WindowGeometryScreenPlacement& t) -> QWidget* { return frmContacts::shared(t.main()->openHerd()); }},
        {"cages", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* {
             frmCage::showCages(t.main()->openHerd());
             return frmCage::sharedIfOpen();
         },
         true},
        {"reminders", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* {
             frmReminders::showReminders(t.main()->openHerd());
             return frmReminders::sharedIfOpen();
         }},
        {"animal record", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* {
             t.main()->mnuEdit->trigger();
             return frmAddRecord::sharedIfOpen();
         },
         true},
        {"multi-record edit", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* { return frmAddRecord::openForMultiEdit(t.main()->openHerd()); }, true},
        {"waiting list", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* {
             return t.main()->editWindows().reused(QStringLiteral("frmAddWaiting"));
         },
         true},
        {"reports", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* {
             t.main()->mnuReports->trigger();
             return frmReports::existing();
         }},
        {"settings", true,
         [](WindowGeometryScreenPlacement& t) -> QWidget* {
             frmSettings* settings = frmSettings::instance(t.main()->openHerd());
             mysystem::centreMe(settings);
             return settings;
         }},
        {"archive", false,
         [](WindowGeometryScreenPlacement&) -> QWidget* {
             frmFtp::uploadFiles({QStringLiteral("Herd.qbx")});
             return frmFtp::existing();
         }},
        {"HTML viewer", false, [](WindowGeometryScreenPlacement&) -> QWidget* { return frmHTMLviewer::instance(); }},
    };
    return all;
}

TEST_F(WindowGeometryScreenPlacement, EveryWindowFitsTheScreenWithItsFrameInFrontOfTheMainWindow)
{
    bool databaseOpen = false;
    for (const Opening& o : openings()) {
        SCOPED_TRACE(o.name);
        if (o.needsDatabase && !databaseOpen) {
            openDatabase();
            window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Bella"))));
            databaseOpen = true;
        }
        ScriptedMessages messages;
        QWidget* opened = o.open(*this);
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(opened->isVisible());
        // As the user sees it: with what it laid out and showed after it was shown.
        QCoreApplication::sendPostedEvents();
        const std::string fault = geometryFault(opened, available, o.allInView);
        EXPECT_EQ(fault, std::string()) << o.name << " on " << available.width() << "x" << available.height();
        if (opened != window) {
            ASSERT_NE(opened->windowHandle(), nullptr);
            EXPECT_EQ(opened->windowHandle()->transientParent(), window->windowHandle())
                << o.name << " is not kept in front of the main window";
        }
        const QSize screen = QGuiApplication::primaryScreen()->size();
        screenshots::saveScreen(QStringLiteral("geometry-%1x%2-%3")
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .arg(QString::fromLatin1(o.name).replace(QLatin1Char(' '), QLatin1Char('-'))));
        if (opened != window) {
            opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
