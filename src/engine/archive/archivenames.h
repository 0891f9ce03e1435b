#pragma once
// The online archive's names and texts: the user's folder from the breeder
// name, addresses, dated archive names, the listing's rows and the progress
// texts. Plain functions, no network.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace archive {

// Whether `name` is exactly one part of a server path: not "", "." or
// "..", and holding no separator or control character.
bool isOneSegment(const QString& name);

// The folder name of a breeder: spaces as "_", apostrophes removed. Nothing
// when it would not be exactly one folder ("", ".", "..", a separator, a
// control character).
std::optional<QString> folderName(const QString& breeder);

// "ftp://<server>/archive/", and the user's folder below it with the folder
// name percent-encoded as one path segment and a closing "/".
QString rootAddress(const QString& server);
QString folderAddress(const QString& server, const QString& folder);
// A file of the folder: its name percent-encoded as one segment.
QString fileAddress(const QString& folderAddress, const QString& name);
// The server as "host:port" (FTP's port 21 when none is given, the host in
// lower case): what the user accepted for a server is kept under it.
QString serverIdentity(const QString& server);

// A name's first ten characters when they look like a date, and the "_"
// after them (wherever that pair first stands), removed.
QString removeBackUpDate(const QString& name);
// The name a database file is stored under on `day`.
QString archivedName(const QString& fileName, const QDate& day);

// Listing cells: "size=1523712" as "1524 kb", "modify=20240315101500" as
// "2024-03-15".
QString convFtpToSize(const QString& fact);
QString convFtpToDate(const QString& fact);

struct ListedFile {
    QString fileCell; // the name with its leading space
    QString sizeCell;
    QString dateCell;
    QString name; // the tag: the name as stored
    qint64 bytes = -1; // -1 when the server gave no size
};

// The names of an upload's work on the server, after the final name, with
// `tag` (eight hex digits) making them unique: the part it is stored under
// until it is whole and renamed, and the name the copy stored before is moved
// aside to where the server will not rename onto an existing file. Hidden,
// or visible where the server refuses names beginning with a dot.
enum class Visibility { Hidden, Visible };
QString uploadPartName(const QString& name, const QString& tag, Visibility visibility = Visibility::Hidden);
QString uploadAsideName(const QString& name, const QString& tag, Visibility visibility = Visibility::Hidden);
// The final name a part or aside name was made from.
struct UploadWork {
    QString name;
    bool aside = false;
};
std::optional<UploadWork> uploadWorkOf(const QString& stored);
// True for a part or aside name.
bool isUploadPartName(const QString& name);
// The name a listed file is restored under: an aside's final name, any
// other name as it is.
QString listedName(const QString& stored);

// The upload work files of an MLSD reply that no running upload still
// writes: last modified `staleSeconds` or more before the file `reference`
// (one just stored, so the server's own clock counts). Nothing when the
// reply gives the reference or a work file no time.
struct StaleWork {
    QString stored;        // as the server holds it
    UploadWork work;
    bool nameHeld = false; // the final name is listed
};
std::vector<StaleWork> staleUploadWork(const QByteArray& reply, const QString& reference, qint64 staleSeconds);

// The database files of an MLSD reply, in reply order: facts read by name,
// folders skipped, names holding ".qbx" in any case kept, upload part and
// aside names left out; but a copy moved aside whose final name the reply
// does not list (an upload cut off between its renames) stands in for it,
// shown under the final name (the newest such copy where there are more).
std::vector<ListedFile> parseListing(const QByteArray& reply);
// The size the MLSD reply gives the file `name`; -1 when it lists no such
// file or gives it no size.
qint64 listedBytes(const QByteArray& reply, const QString& name);
// True when the MLSD reply lists the file `name`.
bool listsFile(const QByteArray& reply, const QString& name);
// Newest first by the date cell; equal dates keep their reply order.
void sortNewestFirst(std::vector<ListedFile>& files);

// Progress texts. `notice` is the translated request not to close the program.
QString uploadProgressText(qint64 total, qint64 sent, const QString& notice);
QString downloadProgressText(qint64 total, qint64 received);
QString listingProgressText();

// A free name in `existing`'s folder for a restored file whose name is taken:
// the first ".qbx" removed, then "(2).qbx", "(3).qbx", ...
// `taken` says whether a name is in use.
template <typename Taken>
QString freeRestoreName(const QString& name, Taken taken)
{
    QString stem = name;
    const qsizetype at = stem.indexOf(QLatin1String(".qbx"), 0, Qt::CaseInsensitive);
    if (at >= 0) stem.remove(at, 4);
    for (int n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral("(%1).qbx").arg(n);
        if (!taken(candidate)) return candidate;
    }
}

} // namespace archive
