/*
 * Slows a disk down on purpose and measures how slow it became. One thread keeps overwriting and
 * syncing a large file, while a cgroup, where one can be made, caps the writes of the whole
 * process. The cap is tried with cgroup v2 and then with v1, and the text of the outcome travels
 * through said_ into the benchmark's label. Reports time small synced writes in the same folder,
 * with or without the writer. Setup and teardown mirror each other: the limit is in place before
 * the writer starts and is lifted after it has ended.
 */
#include "busydisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace benchdisk {
namespace {

// Large against the disk's cache, written in chunks that each take a while
// to reach the disk.
constexpr off_t fileBytes = off_t{512} * 1024 * 1024;
// Divides the file size evenly into 64 chunks, so the writer's position lands exactly on the end
// and no chunk reaches past it.
constexpr size_t chunkBytes = size_t{8} * 1024 * 1024;

// The small write timed: a page, as a commit's journal write.
constexpr size_t smallBytes = 4096;
constexpr int smallWrites = 20;

// The mark of the benchmark's cgroups: the name and the process id.
const QString groupPrefix = QStringLiteral("ostrevane-bench-");

// A file that cannot be read gives the same empty string as an empty one. The trimming takes off
// the newline that ends these kernel files, so the text can be compared and split directly.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// A cgroup file takes one write; its error (EINVAL, EACCES) is the answer.
bool writeText(const QString& path, const QString& text, QString& error)
{
    // Opened without O_CREAT, so a control file the kernel does not offer is an error here.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    // The message is built before the close, which could change errno.
    if (!written) error = QStringLiteral("%1 <- %2: %3").arg(path, text, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return written;
}

// The whole disk ("254:0") that holds the folder's file system: a limit is
// set on disks, not on their partitions.
QString diskOf(const QString& folder, QString& why)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        why = QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    const QString device = QStringLiteral("%1:%2").arg(major(info.st_dev)).arg(minor(info.st_dev));
    const QString block = QStringLiteral("/sys/dev/block/") + device;
    // File systems such as tmpfs have a device number with no block device behind it, and so no
    // entry here; there is no disk to limit then.
    if (!QFileInfo::exists(block)) {
        why = QStringLiteral("the folder's file system (%1) is on no block device").arg(device);
        return {};
    }
    if (!QFileInfo::exists(block + QStringLiteral("/partition"))) return device;
    // The sysfs entry is a link. For partition 254:1 it may resolve to a folder .../vda/vda1,
    // whose parent vda is the disk, and the dev file there reads "254:0".
    const QString disk = readText(QFileInfo(QFileInfo(block).canonicalFilePath()).path() + QStringLiteral("/dev"));
    if (disk.isEmpty()) why = QStringLiteral("the disk of partition %1 is not found").arg(device);
    return disk;
}

struct Mount {
    QString path;
    QString options; // the file system's own (v1: its controllers)
};

// The mounts of `type` ("cgroup2", "cgroup"), from this process's view.
std::vector<Mount> mountsOf(const QString& type)
{
    std::vector<Mount> found;
    for (const QString& line : readText(QStringLiteral("/proc/self/mountinfo")).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        const qsizetype dash = fields.indexOf(QStringLiteral("-"));
        // The number of optional fields before the dash varies, so type and options are counted
        // from the dash. In "31 23 0:27 / /sys/fs/cgroup/blkio rw - cgroup cgroup rw,blkio" the
        // dash is field 6, the type 7 and the options 9. The two bounds keep fields 4 and dash + 3
        // inside the list.
        if (dash < 5 || dash + 3 >= fields.size() || fields[dash + 1] != type) continue;
        found.push_back({fields[4], fields[dash + 3]});
    }
    return found;
}

// This process's group in the hierarchy whose controllers field matches:
// "" for v2, a controller such as "blkio" for v1.
QString currentGroup(const QString& controller)
{
    for (const QString& line : readText(QStringLiteral("/proc/self/cgroup")).split(QLatin1Char('\n'))) {
        // A line reads id:controllers:path. "4:blkio:/jobs" answers "blkio" with "/jobs", and
        // "0::/user.slice" answers the empty controller with "/user.slice". Only the first two
        // colons separate, so a path may hold more of them.
        const qsizetype first = line.indexOf(QLatin1Char(':'));
        const qsizetype second = line.indexOf(QLatin1Char(':'), first + 1);
        if (first < 0 || second < 0) continue;
        const QStringList controllers = line.mid(first + 1, second - first - 1).split(QLatin1Char(','));
        if (controller.isEmpty() ? line.left(first) == QLatin1String("0") : controllers.contains(controller))
            return line.mid(second + 1);
    }
    // With no match the group is empty, which callers append to the mount point and so end up at
    // the hierarchy's root.
    return {};
}

// Groups of this benchmark left by runs that were killed: empty once their
// process went, and marked with its id.
void removeStaleGroups(const QString& parent)
{
    for (const QString& name : QDir(parent).entryList({groupPrefix + QLatin1Char('*')}, QDir::Dirs)) {
        bool numeric = false;
        const qint64 pid = name.mid(groupPrefix.size()).toLongLong(&numeric);
        // A group whose id belongs to a running process is left alone, since another benchmark may
        // be using it. The rmdir below also refuses a group that still holds processes.
        if (!numeric || QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))) continue;
        if (::rmdir(QFile::encodeName(parent + QLatin1Char('/') + name).constData()) == 0)
            std::fprintf(stderr, "write limit: removed the stale group %s\n", qPrintable(name));
    }
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A page written and synced, again and again, in a file of its own in the
// folder: the middle and the slowest time, in ms; none where it failed.
struct SyncedWrites {
    // Stays at -1 when not one write succeeded, and goes into the counters like that, so a failure
    // cannot pass for a very fast disk.
    double middleMs = -1;
    double slowestMs = -1;
    QString failure;
};

