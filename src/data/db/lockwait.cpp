#include "data/db/lockwait.h"

#include "base/guiwait.h"
#include "base/language.h"
#include "base/messages.h"

#include <sqlite3.h>

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace db::lockWait {
namespace {

// How often the lock is looked at while it stands.
constexpr int lookEveryMs = 10;

// A connection of its own to the file, only to look at its locks: opened
// without the key, it learns whether a reader could take the file before it
// reads a page (a file held answers busy; one free, that it cannot read it
// without the key, or its rows for a plain file). Its locks go through
// SQLite like every connection's, so that closing it lets go of no lock
// another connection of the program holds.
class LockLook {
public:
    explicit LockLook(const QString& path)
    {
        if (path.isEmpty()
            || sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
                   != SQLITE_OK) {
            sqlite3_close(handle_);
            handle_ = nullptr;
        }
    }
    ~LockLook() { sqlite3_close(handle_); }
    LockLook(const LockLook&) = delete;
    LockLook& operator=(const LockLook&) = delete;

    bool held(Need need) const
    {
        if (!handle_) return false;
        if (need == Need::Write && writerHolds()) return true;
        return sqlite3_exec(handle_, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_BUSY;
    }

private:
    // Whether any connection holds the file's write lock (reserved or more),
    // which keeps every other writer out.
    bool writerHolds() const
    {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
            || !file->pMethods)
            return false;
        int reserved = 0;
        return file->pMethods->xCheckReservedLock(file, &reserved) == SQLITE_OK && reserved != 0;
    }

    sqlite3* handle_ = nullptr;
};

thread_local bool noBusyWait = false;

// SQLite's busy handler, its timeout carried as its data.
int busyHandler(void* timeout, int tries)
{
    if (noBusyWait || waitsHere()) return 0;
    const int busyTimeoutMs = int(reinterpret_cast<std::intptr_t>(timeout));
    // SQLite's own steps for its busy timeout.
    static constexpr std::array<int, 12> delays{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int index = std::min<int>(tries, int(delays.size()) - 1);
    int waited = 0;
    for (int i = 0; i < index; ++i) waited += delays[size_t(i)];
    if (tries >= int(delays.size())) waited += (tries - int(delays.size()) + 1) * delays.back();
    if (waited >= busyTimeoutMs) return 0;
    sqlite3_sleep(std::min(delays[size_t(index)], busyTimeoutMs - waited));
    return 1;
}

} // namespace

NoBusyWait::NoBusyWait() : before_(std::exchange(noBusyWait, true)) {}

NoBusyWait::~NoBusyWait() { noBusyWait = before_; }

void setBusyTimeout(sqlite3* handle, int milliseconds)
{
    sqlite3_busy_handler(handle, &busyHandler, reinterpret_cast<void*>(std::intptr_t(milliseconds)));
}

bool waitsHere() { return guiWait::waitsInWindow(); }

bool heldAgainst(const QString& path, Need need) { return LockLook(path).held(need); }

bool waitedOut(int code, const QString& path, Need need)
{
    if ((code & 0xff) != SQLITE_BUSY || !waitsHere() || path.isEmpty()) return false;
    // Where the event loop must not turn (a paint), the hold is not waited
    // for: the statement fails now and its caller reads again later.
    if (guiWait::turnsRefused()) {
        guiWait::noteRefusal();
        return false;
    }
    // Opened once for the wait; looked at first here, then on the wait's worker.
    const auto look = std::make_shared<LockLook>(path);
    return guiWait::waitOrStop(waitingWords(), [look, need](int milliseconds) {
        QElapsedTimer waited;
        waited.start();
        while (look->held(need)) {
            const qint64 left = milliseconds < 0 ? lookEveryMs : milliseconds - waited.elapsed();
            if (left <= 0) return false;
            sqlite3_sleep(int(std::min<qint64>(left, lookEveryMs)));
        }
        return true;
    });
}

bool keptOut(int code) { return (code & 0xff) == SQLITE_BUSY; }

bool waitOnWorker(const QString& path, Need need, const std::atomic<bool>& stop, const std::function<void()>& waiting)
{
    const LockLook look(path);
    bool told = false;
    while (look.held(need)) {
        if (stop.load()) return false;
        if (!told && waiting) waiting();
        told = true;
        sqlite3_sleep(lookEveryMs);
    }
    return true;
}

QString waitingWords()
{
    return language::gl(QStringLiteral("The database is in use by another program. Waiting until it lets go of the file ..."));
}

QString stoppedWords()
{
    return language::gl(QStringLiteral("The database is in use by another program. Please try again once it has let go of the file."));
}

void tellStoppedOnce()
{
    if (guiWait::stopToBeTold()) messages::msgBox(stoppedWords());
}

} // namespace db::lockWait
