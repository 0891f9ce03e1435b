#include "base/kernelcopy.h"

#include <QDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernelCopy {

namespace {

bool isFile(const struct stat& st, quint64 device, quint64 inode)
{
    return S_ISREG(st.st_mode) && quint64(st.st_dev) == device && quint64(st.st_ino) == inode;
}

// The kernel copies between any two files on some file systems and not on
// others; these say it will not here, before anything was written.
bool notBetweenThese(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF;
}

} // namespace

int heldDescriptorOf(quint64 device, quint64 inode)
{
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList names = descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool number = false;
        const int descriptor = name.toInt(&number);
        if (number && isOpenOn(descriptor, device, inode)) return descriptor;
    }
    return -1;
}

bool isOpenOn(int descriptor, quint64 device, quint64 inode)
{
    struct stat st {};
    return descriptor >= 0 && ::fstat(descriptor, &st) == 0 && isFile(st, device, inode);
}

Outcome copyAll(int from, int to, const std::atomic<bool>* stop, QString& error)
{
    // Large pieces: each is one call into the kernel, and a Stop waits for
    // one piece at most (a fraction of a second).
    constexpr std::size_t piece = std::size_t(64) << 20;
    loff_t offset = 0;
    for (;;) {
        if (stop && stop->load()) return Outcome::Stopped;
        const ssize_t copied = ::copy_file_range(from, &offset, to, nullptr, piece, 0);
        if (copied == 0) return Outcome::Copied;
        if (copied > 0) continue;
        if (errno == EINTR) continue;
        if (offset == 0 && notBetweenThese(errno)) return Outcome::NotHere;
        error = (errno == ENOSPC || errno == EDQUOT) ? QStringLiteral("the disk is full") : qt_error_string(errno);
        return Outcome::Failed;
    }
}

} // namespace kernelCopy
