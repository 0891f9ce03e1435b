#include "data/herd/backup.h"

#include "base/pictures.h"
#include "base/programsettings.h"
#include "base/atomicfile.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/workrecord.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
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

namespace backupOptions {

namespace {

const QString picturesName = QStringLiteral("Pictures");
const QString documentsName = QStringLiteral("DocFiles");
const QString languageFileName = QStringLiteral("language.csv");

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// lstat of a path: links are seen as links, never followed.
std::optional<struct stat> linkStatus(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return st;
}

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
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0) == 0;
}

bool sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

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
void refreshCopy(const QFileInfo& source, const QString& folder, QStringList& failures)
{
    const QFileInfo copy(QDir(folder).filePath(source.fileName()));
    if (copy.exists() && copy.isFile() && copy.size() == source.size()
        && copy.lastModified() == source.lastModified()) {
        return;
    }
    QString error;
    if (!detail::copyFile(source.absoluteFilePath(), copy.absoluteFilePath(), &error))
        failures << failureLine(source.absoluteFilePath(), error);
}

// The child folder of parent, made when missing; a failure is noted.
QString childFolder(const QString& parent, const QString& name, QStringList& failures)
{
    const QString path = QDir(parent).filePath(name);
    if (!QFileInfo(path).isDir() && !QDir(parent).mkpath(name))
        failures << failureLine(path, language::gl(QStringLiteral("The folder could not be made")));
    return path;
}

// Moves the finished dated folder to the first free "<day>(n)" name of root.
QString placeDatedFolder(const QString& work, const QString& root, const QDate& day)
{
    for (int counter = 0; counter < 100000; ++counter) {
        const QString target = QDir(root).filePath(datedFolderName(day, counter));
        if (QFileInfo::exists(target) || linkStatus(target)) continue;
        // Qt renames without replacing, so a folder made meanwhile by another backup is kept.
        if (QDir().rename(work, target)) return target;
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
        if (day > newestDay || (day == newestDay && counter > newestCounter)) {
            newest = name;
            newestDay = day;
            newestCounter = counter;
        }
    }
    return newest;
}

} // namespace

QString backupRoot(const QString& folder)
{
    const QString full = QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
    if (full.contains(QStringLiteral("Backups"), Qt::CaseInsensitive)) return full;
    return QDir::toNativeSeparators(QDir(full).filePath(QStringLiteral("Velmoran Backups")));
}

QString datedFolderName(const QDate& day, int counter)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('(') + QString::number(counter) + QLatin1Char(')');
}

namespace detail {

bool copyFile(const QString& source, const QString& target, QString* error)
{
    const atomicFile::WriteResult copied = atomicFile::copyFile(source, target, true, true);
    return copied ? true : fail(error, copied.error);
}

bool copyDatabaseFile(const QString& source, const QString& target, db::Connection* open, QString* error)
{
    const QByteArray key = programSettings::databaseKey();
    bool copied = false;
    bool isDatabase = false;
    QString failure;
    // The open database is copied through its own connection, which sees its
    // latest committed state; while it is in the middle of a write, a second
    // connection copies the state before that write.
    if (open && open->isOpen() && !open->inTransaction() && sameFile(open->path(), source)) {
        isDatabase = true;
        copied = db::backupTo(*open, target, key, &failure) || db::backupTo(*open, target, QByteArray(), &failure);
    }
    if (!copied) {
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
            copied = db::backupTo(own, target, tried, &failure);
            break;
        }
    }
    if (!isDatabase) return copyFile(source, target, error);
    if (!copied) return fail(error, failure);
    keepModificationTime(source, target);
    return true;
}

BackupResult makeBackup(const QString& folder, const BackupSources& from, const QDate& day, const Progress& progress)
{
    BackupResult result;
    const auto report = [&progress](Stage stage, int number) {
        if (progress) progress(stage, number);
    };
    const QString& dataFolder = from.dataFolder;
    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir()) return result;  // no data folder set yet

    const QString root = backupRoot(folder);
    if (!QFileInfo(root).isDir()) QDir().mkpath(root);
    if (!QFileInfo(root).isDir()) return result;
    result.root = root;

    // The dated folder is filled under a hidden temporary name and given its
    // final name only once complete. Noted and held while it fills: a start
    // after a kill removes it, another program's start leaves it.
    workRecord::WorkFolder work(QDir(root).filePath(QStringLiteral(".") + datedFolderName(day, 0) + QStringLiteral("-")));
    if (!work.isValid()) {
        result.failures << failureLine(QDir(root).filePath(datedFolderName(day, 0)), work.error());
    }

    int number = 0;
    const QFileInfoList items = QDir(dataFolder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& item : items) {
        const QString suffix = item.fileName().right(4);
        const bool databaseFile = suffix.compare(QStringLiteral(".qbx"), Qt::CaseInsensitive) == 0
                                  || suffix.compare(QStringLiteral(".wbv"), Qt::CaseInsensitive) == 0;
        if (databaseFile && item.isFile() && work.isValid()) {
            QString error;
            if (!copyDatabaseFile(item.absoluteFilePath(), QDir(work.path()).filePath(item.fileName()),
                                  from.connection, &error))
                result.failures << failureLine(item.absoluteFilePath(), error);
        }
        report(Stage::Databases, ++number);
    }

    const QFileInfo languageFile(QDir(from.appDataFolder).filePath(languageFileName));
    if (!from.appDataFolder.isEmpty() && languageFile.isFile() && work.isValid()) {
        QString error;
        if (!copyFile(languageFile.absoluteFilePath(), QDir(work.path()).filePath(languageFileName), &error))
            result.failures << failureLine(languageFile.absoluteFilePath(), error);
    }

    if (work.isValid()) {
        ::chmod(QFile::encodeName(work.path()).constData(), 0755);  // a temporary folder is private
        result.datedFolder = placeDatedFolder(work.path(), root, day);
        if (result.datedFolder.isEmpty())
            result.failures << failureLine(QDir(root).filePath(datedFolderName(day, 0)), errnoText(errno));
        else
            work.placed();
    }

    const QString pictures = childFolder(root, picturesName, result.failures);
    number = 0;
    if (!from.pictures.isEmpty()) {
        for (const QFileInfo& item : filesIn(from.pictures)) {
            refreshCopy(item, pictures, result.failures);
            report(Stage::Pictures, ++number);
        }
    }

    const QString documents = childFolder(root, documentsName, result.failures);
    number = 0;
    if (!from.documents.isEmpty()) {
        const QStringList subFolders = QDir(from.documents).entryList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QString& name : subFolders) {
            const QString into = childFolder(documents, name, result.failures);
            for (const QFileInfo& item : filesIn(QDir(from.documents).filePath(name)))
                refreshCopy(item, into, result.failures);
            report(Stage::Documents, ++number);
        }
    }
    return result;
}

