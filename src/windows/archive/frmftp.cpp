#include "windows/archive/frmftp.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/desktop.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "base/worklock.h"
#include "base/workrecord.h"
#include "engine/archive/serverapproval.h"
#include "data/herd/connectdata.h"
#include "data/db/databaseevents.h"
#include "data/db/replacedfile.h"
#include "data/db/wholecopy.h"
#include "widgets/runinbackground.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/archiveaccountdialog.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/userquestions.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/archive/openfilecloser.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

namespace {

using language::gl;

// Its texts are translated as it opens.
const toolwindow::Spec ftpSpec{
    .name = toolwindow::toolWindows("frmFtp"),
    .title = "Online Archive",
    .layout = ftpwindow::controls,
    .lists = ftpwindow::lists,
    .designWidth = ftpwindow::designWidth,
    .designHeight = ftpwindow::designHeight,
    .content = toolwindow::Content::OnWindow,
    .menuBar = false,
    .texts = toolwindow::Texts::LanguageOnly,
    .release = toolwindow::Release::OnDelete,
};

std::unique_ptr<archive::SecretStore>& secretStore()
{
    static std::unique_ptr<archive::SecretStore> store;
    return store;
}

frmFtp::AccountAsker& accountAsker()
{
    static frmFtp::AccountAsker asker = &ArchiveAccountDialog::ask;
    return asker;
}

archive::Limits limits()
{
    const programSettings::ArchiveTimeouts timeouts = programSettings::archiveTimeouts();
    archive::Limits limits;
    limits.connectSeconds = timeouts.connectSeconds;
    limits.replySeconds = timeouts.replySeconds;
    limits.stallSeconds = timeouts.stallSeconds;
    limits.bytesPerSecond = timeouts.bytesPerSecond;
    return limits;
}

QString breederName()
{
    const auto* holder = dynamic_cast<const OpenFileCloser*>(mysystem::mainWindow());
    const std::shared_ptr<const User> settings = holder ? holder->lastSettings() : nullptr;
    return settings ? settings->breeder : QString();
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// The open database is closed before its file is read or replaced: the main
// window, which holds it, closes it and shows its open page.
// False when it stays open: a window keeps the user's unsaved typing.
bool closeOpenDatabase()
{
    auto* holder = dynamic_cast<OpenFileCloser*>(mysystem::mainWindow());
    return !holder || holder->closeOpenFile();
}

// The file the main window holds open; "" while none is.
QString openDatabasePath()
{
    const auto* holder = dynamic_cast<const OpenFileCloser*>(mysystem::mainWindow());
    return holder ? holder->openFilePath() : QString();
}

struct PartFile {
    QString path; // empty when none could be made
    QString error;
    workRecord::Note note; // until the download took its name or was removed
};

// A new, empty file in the data folder named after the target with a random
// tail. Made here, so it is never a file of the user's, and named as the
// target is, so it lies in the folder.
PartFile freshPartFile(const QString& folder, const QString& targetName)
{
    PartFile part;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString tag = QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        const QString name = targetName + QStringLiteral(".part-") + tag;
        const std::optional<QString> path = childPath(folder, name, ChildName::AsItStands);
        if (!path) {
            part.error = QStringLiteral("Failed to create file: ") + name;
            return part;
        }
        // Noted before it is made: a start after a kill removes it.
        workRecord::Note note(*path, workRecord::Kind::File);
        QFile file(*path);
        // Taken by now (even by a link to nowhere): another name.
        // A herd from the archive is its owner's alone, as the herd file is.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            part.path = *path;
            part.note = std::move(note);
            // Which file it is, so that a start removes this one and no other.
            (void)part.note.made();
            return part;
        }
        part.error = *path + QStringLiteral(": ") + file.errorString();
    }
    return part;
}

} // namespace

// ---- The one window ----

