#pragma once
// Whole-file copies made by the kernel (copy_file_range), from a descriptor
// the program already holds: a database is copied through the descriptor its
// SQLite connection has open, borrowed and never closed here, since closing
// any descriptor of a file lets go of every POSIX lock the process holds on
// it and another program could then write under the program's read.

#include <QString>
#include <QtGlobal>

#include <atomic>

namespace kernelCopy {

// A descriptor this process has open on the regular file with this device
// and inode, -1 where it has none. Borrowed: the caller keeps the file open
// by other means (a connection holding a read on it) while it uses it.
int heldDescriptorOf(quint64 device, quint64 inode);

// Whether `descriptor` is still open on that file.
bool isOpenOn(int descriptor, quint64 device, quint64 inode);

enum class Outcome {
    Copied,   // from the start of `from` to its end, written at `to`'s offset
    NotHere,  // the kernel cannot copy between these files: nothing written
    Failed,   // `error` says why; `to` may hold part of it
    Stopped,  // `stop` was raised between two pieces
};

// Copies all of `from` (from its first byte, without moving its offset)
// into `to` at `to`'s offset, a piece at a time so that a Stop is seen.
Outcome copyAll(int from, int to, const std::atomic<bool>* stop, QString& error);

} // namespace kernelCopy
