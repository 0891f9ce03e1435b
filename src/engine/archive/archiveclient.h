#pragma once
// The online archive's FTP transfers through libcurl, one easy handle per
// transfer. Everything here is synchronous and meant for a worker thread:
// it touches no widget and reports progress through a function it is given.

#include "engine/archive/archivenames.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

namespace archive {

// What a transfer may do with the login beyond sending it over TLS to a
// server whose certificate the system trusts (settled by serverapproval.h).
struct Protection {
    bool unencryptedLogin = false; // to a server that refuses TLS, the login goes in clear
    QString certificatePin;        // "sha256//...": a certificate the system does not trust, accepted by its key
};

struct Account {
    QString server; // host[:port]
    QString user;
    QString password;
    Protection protection;
};

// Limits of every transfer; there is no cap on a whole transfer.
struct Limits {
    long connectSeconds = 20;
    long replySeconds = 30;
    long stallSeconds = 60;     // aborted below 1 byte a second for this long
    qint64 bytesPerSecond = 0;  // a cap on the speed; 0 = none
};

struct Outcome {
    // How a transfer ended: whether the server can have done what it was
    // asked follows from it.
    enum class Ending {
        Done,
        Refused,   // the server's reply refused it; its words end the reason
        Unreached, // nothing was asked of the server (no connection, a name refused here)
        Stopped,   // the Stop token ended it
        Lost,      // the connection broke or the server fell silent before its reply
    };
    bool ok = false;
    int code = 0;               // libcurl's result
    bool loginRefused = false;
    QString reason;             // empty when ok
    qint64 bytes = 0;           // sent or received
    Ending ending = Ending::Done;

    static Outcome success(qint64 bytes = 0) { return {true, 0, false, {}, bytes, Ending::Done}; }
    // The server did not do it: it refused, or was never asked.
    bool surelyUndone() const { return ending == Ending::Refused || ending == Ending::Unreached; }
};

// What the server offers before any login: found on a connection that ends
// before the user name is sent.
struct Encryption {
    enum class Kind {
        Trusted,   // TLS with a certificate the system trusts
        Absent,    // the server refuses TLS
        Untrusted, // TLS with a certificate the system does not trust
        Unknown,   // the server could not be asked (see outcome)
    };
    Kind kind = Kind::Unknown;
    QString fingerprint;    // Untrusted: the certificate's SHA-256, "AB:CD:..."
    QString certificatePin; // Untrusted: its public key as a pin, "sha256//..."
    Outcome outcome;        // Unknown: why
};

// Called with the transfer's totals and counts (0 while unknown).
using Progress = std::function<void(qint64 downloadTotal, qint64 downloaded, qint64 uploadTotal, qint64 uploaded)>;

// Every name a file is stored, fetched or removed under is one part of a
// path (archivenames.h isOneSegment): any other is refused before a
// connection is made.
class Client {
public:
    Client(Account account, Limits limits, const std::atomic<bool>& stop, Progress progress);

    // Asks the server for TLS and looks at its certificate; sends no login.
    Encryption examine() const;
    // A name listing of the archive root, then "MKD <folder>"; a folder that
    // exists already is no failure for the caller to show.
    Outcome makeUserDir(const QString& folder) const;
    // Stores the file under `folderAddress` + `name`, streamed from disk: first
    // under an upload part name (archivenames.h; a visible one where the
    // server refuses the hidden), renamed to `name` once the size the server
    // gives is the file's; where the server will not rename onto an existing
    // name, the copy stored before is renamed aside for that step and then
    // removed. A failure leaves a file stored before under `name` as it was:
    // a step that may have moved it aside is undone before anything else,
    // and where the server went away first the reason names the aside name
    // it is kept under (which the listing offers under `name`). The part is
    // removed where the server allows, unless no copy is known to stand
    // under `name`. The reason gives the refusing reply whole, or says that
    // Stop or a lost connection ended the step, and which step. A done
    // upload removes the work files that uploads cut off long ago left.
    Outcome upload(const QString& localPath, const QString& folderAddress, const QString& name) const;
    struct Listing {
        Outcome outcome;
        std::vector<ListedFile> files; // newest first
    };
    Listing list(const QString& folderAddress) const;
    // Writes the archived file into `partPath` (created anew).
    Outcome download(const QString& folderAddress, const QString& name, const QString& partPath) const;
    // "DELE <name>" after a name listing of the file; ok only when the
    // server accepted it.
    Outcome remove(const QString& folderAddress, const QString& name) const;

private:
    Account account_;
    Limits limits_;
    const std::atomic<bool>& stop_;
    Progress progress_;
};

// libcurl's global set-up, once per process, before any thread uses it.
class CurlGlobal {
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;
};

} // namespace archive
