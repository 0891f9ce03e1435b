#include "data/undodata.h"

#include "base/programsettings.h"
#include "data/publicvar.h"
#include "data/database.h"
#include "data/user.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace undoData {

namespace {

// How long the window waits at most for the worker to hold its snapshot, and
// how long the worker tries to get one while a commit holds the file.
constexpr auto pinWait = std::chrono::seconds(5);
constexpr int pinAttempts = 50;
constexpr unsigned long pinPauseMs = 20;
// The program's connection waits this long for the copy's read lock to go.
constexpr int writerBusyTimeoutMs = 30000;

// What identifies one state of a file on disk.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
    bool laterThan(const Stamp& other) const
    {
        return seconds != other.seconds ? seconds > other.seconds : nanoseconds > other.nanoseconds;
    }
};

std::optional<Stamp> stampOf(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return Stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// The rule of the copy: made when missing, replaced when the file was
// modified after it, kept otherwise (also when forced).
bool fileIsNewerThanCopy(const QString& databasePath, const QString& copyPath)
{
    const std::optional<Stamp> file = stampOf(databasePath);
    if (!file) return false;
    const std::optional<Stamp> copy = stampOf(copyPath);
    return !copy || file->laterThan(*copy);
}

void writeOrigin(const QString& folder, const QString& databasePath)
{
    const QString originPath = QDir(folder).filePath(QString::fromLatin1(originFileName));
    const QByteArray text = QFileInfo(databasePath).absoluteFilePath().toUtf8() + '\n';
    QFile existing(originPath);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text) return;
    QSaveFile origin(originPath);
    if (origin.open(QIODevice::WriteOnly) && origin.write(text) == text.size()) origin.commit();
}

bool writeCopy(db::Connection& source, const QByteArray& key, const QString& databasePath,
               const QString& appDataFolder)
{
    const QString folder = copyFolderFor(databasePath, appDataFolder);
    if (!QDir().mkpath(folder)) return false;
    if (!db::backupTo(source, copyPathFor(databasePath, appDataFolder), key)) return false;
    writeOrigin(folder, databasePath);
    return true;
}

// The window's side of one copy: it waits until the worker holds its
// snapshot, or gives the copy up.
struct Handshake {
    enum class State { Waiting, Pinned, Failed, Cancelled };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Waiting;
};

// The copy under way and the file state the last copy was pinned at.
struct Job {
    QMutex mutex;
    QFuture<void> future;
    QString pinnedPath;
    std::optional<Stamp> pinnedStamp;
};

Job& job()
{
    static Job instance;
    return instance;
}

void settle(Handshake& handshake, Handshake::State state)
{
    {
        std::lock_guard lock(handshake.mutex);
        if (handshake.state == Handshake::State::Waiting) handshake.state = state;
    }
    handshake.changed.notify_all();
}

// The worker: holds a read snapshot (a statement left open keeps the read
// lock, so no commit can reach the file), lets the window go on, copies.
void runCopy(QString databasePath, QString appDataFolder, QByteArray key, std::shared_ptr<Handshake> handshake)
{
    db::Connection source;
    QByteArray usedKey;
    db::Statement pin;
    for (int attempt = 0; attempt < pinAttempts && !pin.isValid(); ++attempt) {
        if (attempt > 0) QThread::msleep(pinPauseMs);
        {
            std::lock_guard lock(handshake->mutex);
            if (handshake->state != Handshake::State::Waiting) return;
        }
        // Busy while a commit holds the file; tried again shortly.
        if (!source.isOpen() && !db::openUnderKeyOrPlain(source, databasePath, key, usedKey)) {
            if (source.lastErrorCode() != SQLITE_BUSY) break;  // not readable: no retry helps
            continue;
        }
        db::Statement statement = source.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (statement.isValid() && statement.step() == db::Statement::Step::Row) pin = std::move(statement);
    }
    if (!pin.isValid()) {
        settle(*handshake, Handshake::State::Failed);
        return;
    }
    {
        std::lock_guard lock(handshake->mutex);
        if (handshake->state != Handshake::State::Waiting) return;  // the window gave up: its write may be in
        handshake->state = Handshake::State::Pinned;
        QMutexLocker jobLock(&job().mutex);
        job().pinnedPath = databasePath;
        job().pinnedStamp = stampOf(databasePath);
    }
    handshake->changed.notify_all();
    writeCopy(source, usedKey, databasePath, appDataFolder);  // failures are passed over
}

bool autoSaveOn()
{
    return publicVar.U && publicVar.U->autoSave.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

}  // namespace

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

QString copyPathFor(const QString& databasePath) { return copyPathFor(databasePath, publicVar.appDataFolder); }

bool start()
{
    if (!autoSaveOn() && !publicVar.overwriteAutosave) return false;
    const QString databasePath = publicVar.DataPath;
    const QString appDataFolder = publicVar.appDataFolder;
    if (databasePath.isEmpty() || appDataFolder.isEmpty()) return false;

    Job& j = job();
    {
        // The copy under way holds the file as it stands: a further write of
        // the same action needs no copy of its own. Once it is done, the
        // rule below says the same (the file has not changed since).
        QMutexLocker lock(&j.mutex);
        const std::optional<Stamp> now = stampOf(databasePath);
        if (j.future.isRunning() && now && j.pinnedPath == databasePath && j.pinnedStamp == now) return true;
    }
    waitForFinished();
    if (!fileIsNewerThanCopy(databasePath, copyPathFor(databasePath, appDataFolder))) return true;

    // The program's connection must wait for the copy's read lock rather than
    // fail its write.
    if (publicVar.db && publicVar.db->isOpen()) sqlite3_busy_timeout(publicVar.db->handle(), writerBusyTimeoutMs);

    auto handshake = std::make_shared<Handshake>();
    {
        QMutexLocker lock(&j.mutex);
        j.future = QtConcurrent::run(runCopy, databasePath, appDataFolder, programSettings::databaseKey(), handshake);
    }
    std::unique_lock lock(handshake->mutex);
    if (!handshake->changed.wait_for(lock, pinWait, [&] { return handshake->state != Handshake::State::Waiting; }))
        handshake->state = Handshake::State::Cancelled;  // no copy rather than one holding the coming write
    return true;
}

void waitForFinished()
{
    QFuture<void> future;
    {
        QMutexLocker lock(&job().mutex);
        future = job().future;
    }
    future.waitForFinished();
}

CopyResult copyWhenNewer(const QString& databasePath, const QString& appDataFolder, const QByteArray& key)
{
    if (databasePath.isEmpty() || appDataFolder.isEmpty() || !QFileInfo(databasePath).isFile())
        return CopyResult::Failed;
    if (!fileIsNewerThanCopy(databasePath, copyPathFor(databasePath, appDataFolder))) return CopyResult::NotNewer;
    db::Connection source;
    QByteArray usedKey;
    for (int attempt = 0; attempt < pinAttempts && !source.isOpen(); ++attempt) {
        if (attempt > 0) QThread::msleep(pinPauseMs);
        if (db::openUnderKeyOrPlain(source, databasePath, key, usedKey)) break;
        if (source.lastErrorCode() != SQLITE_BUSY) return CopyResult::Failed;
    }
    if (!source.isOpen()) return CopyResult::Busy;
    return writeCopy(source, usedKey, databasePath, appDataFolder) ? CopyResult::Copied : CopyResult::Failed;
}

}  // namespace undoData
