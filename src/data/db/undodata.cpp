#include "data/db/undodata.h"

#include "base/atomicfile.h"
#include "base/language.h"

#include "base/programsettings.h"
#include "base/basevar.h"
#include "base/guiwait.h"
#include "base/workerthreads.h"
#include "base/workrecord.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/filecopies.h"
#include "data/db/lockwait.h"
#include "data/db/fileremoval.h"
#include "data/db/user.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace undoData {

namespace {

// How long the worker tries to read the file while a commit holds it.
constexpr int pinAttempts = 50;
constexpr unsigned long pinPauseMs = 20;
// The program's connection waits this long for a copy's read lock to go.
constexpr int writerBusyTimeoutMs = 30000;

// The rule of the copy: made when missing, replaced when the file was
// modified after it, kept otherwise (also when forced).
bool fileIsNewerThanCopy(const QString& databasePath, const QString& copyPath)
{
    const std::optional<FileStamp> file = fileStamp(databasePath);
    if (!file) return false;
    const std::optional<FileStamp> copy = fileStamp(copyPath);
    return !copy || file->laterThan(*copy);
}

// The record of which database the copy belongs to; false when it could not
// be written (the copy is then not to be trusted for undo).
bool writeOrigin(const QString& folder, const QString& databasePath)
{
    const QString originPath = QDir(folder).filePath(QString::fromLatin1(originFileName));
    const QByteArray text = QFileInfo(databasePath).absoluteFilePath().toUtf8() + '\n';
    QFile existing(originPath);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) return true;
    return static_cast<bool>(atomicFile::writeFile(originPath, text));
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Where the replaced undo copy waits for the next prepared copy's worker to
// remove it: freeing a large file takes a while, and a write committing
// meanwhile would wait for the file system to note it.
QString discardedPath(const QString& preparedPath) { return preparedPath + QStringLiteral(".old"); }

// Puts `from` in the place of `to` in one step when the file system can
// exchange two names, else in two; whatever `to` was then lies under `old`.
bool swapInto(const QString& from, const QString& to, const QString& old)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0)
        return renameOver(from, old);
    if (QFileInfo::exists(to) && !renameOver(to, old)) return false;
    return renameOver(from, to);
}

// Empty when the copy was made, else why not.
QString writeCopy(db::Connection& source, const QString& databasePath, const QString& appDataFolder)
{
    const QString folder = copyFolderFor(databasePath, appDataFolder);
    if (!QDir().mkpath(folder)) return QStringLiteral("Cannot make the folder ") + folder;
    QString error;
    if (!db::copyFileOf(source, copyPathFor(databasePath, appDataFolder), &error)) return error;
    if (!writeOrigin(folder, databasePath))
        return QStringLiteral("Cannot write ") + QDir(folder).filePath(QString::fromLatin1(originFileName));
    return QString();
}

// The copy readied for the next action, and the file state it holds.
struct Prepared {
    QString databasePath;
    QString appDataFolder;
    FileStamp stamp;
};

// The copy under way and the last one readied.
struct Job {
    QMutex mutex;
    QFuture<void> future;
    std::optional<Prepared> prepared;
    // Raised by stopPreparing(): the copies started before end unmade.
    std::shared_ptr<std::atomic<bool>> stop;
    // The notes of the prepared copies and of the copies they replaced, by
    // path: held while the program runs (another program's start leaves
    // them), each naming the copy it last made there. A prepared copy is of
    // use only to the run that made it: as the program ends the notes of
    // those still standing stay for the next start to remove them, as it
    // does after a kill.
    std::map<QString, std::unique_ptr<workRecord::Note>> notes;

    ~Job()
    {
        for (const auto& [path, note] : notes)
            if (QFileInfo::exists(path)) note->leave();
    }

    // The note of the copy at `path`; with the mutex held.
    workRecord::Note& noteFor(const QString& path)
    {
        std::unique_ptr<workRecord::Note>& note = notes[path];
        if (!note) note = std::make_unique<workRecord::Note>(path, workRecord::Kind::UndoCopy);
        return *note;
    }
};

Job& job()
{
    static Job instance;
    return instance;
}

