#include "base/worklock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace workLock {

namespace {

int openForLock(const QString& path)
{
    // A folder opens for reading only; O_NOFOLLOW keeps a link from lending
    // its target's lock.
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

} // namespace

Hold::Hold(const QString& path) : descriptor_(openForLock(path))
{
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) release();
}

Hold::~Hold()
{
    release();
}

Hold::Hold(Hold&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Hold& Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

void Hold::release()
{
    if (descriptor_ < 0) return;
    ::close(descriptor_);  // the lock goes with the last descriptor
    descriptor_ = -1;
}

bool isHeld(const QString& path)
{
    const int descriptor = openForLock(path);
    if (descriptor < 0) return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

} // namespace workLock