SyncedWrites timeSyncedWrites(const QString& folder)
{
    SyncedWrites timed;
    const QString path = QDir(folder).filePath(QStringLiteral("synced-write-%1.bin").arg(::getpid()));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        timed.failure = QString::fromLocal8Bit(std::strerror(errno));
        return timed;
    }
    std::vector<char> page(smallBytes);
    std::vector<double> times;
    for (int round = 0; round < smallWrites; ++round) {
        std::fill(page.begin(), page.end(), static_cast<char>(round));
        const auto start = std::chrono::steady_clock::now();
        // Each round overwrites the same page at offset 0, so the file stops growing after the
        // first. The sync belongs to the timed span: without it the write would mostly measure
        // memory.
        if (::pwrite(fd, page.data(), page.size(), 0) != static_cast<ssize_t>(page.size()) || ::fdatasync(fd) != 0) {
            timed.failure = QString::fromLocal8Bit(std::strerror(errno));
            // Leaves the loop only, so the file is still closed and removed, and the rounds
            // finished before the failure still count.
            break;
        }
        times.push_back(msSince(start));
    }
    ::close(fd);
    if (!QFile::remove(path)) std::fprintf(stderr, "synced write: %s stays\n", qPrintable(path));
    if (times.empty()) return timed;
    std::sort(times.begin(), times.end());
    // With 20 times this is index 10, the upper of the two middle ones.
    timed.middleMs = times[times.size() / 2];
    timed.slowestMs = times.back();
    return timed;
}

void reportSyncedWrites(benchmark::State& state, const QString& folder, const QString& disk)
{
    const SyncedWrites timed = timeSyncedWrites(folder);
    state.counters["synced_write_ms"] = timed.middleMs;
    state.counters["synced_write_max_ms"] = timed.slowestMs;
    QString label = disk;
    if (!timed.failure.isEmpty()) label += QStringLiteral("; the synced write failed: ") + timed.failure;
    state.SetLabel(label.toStdString());
}

} // namespace

