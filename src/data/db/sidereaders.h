#pragma once
// Read-only connections to a herd's file beside its own connection, kept
// open between reads for as long as that opening of the file lasts: a read
// aside (a filter's fill, a value list, the whole herd by name shared out
// over several connections) then costs what the read costs. The file's key
// is derived once (64,000 rounds, tens of milliseconds) and every connection
// after is keyed with the derived key itself; a kept connection keeps its
// page cache from one read to the next while nothing is written (SQLite
// drops it at the next read when the file changed, so a read sees every
// commit before it).
//
// A connection is used by one thread at a time: taken, read through, given
// back. One given back inside a read (a statement stepping, a transaction
// open) is closed, never kept: between reads no kept connection holds a
// lock of the file. Owned by the herd's connection (Connection::sideReaders)
// and ended as it closes: every kept connection closes then, and one still
// taken closes as it is given back. The derived key is never logged.

#include "data/db/database.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace db {

class SideReaders : public std::enable_shared_from_this<SideReaders> {
public:
    // A connection taken from the readers; given back as it goes.
    class Lease {
    public:
        Lease() = default;
        ~Lease();
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        explicit operator bool() const { return connection_ != nullptr; }
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        friend class SideReaders;
        Lease(std::shared_ptr<SideReaders> readers, std::unique_ptr<Connection> connection);

        std::shared_ptr<SideReaders> readers_;
        std::unique_ptr<Connection> connection_;
    };

    // What the readers of one opening open.
    struct Setup {
        Connection::File file;  // the path and the key the herd's connection opened it under
        int keyRounds = 0;      // of the file's key derivation; 0: the key is used as it is
        qint64 cacheSize = 0;   // each reader's PRAGMA cache_size; 0: SQLite's own
        // The file the herd's connection opened, and that opening's number:
        // a reader opens that file or none (another put in its place, or
        // one removed, is refused and told once).
        FileIdentity identity{};
        quint64 opening = 0;
    };

    // How many are kept open between reads at most.
    static constexpr std::size_t mostKept = 8;

    explicit SideReaders(Setup setup);
    ~SideReaders();
    SideReaders(const SideReaders&) = delete;
    SideReaders& operator=(const SideReaders&) = delete;

    // A read-only connection to the file: the one given back last, or one
    // opened now. Empty once ended, or when it cannot be opened (`why` and
    // `code`, if given, then say why: SQLITE_BUSY behind another program's
    // lock). Empty too once the file at the path is not the one the herd's
    // connection opened: a kept reader reads what that connection reads, a
    // new one would read another file. Any thread.
    Lease take(QString* why = nullptr, int* code = nullptr);
    const QString& path() const { return setup_.file.path; }
    // Derives the file's key now, so that the first reader opens as quickly
    // as the next (the derivation is tens of milliseconds). Nothing once
    // ended or where the key is used as it is. Any thread.
    void deriveKey();
    // Closes the kept connections; those taken close as they come back, and
    // nothing is opened any more. The owner's thread.
    void end();

    // For tests: the connections kept between reads, those open in all
    // (kept or taken), and how often the file's key was derived.
    std::size_t kept() const;
    std::size_t open() const;
    int keyDerivations() const;

private:
    std::unique_ptr<Connection> openOne(QString& why, int& code);
    // Whether the file at the path is still the herd's; told once when not.
    bool stillTheHerdsFile(QString& why, int& code);
    // Lets go of every kept reader and notes the change; the user told once.
    std::unique_ptr<Connection> refuseChange(fileIdentity::Change change, QString& why, int& code);
    // The key the next connection opens the file under: the derived one,
    // derived on the first call; the key as it is where that opens nothing.
    QByteArray nextKey();
    void keyRefused();
    void giveBack(std::unique_ptr<Connection> connection);

    const Setup setup_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> kept_;
    std::size_t taken_ = 0;
    bool ended_ = false;
    fileIdentity::Change change_ = fileIdentity::Change::None;  // found by a take

    // Held while the key is derived, so that readers opened side by side
    // wait for the one derivation.
    mutable std::mutex keyMutex_;
    QByteArray derivedKey_;
    bool derivedKeyRefused_ = false;
    int derivations_ = 0;
};

// The raw key SQLCipher takes for the file at `path` under `passphrase`,
// derived as it derives its page key (PBKDF2-HMAC-SHA1 over the file's salt,
// its first 16 bytes, `rounds` times), with that salt: "x'<key><salt>'" in
// hexadecimal. Empty when the file holds no salt or the derivation fails.
QByteArray derivedFileKey(const QString& path, const QByteArray& passphrase, int rounds);

} // namespace db
