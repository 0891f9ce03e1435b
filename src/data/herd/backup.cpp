/*
 * Makes dated backups of the data folder's databases, keeps copies of pictures and documents
 * beside them, stores the chosen location and deletes old backups. The public backup calls go
 * through backupNow, which reads key and texts into an Aside, runs makeBackup on a worker and then
 * logs or shows the result. makeBackup collects the databases in a temporary folder and renames it
 * to its dated name last, while pictures and documents go straight into folders that the dated
 * backups share. A shared stop flag is checked between the steps, and single items that cannot be
 * copied are listed without ending the run.
 */
#include "data/herd/backup.h"

#include "base/pictures.h"
#include "base/programsettings.h"
#include "base/atomicfile.h"
#include "base/backgroundwaited.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/workrecord.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/filecopies.h"
#include "data/db/user.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace backupOptions {

namespace {

// makeBackup fills the Pictures and DocFiles folders and deleteOlderThan spares them by these same
// names; if the two sides differed, the clean-up could delete the shared copies.
const QString picturesName = QStringLiteral("Pictures");
const QString documentsName = QStringLiteral("DocFiles");
const QString languageFileName = QStringLiteral("language.csv");

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// lstat of a path: links are seen as links, never followed.
std::optional<struct stat> linkStatus(const QString& path)
{
    struct stat st {};
    // errno is left for the caller: deleteOlderThan reads it to tell an item that has vanished
    // from a real failure.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return st;
}

// A link to a folder answers false, so a recursive delete does not start from a link.
bool isRealFolder(const QString& path)
{
    const auto st = linkStatus(path);
    return st && S_ISDIR(st->st_mode);
}

// Gives target the source's modification time (to the nanosecond).
bool keepModificationTime(const QString& source, const QString& target)
{
    struct stat st {};
    if (::stat(QFile::encodeName(source).constData(), &st) != 0) return false;
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time.
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0) == 0;
}

// Returns false so that a caller can set the text and leave in one statement; `error` may be null.
bool fail(QString* error, const QString& message)
{
    if (error) *error = message;
    return false;
}

// The files of a folder (links to files included), in name order.
QFileInfoList filesIn(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString failureLine(const QString& path, const QString& error)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(" - ") + error;
}

// Copies the file into folder unless a copy of the same size and modification
// time is already there; a failure is added to failures.
void refreshCopy(const QFileInfo& source, const QString& folder, QStringList& failures, const std::atomic<bool>* stop)
{
    const QFileInfo copy(QDir(folder).filePath(source.fileName()));
    // A picture replaced by one of equal size but another time is copied again. The test works
    // only as long as the copy carries the time of its source, or each backup would copy
    // everything anew. Files deleted at the source stay in the backup, since nothing here removes
    // them.
    if (copy.exists() && copy.isFile() && copy.size() == source.size()
        && copy.lastModified() == source.lastModified()) {
        return;
    }
    QString error;
    // A stop is not noted as a failure; the caller looks at the flag itself after each file.
    if (stop && stop->load()) return;
    if (!detail::copyFile(source.absoluteFilePath(), copy.absoluteFilePath(), &error))
        failures << failureLine(source.absoluteFilePath(), error);
}

// The child folder of parent, made when missing; a failure is noted.
QString childFolder(const QString& parent, const QString& name, QStringList& failures, const QString& notMade)
{
    const QString path = QDir(parent).filePath(name);
    // The path is returned even when the folder could not be made, so the caller carries on with
    // the rest of the backup.
    if (!QFileInfo(path).isDir() && !QDir(parent).mkpath(name)) failures << failureLine(path, notMade);
    return path;
}

// Moves the finished dated folder to the first free "<day>(n)" name of root.
QString placeDatedFolder(const QString& work, const QString& root, const QDate& day)
{
    // With "(0)" and "(1)" of that day already there, the folder becomes "(2)". An empty answer
    // means that no name could be given.
    for (int counter = 0; counter < 100000; ++counter) {
        const QString target = QDir(root).filePath(datedFolderName(day, counter));
        // exists() follows links and says no when the target of a link is gone; linkStatus sees
        // the link itself, so that name counts as taken too.
        if (QFileInfo::exists(target) || linkStatus(target)) continue;
        // Qt renames without replacing, so a folder made meanwhile by another backup is kept.
        if (QDir().rename(work, target)) return target;
        // The rename failed, but the name is taken now: somebody else was faster, so the next
        // number is tried. With the name still free, another number would not help.
        if (QFileInfo::exists(target)) continue;
        return {};
    }
    return {};
}

