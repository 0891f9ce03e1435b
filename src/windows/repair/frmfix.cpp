#include "windows/repair/frmfix.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/database.h"
#include "data/databaseevents.h"
#include "data/dataconnect.h"
#include "widgets/publicvar.h"
#include "data/user.h"
#include "widgets/backupdialogs.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/records/recordevents.h"
#include "windows/repair/duplicatelisting.h"

#include <QCloseEvent>
#include <QLayout>

using language::gl;

QPointer<frmFix>& frmFix::current()
{
    static QPointer<frmFix> window;
    return window;
}

frmFix* frmFix::showWindow()
{
    if (!current()) {
        current() = new frmFix();  // deletes itself when closed
        mysystem::centreMe(current());
    }
    current()->show();
    current()->raise();
    current()->activateWindow();
    return current();
}

frmFix* frmFix::existing() { return current(); }

frmFix::frmFix() : QMainWindow(mysystem::mainWindow())
{
    setObjectName(QStringLiteral("frmFix"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Fix Data"));
    setMinimumSize(64, 64);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(fixwindow::designWidth, fixwindow::designHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(fixwindow::controls(), {});
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_FIX_CONTROLS(OSTREVANE_BIND_CONTROL)
    builder_->applyTabOrder();
    cmdFix->setAutoDefault(false);
    cmdFix->setDefault(false);
    services.listInSearch = duplicateListing::showInSearchList;
    services.hooks = repairWindow::askingUser();
    connect(cmdFix, &QPushButton::clicked, this, &frmFix::cmdFix_Action);
    // A run ends without a hand-back when the file closes: Start is free again.
    connect(&DatabaseEvents::instance(), &DatabaseEvents::databaseClosed, this, [this] {
        running_ = false;
        cmdFix->setEnabled(true);
    });
    language::setLanguageAndFontSize(this);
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
    const bool databaseOpen = !publicVar.DataPath.isEmpty() && publicVar.db && publicVar.db->isOpen();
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
// change records: after its own warning, and never for one that only reads.
repairWindow::Services frmFix::askingBackupFirst(const repairWindow::Operation& operation, bool databaseOpen) const
{
    repairWindow::Services asked = services;
    if (!databaseOpen) return asked;
    if (operation.backupFirst) {
        backupDialogs::askBackup();
        return asked;
    }
    auto askedOnce = std::make_shared<bool>(false);
    asked.hooks.startCopy = [askedOnce, copy = services.hooks.startCopy] {
        if (!*askedOnce) {
            *askedOnce = true;
            backupDialogs::askBackup();
        }
        return copy ? copy() : dataConnect::startAutoSave(*publicVar.db, publicVar.settings(), false);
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
    QMainWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    if (current() == this) current() = nullptr;
    Q_EMIT RecordEvents::instance().refreshTabRequested();
}