WriteLimit::WriteLimit(const QString& folder, int writesPerSecond)
{
    QString why;
    const QString device = diskOf(folder, why);
    if (device.isEmpty()) {
        said_ = why;
        return;
    }
    // Checked after the disk, so that a folder on no block device is named as the reason even
    // without root.
    if (::geteuid() != 0) {
        said_ = QStringLiteral("not run as root: cgroups cannot be made");
        return;
    }
    const QString v2 = QStringLiteral("cgroup v2: ");
    if (limitV2(device, writesPerSecond)) return;
    // Both attempts write their reason into said_. The first is set aside here, before limitV1
    // overwrites it, so that the label can give both.
    why = said_;
    if (limitV1(device, writesPerSecond)) return;
    said_ = v2 + why + QStringLiteral("; cgroup v1: ") + said_;
}

bool WriteLimit::limitV2(const QString& device, int writesPerSecond)
{
    const std::vector<Mount> mounts = mountsOf(QStringLiteral("cgroup2"));
    if (mounts.empty()) {
        said_ = QStringLiteral("none mounted");
        return false;
    }
    const QString root = mounts.front().path;
    // A controller bound to a v1 hierarchy is not offered by v2, as on systems that mount both;
    // the v1 attempt then follows.
    if (!readText(root + QStringLiteral("/cgroup.controllers")).split(QLatin1Char(' ')).contains(QStringLiteral("io"))) {
        said_ = QStringLiteral("%1 offers no io controller").arg(root);
        return false;
    }
    // A group of the root's: the root alone may hold processes beside
    // groups whose controllers are on.
    const QString subtree = root + QStringLiteral("/cgroup.subtree_control");
    if (!readText(subtree).split(QLatin1Char(' ')).contains(QStringLiteral("io"))) {
        if (!writeText(subtree, QStringLiteral("+io"), said_)) return false;
        // Remembered only when this object switched io on, so the destructor leaves a setting that
        // was there before. It stays set if a later step fails, and the destructor then undoes it
        // all the same.
        enabledIo_ = subtree;
    }
    removeStaleGroups(root);
    const QString group = root + QLatin1Char('/') + groupPrefix + QString::number(::getpid());
    if (!QDir().mkdir(group)) {
        said_ = QStringLiteral("%1 cannot be made").arg(group);
        return false;
    }
    group_ = group;
    // The limit is written before the process enters, so the process is never in the group without
    // it. For 25 writes a second the line is "254:0 wiops=25".
    if (!writeText(group + QStringLiteral("/io.max"), QStringLiteral("%1 wiops=%2").arg(device).arg(writesPerSecond), said_)
        || !enter(group, root + currentGroup(QString()))) {
        // Cleared so that limited() says false and the destructor does not remove the group a
        // second time. The rmdir works because the process did not get in.
        group_.clear();
        (void)::rmdir(QFile::encodeName(group).constData());
        return false;
    }
    said_ = QStringLiteral("the writes to %1 limited to %2 a second (cgroup v2 io.max)").arg(device).arg(writesPerSecond);
    return true;
}

bool WriteLimit::limitV1(const QString& device, int writesPerSecond)
{
    QString mount;
    for (const Mount& m : mountsOf(QStringLiteral("cgroup")))
        if (m.options.split(QLatin1Char(',')).contains(QStringLiteral("blkio"))) mount = m.path;
    if (mount.isEmpty()) {
        said_ = QStringLiteral("no blkio hierarchy mounted");
        return false;
    }
    // Unlike v2, the new group goes below the process's present one, which is therefore also the
    // group to return to.
    const QString parent = mount + currentGroup(QStringLiteral("blkio"));
    removeStaleGroups(parent);
    const QString group = parent + QLatin1Char('/') + groupPrefix + QString::number(::getpid());
    if (!QDir().mkdir(group)) {
        said_ = QStringLiteral("%1 cannot be made").arg(group);
        return false;
    }
    group_ = group;
    // The v1 file takes the bare number after the disk, as in "254:0 25".
    if (!writeText(group + QStringLiteral("/blkio.throttle.write_iops_device"),
                   QStringLiteral("%1 %2").arg(device).arg(writesPerSecond), said_)
        || !enter(group, parent)) {
        group_.clear();
        (void)::rmdir(QFile::encodeName(group).constData());
        return false;
    }
    said_ = QStringLiteral("the writes to %1 limited to %2 a second (cgroup v1 blkio)").arg(device).arg(writesPerSecond);
    return true;
}