frmFtp* frmFtp::instance()
{
    QPointer<frmFtp>& current = slot();
    if (current && !current->isVisible() && current->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        // Closed a moment ago and waiting for deletion: a new one takes its place.
        delete current.data();
    }
    if (!current) {
        current = new frmFtp;
        current->show();
        current->Event_Open();
    }
    return current;
}

frmFtp* frmFtp::existing()
{
    return windowIfOpen();
}

void frmFtp::showRestore()
{
    frmFtp* ftp = instance();
    mysystem::centreMe(ftp, false);
    ftp->GetArchiveFileList();
}

void frmFtp::uploadFiles(const QStringList& files)
{
    if (files.isEmpty()) return;
    instance()->UploadFile(files);
}

bool frmFtp::settleBeforeQuit()
{
    frmFtp* ftp = existing();
    if (!ftp || !ftp->busy()) return true;
    const QString question = gl("A transfer with the online archive is still running.") + QLatin1Char('\n')
                             + gl("Stop it and quit?");
    if (messages::askYesNo(question, gl("Online Archive")) != messages::Answer::Yes) return false;
    ftp->worker_->stopAndWait();
    return true;
}

archive::SecretStore& frmFtp::secrets()
{
    std::unique_ptr<archive::SecretStore>& store = secretStore();
    if (!store) store = std::make_unique<archive::KeyringStore>();
    return *store;
}

std::unique_ptr<archive::SecretStore> frmFtp::setSecrets(std::unique_ptr<archive::SecretStore> store)
{
    std::swap(secretStore(), store);
    return store;
}

frmFtp::AccountAsker frmFtp::setAccountAsker(AccountAsker asker)
{
    std::swap(accountAsker(), asker);
    return asker;
}

// The archive sends and fetches the data folder's files, not the open herd's
// records: it holds no herd.
frmFtp::frmFtp() : ToolWindow(ftpSpec, nullptr, mysystem::mainWindow())
{
    worker_ = new archive::Worker(this);
    buildControls();
    connectHandlers();
}

// The worker, a child, stops its job and waits for it as it goes.
frmFtp::~frmFtp() = default;

void frmFtp::buildControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_FTP_CONTROLS(OSTREVANE_BIND_CONTROL)
    lstRestore->setMultiSelect(true);
    lstRestore->setHeadingSorts(false);
    lstRestore->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void frmFtp::connectHandlers()
{
    connect(cmdDelete, &QPushButton::clicked, this, &frmFtp::cmdDelete_Action);
    connect(cmdRestore, &QPushButton::clicked, this, &frmFtp::cmdRestore_Action);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmFtp::cmdSelectAll_Action);
    connect(btnLocal, &QPushButton::clicked, this, &frmFtp::btnLocal_Action);
    connect(lstRestore, &RecordList::cellClick, this, [this](int, int, int, int) {
        rowsChosen_ = true;
        updateButtons();
    });
    connect(worker_, &archive::Worker::progress, this, [this](const QString& text) { txtMessage->setPlainText(text); });
    connect(worker_, &archive::Worker::busyChanged, this, [this](bool) { updateButtons(); });
}

void frmFtp::Event_Open()
{
    finishFrame();
    lblHelp->setText(gl("Closing the program before uploads and downloads are completed will result in corrupted files.")
                     + QLatin1Char('\n')
                     + gl("Check archive file sizes are consistent with previous upload file sizes to determine "
                          "whether files are complete."));
    // A caption or help text too long at the user's size shrinks until it fits.
    for (QObject* object : registry().inCreationOrder())
        if (auto* control = qobject_cast<QWidget*>(object); control && control != lstRestore && control != txtMessage)
            textFit::fitText(control, textFit::smallestTextSize);
    for (int column : {1, 2}) lstRestore->widenColumnToFit(column, lstRestore->headings().value(column) + QStringLiteral("   "));
    GetInetSettings();
}

