// The designer hides the main window while it is open. Whatever window
// closes meanwhile (a question, the wait window, a notice, the web pedigree
// window), the program goes on; closing the designer brings the main window
// back. Qt decides on quitting only inside the application's own event loop,
// so each road runs there.
#include "windows/mainwindow/mainwindowfixture.h"

#include "support/realinputbox.h"
#include "support/realmessageboxes.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "widgets/frmwait.h"
#include "windows/printdesigner/frmprint.h"
#include "windows/webpedigree/frmwebpedigree.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Counts the quit requests that reach the application.
class QuitWatch : public QObject {
public:
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    int requests = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) ++requests;
        return QObject::eventFilter(watched, event);
    }
};

class DesignerKeepsProgram : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Bella"))));
    }
    void TearDown() override
    {
        if (frmWebPedigree* web = frmWebPedigree::existing()) web->close();
        if (frmPrint* designer = designer::frmPrintIfOpen()) designer->close();
        frmWait::closeIfOpen();
        MainWindowFixture::TearDown();
    }

    // Runs the steps inside the application's event loop, then ends the loop
    // itself: true when the loop was still running and no quit was asked for.
    static bool programRunsThrough(const std::function<void()>& steps)
    {
        constexpr int stillRunning = 57;
        QuitWatch quits;
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, qApp, [&steps] {
            steps();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(stillRunning); });
        });
        const int code = QCoreApplication::exec();
        EXPECT_EQ(lastClosed.count(), 0) << "no window closed as the program's last";
        return code == stillRunning && quits.requests == 0;
    }

    // The designer as Ctrl+P opens it from the main window.
    frmPrint* openDesigner()
    {
        window->mnuPedigree->trigger();
        frmPrint* designer = designer::frmPrintIfOpen();
        EXPECT_NE(designer, nullptr);
        EXPECT_TRUE(designer && designer->isVisible());
        EXPECT_FALSE(window->isVisible()) << "the designer hides the main window";
        return designer;
    }

    static void clickToolItem(frmPrint* designer, const char* name)
    {
        for (QAction* item : designer->ToolbarPreview->actions()) {
            if (item->objectName() != QLatin1String(name)) continue;
            auto* button = qobject_cast<QToolButton*>(designer->ToolbarPreview->widgetForAction(item));
            ASSERT_NE(button, nullptr) << name;
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        ADD_FAILURE() << "no tool item " << name;
    }
};

TEST_F(DesignerKeepsProgram, SavingTheHtmlPedigreeAndClosingTheDesignerKeepTheProgramRunning)
{
    ClosedDesktop desktop;
    RealMessageBoxes boxes;
    boxes.answer(QMessageBox::No);  // no pictures
    boxes.answer(QMessageBox::Ok);  // "Saved as <path>"
    RealInputbox depth;
    depth.whenShown([](Inputbox* box) {
        box->txtInput->clear();
        QTest::keyClicks(box->txtInput, QStringLiteral("4"));
        QTest::mouseClick(box->btnOK, Qt::LeftButton);
    });
    QPointer<frmPrint> opened;
    EXPECT_TRUE(programRunsThrough([&] {
        opened = openDesigner();
        if (opened) opened->mnuSaveHtmlPedigree->trigger();
    }));
    ASSERT_TRUE(opened);
    EXPECT_EQ(designer::frmPrintIfOpen(), opened.data());
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(window->isVisible()) << "hidden while the designer is open";
    EXPECT_TRUE(programRunsThrough([&] { opened->close(); }));
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[1].startsWith(QStringLiteral("Saved as "))) << boxes.texts()[1].toStdString();
    EXPECT_EQ(desktop.urls.size(), 1) << "the page was handed to the desktop";
    EXPECT_EQ(designer::frmPrintIfOpen(), nullptr);
    EXPECT_TRUE(window->isVisible()) << "the main window is back";
}

TEST_F(DesignerKeepsProgram, TheWebPedigreeWindowFromTheToolbarClosesAndTheProgramStays)
{
    QPointer<frmPrint> opened;
    bool noticeShown = false;
    EXPECT_TRUE(programRunsThrough([&] {
        opened = openDesigner();
        if (!opened) return;
        clickToolItem(opened, "btnHtml");
        frmWebPedigree* web = frmWebPedigree::existing();
        ASSERT_NE(web, nullptr);
        ASSERT_TRUE(web->isVisible());
        web->close();
        // The options are stored as it closes; their notice closes itself.
        noticeShown = frmWait::isOpen() && frmWait::instance()->lblMessage->text() == QStringLiteral("Settings saved");
        EXPECT_TRUE(testwait::until([] { return !frmWait::isOpen(); }, "the notice to close itself"));
    }));
    EXPECT_TRUE(noticeShown);
    ASSERT_TRUE(opened);
    EXPECT_EQ(designer::frmPrintIfOpen(), opened.data());
    EXPECT_TRUE(opened->isVisible());
    EXPECT_FALSE(window->isVisible()) << "hidden while the designer is open";
    EXPECT_TRUE(programRunsThrough([&] { opened->close(); }));
    EXPECT_EQ(designer::frmPrintIfOpen(), nullptr);
    EXPECT_TRUE(window->isVisible()) << "the main window is back";
}

} // namespace
