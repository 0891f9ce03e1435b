#pragma once
// A file or folder that work fills under a temporary name (a copy of a
// database, a backup's dated folder, a download) is held by its maker for as
// long as the work runs: an advisory lock on it that the system lets go when
// the process ends, also when it is killed. The tidying at a start removes
// only leftovers that nothing holds, so the running work of another program
// sharing the folder keeps its files.

#include <QString>

namespace workLock {

class Hold {
public:
    Hold() = default;
    // Holds the file or folder at `path`; holds nothing when it cannot be
    // opened (the work then goes on unheld).
    explicit Hold(const QString& path);
    ~Hold();
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    bool holds() const { return descriptor_ >= 0; }
    // Lets go now. A file a database connection of this process has open must
    // be let go only after that connection closed: the system would end the
    // connection's own locks on the file with it.
    void release();

private:
    int descriptor_ = -1;
};

// True while a running process holds the file or folder.
bool isHeld(const QString& path);

} // namespace workLock
