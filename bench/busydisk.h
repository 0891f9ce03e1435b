#pragma once
// A disk kept busy beside a benchmark, as another program copying or
// backing up would keep it: a thread rewrites a large file in the given
// folder chunk by chunk and syncs it after every chunk, until the object
// goes. What the program then waits on the disk for shows in its figures.

#include <QString>

#include <atomic>
#include <thread>

namespace benchdisk {

class BusyDisk {
public:
    // Starts the writer in `folder` (its file is removed as the writer ends).
    explicit BusyDisk(const QString& folder);
    ~BusyDisk();
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

    // Whether the writer could make its file (false: the disk is not kept busy).
    bool writing() const { return fd_ >= 0; }

private:
    void loop();

    QString path_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

} // namespace benchdisk