void frmFtp::closeEvent(QCloseEvent* event)
{
    if (busy()) {
        const QString question = gl("A transfer with the online archive is still running.") + QLatin1Char('\n')
                                 + gl("Stop it and close the window?");
        if (messages::askYesNo(question, gl("Online Archive")) != messages::Answer::Yes) {
            event->ignore();
            return;
        }
        worker_->stopAndWait();
    }
    ToolWindow::closeEvent(event);
}

void frmFtp::updateButtons()
{
    const bool idle = !busy();
    cmdSelectAll->setEnabled(idle);
    cmdDelete->setEnabled(idle && rowsChosen_);
    cmdRestore->setEnabled(idle && rowsChosen_);
}

// ---- Connection ----

void frmFtp::GetInetSettings()
{
    ftpUserName = programSettings::archiveUserName();
    server_ = programSettings::archiveServer();
    const std::optional<QString> folder = archive::folderName(breederName());
    ArchiveBreederName = folder.value_or(QString());
    if (!folder) {
        noFolderMessage();
        finishSettling();
        return;
    }
    if ((server_.isEmpty() || ftpUserName.isEmpty()) && !askAccount(false)) {
        finishSettling();
        return;
    }
    // The store may answer later; a window closed meanwhile takes no answer.
    QPointer<frmFtp> self(this);
    secrets().read(archive::secretKey(ftpUserName, server_), [self](const QString& password) {
        if (self) self->settleWithPassword(password);
    });
}

void frmFtp::settleWithPassword(const QString& password)
{
    ftpPassword = password;
    if (ftpPassword.isEmpty() && !askAccount(false)) {
        finishSettling();
        return;
    }
    ftpHostname = archive::folderAddress(server_, ArchiveBreederName);
    approveServerThen([this](bool approved) {
        // The folder's creation: refused when it exists, which is no failure.
        if (approved)
            run(
                [link = connection(), folder = ArchiveBreederName](archive::JobContext& context) {
                    [[maybe_unused]] const archive::Outcome made =
                        client(link, context, Report::Quiet).makeUserDir(folder);
                },
                {});
        finishSettling();
    });
}

// Before the login first goes to the server: the server is examined on the
// worker, and what it offers is approved here, the user asked where needed.
// Refused, the window keeps no address and says why.
void frmFtp::approveServerThen(std::function<void(bool approved)> next)
{
    auto found = std::make_shared<archive::Encryption>();
    run([link = connection(), found](archive::JobContext& context) { *found = client(link, context, Report::Quiet).examine(); },
        [this, found, next = std::move(next)] {
            const archive::Approval approval = archive::approveServer(server_, *found, &userQuestions::confirm);
            if (!approval.allowed) {
                ftpHostname.clear();
                txtMessage->setPlainText(cannotConnectText(approval.refusal));
            }
            next(approval.allowed);
        });
}

// The commands that waited for the login run now, in their order; without
// an address they end at once.
void frmFtp::finishSettling()
{
    settled_ = true;
    std::vector<std::function<void()>> waiting;
    waiting.swap(waitingForSettle_);
    for (const auto& step : waiting) step();
}

// Asks for the account; the answer is kept (the password in the secret
// store only). False when the user cancelled.
bool frmFtp::askAccount(bool refused)
{
    const std::optional<archive::Account> given = accountAsker()({server_, ftpUserName, QString(), {}}, refused, this);
    if (!given) {
        txtMessage->setPlainText(gl("The online archive needs a server, user name and password."));
        return false;
    }
    server_ = given->server;
    ftpUserName = given->user;
    ftpPassword = given->password;
    programSettings::setArchiveServer(server_);
    programSettings::setArchiveUserName(ftpUserName);
    secrets().write(archive::secretKey(ftpUserName, server_), ftpPassword);
    if (!ArchiveBreederName.isEmpty()) ftpHostname = archive::folderAddress(server_, ArchiveBreederName);
    return true;
}

void frmFtp::noFolderMessage()
{
    txtMessage->setPlainText(gl("Your archive folder is named after the breeder name of the settings.") + QLatin1Char('\n')
                             + gl("Please enter a breeder name without slashes in the settings first."));
}

