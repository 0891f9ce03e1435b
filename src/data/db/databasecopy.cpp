#include "data/db/database.h"
#include "data/db/filecopies.h"

#include "base/workrecord.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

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
        Connection copy;
        // The empty file is a new database for SQLite: keyed, then filled by the backup.
        if (!copy.open(temporaryPath, key, true)) return fail(copy.lastError());
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
        if (!backup) return fail(QString::fromUtf8(sqlite3_errmsg(copy.handle())));
        const int stepResult = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepResult != SQLITE_DONE) return fail(QString::fromUtf8(sqlite3_errstr(stepResult)));
    }
    if (!syncFile(temporaryPath)) return fail(QStringLiteral("Cannot write ") + temporaryPath);
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) != 0) {
        return fail(QStringLiteral("Cannot replace ") + target);
    }
    temporary.placed();
    syncFile(targetInfo.absolutePath());
    return true;
}

namespace {

// Copies the whole of one open file into another, in the kernel where it can.
bool copyContent(int from, int to)
{
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, std::size_t(1) << 30, 0);
        if (copied == 0) return true;
        if (copied > 0) continue;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
        break;  // not between these files: read and write instead
    }
    std::vector<char> buffer(std::size_t(1) << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, std::size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) return false;
            done += put;
        }
    }
}

} // namespace

bool copyFileOf(Connection& source, const QString& target, QString* error)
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
    OpenedFile from(source.path());
    if (!from.isOpen()) return fail(QStringLiteral("Cannot read ") + source.path());
    return copyOpenedFile(from, target, error);
}

OpenedFile::OpenedFile(const QString& path) : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}

OpenedFile::~OpenedFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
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
    // From its start: the descriptor may have been read before.
    if (::lseek(from.descriptor(), 0, SEEK_SET) != 0) return fail(QStringLiteral("Cannot read the database file"));
    const bool copied = copyContent(from.descriptor(), into.handle());
    into.close();
    if (!copied) return fail(QStringLiteral("Cannot write ") + path);
    return true;
}

bool copyOpenedFile(const OpenedFile& from, const QString& target, QString* error)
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
    if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("Cannot replace ") + target);
    temporary.placed();
    return true;
}

} // namespace db
