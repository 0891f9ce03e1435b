#include "base/atomicfile.h"

#include "base/kernelcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace atomicFile {
namespace {

QString shown(const QString& path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }

QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(shown(path), reason);
}

QString cannotCopy(const QString& source, const QString& destination, const QString& reason)
{
    return QStringLiteral("Cannot copy %1 to %2: %3").arg(shown(source), shown(destination), reason);
}

QString cannotRename(const QString& source, const QString& target, const QString& reason)
{
    return QStringLiteral("Cannot rename %1 to %2: %3").arg(shown(source), shown(target), reason);
}

QString systemReason(int error) { return qt_error_string(error); }

// The identity of a file: its device and inode. `follow` says whether a
// link stands for the file it points to or for itself.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileId(const QString& path, bool follow)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    const int rc = follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st);
    if (rc != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// Something is there, a dangling link included.
bool entryExists(const QString& path) { return fileId(path, false).has_value(); }

// The same directory entry (not merely the same file): one folder, one name.
// The folder is taken from the path as written, not tidied, because a ".."
// after a link leads elsewhere than the tidied text says.
bool sameEntry(const QString& a, const QString& b)
{
    const auto split = [](QString path) -> std::pair<std::optional<FileId>, QString> {
        while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
        return {fileId(folder, true), path.mid(slash + 1)};
    };
    const auto first = split(a);
    const auto second = split(b);
    return first.first && first == second;
}

// After a rename the new name is lasting only once its folder is on disk.
// Best effort on purpose: the rename itself has already succeeded, and some
// file systems refuse to sync a folder while keeping renames as safe as they
// can anyway.
void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A save file that may never fall back to writing the target in place: that
// fallback would leave a half-written target when the write fails.
bool openSaveFile(QSaveFile& file)
{
    file.setDirectWriteFallback(false);
    errno = 0;
    // Unbuffered, so a full disk shows in the write itself and the file times
    // set before commit are not changed by a late flush.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// Why a write or commit of `file` failed. A full disk says so: a write that
// fills the disk comes back short without an error of its own, and the
// system's words are no breeder's.
QString failureOf(const QFileDevice& file, int error)
{
    if (error == ENOSPC || error == EDQUOT || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("the disk is full");
    return file.errorString();
}

// Writes all of `size` bytes, a short write tried again so that its cause
// shows. Returns the reason of a failure, empty on success.
QString writeAll(QSaveFile& out, const char* data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        errno = 0;
        const qint64 put = out.write(data + written, size - written);
        if (put <= 0) return failureOf(out, errno);
        written += put;
    }
    return {};
}

// Commits the save file; the reason of a failure, empty on success.
QString commitOf(QSaveFile& file)
{
    errno = 0;
    if (file.commit()) return {};
    return failureOf(file, errno);
}

// Cancels the save file (its temporary file goes) and hands back why.
QString abandon(QSaveFile& file, const QString& reason)
{
    file.cancelWriting();
    return reason;
}

// Streams the source into the open save file, in the kernel from
// `descriptor` where it can. Returns the reason of a failure, empty on
// success.
QString copyContent(const ReadAt& read, int descriptor, QSaveFile& out, const std::atomic<bool>* stop)
{
    if (descriptor >= 0) {
        QString error;
        switch (kernelCopy::copyAll(descriptor, out.handle(), stop, error)) {
        case kernelCopy::Outcome::Copied: return {};
        case kernelCopy::Outcome::Stopped: return abandon(out, QStringLiteral("stopped"));
        case kernelCopy::Outcome::Failed: return abandon(out, error);
        case kernelCopy::Outcome::NotHere: break;
        }
    }
    constexpr qint64 chunkSize = 1 << 20;
    std::vector<char> buffer(static_cast<std::size_t>(chunkSize));
    for (qint64 offset = 0;;) {
        if (stop && stop->load()) return abandon(out, QStringLiteral("stopped"));
        QString error;
        const qint64 got = read(offset, buffer.data(), chunkSize, error);
        if (got < 0) return abandon(out, error);
        if (got == 0) return {};
        if (const QString reason = writeAll(out, buffer.data(), got); !reason.isEmpty()) return abandon(out, reason);
        offset += got;
    }
}

} // namespace

WriteResult writeFile(const QString& path, const QByteArray& content)
{
    if (path.isEmpty()) return WriteResult::failure(QStringLiteral("Cannot write a file without a name"));
    QSaveFile file(path);
    if (!openSaveFile(file)) return WriteResult::failure(cannotWrite(path, failureOf(file, errno)));
    if (const QString reason = writeAll(file, content.constData(), content.size()); !reason.isEmpty())
        return WriteResult::failure(cannotWrite(path, abandon(file, reason)));
    if (const QString reason = commitOf(file); !reason.isEmpty()) return WriteResult::failure(cannotWrite(path, reason));
    syncFolderOf(path);
    return WriteResult::success();
}

WriteResult copyFile(const QString& source, const QString& destination, bool overwrite, bool keepModificationTime,
                     Access access)
{
    const auto fail = [&](const QString& reason) { return WriteResult::failure(cannotCopy(source, destination, reason)); };
    if (source.isEmpty() || destination.isEmpty()) return fail(QStringLiteral("a file name is missing"));
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists()) return fail(QStringLiteral("the file does not exist"));
    if (!sourceInfo.isFile()) return fail(QStringLiteral("only files can be copied"));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return fail(in.errorString());
    const ReadAt read = [&in](qint64, char* into, qint64 length, QString& error) {
        const qint64 got = in.read(into, length);
        if (got < 0) error = in.errorString();
        return got;
    };
    return copyFileReadThrough(source, read, destination, overwrite, keepModificationTime, access);
}