// Notes the copy about to take `path`'s name (it lies at `madeAt` now), before it does.
void noteCopyAt(const QString& path, const QString& madeAt)
{
    QMutexLocker lock(&job().mutex);
    // Without a note a kill leaves the copy where it is: the copy still serves.
    (void)job().noteFor(path).made(madeAt);
}

// Opens the file and holds a read snapshot of it: a statement left open keeps
// the read lock, so no commit can reach the file until the pin goes. A commit
// in progress makes the file busy for a moment: tried again shortly.
bool pinSnapshot(db::Connection& source, db::Statement& pin, const QString& databasePath, const QByteArray& key,
                 QByteArray& usedKey, const std::atomic<bool>& stop)
{
    for (int attempt = 0; attempt < pinAttempts; ++attempt) {
        if (attempt > 0) QThread::msleep(pinPauseMs);
        if (stop.load()) return false;
        if (!source.isOpen() && !db::openUnderKeyOrPlain(source, databasePath, key, usedKey)) {
            if (source.lastErrorCode() != SQLITE_BUSY) return false;  // not readable: no retry helps
            continue;
        }
        pin = source.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (pin.isValid() && pin.step() == db::Statement::Step::Row) return true;
    }
    return false;
}

// The worker: copies the file as the last action left it to the prepared
// copy's place. One that fails leaves nothing prepared: the next action then
// takes its copy itself.
void prepareCopy(const QString& databasePath, const QString& appDataFolder, const QByteArray& key,
                 const std::atomic<bool>& stop)
{
    // Freeing the replaced copy is housekeeping: one that stays is renamed
    // over by the next swap, and a worker writes no log of its own.
    QFile::remove(discardedPath(preparedPathFor(databasePath, appDataFolder)));
    db::Connection source;
    db::Statement pin;
    QByteArray usedKey;
    if (!pinSnapshot(source, pin, databasePath, key, usedKey, stop)) return;
    const std::optional<FileStamp> stamp = fileStamp(databasePath);
    if (!stamp || !QDir().mkpath(copyFolderFor(databasePath, appDataFolder))) return;
    const QString preparedPath = preparedPathFor(databasePath, appDataFolder);
    if (!db::copyFileOf(source, preparedPath, nullptr,
                        [&preparedPath](const QString& whole) { noteCopyAt(preparedPath, whole); }))
        return;
    QMutexLocker lock(&job().mutex);
    job().prepared = Prepared{databasePath, appDataFolder, *stamp};
}

void beginPreparing(const QString& databasePath, const QString& appDataFolder, const QByteArray& key)
{
    Job& j = job();
    QMutexLocker lock(&j.mutex);
    // What was prepared before holds the file as it stood before this action.
    j.prepared.reset();
    if (!j.stop || j.stop->load()) j.stop = std::make_shared<std::atomic<bool>>(false);
    // A copy still under way finishes first; its state is older than this one.
    j.future = QtConcurrent::run(&workerThreads::pool(), [previous = j.future, databasePath, appDataFolder, key, stop = j.stop]() mutable {
        previous.waitForFinished();
        prepareCopy(databasePath, appDataFolder, key, *stop);
    });
}

// Makes the prepared copy the undo copy, when it holds the file as it stands.
bool promotePrepared(const QString& databasePath, const QString& appDataFolder)
{
    Job& j = job();
    QMutexLocker lock(&j.mutex);
    const std::optional<Prepared> prepared = std::exchange(j.prepared, std::nullopt);
    if (!prepared) return false;
    const QString preparedPath = preparedPathFor(prepared->databasePath, prepared->appDataFolder);
    const bool current = prepared->databasePath == databasePath && prepared->appDataFolder == appDataFolder
                         && fileStamp(databasePath) == prepared->stamp;
    const QString copyPath = copyPathFor(databasePath, appDataFolder);
    // The copy replaced waits under the discarded name: noted before it gets there.
    if (current && QFileInfo::exists(copyPath)) (void)j.noteFor(discardedPath(preparedPath)).made(copyPath);
    if (current && swapInto(preparedPath, copyPath, discardedPath(preparedPath))) {
        return writeOrigin(copyFolderFor(databasePath, appDataFolder), databasePath);
    }
    // The file has changed since: the copy is of no use. Nothing is prepared
    // now, so one that stays is never taken; the next prepared copy replaces it.
    (void)fileRemoval::removeOrLog(QStringLiteral("undoData.start"), preparedPath);
    return false;
}