void frmFtp::whenSettled(std::function<void()> step)
{
    if (settled_) step();
    else waitingForSettle_.push_back(std::move(step));
}

void frmFtp::run(archive::Worker::Work work, archive::Worker::Done done, std::shared_ptr<void> hold)
{
    worker_->start(std::move(work), std::move(done), std::move(hold));
    updateButtons();
}

frmFtp::Connection frmFtp::connection() const
{
    return {{server_, ftpUserName, ftpPassword, archive::acceptedProtection(server_)},
            limits(),
            gl("Do not close the program until finished"),
            programSettings::databaseKey(),
            Error::logTarget()};
}

// Made on the worker from what the GUI thread settled when the job was queued.
archive::Client frmFtp::client(const Connection& connection, archive::JobContext& context, Report report)
{
    archive::Progress progress;
    switch (report) {
    case Report::Upload:
        progress = [&context, notice = connection.notice](qint64, qint64, qint64 total, qint64 sent) {
            context.report(archive::uploadProgressText(total, sent, notice), total > 0 && sent == total);
        };
        break;
    case Report::Download:
        progress = [&context](qint64 total, qint64 received, qint64, qint64) {
            context.report(archive::downloadProgressText(total, received), total > 0 && received == total);
        };
        break;
    case Report::Quiet: break;
    }
    return archive::Client(connection.account, connection.limits, context.stop(), std::move(progress));
}

// ---- Listing ----

void frmFtp::GetArchiveFileList()
{
    whenSettled([this] {
        lstRestore->clearRows();
        listedBytes_.clear();
        if (ftpHostname.isEmpty()) return;
        auto listing = std::make_shared<archive::Client::Listing>();
        const QString address = ftpHostname;
        run([link = connection(), listing, address](archive::JobContext& context) { *listing = listArchive(link, context, address); },
            [this, listing] { showListing(*listing); });
    });
}

// Says what it does while it runs; a listing has no size to count.
archive::Client::Listing frmFtp::listArchive(const Connection& connection, archive::JobContext& context,
                                             const QString& address)
{
    context.report(archive::listingProgressText(), true);
    return client(connection, context, Report::Quiet).list(address);
}

QString frmFtp::cannotConnectText(const QString& reason)
{
    return gl("Cannot connect to archive") + QStringLiteral(": ") + reason;
}

void frmFtp::showListing(const archive::Client::Listing& listing)
{
    lstRestore->clearRows();
    listedBytes_.clear();
    if (!listing.outcome.ok) {
        listingFailed(listing.outcome);
        return;
    }
    // Done: the listing's text would say it still runs.
    if (txtMessage->toPlainText() == archive::listingProgressText()) txtMessage->clear();
    for (const archive::ListedFile& file : listing.files) {
        const int row = lstRestore->addRow({file.fileCell, file.sizeCell, file.dateCell});
        lstRestore->setRowTag(row, file.name);
        listedBytes_.insert(file.name, file.bytes);
    }
    lstRestore->markSorted(2, Qt::DescendingOrder);
    if (lstRestore->rowCount() > 30) messages::msgBox(gl("Please limit online storage to maximum 30 files."));
}

void frmFtp::listingFailed(const archive::Outcome& outcome)
{
    txtMessage->setPlainText(cannotConnectText(outcome.reason));
    if (!outcome.loginRefused) return;
    // The account given may name another server: it is examined first.
    if (askAccount(true))
        approveServerThen([this](bool approved) {
            if (approved) GetArchiveFileList();
        });
}

// ---- Upload ----

