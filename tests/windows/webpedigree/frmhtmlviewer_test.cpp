// The HTML viewer by its real controls: its toolbar and texts, loading a
// page after it opens, at once on a new address and after Refresh, the
// browser and folder hand-offs, zooming the page's width, printing, the page
// as "pedigree.pdf" (checked by qpdf and pdftotext) and a script that never
// runs.
#include "widgets/publicvar.h"
#include "support/paperscript.h"
#include "support/publicvarguard.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "support/waitfor.h"
#include "windows/closeallforms.h"
#include "windows/webpedigree/frmhtmlviewer.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEngineSettings>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Runs the HTML viewer on real page files in a temporary folder and checks what it shows, writes,
// prints and hands to the desktop. A test writes a page with page(), opens it with shown(), which
// waits for address and title, and works the toolbar through press(). Loading, PDF output and
// printing finish later, so tests wait for a condition or a signal. Message texts and opened
// addresses are collected in fixture members, and many tests end by checking them. The viewer is a
// single shared window, so the fixture closes it after each test.
void put(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// A file that can't be opened reads as empty, so comparing with expected content fails instead of
// needing a check of its own.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets or clears the file system's immutable flag, which binds root too. It needs privileges and a
// file system that knows the flag; a missing program, a timeout of ten seconds or a non-zero exit
// all give false.
bool setImmutable(const QString& path, bool on)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

class HtmlViewerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        publicVar.htmlFolder = folder.filePath(QStringLiteral("HTML"));
        // Pages, and later the PDF, are written straight into this folder, so it has to exist
        // before a test body runs.
        ASSERT_TRUE(QDir().mkpath(publicVar.htmlFolder));
    }
    void TearDown() override
    {
        if (frmHTMLviewer* viewer = frmHTMLviewer::existing()) viewer->close();
        // Closing only schedules the deletion. Delivering it here lets the viewer go before the
        // fixture's members do and gives the next test a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A page in the HTML folder and its address.
    QString page(const QString& name, const QByteArray& html)
    {
        const QString path = QDir(publicVar.htmlFolder).filePath(name);
        put(path, html);
        return QUrl::fromLocalFile(path).toString();
    }
    // The viewer once it shows the address's page, known by its title.
    frmHTMLviewer* shown(const QString& address, const QString& title)
    {
        frmHTMLviewer* viewer = frmHTMLviewer::launch(address);
        const bool loaded = QTest::qWaitFor(
            [viewer, address, title] {
                // Both conditions are needed: the viewer can already report the new address while
                // the title is still that of the page before. Comparing as QUrl keeps differences
                // in spelling out of it.
                return viewer->htmlPage->url() == QUrl(address) && viewer->htmlPage->title() == title;
            },
            20000);
        // The viewer is returned even after a timeout, so a failed load is reported here and the
        // test goes on.
        EXPECT_TRUE(loaded) << address.toStdString();
        return viewer;
    }
    static QWidget* button(frmHTMLviewer* viewer, const char* name)
    {
        // Toolbar items are actions, which can't be clicked themselves; the widget the toolbar
        // made for the action can. An unknown name gives null, which press() turns into a failure.
        for (QAction* action : viewer->Toolbar11->actions())
            if (action->objectName() == QLatin1String(name)) return viewer->Toolbar11->widgetForAction(action);
        return nullptr;
    }
    static void press(frmHTMLviewer* viewer, const char* name)
    {
        QWidget* pressed = button(viewer, name);
        ASSERT_NE(pressed, nullptr) << name;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    PublicVarGuard guard;
    QTemporaryDir folder;
    ScriptedMessages messages;
    UrlCatcher desktop;
};

// The title is what shown() waits for, and the heading is what the PDF test looks for in the
// extracted text.
const QByteArray bella = "<!DOCTYPE html><html><head><meta charset=\"UTF-8\"><title>Bella report</title></head>"
                         "<body><h1>Bella Pedigree</h1><p>Hip score good</p></body></html>";

TEST_F(HtmlViewerWindow, OpensWithItsToolbarAndTextsAsWritten)
{
    frmHTMLviewer* viewer = frmHTMLviewer::instance();
    EXPECT_EQ(frmHTMLviewer::instance(), viewer) << "one viewer";
    QStringList names, captions, help;
    for (const QAction* action : viewer->Toolbar11->actions()) {
        names << action->objectName();
        captions << action->text();
        help << action->toolTip();
        EXPECT_FALSE(action->isSeparator());
    }
    EXPECT_EQ(names, (QStringList{"btnBack", "btnRefresh", "btnBrowser", "btnZoomIn", "btnZoomOut", "btnPrint",
                                  "btnPdf", "btnHelp"}));
    EXPECT_EQ(captions, (QStringList{"Back", "Refresh", "Browser", "Zoom In", "Zoom Out", "Print", "Pdf", "Help"}));
    EXPECT_EQ(help, (QStringList{"View previous page", "Refresh page", "View in your default browser", "Zoom In",
                                 "Zoom Out", "Print this page", "Make pdf file",
                                 "Download and view the latest Help file"}));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Velmoran"));
    EXPECT_EQ(viewer->cmdViewFile->text(), QStringLiteral("View File location"));
    EXPECT_EQ(viewer->cmdViewFile->toolTip(), QStringLiteral("View HTML File"));
    EXPECT_EQ(viewer->txtURL->toolTip(), QStringLiteral("File Path"));
    EXPECT_TRUE(viewer->tmrHTML->isActive()) << "the page loads one period after the window opened";
    EXPECT_EQ(viewer->tmrHTML->interval(), 1000);
    const QWebEngineSettings* settings = viewer->htmlPage->settings();
    // A page may read other local files, but it runs no script and reaches no remote address.
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    EXPECT_TRUE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    // This is why a closed viewer disappears from existing() once its deletion has been delivered.
    EXPECT_TRUE(viewer->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(HtmlViewerWindow, AReportLoadsAndASecondLaunchShowsItsPageAtOnce)
{
    const QString first = page(QStringLiteral("Bella report.html"), bella);
    frmHTMLviewer* viewer = shown(first, QStringLiteral("Bella report"));
    EXPECT_EQ(viewer->htmlPage->title(), QStringLiteral("Bella report"));
    EXPECT_EQ(viewer->txtURL->text(), first);

    const QString second = page(QStringLiteral("Rex report.html"), "<html><head><title>Rex report</title></head></html>");
    // The same pointer shows that the second launch reuses the window.
    EXPECT_EQ(shown(second, QStringLiteral("Rex report")), viewer) << "the open viewer, without Refresh";
    // An idle timer shows that the second page did not go through the delayed load used when the
    // window opens.
    EXPECT_FALSE(viewer->tmrHTML->isActive());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(HtmlViewerWindow, RefreshLoadsTheTypedAddressAndBrowserHandsOverTheField)
{
    frmHTMLviewer* viewer = shown(page(QStringLiteral("a.html"), "<title>A</title>"), QStringLiteral("A"));
    const QString typed = page(QStringLiteral("b.html"), "<title>B</title>");
    // keyClicks inserts at the cursor, so the old address has to be cleared first.
    viewer->txtURL->clear();
    QTest::keyClicks(viewer->txtURL, typed);
    press(viewer, "btnRefresh");
    // Refresh does not load at once: it starts the timer, and the page comes when that fires.
    EXPECT_TRUE(viewer->tmrHTML->isActive());
    EXPECT_TRUE(QTest::qWaitFor([viewer] { return viewer->htmlPage->title() == QLatin1String("B"); }, 20000));
    EXPECT_FALSE(viewer->tmrHTML->isActive()) << "one load per start";

    press(viewer, "btnBrowser");
    // Comparing the whole list also shows that the address was handed over exactly once.
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl(typed)});
    // Page A is still in the history, so Back reaches it although the field was used to load B.
    press(viewer, "btnBack");
    EXPECT_TRUE(QTest::qWaitFor([viewer] { return viewer->htmlPage->title() == QLatin1String("A"); }, 20000));
}

// From a width, Zoom In multiplies it by 1.5 and Zoom Out divides it, cut to
// whole pixels and kept between 100 and 8000; the height stays.
TEST_F(HtmlViewerWindow, ZoomChangesOnlyThePageWidth)
{
    const struct {
        const char* name;
        int start;
        std::vector<const char*> presses;
        // widths[i] is the width after presses[i]. Cutting to whole pixels loses a little: 800 /
        // 1.5 gives 533, and 533 * 1.5 gives 799, not 800. At the limits 9000 becomes 8000, and 80
        // becomes 100, from which Zoom In gives 150.
        std::vector<int> widths;
    } cases[] = {
        {"in twice", 800, {"btnZoomIn", "btnZoomIn"}, {1200, 1800}},
        {"out then in", 800, {"btnZoomOut", "btnZoomIn"}, {533, 799}},
        {"out twice", 800, {"btnZoomOut", "btnZoomOut"}, {533, 355}},
        {"in at the widest", 6000, {"btnZoomIn", "btnZoomIn"}, {8000, 8000}},
        {"out at the narrowest", 120, {"btnZoomOut", "btnZoomIn"}, {100, 150}},
    };
    frmHTMLviewer* viewer = shown(page(QStringLiteral("a.html"), bella), QStringLiteral("Bella report"));
    const double zoomFactor = viewer->htmlPage->zoomFactor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the start width directly makes each case independent of where the one before
        // ended.
        viewer->pageArea->setPageWidth(c.start);
        const int height = viewer->htmlPage->height();
        for (size_t i = 0; i < c.presses.size(); ++i) {
            press(viewer, c.presses[i]);
            EXPECT_EQ(viewer->pageArea->pageWidth(), c.widths[i]);
            EXPECT_EQ(viewer->htmlPage->height(), height);
        }
        EXPECT_EQ(viewer->htmlPage->zoomFactor(), zoomFactor) << "the text keeps its size";
    }
}

TEST_F(HtmlViewerWindow, PdfWritesThePageAsPedigreePdfAndHandsItOver)
{
    const QString target = QDir(publicVar.htmlFolder).filePath(QStringLiteral("pedigree.pdf"));
    // A file of that name is already there, so the test covers replacing it and not just creating
    // it.
    put(target, "an older file");
    frmHTMLviewer* viewer = shown(page(QStringLiteral("Bella report.html"), bella), QStringLiteral("Bella report"));
    // The spy has to exist before the press, or a signal sent early would be missed.
    QSignalSpy finished(viewer, &frmHTMLviewer::pdfFinished);
    press(viewer, "btnPdf");
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
    EXPECT_TRUE(bytesOf(target).startsWith("%PDF-"));
    // No partial file may stay beside the finished one.
    EXPECT_EQ(QDir(publicVar.htmlFolder).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());

    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The checks above need no outside program and have run by now; only the look inside the PDF
    // is skipped.
    if (qpdf.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "qpdf or pdftotext is not installed";
    QProcess check;
    check.start(qpdf, {QStringLiteral("--check"), target});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    QProcess text;
    // The dash sends the extracted text to standard output, where the heading is looked for.
    // Finding it shows that the page was written as text.
    text.start(pdftotext, {target, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QLatin1String("Bella Pedigree")));
}

TEST_F(HtmlViewerWindow, APdfThatCannotBeWrittenIsToldAndTheOldFileStaysUnopened)
{
    const QString target = QDir(publicVar.htmlFolder).filePath(QStringLiteral("pedigree.pdf"));
    put(target, "an older file");
    frmHTMLviewer* viewer = shown(page(QStringLiteral("Bella report.html"), bella), QStringLiteral("Bella report"));
    // Page and old PDF are in place and the page has loaded before the folder is closed to
    // writing, so only the PDF step meets the obstacle.
    const QFileDevice::Permissions writable = QFile::permissions(publicVar.htmlFolder);
    struct Release {
        QString folder;
        QFileDevice::Permissions permissions;
        bool immutable = false;
        // Runs however the test ends, also on a failed ASSERT or a skip; otherwise the temporary
        // folder could not be removed. The immutable flag goes first because permissions can't be
        // changed while it is set.
        ~Release()
        {
            if (immutable) setImmutable(folder, false);
            QFile::setPermissions(folder, permissions);
        }
    } release{publicVar.htmlFolder, writable};
    // Without write permission on the folder its files can still be read, but none can be created,
    // renamed or removed.
    ASSERT_TRUE(QFile::setPermissions(publicVar.htmlFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A read-only folder does not bind root: the folder is made unchangeable.
    if (geteuid() == 0) {
        if (!setImmutable(publicVar.htmlFolder, true)) GTEST_SKIP() << "folders cannot be made unchangeable here";
        // Set only after the flag took hold, so the clean-up does not try to clear one that was
        // never there.
        release.immutable = true;
    }
    QSignalSpy finished(viewer, &frmHTMLviewer::pdfFinished);
    press(viewer, "btnPdf");
    // The failure may be reported during the press itself. The count is checked first because
    // wait() only sees signals that come after it starts.
    ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
    EXPECT_FALSE(finished.first().first().toBool());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QLatin1String("Error creating PDF: ")))
        << messages.texts().first().toStdString();
    // A failed attempt must leave the earlier PDF byte for byte as it was.
    EXPECT_EQ(bytesOf(target), QByteArray("an older file"));
    EXPECT_TRUE(desktop.urls.isEmpty()) << "nothing is opened";
}

TEST_F(HtmlViewerWindow, ViewFileLocationHandsOverTheHtmlFolder)
{
    frmHTMLviewer* viewer = shown(page(QStringLiteral("a.html"), bella), QStringLiteral("Bella report"));
    QTest::mouseClick(viewer->cmdViewFile, Qt::LeftButton);
    // The folder itself is handed over, not the page being shown.
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(publicVar.htmlFolder)});
}