OpeningCopyPause& openingCopyPause()
{
    static OpeningCopyPause pause;
    return pause;
}

// The opening's copies run on a thread of their own: a task of the shared
// pool that writes to the file waits for the copy and must not hold the
// thread the copy needs.
QThreadPool& openingCopyThread()
{
    static QThreadPool pool;
    static const bool single = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    (void)single;
    return pool;
}

// Opens the file under the key (or plain) and takes its read snapshot: no
// commit of another program reaches the file while `pin` lives. Empty when
// done, else why not.
QString holdSnapshot(db::Connection& source, db::Statement& pin, const QString& databasePath, const QByteArray& key)
{
    QByteArray usedKey;
    for (int attempt = 0; attempt < pinAttempts && !source.isOpen(); ++attempt) {
        if (attempt > 0) QThread::msleep(pinPauseMs);
        if (db::openUnderKeyOrPlain(source, databasePath, key, usedKey)) break;
        if (source.lastErrorCode() != SQLITE_BUSY) return source.lastError();
    }
    if (!source.isOpen()) return QStringLiteral("The database file is busy");
    pin = source.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!pin.isValid() || pin.step() != db::Statement::Step::Row) return source.lastError();
    return QString();
}

// A copy that failed after the opening went on: the older copy would undo
// more than what follows, so it goes too.
void dropFailedCopy(const Error::LogTarget& log, const QString& databasePath, const QString& appDataFolder,
                    const QString& reason)
{
    const QString copyPath = copyPathFor(databasePath, appDataFolder);
    (void)Error::writeErrorLog(log, QStringLiteral("undoData.start"),
                               QStringLiteral("The auto-save copy could not be made: ") + databasePath
                                   + QStringLiteral(": ") + reason);
    if (QFile::exists(copyPath) && !QFile::remove(copyPath))
        (void)Error::writeErrorLog(log, QStringLiteral("undoData.start"),
                                   QStringLiteral("The file could not be removed: ") + QDir::toNativeSeparators(copyPath));
}

// The opening's worker: holds the file (its snapshot and a descriptor of
// it), tells `held`, then copies. Every write to the file waits from the
// start of this until the copy is in place.
void copyAtOpening(const QString& databasePath, const QString& appDataFolder, const QByteArray& key,
                   const Error::LogTarget& log, std::promise<QString>& held)
{
    const fileCopies::CopyUnderWay underWay(databasePath);
    db::Connection source;
    db::Statement pin;
    QString reason = holdSnapshot(source, pin, databasePath, key);
    std::optional<db::OpenedFile> from;
    if (reason.isEmpty()) {
        from.emplace(source);  // through its handle: see db::OpenedFile
        if (!from->isOpen()) reason = QStringLiteral("Cannot read ") + databasePath;
    }
    const QString folder = copyFolderFor(databasePath, appDataFolder);
    if (reason.isEmpty() && !QDir().mkpath(folder)) reason = QStringLiteral("Cannot make the folder ") + folder;
    held.set_value(reason);
    if (!reason.isEmpty()) return;
    if (const OpeningCopyPause pause = openingCopyPause()) pause();
    QString error;
    if (!db::copyOpenedFile(*from, copyPathFor(databasePath, appDataFolder), &error))
        return dropFailedCopy(log, databasePath, appDataFolder, error);
    if (!writeOrigin(folder, databasePath))
        return dropFailedCopy(log, databasePath, appDataFolder,
                              QStringLiteral("Cannot write ") + QDir(folder).filePath(QString::fromLatin1(originFileName)));
}