void frmFtp::UploadFile(const QStringList& files)
{
    mysystem::centreMe(this, false);
    whenSettled([this, files] {
        if (ftpHostname.isEmpty()) {
            if (ArchiveBreederName.isEmpty()) noFolderMessage();
            return;
        }
        if (!closeOpenDatabase()) return;
        setWindowTitle(QStringLiteral("Uploading"));
        txtMessage->setPlainText(QStringLiteral("Working"));
        const QDate today = QDate::currentDate();
        auto failures = std::make_shared<QStringList>();
        auto listing = std::make_shared<archive::Client::Listing>();
        const QString address = ftpHostname;
        run(
            [link = connection(), files, today, address, failures, listing](archive::JobContext& context) {
                for (const QString& file : files) {
                    if (context.stop().load()) break;
                    const QString name = archive::archivedName(QFileInfo(file).fileName(), today);
                    const archive::Outcome sent = uploadOne(link, context, file, address, name);
                    if (!sent.ok) failures->append(QFileInfo(file).fileName() + QStringLiteral(": ") + sent.reason);
                }
                *listing = listArchive(link, context, address);
            },
            [this, failures, listing] {
                setWindowTitle(QStringLiteral("Online Archive"));
                showListing(*listing);
                if (failures->isEmpty()) return;
                QString text = QStringLiteral("Upload failed: ") + failures->join(QLatin1Char('\n'));
                if (!listing->outcome.ok) text += QLatin1Char('\n') + cannotConnectText(listing->outcome.reason);
                txtMessage->setPlainText(text);
            });
    });
}

// What is sent is one whole state of the file, copied as the file's upload
// begins: the user may open the file again and write to it meanwhile, and
// the copy stays as it was taken.
archive::Outcome frmFtp::uploadOne(const Connection& connection, archive::JobContext& context, const QString& file,
                                   const QString& address, const QString& name)
{
    const db::WholeCopy copy(file, connection.databaseKey,
                             QStringLiteral("Copying the database for the online archive"), connection.log);
    if (!copy.isValid()) {
        archive::Outcome failed;
        failed.reason = copy.error();
        failed.ending = archive::Outcome::Ending::Unreached;
        return failed;
    }
    return client(connection, context, Report::Upload).upload(copy.path(), address, name);
}

// ---- Row commands ----

void frmFtp::cmdSelectAll_Action()
{
    lstRestore->selectAll();
    rowsChosen_ = true;
    updateButtons();
}

void frmFtp::cmdDelete_Action()
{
    if (busy()) return;
    QStringList names;
    for (int row : lstRestore->selectedRows()) names << lstRestore->rowTag(row).toString();
    if (ftpHostname.isEmpty()) return;
    auto deleted = std::make_shared<int>(0);
    auto listing = std::make_shared<archive::Client::Listing>();
    const QString address = ftpHostname;
    run(
        [link = connection(), names, address, deleted, listing](archive::JobContext& context) {
            for (const QString& name : names) {
                if (context.stop().load()) break;
                if (client(link, context, Report::Quiet).remove(address, name).ok) ++*deleted;
            }
            *listing = listArchive(link, context, address);
        },
        [this, deleted, listing] {
            showListing(*listing);
            messages::msgBox(gl("Deleted") + QLatin1Char(' ') + QString::number(*deleted) + QLatin1Char(' ')
                             + gl("online files"));
        });
}

std::optional<frmFtp::RestorePlan> frmFtp::planRestore(const QString& stored, const QStringList& chosen)
{
    // A copy aside that stands in for its name comes back under that name.
    const QString name = archive::listedName(stored);
    const QString folder = publicVar.VelmoranFolder;
    const std::optional<QString> direct = childPath(folder, name, ChildName::AsItStands);
    if (!direct) {
        messages::msgBox(QStringLiteral("Failed to create file: ") + name);
        return std::nullopt;
    }
    QString target = *direct;
    const auto taken = [&](const QString& candidate) {
        return QFileInfo::exists(QDir(folder).filePath(candidate)) || chosen.contains(QDir(folder).filePath(candidate));
    };
    if (QFileInfo::exists(target) || chosen.contains(target)) {
        const QString question = gl("The file") + QStringLiteral(" '") + name + QStringLiteral("' ")
                                 + gl("already exists.") + QLatin1Char('\n') + gl("Do you want to overwrite it?");
        if (messages::askYesNo(question, gl("Overwrite file"), messages::Icon::Question) != messages::Answer::Yes)
            target = QDir(folder).filePath(archive::freeRestoreName(name, taken));
    }
    return RestorePlan{stored, target, listedBytes_.value(stored, -1)};
}

