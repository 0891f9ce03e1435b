#include "data/db/filecopies.h"

#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fileCopies {
namespace {

// The same file named through a link or a relative path is the same file.
QString fileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

struct Copy {
    QString file;
    std::thread::id copier;
    QString waitText;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<Copy> copies;
    std::atomic<int> count{0};
    int waiting = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool copiedElsewhere(const Registry& r, const QString& file)
{
    const std::thread::id self = std::this_thread::get_id();
    for (const Copy& copy : r.copies) {
        if (copy.file == file && copy.copier != self) return true;
    }
    return false;
}

}  // namespace

CopyUnderWay::CopyUnderWay(const QString& path, const QString& waitText) : file_(fileKey(path))
{
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    r.copies.push_back({file_, std::this_thread::get_id(), waitText});
    r.count.store(static_cast<int>(r.copies.size()));
}

CopyUnderWay::~CopyUnderWay()
{
    Registry& r = registry();
    {
        const std::lock_guard lock(r.mutex);
        const std::thread::id self = std::this_thread::get_id();
        for (auto it = r.copies.begin(); it != r.copies.end(); ++it) {
            if (it->file == file_ && it->copier == self) {
                r.copies.erase(it);
                break;
            }
        }
        r.count.store(static_cast<int>(r.copies.size()));
    }
    r.ended.notify_all();
}

bool waitUntilCopied(const QString& path, int milliseconds)
{
    if (!anyUnderWay() || path.isEmpty()) return true;
    const QString file = fileKey(path);
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    if (!copiedElsewhere(r, file)) return true;
    ++r.waiting;
    const auto copied = [&] { return !copiedElsewhere(r, file); };
    bool ended = true;
    if (milliseconds < 0)
        r.ended.wait(lock, copied);
    else
        ended = r.ended.wait_for(lock, std::chrono::milliseconds(milliseconds), copied);
    --r.waiting;
    return ended;
}

QString waitText(const QString& path)
{
    if (!anyUnderWay() || path.isEmpty()) return {};
    const QString file = fileKey(path);
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    const std::thread::id self = std::this_thread::get_id();
    for (const Copy& copy : r.copies)
        if (copy.file == file && copy.copier != self) return copy.waitText;
    return {};
}

bool anyUnderWay() { return registry().count.load() > 0; }

int waitingWriters()
{
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    return r.waiting;
}

}  // namespace fileCopies