// Starts the opening's copy and waits until its worker holds the file; empty
// when it does, else why not.
QString copyBesideOpening(const QString& databasePath, const QString& appDataFolder)
{
    auto held = std::make_shared<std::promise<QString>>();
    std::future<QString> answer = held->get_future();
    Job& j = job();
    {
        QMutexLocker lock(&j.mutex);
        j.prepared.reset();
        j.future = QtConcurrent::run(&openingCopyThread(),
                                     [previous = j.future, databasePath, appDataFolder, held,
                                      key = programSettings::databaseKey(), log = Error::logTarget()]() mutable {
                                         // An exception ends the copy as a failure: told to the opening
                                         // while it waits, logged after.
                                         try {
                                             previous.waitForFinished();
                                             copyAtOpening(databasePath, appDataFolder, key, log, *held);
                                         } catch (const std::exception& error) {
                                             const QString why = QString::fromLocal8Bit(error.what());
                                             try {
                                                 held->set_value(why);
                                             } catch (const std::future_error&) {
                                                 dropFailedCopy(log, databasePath, appDataFolder, why);
                                             }
                                         }
                                     });
    }
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return QStringLiteral("The copy ended before it held the file");
    }
}

// start() with the copy made now by `copyNow` (empty when made, else why not).
StartResult startWith(const QString& databasePath, bool wanted,
                      const std::function<QString(const QString& appDataFolder)>& copyNow)
{
    if (!wanted || databasePath.isEmpty()) return {};
    const QString appDataFolder = baseVar().appDataFolder;

    QString reason = QStringLiteral("There is no application-data folder");
    if (!appDataFolder.isEmpty()) {
        // Only a copy still being made after the last action is waited for.
        waitForFinished();
        if (promotePrepared(databasePath, appDataFolder)) return {Started::Copied, {}};
        // Nothing was prepared for the file as it stands (the first action, or
        // a write that readied no copy): it is copied now. Within one
        // transaction the file changes only at the commit, so this happens once.
        if (!fileIsNewerThanCopy(databasePath, copyPathFor(databasePath, appDataFolder)))
            return {Started::Copied, {}};
        reason = copyNow(appDataFolder);
        if (reason.isEmpty()) return {Started::Copied, {}};
        // An older copy would undo more than the action about to run.
        (void)fileRemoval::removeOrLog(QStringLiteral("undoData.start"), copyPathFor(databasePath, appDataFolder));
    }
    (void)Error::writeErrorLog(QStringLiteral("undoData.start"),
                               QStringLiteral("The auto-save copy could not be made: ") + databasePath + QStringLiteral(": ")
                                   + reason);
    return {Started::Failed, reason};
}

}  // namespace

OpeningCopyPause setOpeningCopyPause(OpeningCopyPause pause) { return std::exchange(openingCopyPause(), std::move(pause)); }

bool autoSaveOn(const User& user) { return user.autoSave.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }

QString copyFolderFor(const QString& databasePath, const QString& appDataFolder)
{
    const QFileInfo info(databasePath);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(appDataFolder).filePath(QStringLiteral("autosave/") + QString::fromLatin1(hash));
}

QString copyPathFor(const QString& databasePath, const QString& appDataFolder)
{
    return QDir(copyFolderFor(databasePath, appDataFolder)).filePath(QFileInfo(databasePath).fileName());
}

std::optional<QDateTime> copyTime(const QString& databasePath, const QString& appDataFolder)
{
    waitForFinished();
    // A copy is written whole under another name and renamed into place: its
    // time is when the state it holds was taken.
    const QFileInfo copy(copyPathFor(databasePath, appDataFolder));
    if (!copy.isFile()) return std::nullopt;
    return copy.lastModified();
}

QString preparedPathFor(const QString& databasePath, const QString& appDataFolder)
{
    return copyPathFor(databasePath, appDataFolder) + QStringLiteral(".next");
}

StartResult start(const QString& databasePath, bool wanted)
{
    return startWith(databasePath, wanted, [&databasePath](const QString& appDataFolder) {
        QString reason;
        const CopyResult result = copyWhenNewer(databasePath, appDataFolder, programSettings::databaseKey(), &reason);
        return result == CopyResult::Copied || result == CopyResult::NotNewer ? QString() : reason;
    });
}

