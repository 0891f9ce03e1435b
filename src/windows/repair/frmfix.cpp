#include "windows/repair/frmfix.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/databaseevents.h"
#include "data/db/dataconnect.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/backupdialogs.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/records/recordevents.h"
#include "windows/repair/duplicatelisting.h"

#include <QCloseEvent>

using language::gl;

namespace {

const toolwindow::Spec fixSpec{
    .name = toolwindow::toolWindows("frmFix"),
    .title = "Fix Data",
    .layout = fixwindow::controls,
    .designWidth = fixwindow::designWidth,
    .designHeight = fixwindow::designHeight,
    .content = toolwindow::Content::Fixed,
    .menuBar = false,
    .texts = toolwindow::Texts::LanguageOnly,
};

} // namespace

frmFix* frmFix::showWindow(std::shared_ptr<Herd> herd)
{
    frmFix* window = sharedWindow(herd, [&herd] {
        auto* made = new frmFix(std::move(herd)); // deletes itself when closed
        mysystem::centreMe(made);
        return made;
    });
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmFix* frmFix::existing() { return windowIfOpen(); }

frmFix::frmFix(std::shared_ptr<Herd> herd) : ToolWindow(fixSpec, std::move(herd), mysystem::mainWindow())
{
    setMinimumSize(64, 64);
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_FIX_CONTROLS(OSTREVANE_BIND_CONTROL)
    cmdFix->setAutoDefault(false);
    cmdFix->setDefault(false);
    services.herd = this->herd();
    services.listInSearch = duplicateListing::showInSearchList;
    services.hooks = repairWindow::askingUser();
    connect(cmdFix, &QPushButton::clicked, this, &frmFix::cmdFix_Action);
    // A run ends without a hand-back when the file closes: Start is free again.
    connect(&DatabaseEvents::instance(), &DatabaseEvents::databaseClosed, this, [this] {
        running_ = false;
        cmdFix->setEnabled(true);
    });
    finishFrame();
    fillRepairList();
}

frmFix::~frmFix() = default;

void frmFix::fillRepairList()
{
    cboRepair->clear();
    cboRepair->addItems(repairWindow::listedNames());
    cboRepair->setCurrentIndex(-1);
    cboRepair->setEditText(QString());
}

void frmFix::cmdFix_Action()
{
    const QString typed = cboRepair->currentText();
    if (typed.isEmpty()) {
        messages::msgBox(gl("Please choose a repair option"));
        return;
    }
    const bool databaseOpen = herdOpen();
    const repairWindow::Operation* operation = repairWindow::find(typed);
    if (!operation) {
        messages::msgBox(gl("Please choose a repair option"));
        return;
    }
    // Nothing runs on a closed file, and nothing says it did.
    if (operation->needsDatabase && !databaseOpen) {
        messages::msgBox(gl("Please open a database first"));
        return;
    }
    const QString shown = cboRepair->currentText();
    const repairWindow::Services asked = askingBackupFirst(*operation, databaseOpen);
    if (operation->start) {
        // The window stays open and answers while the command runs on; Start
        // waits for its end.
        running_ = true;
        cmdFix->setEnabled(false);
        QPointer<frmFix> window(this);
        operation->start(asked, this, [window, shown](const repair::Outcome& outcome) {
            if (window) window->ended(shown, outcome);
        });
        return;
    }
    ended(shown, operation->run(asked));
}

// The backup question comes once per run, when the operation is about to
// change records (or, for a picture command, to write its files): after its
// own warning, and never for one that only reads.
repairWindow::Services frmFix::askingBackupFirst(const repairWindow::Operation& operation, bool databaseOpen) const
{
    repairWindow::Services asked = services;
    if (!databaseOpen) return asked;
    if (operation.backupFirst) {
        backupDialogs::askBackup(herd().get());
        return asked;
    }
    auto askedOnce = std::make_shared<bool>(false);
    asked.askBackup = [askedOnce, open = herd()] {
        if (*askedOnce) return;
        *askedOnce = true;
        backupDialogs::askBackup(open.get());
    };
    asked.hooks.startCopy = [ask = asked.askBackup, copy = services.hooks.startCopy, open = herd()] {
        ask();
        return copy ? copy() : dataConnect::startAutoSave(open->connection(), open->user(), false);
    };
    return asked;
}

void frmFix::ended(const QString& typed, const repair::Outcome& outcome)
{
    running_ = false;
    cmdFix->setEnabled(true);
    // The main window's list and shown animal read the changed records.
    if (outcome.end == repair::Outcome::End::Done && outcome.writes)
        Q_EMIT RecordEvents::instance().animalUpdated(QString(), QString());
    // The closing message belongs to this window and stands over it.
    raise();
    activateWindow();
    messages::msgBox(repairWindow::closingMessage(typed, outcome));
    Q_EMIT operationEnded();
}

void frmFix::closeEvent(QCloseEvent* event)
{
    // A command under way finishes in this window (its Stop is in the wait window).
    if (running_) {
        event->ignore();
        return;
    }
    ToolWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    Q_EMIT RecordEvents::instance().refreshTabRequested();
}