// The setting may have been stored in English or in the user's language.
bool dayLimitMatches(const QString& setting, const char* text)
{
    const QString english = QString::fromLatin1(text);
    return setting.compare(english, Qt::CaseInsensitive) == 0
           || setting.compare(language::gl(english), Qt::CaseInsensitive) == 0;
}

// The newest dated backup folder of folder, by the date and counter in its name.
QString newestDatedBackup(const QString& folder)
{
    static const QRegularExpression datedName(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\((\\d+)\\)$"));
    QString newest;
    QString newestDay;
    qint64 newestCounter = -1;
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = datedName.match(name);
        if (!match.hasMatch() || !isRealFolder(QDir(folder).filePath(name))) continue;
        const QString day = match.captured(1);
        const qint64 counter = match.captured(2).toLongLong();
        // Days written as yyyy-MM-dd sort correctly as text, but counters must be compared as
        // numbers: "(10)" is newer than "(9)", though as text it would sort before it.
        if (day > newestDay || (day == newestDay && counter > newestCounter)) {
            newest = name;
            newestDay = day;
            newestCounter = counter;
        }
    }
    // Empty when no dated folder was found; in the list of kept names the empty entry then matches
    // no item.
    return newest;
}

} // namespace

QString backupRoot(const QString& folder)
{
    const QString full = QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
    // The whole path is searched, so a folder anywhere below one whose name contains "Backups" is
    // used as it is. This also makes the function give its own result back unchanged, which
    // backupNow needs: it works out the root, makeBackup does so again from the same folder, and
    // the saved path is a root already.
    if (full.contains(QStringLiteral("Backups"), Qt::CaseInsensitive)) return full;
    return QDir::toNativeSeparators(QDir(full).filePath(QStringLiteral("Velmoran Backups")));
}

// For 5 March 2024 and counter 0 this gives "2024-03-05(0)". The two patterns that look for dated
// folders read this form, so all three must change together.
QString datedFolderName(const QDate& day, int counter)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('(') + QString::number(counter) + QLatin1Char(')');
}

QStringList newestBackupsOf(const QString& fileName, const QString& root, int most)
{
    static const QRegularExpression dated(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\((\\d+)\\)$"));
    struct Backup {
        QString day;
        int counter = 0;
        QString file;
    };
    std::vector<Backup> found;
    const QDir folder(root);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = dated.match(name);
        const QString file = folder.filePath(name + QLatin1Char('/') + fileName);
        // Only folders that really hold the file count, so a backup in which this file could not
        // be copied gives way to an older one.
        if (match.hasMatch() && QFileInfo(file).isFile())
            found.push_back({match.captured(1), match.captured(2).toInt(), file});
    }
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        // Newest first: by day, then by counter as a number.
        return a.day != b.day ? a.day > b.day : a.counter > b.counter;
    });
    QStringList newest;
    for (const Backup& backup : found) {
        // A `most` of 0 or less gives an empty list.
        if (newest.size() >= most) break;
        newest << backup.file;
    }
    return newest;
}

