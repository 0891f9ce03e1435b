#pragma once
// One whole state of a database file, copied aside for a job that sends its
// bytes somewhere slowly (an upload to the online archive) while the user
// goes on with the file: the copy is taken under a read snapshot of a
// connection of its own, which keeps every other program's commit out, while
// this program's writes to the file wait (fileCopies::CopyUnderWay); it is
// a work file of the program's own making beside the file (noted and held,
// base/workrecord.h), and it goes with the object, its removal logged.
// Made on a worker: the copy takes as long as the file's bytes do.

#include "data/db/errorlog.h"
#include "data/db/filecopies.h"
#include "base/atomicfile.h"
#include "base/workrecord.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

namespace db {

// Keeps the file at `path` at one whole state while it lives, for a copy of
// its bytes made meanwhile (on this thread or by code this thread runs):
// a read snapshot on a connection of its own, opened under `key` (or
// plain), keeps every other program's commit out, and this program's writes
// to the file on other threads wait, saying `waitText` (untranslated). A
// file that is no database under either key is held by nothing: no
// connection of the program writes to it.
class HeldState {
public:
    HeldState(const QString& path, const QByteArray& key, const QString& waitText);
    ~HeldState();
    HeldState(const HeldState&) = delete;
    HeldState& operator=(const HeldState&) = delete;

    // Empty while the file is held (or is no database); else why it could
    // not be (its own reason, or "The database file is busy" while another
    // program held it past the connection's wait), the path first.
    QString error() const { return error_; }

    // Copies the held file into `target` as atomicFile::copyFile does, its
    // bytes read through the snapshot's own handle of it (db::OpenedFile:
    // no descriptor of the file is opened and closed here, which would drop
    // the snapshot's lock); a file that is no database is copied as it
    // stands. `stop` raised ends it ("stopped"), nothing left behind.
    [[nodiscard]] atomicFile::WriteResult copyTo(const QString& target, bool overwrite, bool keepModificationTime,
                                                 atomicFile::Access access = atomicFile::Access::AsSource,
                                                 const std::atomic<bool>* stop = nullptr) const;
    // The file as the copy reads it, while the object lives.
    std::unique_ptr<OpenedFile> open() const;

private:
    QString path_;
    struct Snapshot;
    // In this order: the writes wait from before the snapshot until after it.
    std::unique_ptr<fileCopies::CopyUnderWay> copying_;
    std::unique_ptr<Snapshot> snapshot_;
    QString error_;
};

// A copy of a whole database file into a file the user keeps (Save As,
// Duplicate, a dropped file), made on a worker: the file held at one whole
// state (HeldState, this program's writes waiting with `waitText`) and its
// bytes written to `target` as atomicFile::copyFile does with overwrite,
// while the GUI thread waits inside the wait window saying `step`, Stop
// offered. A Stop ends the copy between chunks: `stopped`, no copy left.
struct WholeStateCopy {
    atomicFile::WriteResult written;
    bool stopped = false;
};
WholeStateCopy copyWholeStateWaited(const QString& path, const QByteArray& key, const QString& target,
                                    bool keepModificationTime, atomicFile::Access access, const QString& step,
                                    const QString& waitText);
// "The copy was stopped: no copy was made."
QString copyStoppedText();

class WholeCopy {
public:
    // Copies the file at `path`, opened under `key` (or plain). A file that
    // is no database under either is copied as its bytes stand: no
    // connection of the program writes to it. `waitText` is what the
    // program's writes to the file say while they wait for the copy;
    // `log` is where its removal is written.
    WholeCopy(const QString& path, const QByteArray& key, const QString& waitText, Error::LogTarget log);
    ~WholeCopy();
    WholeCopy(const WholeCopy&) = delete;
    WholeCopy& operator=(const WholeCopy&) = delete;

    // The copy was made; else error() says why (the file's own reason, or
    // "The database file is busy" while another program held it past the
    // connection's wait).
    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The copy's path while it lives.
    QString path() const;

private:
    QString take(const QString& path, const QByteArray& key, const QString& waitText);

    std::unique_ptr<workRecord::WorkFile> copy_;
    QString error_;
    Error::LogTarget log_;
};

} // namespace db