StartResult startAtOpening(const QString& databasePath)
{
    return startWith(databasePath, true, [&databasePath](const QString& appDataFolder) {
        if (!QFileInfo(databasePath).isFile()) return QStringLiteral("Cannot find the database file ") + databasePath;
        return copyBesideOpening(databasePath, appDataFolder);
    });
}

userAnswers::YesNoQuestion failedCopyQuestion(const QString& reason)
{
    return {language::gl(QStringLiteral("The undo copy of the database could not be made:")) + QLatin1Char(' ') + reason
                + QStringLiteral(".\n") + language::gl(QStringLiteral("Go on without undo?")),
            language::gl(QStringLiteral("Undo"))};
}

bool startOrAsk(const QString& databasePath, const User& user, const userAnswers::Confirm& confirm)
{
    const StartResult result = start(databasePath, autoSaveOn(user));
    // With incremental undo off the user counts on no copy but the opening's.
    if (result.state != Started::Failed) return true;
    return confirm && confirm(failedCopyQuestion(result.reason));
}

void written(db::Connection& connection, const User& user)
{
    if (!autoSaveOn(user)) return;
    const QString databasePath = connection.path();
    const QString appDataFolder = baseVar().appDataFolder;
    if (databasePath.isEmpty() || appDataFolder.isEmpty() || !connection.isOpen()) return;
    // The program's connection waits for the copy's read lock rather than fail a write.
    db::lockWait::setBusyTimeout(connection.handle(), writerBusyTimeoutMs);
    const QByteArray key = programSettings::databaseKey();
    if (connection.inTransaction()) {
        connection.runAfterCommit([=] { beginPreparing(databasePath, appDataFolder, key); });
        return;
    }
    beginPreparing(databasePath, appDataFolder, key);
}

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

void openingWritten(db::Connection& connection, const User& user, const std::optional<FileStamp>& before)
{
    if (!before || fileStamp(connection.path()) == before) return;
    written(connection, user);
}

void waitForFinished()
{
    QFuture<void> future;
    {
        QMutexLocker lock(&job().mutex);
        future = job().future;
    }
    if (future.isFinished()) return;
    // A copy of a large file takes long: on the GUI thread inside the wait window.
    guiWait::wait(language::gl(QStringLiteral("Saving the copy of the database for Undo")), [future](int milliseconds) mutable {
        if (milliseconds < 0) {
            future.waitForFinished();
            return true;
        }
        const QDeadlineTimer deadline(milliseconds);
        while (!future.isFinished()) {
            if (deadline.hasExpired()) return false;
            QThread::msleep(1);
        }
        return true;
    });
}

void stopPreparing()
{
    {
        QMutexLocker lock(&job().mutex);
        if (job().stop) job().stop->store(true);
    }
    waitForFinished();
}

CopyResult copyWhenNewer(const QString& databasePath, const QString& appDataFolder, const QByteArray& key,
                         QString* reason)
{
    const auto fail = [reason](CopyResult result, const QString& why) {
        if (reason) *reason = why;
        return result;
    };
    if (databasePath.isEmpty() || appDataFolder.isEmpty() || !QFileInfo(databasePath).isFile())
        return fail(CopyResult::Failed, QStringLiteral("Cannot find the database file ") + databasePath);
    if (!fileIsNewerThanCopy(databasePath, copyPathFor(databasePath, appDataFolder))) return CopyResult::NotNewer;
    db::Connection source;
    QByteArray usedKey;
    for (int attempt = 0; attempt < pinAttempts && !source.isOpen(); ++attempt) {
        if (attempt > 0) QThread::msleep(pinPauseMs);
        if (db::openUnderKeyOrPlain(source, databasePath, key, usedKey)) break;
        if (source.lastErrorCode() != SQLITE_BUSY) return fail(CopyResult::Failed, source.lastError());
    }
    if (!source.isOpen()) return fail(CopyResult::Busy, QStringLiteral("The database file is busy"));
    const QString error = writeCopy(source, databasePath, appDataFolder);
    return error.isEmpty() ? CopyResult::Copied : fail(CopyResult::Failed, error);
}

}  // namespace undoData
