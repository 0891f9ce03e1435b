#pragma once
// The online archive window: the database files kept in the user's folder of
// an FTP server, listed with sizes and dates, restored into the data folder
// or deleted; the main window's uploads run through it too. Transfers run on
// a worker one job at a time; while one runs, Delete, Restore and Select All
// wait. One window at a time; closing it releases it.

#include "engine/archive/archiveclient.h"
#include "engine/archive/archiveworker.h"
#include "engine/archive/secretstore.h"
#include "data/db/errorlog.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "windows/archive/ftplayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QHash>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class frmFtp : public toolwindow::ToolWindow<frmFtp, QWidget> {
    Q_OBJECT
public:
    // The window, made, opened and shown when none is open.
    static frmFtp* instance();
    static frmFtp* existing();
    // Stops a running job and waits for it.
    ~frmFtp() override;

    // The main window's Restore command: the window centred, the archive listed.
    static void showRestore();
    // The main window's online backup commands: the files uploaded in one job.
    static void uploadFiles(const QStringList& files);
    // The program is about to end: true when no transfer runs, or when the
    // user chose to stop it (it has then ended).
    static bool settleBeforeQuit();

    // Where the password is kept; tests put their own in. Returns the previous.
    static archive::SecretStore& secrets();
    static std::unique_ptr<archive::SecretStore> setSecrets(std::unique_ptr<archive::SecretStore> store);
    // What asks for the account (the account dialog unless replaced), in
    // front of the window `over`.
    using AccountAsker = std::function<std::optional<archive::Account>(const archive::Account& prefill, bool refused,
                                                                       QWidget* over)>;
    static AccountAsker setAccountAsker(AccountAsker asker);

    OSTREVANE_FTP_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Settled when the window opens.
    QString ftpHostname;
    QString ftpUserName;
    QString ftpPassword;
    QString ArchiveBreederName;

    bool busy() const { return worker_->busy(); }
    // The address and login are settled (also when the folder name was refused).
    bool settled() const { return settled_; }

    void GetArchiveFileList();
    void UploadFile(const QStringList& files);
    void cmdDelete_Action();
    void cmdRestore_Action();
    void cmdSelectAll_Action();
    void btnLocal_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmFtp();
    void buildControls();
    void connectHandlers();
    void Event_Open();
    void GetInetSettings();
    void settleWithPassword(const QString& password);
    void finishSettling();
    bool askAccount(bool refused);
    void whenSettled(std::function<void()> step);
    void run(archive::Worker::Work work, archive::Worker::Done done, std::shared_ptr<void> hold = {});
    // What a job's transfers need, taken on the GUI thread as it is queued.
    struct Connection {
        archive::Account account;
        archive::Limits limits;
        QString notice; // the translated request not to close the program
        QByteArray databaseKey; // what a file to upload is opened under for its copy
        Error::LogTarget log;   // where the removal of that copy is written
    };
    Connection connection() const;
    // What a transfer's progress shows in the message area.
    enum class Report { Upload, Download, Quiet };
    static archive::Client client(const Connection& connection, archive::JobContext& context, Report report);
    // Run on the worker.
    static archive::Outcome uploadOne(const Connection& connection, archive::JobContext& context, const QString& file,
                                      const QString& address, const QString& name);
    static archive::Client::Listing listArchive(const Connection& connection, archive::JobContext& context,
                                                const QString& address);
    static QString cannotConnectText(const QString& reason);
    void approveServerThen(std::function<void(bool approved)> next);
    void showListing(const archive::Client::Listing& listing);
    void listingFailed(const archive::Outcome& outcome);
    void updateButtons();
    void noFolderMessage();

    struct RestorePlan {
        QString name;    // archived name, as the server stores it
        QString target;  // the file in the data folder
        qint64 bytes;    // listed size, -1 unknown
    };
    std::optional<RestorePlan> planRestore(const QString& stored, const QStringList& chosen);
    // Runs on the worker.
    // `key` is the database key, for settling the file the download replaces.
    static archive::Outcome restore(const archive::Client& client, const QString& address, const QString& folder,
                                    const RestorePlan& plan, const QByteArray& key);

    archive::Worker* worker_ = nullptr;
    QString server_;
    bool settled_ = false;
    bool rowsChosen_ = false; // a row click or Select All enabled Delete and Restore
    std::vector<std::function<void()>> waitingForSettle_;
    QHash<QString, qint64> listedBytes_;
};