TEST_F(HtmlViewerWindow, APagesScriptDoesNotRun)
{
    frmHTMLviewer* viewer = shown(page(QStringLiteral("script.html"),
                                       "<html><head><title>Before</title></head><body>"
                                       "<script>document.title = 'After';</script><p>text</p></body></html>"),
                                   QStringLiteral("Before"));
    // The page's own script runs while it is parsed, before its load ends.
    ASSERT_TRUE(testwait::until([viewer] { return !viewer->htmlPage->page()->isLoading(); }, "the page's load to end"));
    // The title is the witness: had the script run, it would read "After". Waiting for "Before"
    // alone would not do, because that title is known before the parser reaches the script.
    EXPECT_EQ(viewer->htmlPage->title(), QStringLiteral("Before"));
}

TEST_F(HtmlViewerWindow, PrintGoesThroughThePrintDialogToThePrinter)
{
    frmHTMLviewer* viewer = shown(page(QStringLiteral("a.html"), bella), QStringLiteral("Bella report"));
    {
        // The block ends this PaperScript before the second one is made, so the cancelled dialog
        // is not counted with the one that prints.
        PaperScript paper;
        paper.cancel = true;
        press(viewer, "btnPrint");
        EXPECT_EQ(paper.dialogs, 1);
        // A cancelled dialog leads to no output at all.
        EXPECT_TRUE(paper.files.isEmpty());
    }
    PaperScript paper;
    QSignalSpy printed(viewer, &frmHTMLviewer::printFinished);
    press(viewer, "btnPrint");
    // Printing ends after the press has returned, so the file is looked at only once the signal
    // has come.
    ASSERT_TRUE(printed.wait(30000));
    EXPECT_TRUE(printed.first().first().toBool());
    ASSERT_EQ(paper.files.size(), 1);
    EXPECT_TRUE(bytesOf(paper.files.first()).startsWith("%PDF-"));
}

