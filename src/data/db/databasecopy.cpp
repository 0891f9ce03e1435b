#include "data/db/database.h"
#include "data/db/replacedfile.h"
#include "data/db/filecopies.h"

#include "base/kernelcopy.h"
#include "base/workrecord.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool openUnderKeyOrPlain(Connection& connection, const QString& path, const QByteArray& key, QByteArray& usedKey,
                         bool readOnly)
{
    const auto openUnder = [&](const QByteArray& tried) {
        return readOnly ? connection.openReadOnly(path, tried) : connection.open(path, tried);
    };
    if (openUnder(key)) {
        usedKey = key;
        return true;
    }
    // A file another program holds is not tried as a plain one: read once
    // that program has let go, it would say its pages are no database.
    if ((connection.lastErrorCode() & 0xff) == SQLITE_BUSY) return false;
    if (!key.isEmpty() && openUnder(QByteArray())) {
        usedKey.clear();
        return true;
    }
    return false;
}

bool backupTo(Connection& source, const QString& target, const QByteArray& key, QString* error)
{
    return backupTo(source, target, key, error, nullptr, {});
}

bool backupTo(Connection& source, const QString& target, const QByteArray& key, QString* error,
              const std::atomic<bool>* stop, const PagesCopied& copied)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!source.isOpen()) return fail(QStringLiteral("No database is open"));
    // A copy taken by the writing connection itself would hold its unfinished action.
    if (source.inTransaction()) return fail(QStringLiteral("A write is in progress"));
    const QFileInfo targetInfo(target);
    // SQLite writes it; it goes unless it is renamed away, and is let go of
    // after the copy's connection closed. Noted and held while it fills: a
    // start after a kill removes it, another program's start leaves it.
    workRecord::WorkFile temporary(targetInfo.absoluteFilePath(), workRecord::Kind::Database);
    if (!temporary.isValid()) return fail(temporary.error());
    const QString temporaryPath = temporary.path();
    {
        // Copied in steps, the source's read snapshot held from the first to
        // the last by a read left stepped: one whole state, and no other
        // program's commit restarts the copy.
        Statement snapshot;
        if (stop || copied) {
            snapshot = source.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            if (!snapshot.isValid() || snapshot.step() != Statement::Step::Row) return fail(source.lastError());
        }
        Connection copy;
        // The empty file is a new database for SQLite: keyed, then filled by the backup.
        if (!copy.open(temporaryPath, key, true)) return fail(copy.lastError());
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
        if (!backup) return fail(QString::fromUtf8(sqlite3_errmsg(copy.handle())));
        // About 4 MB a step: a Stop is seen within a fraction of a second.
        const int pagesPerStep = (stop || copied) ? 1024 : -1;
        int stepResult = SQLITE_OK;
        bool stopped = false;
        while (stepResult == SQLITE_OK) {
            if (stop && stop->load()) {
                stopped = true;
                break;
            }
            stepResult = sqlite3_backup_step(backup, pagesPerStep);
            if (copied) {
                const int pages = sqlite3_backup_pagecount(backup);
                copied(pages - sqlite3_backup_remaining(backup), pages);
            }
        }
        sqlite3_backup_finish(backup);
        if (stopped) return fail(QStringLiteral("stopped"));
        if (stepResult != SQLITE_DONE) return fail(QString::fromUtf8(sqlite3_errstr(stepResult)));
    }
    if (!syncFile(temporaryPath)) return fail(QStringLiteral("Cannot write ") + temporaryPath);
    // A journal left beside the file replaced would be played into the copy.
    const ReplacedFile replaced(target, key);
    if (!replaced.error().isEmpty()) return fail(replaced.error());
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) != 0) {
        return fail(QStringLiteral("Cannot replace ") + target);
    }
    temporary.placed();
    syncFile(targetInfo.absolutePath());
    return true;
}