WriteResult copyFileReadThrough(const QString& source, const ReadAt& read, const QString& destination, bool overwrite,
                                bool keepModificationTime, Access access, const std::atomic<bool>* stop,
                                int descriptor)
{
    const auto fail = [&](const QString& reason) { return WriteResult::failure(cannotCopy(source, destination, reason)); };
    if (source.isEmpty() || destination.isEmpty()) return fail(QStringLiteral("a file name is missing"));
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) return fail(QStringLiteral("only files can be copied"));
    if (entryExists(destination)) {
        if (!overwrite) return fail(QStringLiteral("the destination already exists"));
        // Writing a file over itself would lose it: whatever path or link
        // leads there, the same device and inode is the same file.
        const std::optional<FileId> target = fileId(destination, true);
        if (target && target == fileId(source, true)) return fail(QStringLiteral("it is the same file"));
        if (QFileInfo(destination).isDir()) return fail(QStringLiteral("the destination is a folder"));
    }

    QSaveFile out(destination);
    if (!openSaveFile(out)) return fail(failureOf(out, errno));
    if (const QString reason = copyContent(read, descriptor, out, stop); !reason.isEmpty()) return fail(reason);

    // Set on the temporary file, so the copy appears with them or not at all.
    // The "user" flags say what this process may do, not what the file
    // allows; Qt would turn them into owner bits.
    const QFile::Permissions userFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const QFile::Permissions permissions = access == Access::OwnerOnly ? QFile::ReadOwner | QFile::WriteOwner
                                                                       : sourceInfo.permissions() & ~userFlags;
    if (!out.setPermissions(permissions)) return fail(abandon(out, out.errorString()));
    if (keepModificationTime
        && !out.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime)) {
        return fail(abandon(out, out.errorString()));
    }
    if (const QString reason = commitOf(out); !reason.isEmpty()) return fail(reason);
    syncFolderOf(destination);
    return WriteResult::success();
}

WriteResult renameFile(const QString& source, const QString& target)
{
    const auto fail = [&](const QString& reason) { return WriteResult::failure(cannotRename(source, target, reason)); };
    if (source.isEmpty() || target.isEmpty()) return fail(QStringLiteral("a file name is missing"));

    const std::optional<FileId> sourceEntry = fileId(source, false);
    if (!sourceEntry) return fail(systemReason(ENOENT));
    if (sameEntry(source, target)) return WriteResult::success();  // it already bears that name

    const std::optional<FileId> targetEntry = fileId(target, false);
    // A link to the target, renamed over it, would replace the file by a link
    // to itself and lose the file.
    if (targetEntry && fileId(source, true) == targetEntry && sourceEntry != targetEntry) {
        return fail(QStringLiteral("the file is a link to the target"));
    }

    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        return fail(systemReason(errno));
    }
    // Two names of one file: the system's rename succeeds without doing
    // anything, so the source's name is removed here.
    if (targetEntry == sourceEntry && ::unlink(QFile::encodeName(source).constData()) != 0) {
        return fail(systemReason(errno));
    }
    syncFolderOf(target);
    return WriteResult::success();
}

} // namespace atomicFile