TEST_F(HtmlViewerWindow, ClosingAllFormsClosesIt)
{
    frmHTMLviewer::instance();
    startup::closeAllForms();
    // The forms are closed but their deletion is only posted; existing() is asked after it has
    // been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmHTMLviewer::existing(), nullptr);
}

TEST_F(HtmlViewerWindow, AnItemOfAnotherNameDoesNothing)
{
    frmHTMLviewer* viewer = shown(page(QStringLiteral("a.html"), bella), QStringLiteral("Bella report"));
    const int width = viewer->pageArea->pageWidth();
    QAction other(QStringLiteral("Other"));
    other.setObjectName(QStringLiteral("btnOther"));
    // The toolbar has no such item, so the handler is called directly. It tells items apart by
    // object name, and an unknown one must change no width, open nothing and show no message.
    viewer->Toolbar11_Action(&other);
    EXPECT_EQ(viewer->pageArea->pageWidth(), width);
    EXPECT_TRUE(desktop.urls.isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(HtmlViewerWindow, Screenshot)
{
    frmHTMLviewer* viewer = shown(page(QStringLiteral("Bella report.html"), bella), QStringLiteral("Bella report"));
    // Without a window manager nothing maximises the viewer: give it the screen.
    viewer->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    press(viewer, "btnZoomOut");
    // Nothing is compared here. shown() has already waited for the page, so the picture is not
    // taken of an empty window.
    screenshots::saveScreen(QStringLiteral("html-viewer"));
}

} // namespace