void frmFtp::cmdRestore_Action()
{
    if (busy()) return;
    std::vector<RestorePlan> plans;
    QStringList chosen;
    for (int row : lstRestore->selectedRows()) {
        if (ftpHostname.isEmpty()) break;
        const std::optional<RestorePlan> plan = planRestore(lstRestore->rowTag(row).toString(), chosen);
        if (!plan) continue;
        chosen << plan->target;
        plans.push_back(*plan);
    }
    for (const RestorePlan& plan : plans)
        if (sameFile(plan.target, openDatabasePath()) && !closeOpenDatabase()) return;
    if (plans.empty()) {
        Q_EMIT DatabaseEvents::instance().removeDatabaseList();
        Q_EMIT DatabaseEvents::instance().listDatabases();
        return;
    }
    auto results = std::make_shared<QStringList>();
    const QString address = ftpHostname;
    const QString folder = publicVar.VelmoranFolder;
    // The files it replaces are held as work of the open file until the
    // downloads have ended: no opening, hand-over or close of the program
    // reaches a file while it is being replaced.
    run(
        [link = connection(), plans, address, folder, results,
         key = programSettings::databaseKey()](archive::JobContext& context) {
            for (const RestorePlan& plan : plans) {
                if (context.stop().load()) break;
                context.report(QStringLiteral("Downloading please wait ..."), true);
                const archive::Outcome got = restore(client(link, context, Report::Download), address, folder, plan, key);
                results->append(got.ok ? QStringLiteral("Download complete: ") + QString::number(got.bytes)
                                       : QStringLiteral("Download failed: ") + got.reason);
            }
        },
        [this, results] {
            if (!results->isEmpty()) txtMessage->setPlainText(results->join(QLatin1Char('\n')));
            Q_EMIT DatabaseEvents::instance().removeDatabaseList();
            Q_EMIT DatabaseEvents::instance().listDatabases();
        },
        background::holdFileWork());
}

// The download goes into a file of its own beside the target and replaces
// the target only when whole.
archive::Outcome frmFtp::restore(const archive::Client& client, const QString& address, const QString& folder,
                                 const RestorePlan& plan, const QByteArray& key)
{
    archive::Outcome got;
    PartFile part = freshPartFile(folder, QFileInfo(plan.target).fileName());
    if (part.path.isEmpty()) {
        got.reason = part.error;
        return got;
    }
    // Kept from the tidying of another program's start while it fills.
    const workLock::Hold held(part.path);
    got = client.download(address, plan.name, part.path);
    if (got.ok && plan.bytes >= 0 && got.bytes != plan.bytes) {
        got.ok = false;
        got.reason = QStringLiteral("%1 of %2 bytes received").arg(got.bytes).arg(plan.bytes);
    }
    if (got.ok) {
        // The file replaced is settled first: a journal left beside it
        // would be played into the download.
        const db::ReplacedFile replaced(plan.target, key);
        if (!replaced.error().isEmpty()) {
            got.ok = false;
            got.reason = replaced.error();
        } else if (const atomicFile::WriteResult renamed = atomicFile::renameFile(part.path, plan.target); !renamed) {
            got.ok = false;
            got.reason = renamed.error;
        }
    }
    if (!got.ok && QFile::exists(part.path) && !QFile::remove(part.path)) {
        got.reason += QStringLiteral(" (") + part.path + QLatin1Char(')');
        part.note.leave(); // the next start removes it
    }
    return got;
}

void frmFtp::btnLocal_Action()
{
    messages::msgBox(QStringLiteral("Velmoran will now open your local backups folder\nDrag a database file to your "
                                    "database list to restore."));
    desktop::openAddress(QUrl::fromLocalFile(publicVar.backupFolder));
}