BackupResult backupNow(const QString& folder, const BackupSources& from, bool quiet, const QDate& day,
                       const userAnswers::Confirm& confirm)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};

    // The bar counts percent of the items of each folder.
    constexpr int maximum = 100;
    progress::setIcon(pictures::backup_32());
    progress::showMessage(language::gl(QStringLiteral("Backing up databases")));
    progress::setProgress(maximum, 0);

    const QString root = backupRoot(folder);
    if (!QFileInfo(root).isDir()) QDir().mkpath(root);
    if (!QFileInfo(root).isDir()) {
        progress::close();
        messages::msgBox(QStringLiteral("Backup failed - unable to create backup location:\n") + root
                         + QStringLiteral("\nPlease choose another location in Settings."));
        return {};
    }

    const auto progress = [](Stage stage, int number) {
        if (stage == Stage::Documents) progress::showMessage(language::gl(QStringLiteral("Backing up documents")));
        // A folder of more than 100 items keeps the bar full rather than overflowing it.
        progress::setProgress(100, std::min(100, number));
    };
    BackupResult result = makeBackup(folder, from, day, progress);
    if (result.root.isEmpty()) {  // the data folder is not set: nothing to back up
        progress::close();
        return result;
    }

    if (quiet) {
        for (const QString& line : result.failures)
            Error::writeErrorLog(QStringLiteral("Backup"), language::gl(QStringLiteral("Not backed up")) + QStringLiteral(": ") + line);
    } else {
        const User* user = from.user;
        if (user && user->backupPath.compare(result.root, Qt::CaseInsensitive) != 0) {
            progress::close();
            if (confirm(automaticBackupQuestion()))
                (void)saveNewBackupPath(result.root, from.connection, from.user);  // tells its own failure
        }
        progress::close();
        QString text = language::gl(QStringLiteral("Your pictures folder and database files have been backed up to:"))
                       + QLatin1Char('\n') + QDir::toNativeSeparators(result.datedFolder);
        if (!result.failures.isEmpty()) {
            text += QStringLiteral("\n\n") + language::gl(QStringLiteral("These items could not be backed up:"))
                    + QLatin1Char('\n') + result.failures.join(QLatin1Char('\n'));
        }
        messages::msgBox(text, QStringLiteral("Backup"),
                         result.failures.isEmpty() ? messages::Icon::Information : messages::Icon::Warning);
    }
    progress::close();
    return result;
}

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
        const auto st = linkStatus(path);
        if (!st) {
            if (errno == ENOENT) continue;  // gone since the listing
            messages::msgBox(QStringLiteral("Error processing file: ") + name + QStringLiteral(" - ") + errnoText(errno));
            continue;
        }
        const bool folderItem = S_ISDIR(st->st_mode);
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
    return {language::gl(QStringLiteral("Do you want to automatically backup to this location everytime you close the program"))
                + QStringLiteral("?"),
            QStringLiteral("Backup")};
}

LocationDialog backupLocationDialog(const QString& localBackups)
{
    return {QStringLiteral("Backup Location"), language::gl(QStringLiteral("Please select a backup location")),
            localBackups};
}

void backupSettings(const BackupSources& from)
{
    const QString path = from.user ? from.user->backupPath : QString();
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        backupQuietly(path, from);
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

bool saveNewBackupPath(const QString& path, db::Connection* connection, User* user)
{
    if (connection && connection->isOpen()) {
        db::Transaction transaction(*connection);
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
    if (user) {
        user->autoBackup = QStringLiteral("true");
        user->backupPath = path;
    }
    return true;
}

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
    detail::deleteOlderThan(localBackups, QDateTime::currentDateTime().addDays(-days));
}

bool DeleteFolderRecursive(const QString& folder)
{
    if (folder.isEmpty() || !isRealFolder(folder)) return false;
    return mysystem::removeEntireFolder(folder, false) == 0;
}

} // namespace backupOptions
