#pragma once
// Backups of the user's data (database files, the language file, pictures and
// documents) into dated folders of a backup root, and the clean-up of old
// backups in the data folder's own "Backups" folder.
//
// Layout of a backup root:
//   <date>(<n>)/  the database files and "language.csv" of one backup
//   Pictures/     the pictures folder, shared by every backup of the root
//   DocFiles/     the documents' sub-folders, shared likewise
// A dated folder is filled under a temporary name and renamed once complete,
// and every file in it is written to a temporary name first, so a backup that
// is interrupted never leaves a half-written copy under a final name.

#include "base/backgroundrun.h"
#include "data/db/useranswers.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class User;
namespace db { class Connection; }

namespace backupOptions {

// What a backup copies and whom it tells: the data folder with the database
// files, the program's application-data folder with "language.csv", the
// pictures and documents folders, the data folder's own "Backups" folder, and
// the open herd's connection and settings record (none while no herd is open).
struct BackupSources {
    QString dataFolder;
    QString appDataFolder;
    QString pictures;
    QString documents;
    QString localBackups;
    // Its settings row keeps a backup path the user takes (GUI thread only:
    // the copies are made on connections of their own).
    db::Connection* connection = nullptr;
    // Its backup path decides the question of automatic backup and takes the user's answer.
    User* user = nullptr;
};

// Makes one backup of `from` into the backup root of `folder`, showing
// neither a question nor a completion message; copies that failed are
// written to the error log.
void backupQuietly(const QString& folder, const BackupSources& from);

// Makes one backup of `from` into the backup root of `folder` and shows a
// completion message naming the dated folder and the copies that failed.
// Before that message, when the root is not the settings' backup path (a herd
// being open), the user is offered automatic backup there
// (automaticBackupQuestion, put to `confirm`); a Yes saves it as the
// settings' backup path.
void backupAndReport(const QString& folder, const BackupSources& from, const userAnswers::Confirm& confirm);

// "Do you want to automatically backup to this location everytime you close
// the program?"
userAnswers::YesNoQuestion automaticBackupQuestion();

// The backup-location folder dialog's title, prompt and starting folder (the
// local backup folder `localBackups`), for the window that shows it.
struct LocationDialog {
    QString title;
    QString prompt;
    QString startFolder;
};
LocationDialog backupLocationDialog(const QString& localBackups);

// Backs up `from` quietly to the settings' backup path, or into the local
// backup folder when that path names no folder here (or no herd is open).
void backupSettings(const BackupSources& from);

// The question asked before changes to the database: a Yes backs up first
// (to the settings' backup path, quietly, or where the user chooses when
// none is set).
userAnswers::YesNoQuestion backupFirstQuestion();

// Switches automatic backup on with `path` as its root, in the settings row
// of `connection` (when open) and then in the settings record `user` (when
// given). A failed write is shown and logged, changes nothing in memory and
// gives false.
[[nodiscard]] bool saveNewBackupPath(const QString& path, db::Connection* connection, User* user);

// Deletes what the settings' age limit `ageLimit` ("2 weeks", "1 month",
// "3 months" in English or in the user's language) puts out of date in the
// local backup folder `localBackups`.
void cleanupBackups(const QString& localBackups, const QString& ageLimit);

// Deletes what in the local backup folder was last modified more than `days`
// days ago. The newest dated backup and the shared "Pictures" and "DocFiles"
// folders are always kept, so a clean-up never leaves nothing to restore.
void deleteBackupfiles(const QString& localBackups, int days);

// Deletes a folder with all its content; true on success. Links inside are
// removed as links, never followed.
[[nodiscard]] bool DeleteFolderRecursive(const QString& folder);

// The backup root of a chosen folder: the folder itself when its full path
// holds "Backups" (any letter case), else its child "Velmoran Backups".
QString backupRoot(const QString& folder);

// "2024-03-05(0)": the name of a dated backup folder.
QString datedFolderName(const QDate& day, int counter);

// The copies of the database file named `fileName` in the dated folders of
// the backup root `root`, newest first, `most` at most.
QStringList newestBackupsOf(const QString& fileName, const QString& root, int most);

namespace detail {

// What one backup did.
struct [[nodiscard]] BackupResult {
    QString root;          // empty when the backup did not start
    QString datedFolder;   // full path of the finished dated folder
    QStringList failures;  // one line per item that could not be copied
    bool stopped = false;  // ended by a Stop: no dated folder was made
};

// What a backup that runs on a worker takes with it from the GUI thread: the
// database key, the words it reports in, and its Stop and progress.
struct Aside {
    QByteArray key;
    QString databasesStep;   // "Backing up databases"
    QString documentsStep;   // "Backing up documents"
    QString folderNotMade;   // "The folder could not be made"
    const std::atomic<bool>* stop = nullptr;
    background::Report report;
    // The key and the words, read here.
    static Aside readHere();
};

// The backup of `from` itself, without windows or messages; `day` names the
// dated folder. Every file is copied through connections and files of its
// own (never the open herd's connection, which `from` may name), so it runs
// on a worker: the databases (each at one whole state, this program's writes
// to it waiting meanwhile), the language file, the pictures and the
// documents, each step reported with its count, and the dated folder given
// its name last. A Stop ends it between pages or files: the hidden work
// folder goes, no dated folder stands, and what was refreshed in the shared
// "Pictures" and "DocFiles" folders stays (copies of the user's files only).
BackupResult makeBackup(const QString& folder, const BackupSources& from, const QDate& day, const Aside& aside);
// The same on the calling thread, with no Stop and no progress.
BackupResult makeBackup(const QString& folder, const BackupSources& from, const QDate& day);

// backupQuietly (quiet) or backupAndReport with the day given, for tests;
// `confirm` is asked only when not quiet. The copies are made on a worker
// while the wait window shows their steps and offers Stop (a Stop is told:
// "The backup was stopped: no backup was made.").
BackupResult backupNow(const QString& folder, const BackupSources& from, bool quiet, const QDate& day,
                       const userAnswers::Confirm& confirm);

// "The backup was stopped: no backup was made."
QString stoppedText();

// The clean-up of `folder` against the cutoff; the items deleted, by name.
QStringList deleteOlderThan(const QString& folder, const QDateTime& cutoff);

// Copies a file to target through a temporary file in target's folder, keeping
// the source's modification time and permissions.
[[nodiscard]] bool copyFile(const QString& source, const QString& target, QString* error = nullptr);

// Copies a database file consistently, on a connection of its own at one
// whole state, falling back to a plain file copy for files that are no
// database. Keeps the modification time. A raised `stop` ends it (false,
// nothing left behind); `copied` hears the pages copied.
[[nodiscard]] bool copyDatabaseFile(const QString& source, const QString& target, const QByteArray& key,
                                    QString* error = nullptr, const std::atomic<bool>* stop = nullptr,
                                    const std::function<void(int copied, int pages)>& copied = {});

} // namespace detail

} // namespace backupOptions
