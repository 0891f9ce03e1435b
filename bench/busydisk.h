#pragma once
// A disk kept busy beside a benchmark, as another program copying or
// backing up would keep it: a thread rewrites a large file in the given
// folder chunk by chunk and syncs it after every chunk, until the object
// goes. What the program then waits on the disk for shows in its figures.
//
// A fast disk shrugs the writer off, so the figures say how slow the disk
// was: a small write with its sync is timed beside the writer. Where the
// machine allows it (run as root with a writable blkio or io cgroup), the
// benchmark's own writes are limited too, as on a slow disk, by a cgroup of
// its own that it leaves again and removes as the object goes; where not,
// the label says why.

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace benchmark {
class State;
}

namespace benchdisk {

// The benchmark process in a cgroup of its own whose writes to the disk of
// a folder are limited to so many a second, for the object's life: the
// process goes back to the group it came from and the group is removed as
// the object goes, also when a round fails.
class WriteLimit {
public:
    WriteLimit(const QString& folder, int writesPerSecond);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

    bool limited() const { return !group_.isEmpty(); }
    // What was limited ("254:0 at 25 writes a second, cgroup v1 blkio"), or
    // why nothing was.
    QString said() const { return said_; }

private:
    bool limitV2(const QString& device, int writesPerSecond);
    bool limitV1(const QString& device, int writesPerSecond);
    bool enter(const QString& group, const QString& back);

    QString group_;     // the folder of the group made, empty when none
    QString back_;      // the cgroup.procs of the group the process came from
    QString enabledIo_; // a subtree_control "io" was switched on in, to switch off again
    QString said_;
};

class BusyDisk {
public:
    // Starts the writer in `folder` (its file is removed as the writer ends);
    // `writesPerSecond` above 0 limits the benchmark's writes as well.
    explicit BusyDisk(const QString& folder, int writesPerSecond = 0);
    ~BusyDisk();
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

    // Whether the writer could make its file (false: the disk is not kept busy).
    bool writing() const { return fd_ >= 0; }

    // Times small writes with their sync in the folder beside the writer,
    // and puts the slowest and the middle one into the benchmark's counters
    // ("synced_write_ms", "synced_write_max_ms") and what was limited into
    // its label.
    void report(benchmark::State& state) const;

private:
    void loop();

    QString folder_;
    QString path_;
    std::unique_ptr<WriteLimit> limit_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

// The same timing without a writer: what a small synced write takes on the
// quiet disk, for the rounds beside none.
void reportQuietDisk(benchmark::State& state, const QString& folder);

} // namespace benchdisk
