#include "data/herd/encryption.h"

#include "base/workrecord.h"

#include "data/db/database.h"
#include "data/db/filecopies.h"
#include "data/db/errorlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace encryption {
namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// A herd's records and contacts are its owner's alone.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// A temporary file beside the target, removed (with any journal SQLite left
// beside it) unless it has been renamed into place; noted until then, so a
// start after a kill removes it (base/workrecord.h).
class TempFile {
public:
    explicit TempFile(const QString& target) : file_(target, workRecord::Kind::Database) {}
    ~TempFile()
    {
        // Every connection to it has closed by now. A leftover is a whole copy
        // of the database, perhaps without its key: the log says where it
        // lies. The caller has its own outcome already.
        if (const QString reason = file_.discard(); !reason.isEmpty())
            Error::writeErrorLog(QStringLiteral("encryption"), QStringLiteral("The file could not be removed: ") + reason);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool isValid() const { return file_.isValid(); }
    QString path() const { return file_.path(); }
    QString error() const { return file_.error(); }
    // The file now lives under another name: nothing to remove.
    void release() { file_.placed(); }

private:
    workRecord::WorkFile file_;
};

bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Copies every table, index and setting of the open source into the file at
// `target` under `key`; the attached file must exist (it may be empty).
bool exportInto(db::Connection& source, const QString& target, const QByteArray& key, QString* error)
{
    {
        db::Statement attach = source.prepare(QStringLiteral("ATTACH DATABASE ? AS rekeyed KEY ?"));
        // An empty key must travel as an empty value, never as NULL: a NULL
        // key would make the copy take the source's key.
        const QByteArray keyBytes = key.isEmpty() ? QByteArray("", 0) : key;
        if (!attach.isValid() || !attach.bind(1, target) || !attach.bind(2, QVariant(keyBytes))
            || attach.step() != db::Statement::Step::Done) {
            *error = source.lastError();
            return false;
        }
    }
    const bool copied = source.exec(QStringLiteral("SELECT sqlcipher_export('rekeyed')"));
    const QString copyError = source.lastError();
    const bool detached = source.exec(QStringLiteral("DETACH DATABASE rekeyed"));
    if (!copied) {
        *error = copyError;
        return false;
    }
    if (!detached) {
        *error = source.lastError();
        return false;
    }
    return true;
}

// The copy must open under its new key and be whole before it may replace anything.
bool checkFile(const QString& path, const QByteArray& key, QString* error)
{
    db::Connection check;
    if (!check.open(path, key, false)) {
        *error = check.lastError();
        return false;
    }
    db::Statement statement = check.prepare(QStringLiteral("PRAGMA quick_check"));
    if (!statement.isValid() || statement.step() != db::Statement::Step::Row) {
        *error = check.lastError();
        return false;
    }
    const QString verdict = statement.text(0);
    if (verdict != QLatin1String("ok")) {
        *error = verdict;
        return false;
    }
    return true;
}

// Gives `source` the name `target` unless a file of that name exists.
bool linkIntoPlace(const QString& source, const QString& target, QString* error)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (::link(from.constData(), to.constData()) == 0) return true;
    if (errno == EEXIST) {
        *error = systemError(errno);
        return false;
    }
    // Folders without hard links (some removable and network file systems).
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) {
        *error = systemError(errno);
        return false;
    }
    if (QFileInfo::exists(target)) {
        *error = systemError(EEXIST);
        return false;
    }
    if (::rename(from.constData(), to.constData()) == 0) return true;
    *error = systemError(errno);
    return false;
}

} // namespace

void syncFolderOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writeCopy(const QString& source, const QByteArray& fromKey, const QString& target, const QByteArray& toKey,
               QString* error)
{
    QString reason;
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    TempFile temp(target);
    if (!temp.isValid()) return fail(temp.error());
    {
        db::Connection from;
        if (!from.open(source, fromKey, false)) return fail(from.lastError());
        if (!exportInto(from, temp.path(), toKey, &reason)) return fail(reason);
    }
    if (!checkFile(temp.path(), toKey, &reason)) return fail(reason);
    // Rewritten in place the file keeps what its owner allowed; a new copy of
    // a herd is its owner's alone.
    const bool inPlace = QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    if (!QFile::setPermissions(temp.path(), inPlace ? QFile::permissions(source) : ownerOnly))
        return fail(QStringLiteral("Cannot set the permissions of ") + QDir::toNativeSeparators(temp.path()));
    if (!syncFile(temp.path())) return fail(systemError(errno));

    if (std::rename(QFile::encodeName(temp.path()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError(errno));
    temp.release();
    syncFolderOf(target);
    return true;
}

bool rekeyFile(const QString& path, const QByteArray& fromKey, const QByteArray& toKey, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (!info.isFile()) return fail(QStringLiteral("No such file: %1").arg(QDir::toNativeSeparators(path)));
    // Replace the file itself, not a link that points to it.
    const QString target = info.canonicalFilePath();
    // A copy of the file under way keeps it as it was until it is done.
    fileCopies::waitUntilCopied(target);
    if (!QFileInfo(target).isWritable())
        return fail(QStringLiteral("The file is read-only: %1").arg(QDir::toNativeSeparators(target)));
    return writeCopy(target, fromKey, target, toKey, error);
}

bool encryptFile(const QString& path, const QByteArray& key, QString* error)
{
    return rekeyFile(path, QByteArray(), key, error);
}

bool decryptFile(const QString& path, const QByteArray& key, QString* error)
{
    return rekeyFile(path, key, QByteArray(), error);
}

bool createFile(const QString& path, const QByteArray& key, int* code, QString* error,
                const std::function<void(const QString& filled)>& beforePlacing)
{
    const auto fail = [&](int failCode, const QString& why) {
        if (code) *code = failCode;
        if (error) *error = why;
        return false;
    };
    const QString target = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(target)) return fail(SQLITE_CANTOPEN, systemError(EEXIST));

    TempFile temp(target);
    if (!temp.isValid()) return fail(SQLITE_CANTOPEN, temp.error());
    {
        db::Connection connection;
        if (!connection.open(temp.path(), key, false)) return fail(connection.lastErrorCode(), connection.lastError());
        // SQLite writes nothing until the first change; writing the header
        // makes the file an encrypted database from its first page on.
        if (!connection.exec(QStringLiteral("PRAGMA user_version = 0")))
            return fail(connection.lastErrorCode(), connection.lastError());
    }
    if (!QFile::setPermissions(temp.path(), ownerOnly))
        return fail(SQLITE_CANTOPEN, QStringLiteral("Cannot set the permissions of ") + QDir::toNativeSeparators(temp.path()));
    if (!syncFile(temp.path())) return fail(SQLITE_IOERR, systemError(errno));

    if (beforePlacing) beforePlacing(temp.path());
    QString reason;
    if (!linkIntoPlace(temp.path(), target, &reason)) return fail(SQLITE_CANTOPEN, reason);
    // After a hard link the temporary name still exists; the guard removes it.
    if (!QFileInfo::exists(temp.path())) temp.release();
    syncFolderOf(target);
    return true;
}

} // namespace encryption
