#pragma once
// How far a statement that rewrites a whole database file (the compaction)
// has come, while it holds its connection: it writes the new file over the
// old one page by page, keeping each page it overwrites in the file's
// rollback journal first, so the journal's length is what has been written
// of the new file. A thread of the watch's own looks at the journal's length
// every `interval` and tells it, never past `size` (the new file's size),
// until the watch goes.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace db {

class JournalWatch {
public:
    // Called on the watch's thread with the length written and `size`.
    using Written = std::function<void(qint64 written, qint64 size)>;

    JournalWatch(const QString& databasePath, qint64 size, Written written,
                 std::chrono::milliseconds interval = std::chrono::milliseconds(200));
    ~JournalWatch();
    JournalWatch(const JournalWatch&) = delete;
    JournalWatch& operator=(const JournalWatch&) = delete;

private:
    void watch();

    const QString journal_;
    const qint64 size_;
    const Written written_;
    const std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ended_ = false;
    std::thread poll_;
};

} // namespace db