// The whole process, every thread of it, moves into the group.
bool WriteLimit::enter(const QString& group, const QString& back)
{
    if (!writeText(group + QStringLiteral("/cgroup.procs"), QString::number(::getpid()), said_)) return false;
    // Set only after the move has succeeded; an empty back_ tells the destructor that there is
    // nothing to return from.
    back_ = back + QStringLiteral("/cgroup.procs");
    return true;
}

WriteLimit::~WriteLimit()
{
    QString error;
    // The order matters: a group that still holds the process cannot be removed, so the process
    // leaves first.
    if (!back_.isEmpty() && !writeText(back_, QString::number(::getpid()), error))
        std::fprintf(stderr, "write limit: the process stays limited: %s\n", qPrintable(error));
    if (!group_.isEmpty() && ::rmdir(QFile::encodeName(group_).constData()) != 0)
        std::fprintf(stderr, "write limit: %s stays: %s\n", qPrintable(group_), std::strerror(errno));
    if (!enabledIo_.isEmpty() && !writeText(enabledIo_, QStringLiteral("-io"), error))
        std::fprintf(stderr, "write limit: io stays on: %s\n", qPrintable(error));
}

BusyDisk::BusyDisk(const QString& folder, int writesPerSecond)
    : folder_(folder), path_(QDir(folder).filePath(QStringLiteral("busy-disk-%1.bin").arg(::getpid())))
{
    // Made before the file and the thread, so that the writer's first chunk already falls under
    // the limit.
    if (writesPerSecond > 0) limit_ = std::make_unique<WriteLimit>(folder, writesPerSecond);
    fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd_ < 0) {
        std::perror("busy disk");
        return;
    }
    // Started last, as the loop uses the descriptor and the stop flag from its first step.
    writer_ = std::thread([this] { loop(); });
}

BusyDisk::~BusyDisk()
{
    stop_ = true;
    // The flag is read between chunks, so this waits for the write and sync under way. Closing the
    // descriptor earlier would pull it from under the loop. Without a file no thread was started,
    // and there is nothing to join.
    if (writer_.joinable()) writer_.join();
    if (fd_ >= 0) {
        ::close(fd_);
        if (!QFile::remove(path_)) std::fprintf(stderr, "busy disk: %s stays\n", qPrintable(path_));
    }
    // The limit goes last: the writer's writes were limited to the end.
    limit_.reset();
}

void BusyDisk::report(benchmark::State& state) const
{
    QString disk = QStringLiteral("busy disk; ");
    // Three cases: no limit asked for, a limit in force, and a limit asked for but refused, where
    // the label carries the reason.
    if (!limit_) disk += QStringLiteral("writes not limited");
    else if (limit_->limited()) disk += limit_->said();
    else disk += QStringLiteral("writes NOT limited: ") + limit_->said();
    reportSyncedWrites(state, folder_, disk);
}

void reportQuietDisk(benchmark::State& state, const QString& folder)
{
    reportSyncedWrites(state, folder, QStringLiteral("quiet disk"));
}

void BusyDisk::loop()
{
    std::vector<char> chunk(chunkBytes);
    off_t at = 0;
    // Wraps from 255 to 0, which is well defined for an unsigned type. A pass has 64 chunks, so
    // the chunk at offset 0 is filled with 1, then 65, and differs from pass to pass.
    unsigned char fill = 0;
    while (!stop_) {
        // New bytes each round, so that every chunk is written again.
        std::fill(chunk.begin(), chunk.end(), static_cast<char>(++fill));
        // A short write counts as a failure too. Either one ends the thread for good; the file
        // stays until the destructor removes it.
        if (::pwrite(fd_, chunk.data(), chunk.size(), at) != static_cast<ssize_t>(chunk.size())
            || ::fdatasync(fd_) != 0) {
            std::perror("busy disk");
            return;
        }
        // After the chunk at 504 MiB the position is 512 MiB, which wraps to 0, so the file never
        // grows beyond its fixed size.
        at = (at + static_cast<off_t>(chunk.size())) % fileBytes;
    }
}

} // namespace benchdisk
