/*
 * Runs a polling thread from constructor to destructor, which sets a flag and wakes it so that
 * joining need not sit out an interval.
 */
#include "data/db/journalwatch.h"

#include <QFileInfo>

#include <algorithm>

namespace db {

// A size below 1 becomes 1, so the callback can divide by it.
JournalWatch::JournalWatch(const QString& databasePath, qint64 size, Written written, std::chrono::milliseconds interval)
    : journal_(databasePath + QStringLiteral("-journal")), size_(std::max<qint64>(size, 1)), written_(std::move(written)),
      interval_(interval)
{
    if (written_) poll_ = std::thread([this] { watch(); });
}

JournalWatch::~JournalWatch()
{
    if (!poll_.joinable()) return;
    {
        // Without the lock, the flag could change between the watcher's test and its sleep, and
        // the wake-up be lost.
        const std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
    }
    wake_.notify_all();
    poll_.join();
}

void JournalWatch::watch()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return ended_; })) {
        // No journal: the statement has not begun writing, or has ended.
        const QFileInfo journal(journal_);
        // Called with the mutex held: the destructor waits until a running callback returns.
        if (journal.exists()) written_(std::min(journal.size(), size_), size_);
    }
}

} // namespace db