namespace detail {

bool copyFile(const QString& source, const QString& target, QString* error)
{
    const atomicFile::WriteResult copied = atomicFile::copyFile(source, target, true, true);
    return copied ? true : fail(error, copied.error);
}

// Copies a database through a connection of its own rather than as plain bytes. There are three
// endings: the file opened and was copied, it opened or was held but failed, or it is no database
// and goes to copyFile.
bool copyDatabaseFile(const QString& source, const QString& target, const QByteArray& key, QString* error,
                      const std::atomic<bool>* stop, const std::function<void(int copied, int pages)>& copied)
{
    bool isDatabase = false;
    QString failure;
    bool done = false;
    // This program's writes to the file wait until it is copied; another
    // program's commit waits for the copy's read snapshot.
    const fileCopies::CopyUnderWay underWay(source, QStringLiteral("Backing up databases"));
    // The second pass is for a file that does not open under `key`. When both attempts end in
    // SQLITE_NOTADB, isDatabase is still false after the loop.
    for (const QByteArray& tried : {key, QByteArray()}) {
        db::Connection own;
        if (!own.open(source, tried)) {
            // Only a file that is no database under either key is copied
            // as its bytes stand; one another program holds (its write
            // half in the file) is a failure, never a torn copy.
            if (own.lastErrorCode() == SQLITE_NOTADB) continue;
            isDatabase = true;
            failure = own.lastError();
            break;
        }
        isDatabase = true;
        done = db::backupTo(own, target, tried, &failure, stop, copied);
        // The key that opened the file settles the matter; a copy that failed or was stopped is
        // not tried again with the other one.
        break;
    }
    if (!isDatabase) return copyFile(source, target, error);
    if (!done) return fail(error, failure);
    // The copy was written anew, so it would otherwise show the time of the backup. Its contents
    // are complete at this point, so a time that cannot be set does not count as a failure.
    keepModificationTime(source, target);
    return true;
}

// Collects what the worker may not look up itself, so it must run before the worker starts. The
// stop flag and the report function are not filled in here; backupNow sets them on the worker's
// own copy.
Aside Aside::readHere()
{
    Aside aside;
    aside.key = programSettings::databaseKey();
    aside.databasesStep = language::gl(QStringLiteral("Backing up databases"));
    aside.documentsStep = language::gl(QStringLiteral("Backing up documents"));
    aside.folderNotMade = language::gl(QStringLiteral("The folder could not be made"));
    return aside;
}

QString stoppedText()
{
    return language::gl(QStringLiteral("The backup was stopped: no backup was made."));
}

BackupResult makeBackup(const QString& folder, const BackupSources& from, const QDate& day)
{
    return makeBackup(folder, from, day, Aside::readHere());
}

// The result tells the endings apart: an empty root means there was nothing to back up or no place
// for it, `stopped` means no dated folder was made, and `failures` lists items that were left out
// of a run that went on.
BackupResult makeBackup(const QString& folder, const BackupSources& from, const QDate& day, const Aside& aside)
{
    BackupResult result;
    const std::atomic<bool>* stop = aside.stop;
    // Asking also records the stop in the result, so each early return below carries it. Pictures
    // and documents refreshed before a stop remain, because they are written straight into the
    // root.
    const auto stopped = [stop, &result] {
        if (stop && stop->load()) result.stopped = true;
        return result.stopped;
    };
    const auto report = [&aside](const QString& step, int maximum, int value, bool newStep) {
        if (aside.report) aside.report({step, maximum, value, newStep});
    };
    const QString& dataFolder = from.dataFolder;
    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir()) return result;  // no data folder set yet

    const QString root = backupRoot(folder);
    if (!QFileInfo(root).isDir()) QDir().mkpath(root);
    if (!QFileInfo(root).isDir()) return result;
    result.root = root;

    // The dated folder is filled under a hidden temporary name and given its
    // final name only once everything is copied. Noted and held while it
    // fills: a start after a kill removes it, another program's start leaves
    // it, and a Stop removes it here.
    workRecord::WorkFolder work(QDir(root).filePath(QStringLiteral(".") + datedFolderName(day, 0) + QStringLiteral("-")));
    // Not the end of the run: the databases and the language file are skipped, but pictures and
    // documents are still brought up to date.
    if (!work.isValid()) {
        result.failures << failureLine(QDir(root).filePath(datedFolderName(day, 0)), work.error());
    }

