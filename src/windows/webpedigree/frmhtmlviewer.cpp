/*
 * Shows a web page in a window of its own, with a toolbar for going back, zooming, printing and
 * making a PDF. The address lives in txtURL: launch writes it there, and tmrHTML_Action loads
 * whatever it holds, either called directly or when the timer fires. Printing and PDF making
 * finish later through signals of the page view, so printer_ and pdfPart_ hold what each job needs
 * and also mark it as running. Their ends are announced by printFinished and pdfFinished.
 */
#include "windows/webpedigree/frmhtmlviewer.h"

#include "base/atomicfile.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "engine/updatecheck.h"
#include "widgets/menuaddedit.h"
#include "widgets/printdialogs.h"
#include "widgets/toolitems.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/pageedititems.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTemporaryFile>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <exception>

using language::gl;

namespace {

bool sameText(const QString& text, const char* name)
{
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The toolbar, in its order: name, caption, picture, help text (the Zoom
// buttons' help is their caption).
struct ToolRow {
    const char* name;
    const char* caption;
    // A function rather than a pixmap, because this table is set up before main runs and a QPixmap
    // needs the application object. It is called when the toolbar is filled.
    const QPixmap& (*picture)();
    const char* help;
};
// The names are what Toolbar11_Action compares, so a new row does nothing until it has a branch
// there.
const ToolRow toolRows[] = {
    {"btnBack", "Back", pictures::back, "View previous page"},
    {"btnRefresh", "Refresh", pictures::refresh, "Refresh page"},
    {"btnBrowser", "Browser", pictures::update, "View in your default browser"},
    {"btnZoomIn", "Zoom In", pictures::zoom_in, "Zoom In"},
    {"btnZoomOut", "Zoom Out", pictures::zoom_out, "Zoom Out"},
    {"btnPrint", "Print", pictures::printer, "Print this page"},
    {"btnPdf", "Pdf", pictures::pdf, "Make pdf file"},
    {"btnHelp", "Help", pictures::help, "Download and view the latest Help file"},
};

constexpr double zoomStep = 1.5;

const toolwindow::CustomClass htmlViewerClasses[] = {
    {htmlviewerwindow::pageAreaClass, [](QWidget* parent) -> QWidget* { return new ZoomedPage(parent); }},
};

// As written: the viewer runs no language pass over its own texts.
const toolwindow::Spec htmlViewerSpec{
    .name = toolwindow::toolWindows("frmHTMLviewer"),
    .title = "Velmoran",
    .layout = htmlviewerwindow::controls,
    .designWidth = htmlviewerwindow::designWidth,
    .designHeight = htmlviewerwindow::designHeight,
    .texts = toolwindow::Texts::AsLaidOut,
    .release = toolwindow::Release::OnDelete,
    .flags = Qt::Window,
    .customClasses = htmlViewerClasses,
};

} // namespace

frmHTMLviewer* frmHTMLviewer::instance()
{
    return sharedWindow([] {
        auto* window = new frmHTMLviewer();
        // The screen's free area with the frame, should the desktop not
        // maximise it (or once it is restored).
        const QWidget* main = mysystem::mainWindow();
        window->setGeometry(mysystem::availableArea(main).marginsRemoved(mysystem::frameMarginsOf(window, main)));
        window->showMaximized();
        // Comes after the window is shown; it fills the toolbar and starts the timer for the first
        // load.
        window->Event_Open();
        return window;
    });
}

frmHTMLviewer* frmHTMLviewer::existing()
{
    return windowIfOpen();
}

frmHTMLviewer* frmHTMLviewer::launch(const QString& address)
{
    frmHTMLviewer* window = instance();
    window->txtURL->setText(address);
    // Loads at once and stops the timer that a newly made window has just started, so the address
    // is not loaded a second time.
    window->tmrHTML_Action();
    window->raise();
    window->activateWindow();
    return window;
}

QString frmHTMLviewer::pdfPath()
{
    return QDir(publicVar.htmlFolder).filePath(QStringLiteral("pedigree.pdf"));
}

frmHTMLviewer::frmHTMLviewer() : ToolWindow(htmlViewerSpec, nullptr, mysystem::mainWindow())
{
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    buildControls();
    connectHandlers();
    finishFrame();
    // The page takes the window: the design size is the whole window's.
    resize(htmlviewerwindow::designWidth, htmlviewerwindow::designHeight);
}

frmHTMLviewer::~frmHTMLviewer() = default;

void frmHTMLviewer::buildControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_HTMLVIEWER_CONTROLS(OSTREVANE_BIND_CONTROL)
    Toolbar11->setMovable(false);
    Toolbar11->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    htmlPage = pageArea->view();
    htmlPage->setObjectName(QStringLiteral("htmlPage"));
    QWebEngineSettings* settings = htmlPage->settings();
    // The pages carry names and notes from the records: nothing in them
    // runs, and a local page reaches no address outside the computer.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Lets a page opened from disk load other local files, such as its pictures.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
}

void frmHTMLviewer::connectHandlers()
{
    connect(tmrHTML, &QTimer::timeout, this, &frmHTMLviewer::tmrHTML_Action);
    connect(Toolbar11, &QToolBar::actionTriggered, this, &frmHTMLviewer::Toolbar11_Action);
    connect(cmdViewFile, &QPushButton::clicked, this, &frmHTMLviewer::cmdViewFile_Action);
    connect(htmlPage, &QWebEngineView::pdfPrintingFinished, this, &frmHTMLviewer::pdfPrinted);
    connect(htmlPage, &QWebEngineView::printFinished, this, [this](bool printed) {
        // The view has finished with the printer, so it can go; this also allows the next
        // printout.
        printer_.reset();
        Q_EMIT printFinished(printed);
    });
    // The keyboard focus may sit on a widget inside the web view instead of the view itself, so
    // both are checked.
    offerPageEditItems(this, *menu(), htmlPage, [this] {
        return htmlPage->isAncestorOf(QApplication::focusWidget()) || htmlPage->hasFocus();
    });
}

void frmHTMLviewer::Event_Open()
{
    showWebToolbar();
    tmrHTML->start();
}

void frmHTMLviewer::showWebToolbar()
{
    for (const ToolRow& row : toolRows)
        mysystem::AddToolItem(Toolbar11, false, QLatin1String(row.name), gl(QLatin1String(row.caption)),
                              QIcon(row.picture()), gl(QLatin1String(row.help)));
}

void frmHTMLviewer::tmrHTML_Action()
{
    // Stopped first, so one start gives one load even if the timer is a repeating one.
    tmrHTML->stop();
    htmlPage->load(QUrl(txtURL->text()));
}

void frmHTMLviewer::Toolbar11_Action(QAction* item)
{
    if (!item) return;
    const QString name = item->objectName();
    if (sameText(name, "btnBack")) {
        htmlPage->back();
    } else if (sameText(name, "btnRefresh")) {
        // Goes through the timer to load the address in txtURL again. After following a link, this
        // returns to that address and does not reload the linked page.
        tmrHTML->start();
    } else if (sameText(name, "btnBrowser")) {
        desktop::openAddress(QUrl(txtURL->text()));
    } else if (sameText(name, "btnZoomIn")) {
        zoom(zoomStep);
    } else if (sameText(name, "btnZoomOut")) {
        zoom(1 / zoomStep);
    } else if (sameText(name, "btnPrint")) {
        print();
    } else if (sameText(name, "btnPdf")) {
        makePdf();
    } else if (sameText(name, "btnHelp")) {
        internet::showHelp(&desktop::openAddress);
    }
}

void frmHTMLviewer::zoom(double factor)
{
    // The width is cut to a whole number, so zooming in and out may not return exactly: 1000
    // shrinks to 666, and 666 grows to 999.
    pageArea->setPageWidth(static_cast<int>(pageArea->pageWidth() * factor));
}

void frmHTMLviewer::print()
{
    // One printout at a time: the printer lives until the view is done.
    if (printer_) return;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // When the dialog gives no go-ahead the printer is dropped, otherwise the check above would
    // block later printouts.
    if (!printDialogs::print(*printer_, this)) {
        printer_.reset();
        return;
    }
    htmlPage->print(printer_.get());
}

void frmHTMLviewer::makePdf()
{
    // One PDF at a time; a second request is ignored without a signal, and the running one still
    // reports its end.
    if (pdfPart_) return;
    const QString target = pdfPath();
    // Reports a failure before printing starts, with a message and pdfFinished(false), so a
    // listener hears of these failures too.
    const auto refuse = [this, &target](const QString& reason) {
        messages::msgBox(gl("Error creating PDF: ") + target + QStringLiteral(" (") + reason + QLatin1Char(')'));
        Q_EMIT pdfFinished(false);
    };
    if (publicVar.htmlFolder.isEmpty() || !QDir().mkpath(publicVar.htmlFolder)) {
        refuse(gl("The HTML folder could not be made."));
        return;
    }
    // Written aside in the same folder and put in place whole, so a failed
    // write never leaves an older "pedigree.pdf" to be opened as the new one.
    auto part =
        std::make_unique<QTemporaryFile>(QDir(publicVar.htmlFolder).filePath(QStringLiteral("pedigree-XXXXXX.part")));
    if (!part->open()) {
        refuse(part->errorString());
        return;
    }
    // Opening created the file and fixed its unique name. It is closed because the page view
    // writes to it by name, and it stays on disk until the object is destroyed.
    part->close();
    // Stored before printing starts, since pdfPrinted recognises its own job by this file's name.
    pdfPart_ = std::move(part);
    htmlPage->printToPdf(pdfPart_->fileName());
}

void frmHTMLviewer::pdfPrinted(const QString& path, bool success)
{
    // Ignores results of any job that is not the pending one.
    if (!pdfPart_ || path != pdfPart_->fileName()) return;
    // Taking the file out of the member lets a new PDF start. If the write or the rename fails,
    // the temporary file is removed when this local goes.
    const std::unique_ptr<QTemporaryFile> part = std::move(pdfPart_);
    const QString target = pdfPath();
    atomicFile::WriteResult written =
        success ? atomicFile::renameFile(path, target)
                : atomicFile::WriteResult::failure(gl("The page could not be written as PDF: ") + path);
    if (written) {
        // The name now belongs to the target: nothing to remove.
        part->setAutoRemove(false);
        static_cast<void>(desktop::showWrittenFile(target));  // says where it is when no viewer takes it
    } else {
        messages::msgBox(gl("Error creating PDF: ") + written.error);
    }
    Q_EMIT pdfFinished(static_cast<bool>(written));
}

void frmHTMLviewer::cmdViewFile_Action()
{
    desktop::openAddress(QUrl::fromLocalFile(publicVar.htmlFolder));
}
