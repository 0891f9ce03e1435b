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

struct Account {
    QString server; // host[:port]
    QString user;
    QString password;
};

// Limits of every transfer; there is no cap on a whole transfer.
struct Limits {
    long connectSeconds = 20;
    long replySeconds = 30;
    long stallSeconds = 60;     // aborted below 1 byte a second for this long
    qint64 bytesPerSecond = 0;  // a cap on the speed; 0 = none
};

struct Outcome {
    bool ok = false;
    int code = 0;               // libcurl's result
    bool loginRefused = false;
    QString reason;             // empty when ok
    qint64 bytes = 0;           // sent or received

    static Outcome success(qint64 bytes = 0) { return {true, 0, false, {}, bytes}; }
};

// Called with the transfer's totals and counts (0 while unknown).
using Progress = std::function<void(qint64 downloadTotal, qint64 downloaded, qint64 uploadTotal, qint64 uploaded)>;

class Client {
public:
    Client(Account account, Limits limits, const std::atomic<bool>& stop, Progress progress);

    // A name listing of the archive root, then "MKD <folder>"; a folder that
    // exists already is no failure for the caller to show.
    Outcome makeUserDir(const QString& folder) const;
    // Stores the file under `folderAddress` + `name`, streamed from disk: first
    // under an upload part name (archivenames.h), renamed to `name` once the
    // size the server gives is the file's. A failure leaves a file stored
    // before under `name` as it was, and removes the part where the server
    // allows.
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
