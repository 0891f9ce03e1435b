#include "busydisk.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace benchdisk {
namespace {

// Large against the disk's cache, written in chunks that each take a while
// to reach the disk.
constexpr off_t fileBytes = off_t{512} * 1024 * 1024;
constexpr size_t chunkBytes = size_t{8} * 1024 * 1024;

} // namespace

BusyDisk::BusyDisk(const QString& folder)
    : path_(QDir(folder).filePath(QStringLiteral("busy-disk-%1.bin").arg(::getpid())))
{
    fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd_ < 0) {
        std::perror("busy disk");
        return;
    }
    writer_ = std::thread([this] { loop(); });
}

BusyDisk::~BusyDisk()
{
    stop_ = true;
    if (writer_.joinable()) writer_.join();
    if (fd_ >= 0) {
        ::close(fd_);
        if (!QFile::remove(path_)) std::fprintf(stderr, "busy disk: %s stays\n", qPrintable(path_));
    }
}

void BusyDisk::loop()
{
    std::vector<char> chunk(chunkBytes);
    off_t at = 0;
    unsigned char fill = 0;
    while (!stop_) {
        // New bytes each round, so that every chunk is written again.
        std::fill(chunk.begin(), chunk.end(), static_cast<char>(++fill));
        if (::pwrite(fd_, chunk.data(), chunk.size(), at) != static_cast<ssize_t>(chunk.size())
            || ::fdatasync(fd_) != 0) {
            std::perror("busy disk");
            return;
        }
        at = (at + static_cast<off_t>(chunk.size())) % fileBytes;
    }
}

} // namespace benchdisk