bool copyFileOf(Connection& source, const QString& target, QString* error,
                const std::function<void(const QString&)>& beforePlacing)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!source.isOpen() || source.path().isEmpty()) return fail(QStringLiteral("No database is open"));
    // The writing connection's own file may hold pages of its unfinished action.
    if (source.inTransaction()) return fail(QStringLiteral("A write is in progress"));
    // A read statement left stepped holds the snapshot (and the file's shared
    // lock) until it goes: a commit waits for the copy.
    Statement snapshot = source.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!snapshot.isValid() || snapshot.step() != Statement::Step::Row) return fail(source.lastError());
    // Read through the connection's own handle of the file: see OpenedFile.
    const OpenedFile from(source);
    if (!from.isOpen()) return fail(QStringLiteral("Cannot read ") + source.path());
    return copyOpenedFile(from, target, error, beforePlacing);
}

OpenedFile::OpenedFile(const QString& path) : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}

OpenedFile::OpenedFile(Connection& connection)
{
    if (!connection.isOpen()) return;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file
        && file->pMethods)
        file_ = file;
    const FileIdentity& opened = connection.identity();
    if (file_ && opened.present) borrowed_ = kernelCopy::heldDescriptorOf(opened.device, opened.inode);
}

OpenedFile::~OpenedFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

qint64 OpenedFile::readAt(qint64 offset, char* into, qint64 length, QString& error) const
{
    if (file_) {
        sqlite3_int64 size = 0;
        if (file_->pMethods->xFileSize(file_, &size) != SQLITE_OK) {
            error = QStringLiteral("Cannot read the database file");
            return -1;
        }
        const qint64 wanted = std::min<qint64>(length, size - offset);
        if (wanted <= 0) return 0;
        if (file_->pMethods->xRead(file_, into, int(wanted), offset) != SQLITE_OK) {
            error = QStringLiteral("Cannot read the database file");
            return -1;
        }
        return wanted;
    }
    for (;;) {
        const ssize_t got = ::pread(descriptor_, into, std::size_t(length), off_t(offset));
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        error = QStringLiteral("Cannot read the database file");
        return -1;
    }
}

atomicFile::ReadAt OpenedFile::reader() const
{
    return [this](qint64 offset, char* into, qint64 length, QString& error) {
        return readAt(offset, into, length, error);
    };
}

bool fillFromOpenedFile(const OpenedFile& from, const QString& path, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!from.isOpen()) return fail(QStringLiteral("The database file is not open"));
    QFile into(path);
    if (!into.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return fail(into.errorString());
    if (from.descriptor() >= 0) {
        QString why;
        switch (kernelCopy::copyAll(from.descriptor(), into.handle(), nullptr, why)) {
        case kernelCopy::Outcome::Copied: into.close(); return true;
        case kernelCopy::Outcome::Failed:
        case kernelCopy::Outcome::Stopped: return fail(QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + why);
        case kernelCopy::Outcome::NotHere: break;
        }
    }
    constexpr qint64 chunk = qint64(1) << 20;
    std::vector<char> buffer(static_cast<std::size_t>(chunk));
    for (qint64 offset = 0;;) {
        QString why;
        const qint64 got = from.readAt(offset, buffer.data(), chunk, why);
        if (got < 0) return fail(why);
        if (got == 0) break;
        if (into.write(buffer.data(), got) != got) return fail(QStringLiteral("Cannot write ") + path);
        offset += got;
    }
    into.close();
    return true;
}

bool copyOpenedFile(const OpenedFile& from, const QString& target, QString* error,
                    const std::function<void(const QString&)>& beforePlacing)
{
    const auto fail = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!from.isOpen()) return fail(QStringLiteral("The database file is not open"));
    const QFileInfo targetInfo(target);
    // Noted and held while it fills: see backupTo.
    workRecord::WorkFile temporary(targetInfo.absoluteFilePath(), workRecord::Kind::File);
    if (!temporary.isValid()) return fail(temporary.error());
    if (!fillFromOpenedFile(from, temporary.path(), error)) return false;
    // Not synced to disk: the copies this serves are replaced after every
    // action, and one the system lost half-way fails to open (it is then
    // refused) while the database itself stays as it was.
    if (beforePlacing) beforePlacing(temporary.path());
    if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("Cannot replace ") + target);
    temporary.placed();
    return true;
}

} // namespace db
