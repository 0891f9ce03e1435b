#pragma once
// The program's HTML viewer: the address field over an embedded web view with
// JavaScript off (pages hold texts from the records) and no remote address
// reachable from a local page, under a toolbar that goes back, refreshes,
// hands the page to the browser, zooms the page's width, prints it and
// writes it as "pedigree.pdf". One instance, shown maximised; its timer
// loads the address one period after the window opened and after Refresh,
// and `launch` loads a new address at once.

#include "widgets/controls/basiccontrols.h"
#include "widgets/toolbar1.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"
#include "windows/webpedigree/htmlviewerlayout.h"
#include "windows/webpedigree/zoomedpage.h"

#include <QPushButton>
#include <QTimer>

#include <memory>

class QPrinter;
class QTemporaryFile;
class QWebEngineView;

class frmHTMLviewer : public toolwindow::ToolWindow<frmHTMLviewer> {
    Q_OBJECT
public:
    // The viewer, made, shown and opened when none is open.
    static frmHTMLviewer* instance();
    static frmHTMLviewer* existing();
    // Shows the address in the viewer (made when none is open) at once and
    // brings it to the front.
    static frmHTMLviewer* launch(const QString& address);

    OSTREVANE_HTMLVIEWER_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    QWebEngineView* htmlPage = nullptr;

    // The file the Pdf button writes, in the HTML folder.
    static QString pdfPath();

    // ---- Handlers ----
    void Event_Open();
    void tmrHTML_Action();
    void Toolbar11_Action(QAction* item);
    void cmdViewFile_Action();
    void showWebToolbar();

Q_SIGNALS:
    // A Pdf press has ended: written (and handed to the desktop) or not.
    void pdfFinished(bool written);
    // A Print press has ended.
    void printFinished(bool printed);

private:
    frmHTMLviewer();
    ~frmHTMLviewer() override;
    void buildControls();
    void connectHandlers();
    void zoom(double factor);
    void print();
    void makePdf();
    void pdfPrinted(const QString& path, bool success);

    // Lives until the view's asynchronous printing ends.
    std::unique_ptr<QPrinter> printer_;
    // The page's PDF while it is written; renamed over the target when whole.
    std::unique_ptr<QTemporaryFile> pdfPart_;
};