    const QFileInfoList items = QDir(dataFolder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    // Counts every item of the data folder, databases or not; the others just move the progress on
    // by one.
    const int itemCount = int(items.size());
    report(aside.databasesStep, itemCount, 0, true);
    int number = 0;
    for (const QFileInfo& item : items) {
        if (stopped()) return result;
        const QString suffix = item.fileName().right(4);
        const bool databaseFile = suffix.compare(QStringLiteral(".qbx"), Qt::CaseInsensitive) == 0
                                  || suffix.compare(QStringLiteral(".wbv"), Qt::CaseInsensitive) == 0;
        if (databaseFile && item.isFile() && work.isValid()) {
            QString error;
            // A large file's pages count in thousandths of its item.
            const int at = number;
            const auto pages = [&report, &aside, itemCount, at](int copied, int total) {
                // A total of 0 would divide by zero below.
                if (total <= 0) return;
                // With 5 items, the third one under way (at = 2) and 50 of 200 pages copied, this
                // reports 2 * 1000 + 50 * 1000 / 200 = 2250 of 5000. The product is taken in 64
                // bits so that a large page count does not overflow it.
                report(aside.databasesStep, itemCount * 1000, at * 1000 + int(qint64(copied) * 1000 / total), false);
            };
            const bool copied = copyDatabaseFile(item.absoluteFilePath(), QDir(work.path()).filePath(item.fileName()),
                                                 aside.key, &error, stop, pages);
            // Asked before the failure is noted, or a copy cut short by a stop would be listed as
            // one that could not be made.
            if (stopped()) return result;
            if (!copied) result.failures << failureLine(item.absoluteFilePath(), error);
        }
        ++number;
        report({}, itemCount * 1000, number * 1000, false);
    }

    const QFileInfo languageFile(QDir(from.appDataFolder).filePath(languageFileName));
    // With an empty appDataFolder the path would point into the current directory, so a
    // language.csv lying there must not be picked up.
    if (!from.appDataFolder.isEmpty() && languageFile.isFile() && work.isValid()) {
        QString error;
        if (!copyFile(languageFile.absoluteFilePath(), QDir(work.path()).filePath(languageFileName), &error))
            result.failures << failureLine(languageFile.absoluteFilePath(), error);
    }

    // The folder is made even when no pictures folder is set. It lies beside the dated folders, so
    // one set of copies serves them all.
    const QString pictures = childFolder(root, picturesName, result.failures, aside.folderNotMade);
    if (!from.pictures.isEmpty()) {
        const QFileInfoList files = filesIn(from.pictures);
        report(aside.databasesStep, int(files.size()), 0, true);
        number = 0;
        for (const QFileInfo& item : files) {
            refreshCopy(item, pictures, result.failures, stop);
            if (stopped()) return result;
            report({}, int(files.size()), ++number, false);
        }
    }

    const QString documents = childFolder(root, documentsName, result.failures, aside.folderNotMade);
    if (!from.documents.isEmpty()) {
        // Goes one level deep: the files directly inside each subfolder are copied, while loose
        // files beside the subfolders, linked folders and deeper levels are not.
        const QStringList subFolders = QDir(from.documents).entryList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        report(aside.documentsStep, int(subFolders.size()), 0, true);
        number = 0;
        for (const QString& name : subFolders) {
            const QString into = childFolder(documents, name, result.failures, aside.folderNotMade);
            for (const QFileInfo& item : filesIn(QDir(from.documents).filePath(name))) {
                refreshCopy(item, into, result.failures, stop);
                if (stopped()) return result;
            }
            report({}, int(subFolders.size()), ++number, false);
        }
    }

    // The last look at the flag; from here on the backup is finished even if a stop is asked for.
    if (stopped()) return result;
    // The permissions are set before the rename, so the folder never shows under its final name
    // with the private ones.
    if (work.isValid()) {
        ::chmod(QFile::encodeName(work.path()).constData(), 0755);  // a temporary folder is private
        result.datedFolder = placeDatedFolder(work.path(), root, day);
        if (result.datedFolder.isEmpty())
            result.failures << failureLine(QDir(root).filePath(datedFolderName(day, 0)), errnoText(errno));
        else
            work.placed();
    }
    return result;
}

namespace {

// The completion message: the dated folder, and what could not be copied.
void tellWhereBackedUp(const BackupResult& result)
{
    QString text = language::gl(QStringLiteral("Your pictures folder and database files have been backed up to:"))
                   + QLatin1Char('\n') + QDir::toNativeSeparators(result.datedFolder);
    if (!result.failures.isEmpty()) {
        text += QStringLiteral("\n\n") + language::gl(QStringLiteral("These items could not be backed up:"))
                + QLatin1Char('\n') + result.failures.join(QLatin1Char('\n'));
    }
    messages::msgBox(text, QStringLiteral("Backup"),
                     result.failures.isEmpty() ? messages::Icon::Information : messages::Icon::Warning);
}

} // namespace

// Runs one backup from start to message. `confirm` is called only when `quiet` is false, so a
// quiet caller may pass an empty one.
BackupResult backupNow(const QString& folder, const BackupSources& from, bool quiet, const QDate& day,
                       const userAnswers::Confirm& confirm)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};

    progress::setIcon(pictures::backup_32());
    const QString root = backupRoot(folder);
    // makeBackup would make the root as well, but it only returns an empty result when that fails;
    // doing it here first lets the user be told why.
    if (!QFileInfo(root).isDir()) QDir().mkpath(root);
    if (!QFileInfo(root).isDir()) {
        progress::close();
        messages::msgBox(QStringLiteral("Backup failed - unable to create backup location:\n") + root
                         + QStringLiteral("\nPlease choose another location in Settings."));
        return {};
    }

    // The copies are made on a worker; the wait window shows their steps
    // and offers Stop while the window goes on turning. The worker gets the
    // paths alone: never the herd's connection or settings.
    Aside aside = Aside::readHere();
    // Only the copy loses the connection and the user; `from` keeps them for the question asked
    // after the worker has finished.
    BackupSources paths = from;
    paths.connection = nullptr;
    paths.user = nullptr;
    background::Outcome<BackupResult> outcome = background::runWaited<BackupResult>(
        aside.databasesStep,
        [folder, paths, day, aside](const std::atomic<bool>& stop, const background::Report& report) {
            // The captured Aside is const inside this lambda, so a copy of its own takes the flag
            // and the report function.
            Aside onWorker = aside;
            onWorker.stop = &stop;
            onWorker.report = report;
            return makeBackup(folder, paths, day, onWorker);
        });
    if (outcome.failed()) {
        progress::close();
        Error::writeErrorLog(QStringLiteral("Backup"), outcome.failure());
        messages::msgBox(outcome.failure(), QStringLiteral("Backup"), messages::Icon::Warning);
        return {};
    }
    // The result is wanted after a stop too, because `root` and `stopped` decide what is told
    // next.
    BackupResult result = std::move(*outcome.evenIfStopped());
    if (result.root.isEmpty()) {  // the data folder is not set: nothing to back up
        progress::close();
        return result;
    }
    if (result.stopped) {
        progress::close();
        Error::writeErrorLog(QStringLiteral("Backup"), stoppedText());
        messages::msgBox(stoppedText(), QStringLiteral("Backup"), messages::Icon::Information);
        return result;
    }

    if (quiet) {
        for (const QString& line : result.failures)
            Error::writeErrorLog(QStringLiteral("Backup"), language::gl(QStringLiteral("Not backed up")) + QStringLiteral(": ") + line);
    } else {
        const User* user = from.user;
        // The question comes only when the backup went somewhere other than the saved path, so
        // repeated backups to the same place do not ask again.
        if (user && user->backupPath.compare(result.root, Qt::CaseInsensitive) != 0) {
            progress::close();
            if (confirm(automaticBackupQuestion()))
                (void)saveNewBackupPath(result.root, from.connection, from.user);  // tells its own failure
        }
        progress::close();
        tellWhereBackedUp(result);
    }
    progress::close();
    return result;
}

// Deletes what lies directly in the folder and was last modified before the cutoff, and returns
// the names removed. The age comes from the item's own modification time, not from the date in its
// name, and other files or folders placed there are subject to it too.
QStringList deleteOlderThan(const QString& folder, const QDateTime& cutoff)
{
    QStringList deleted;
    if (folder.isEmpty() || !isRealFolder(folder)) return deleted;
    // The latest backup and the pictures and documents it refers to stay, however old.
    const QStringList kept = {newestDatedBackup(folder), picturesName, documentsName};
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    const qint64 cutoffSeconds = cutoff.toSecsSinceEpoch();
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        const QString& name = *it;
        if (kept.contains(name, Qt::CaseInsensitive)) continue;
        const QString path = QDir(folder).filePath(name);
        // The status is that of a link itself, so an old link is judged by its own time and unlink
        // removes the link, not what it points to.
        const auto st = linkStatus(path);
        if (!st) {
            if (errno == ENOENT) continue;  // gone since the listing
            messages::msgBox(QStringLiteral("Error processing file: ") + name + QStringLiteral(" - ") + errnoText(errno));
            continue;
        }
        const bool folderItem = S_ISDIR(st->st_mode);
        // Whole seconds are compared, and an item exactly at the cutoff stays.
        const bool older = st->st_mtim.tv_sec < cutoffSeconds;
        if (!older) continue;
        if (folderItem) {
            if (DeleteFolderRecursive(path)) deleted << name;
        } else if (::unlink(QFile::encodeName(path).constData()) == 0) {
            deleted << name;
        } else {
            messages::msgBox(QStringLiteral("Error processing file: ") + name + QStringLiteral(" - ") + errnoText(errno));
        }
    }
    return deleted;
}

} // namespace detail

// The empty confirm is fine here because the quiet path asks nothing.
void backupQuietly(const QString& folder, const BackupSources& from)
{
    (void)detail::backupNow(folder, from, true, QDate::currentDate(), {});  // it tells its own outcome
}

void backupAndReport(const QString& folder, const BackupSources& from, const userAnswers::Confirm& confirm)
{
    (void)detail::backupNow(folder, from, false, QDate::currentDate(), confirm);  // it tells its own outcome
}

userAnswers::YesNoQuestion automaticBackupQuestion()
{
    // The question mark stays outside gl(), so the text that is looked up has none; moving it
    // inside would change the text to be translated.
    return {language::gl(QStringLiteral("Do you want to automatically backup to this location everytime you close the program"))
                + QStringLiteral("?"),
            QStringLiteral("Backup")};
}

LocationDialog backupLocationDialog(const QString& localBackups)
{
    return {QStringLiteral("Backup Location"), language::gl(QStringLiteral("Please select a backup location")),
            localBackups};
}

// Three cases: a saved path that exists is used quietly, no saved path means the local folder, and
// a saved path that is missing, such as an unplugged drive, is told to the user before the local
// folder is used instead.
void backupSettings(const BackupSources& from)
{
    const QString path = from.user ? from.user->backupPath : QString();
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        backupQuietly(path, from);
        return;
    }
    if (path.isEmpty()) {
        // No path set is no failure: the local folder is where it goes, told once it is made.
        const detail::BackupResult result = detail::backupNow(from.localBackups, from, true, QDate::currentDate(), {});
        // Without a dated folder there is no place to name; a stop or a failed worker has already
        // been told by backupNow.
        if (!result.datedFolder.isEmpty()) detail::tellWhereBackedUp(result);
        return;
    }
    messages::msgBox(QStringLiteral("Backup failed - path doesn't exist on this computer:\n") + path
                     + QStringLiteral("\nCheck Settings > Options > Backup Path."));
    backupQuietly(from.localBackups, from);
}

userAnswers::YesNoQuestion backupFirstQuestion()
{
    return {language::gl(QStringLiteral("Do you want to backup before making changes to your database ")) + QStringLiteral("?"),
            language::gl(QStringLiteral("Backup"))};
}

// Without an open connection only the settings in memory change, and the answer is still true.
bool saveNewBackupPath(const QString& path, db::Connection* connection, User* user)
{
    if (connection && connection->isOpen()) {
        db::Transaction transaction(*connection);
        // The chain ends at the first refusal, so the commit is reached only when both updates
        // went through, and the two settings change together or not at all.
        const bool saved =
            connection->exec(QStringLiteral("UPDATE settings SET autoBackup ='true' WHERE id = 1"))
            && connection->exec(QStringLiteral("UPDATE settings SET backupPath = ? WHERE id = 1"), {path})
            && transaction.commit();
        if (!saved) {
            // The settings in memory stay as the file has them.
            const QString error = connection->lastError();
            Error::writeErrorLog(QStringLiteral("backupOptions.saveNewBackupPath"), error);
            messages::msgBox(language::gl(QStringLiteral("The backup location could not be saved.")) + QLatin1Char('\n')
                                 + error,
                             QStringLiteral("Backup"), messages::Icon::Warning);
            return false;
        }
    }
    // Reached only after the commit or without a database, which keeps memory and file in
    // agreement.
    if (user) {
        user->autoBackup = QStringLiteral("true");
        user->backupPath = path;
    }
    return true;
}

// A limit that matches none of the three texts, an empty one included, deletes nothing. Months
// count as 30 days.
void cleanupBackups(const QString& localBackups, const QString& ageLimit)
{
    if (dayLimitMatches(ageLimit, "2 weeks"))
        deleteBackupfiles(localBackups, 14);
    else if (dayLimitMatches(ageLimit, "1 month"))
        deleteBackupfiles(localBackups, 30);
    else if (dayLimitMatches(ageLimit, "3 months"))
        deleteBackupfiles(localBackups, 90);
}

void deleteBackupfiles(const QString& localBackups, int days)
{
    // The days are negated to go back in time: 14 gives the moment two weeks ago.
    detail::deleteOlderThan(localBackups, QDateTime::currentDateTime().addDays(-days));
}

bool DeleteFolderRecursive(const QString& folder)
{
    // A link or a missing folder is refused here, so false can mean that nothing was tried as well
    // as that the removal failed.
    if (folder.isEmpty() || !isRealFolder(folder)) return false;
    return mysystem::removeEntireFolder(folder, false) == 0;
}

} // namespace backupOptions
