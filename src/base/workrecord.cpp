/*
 * Keeps JSON notes on disk about unfinished work, so that a later start can find what a killed
 * process left behind. A Note is written and locked before its work exists; WorkFile and
 * WorkFolder then create the entry, have the note record its device and inode, and try to lock the
 * entry too. placed() ends the note and keeps the work, while discard() and the destructors remove
 * the work and end the note only if that succeeded. forEachLeftover hands on just the notes whose
 * lock it can take, which passes over running jobs.
 */
#include "base/workrecord.h"

#include "base/basevar.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace workRecord {

namespace {

// forEachLeftover lists notes by this ending. "x.note.next" does not match "*.note", so a
// half-made replacement is never read as a note.
const QString noteSuffix = QStringLiteral(".note");
// How many random names a note, a work file or a work folder tries before giving up.
constexpr int attempts = 16;
// SQLite's companion files, named by adding these endings to the database's path.
const char* const journalSuffixes[] = {"-journal", "-wal", "-shm"};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString systemReason(int error) { return qt_error_string(error); }

// These words are stored in the notes, so changing one makes notes already on disk unreadable to
// kindNamed.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::File: return QStringLiteral("file");
    case Kind::Database: return QStringLiteral("database");
    case Kind::Folder: return QStringLiteral("folder");
    case Kind::PictureSwap: return QStringLiteral("pictureSwap");
    case Kind::UndoCopy: return QStringLiteral("undoCopy");
    case Kind::KeptBeforeUndo: return QStringLiteral("keptBeforeUndo");
    }
    return {};
}

// Finds the kind by comparing with kindName. A new kind must join this list as well, or its notes
// come back as not readable.
std::optional<Kind> kindNamed(const QString& name)
{
    for (const Kind kind : {Kind::File, Kind::Database, Kind::Folder, Kind::PictureSwap, Kind::UndoCopy, Kind::KeptBeforeUndo})
        if (kindName(kind) == name) return kind;
    return std::nullopt;
}

// A lock of its own on the file or folder the job made: a start's tidying
// leaves what is held alone, whoever noted it.
int holdPath(const QString& path)
{
    // Gives -1 both when the entry cannot be opened and when another descriptor holds the lock;
    // WorkFile and WorkFolder go on without the hold then.
    const int descriptor = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Closing the last descriptor of the open file drops its flock. Setting -1 makes a second call
// harmless, which matters because placed() and the destructors both come here.
void letGo(int& descriptor)
{
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        // One write may take fewer bytes than asked, so the loop goes on from `done`. A signal's
        // interruption is retried, and a result of 0 counts as failure so the loop cannot spin.
        const ssize_t put = ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += put;
    }
    return true;
}

QByteArray readAll(int descriptor)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // An error ends the reading like the end of the file does. A note cut short this way does
        // not parse as a JSON object and is handed on as not readable.
        if (got <= 0) return bytes;
        bytes.append(buffer, got);
    }
}

// A note being replaced: held and written under this name, then renamed over
// the note. A kill in between leaves it; a start removes it (no job holds it).
const QString nextSuffix = QStringLiteral(".next");

// Opens a new note file, held before it says anything; -1 when not.
int openHeld(const QString& file, int flags)
{
    // The caller's flags decide about an existing file: O_EXCL refuses it, for a new note's name,
    // while O_TRUNC reuses it, for a replacement left by a kill. Mode 0600 keeps the note to its
    // owner.
    const int descriptor = ::open(native(file).constData(), flags | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return -1;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

QByteArray encoded(const QJsonObject& content) { return QJsonDocument(content).toJson(QJsonDocument::Compact); }

// Unlinks the entry; true when nothing stands there (also when nothing did).
bool unlinkEntry(const QString& path, QString* reason)
{
    // A missing entry counts as removed, since a database need not have all its journals.
    if (::unlink(native(path).constData()) == 0 || errno == ENOENT) return true;
    // Only the first failure is kept when several entries are removed in a row.
    if (reason && reason->isEmpty()) *reason = path + QStringLiteral(": ") + systemReason(errno);
    return false;
}

} // namespace

QString notesFolder(const QString& appDataFolder)
{
    // An empty result means there is no place for notes: the Note constructor and forEachLeftover
    // both stop on it.
    return appDataFolder.isEmpty() ? QString() : QDir(appDataFolder).filePath(QStringLiteral("work"));
}

QString randomTag()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    // sizeof counts the closing zero, so 63 - 1 = 62 is the bound and the index runs from 0 to 61.
    for (int n = 0; n < 6; ++n) tag += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return tag;
}

std::optional<Identity> identityOf(const QString& path)
{
    struct stat status {};
    // lstat describes a link itself, not its target, so a link put in place of the work has
    // another identity.
    if (path.isEmpty() || ::lstat(native(path).constData(), &status) != 0) return std::nullopt;
    return Identity{quint64(status.st_dev), quint64(status.st_ino)};
}

// As text: JSON numbers would lose the high bits of an inode.
QJsonObject identityJson(const Identity& identity)
{
    return {{QStringLiteral("device"), QString::number(identity.device)},
            {QStringLiteral("inode"), QString::number(identity.inode)}};
}

std::optional<Identity> identityFrom(const QJsonValue& value)
{
    // A missing or wrongly typed value becomes an empty object, whose empty texts fail to parse,
    // so the result is none and not device 0, inode 0.
    const QJsonObject object = value.toObject();
    bool deviceRead = false;
    bool inodeRead = false;
    const Identity identity{object.value(QStringLiteral("device")).toString().toULongLong(&deviceRead),
                            object.value(QStringLiteral("inode")).toString().toULongLong(&inodeRead)};
    if (!deviceRead || !inodeRead) return std::nullopt;
    return identity;
}

namespace {

// 2 seconds and 5 nanoseconds give 2000000005.
qint64 nanoseconds(const struct timespec& time) { return qint64(time.tv_sec) * 1000000000 + time.tv_nsec; }

// The digest of the bytes of the entry `expected` at `path`; empty when it
// cannot be read or another entry stands there by now.
QString digestOf(const QString& path, const Identity& expected)
{
    const int descriptor = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return {};
    struct stat status {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // fstat asks about the descriptor that is read, not the path, so an entry swapped in after the
    // caller's lstat is noticed before its bytes are hashed.
    bool read = ::fstat(descriptor, &status) == 0 && Identity{quint64(status.st_dev), quint64(status.st_ino)} == expected;
    char buffer[65536];
    while (read) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) read = false;
        // Both the end of the file and an error leave here, and `read` tells them apart: an empty
        // file still gets a digest, a failed read gives an empty text.
        if (got <= 0) break;
        hash.addData(QByteArrayView(buffer, got));
    }
    ::close(descriptor);
    return read ? QString::fromLatin1(hash.result().toHex()) : QString();
}

} // namespace

std::optional<Stamp> stampOf(const QString& path, bool withDigest)
{
    struct stat status {};
    // Only regular files have a stamp; folders, links and missing entries give none.
    if (path.isEmpty() || ::lstat(native(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    Stamp stamp{{quint64(status.st_dev), quint64(status.st_ino)}, qint64(status.st_size), nanoseconds(status.st_mtim), {}};
    if (withDigest) {
        stamp.digest = digestOf(path, stamp.identity);
        // No stamp at all when a wanted digest fails: one without it would pass for a stamp that
        // never had a digest.
        if (stamp.digest.isEmpty()) return std::nullopt;
    }
    return stamp;
}

QJsonObject stampJson(const Stamp& stamp)
{
    // The stamp extends the identity's object, so identityFrom can read a stamp as well.
    QJsonObject object = identityJson(stamp.identity);
    object.insert(QStringLiteral("size"), QString::number(stamp.size));
    object.insert(QStringLiteral("modified"), QString::number(stamp.modified));
    if (!stamp.digest.isEmpty()) object.insert(QStringLiteral("digest"), stamp.digest);
    return object;
}

std::optional<Stamp> stampFrom(const QJsonValue& value)
{
    const std::optional<Identity> identity = identityFrom(value);
    const QJsonObject object = value.toObject();
    bool sizeRead = false;
    bool modifiedRead = false;
    const qint64 size = object.value(QStringLiteral("size")).toString().toLongLong(&sizeRead);
    const qint64 modified = object.value(QStringLiteral("modified")).toString().toLongLong(&modifiedRead);
    // A note written by made() holds no size or time, so it gives an identity but no stamp.
    if (!identity || !sizeRead || !modifiedRead) return std::nullopt;
    return Stamp{*identity, size, modified, object.value(QStringLiteral("digest")).toString()};
}

bool stillHolds(const QString& path, const Stamp& noted)
{
    // The file is hashed only if the noted stamp has a digest. Without one both digests are empty
    // and compare equal, leaving identity, size and time to decide.
    const std::optional<Stamp> now = stampOf(path, !noted.digest.isEmpty());
    return now && now->identity == noted.identity && now->size == noted.size && now->modified == noted.modified
           && now->digest == noted.digest;
}

// On any failure the note stays empty, with descriptor_ at -1; made, madeWhole, add and end then
// do nothing, and the work can go on unnoted.
Note::Note(const QString& path, Kind kind, const QString& keptWhile, const QJsonObject& details)
{
    const QString folder = notesFolder(baseVar().appDataFolder);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return;
    // The path is stored in absolute form because forEachLeftover calls a relative one not
    // readable and endNotesNaming compares absolute paths.
    QJsonObject content{{QStringLiteral("path"), QFileInfo(path).absoluteFilePath()},
                        {QStringLiteral("kind"), kindName(kind)},
                        {QStringLiteral("keptWhile"), keptWhile}};
    if (!details.isEmpty()) content.insert(QStringLiteral("details"), details);
    const QByteArray bytes = encoded(content);
    for (int attempt = 0; attempt < attempts && descriptor_ < 0; ++attempt) {
        const QString file = QDir(folder).filePath(
            QString::number(QRandomGenerator::system()->generate64(), 16) + noteSuffix);
        // Held before it says anything: a start that took it first found it
        // empty and removes it; this job notes itself under another name.
        const int descriptor = openHeld(file, O_CREAT | O_EXCL);
        if (descriptor < 0) continue;
        // A failed write gives up at once; another name is tried only when the file could not be
        // created or held.
        if (!writeAll(descriptor, bytes)) {
            ::unlink(native(file).constData());
            ::close(descriptor);
            return;
        }
        descriptor_ = descriptor;
        file_ = file;
        content_ = content;
    }
}

// The source is left with -1, so one object alone closes the descriptor and removes the note.
Note::Note(Note&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), file_(std::exchange(other.file_, QString())),
      content_(std::exchange(other.content_, QJsonObject()))
{
}

Note& Note::operator=(Note&& other) noexcept
{
    if (this != &other) {
        // The note held so far is ended, its file removed, before the other one is taken over.
        end();
        descriptor_ = std::exchange(other.descriptor_, -1);
        file_ = std::exchange(other.file_, QString());
        content_ = std::exchange(other.content_, QJsonObject());
    }
    return *this;
}

bool Note::made(const QString& madeAt)
{
    if (descriptor_ < 0) return false;
    // `madeAt` lets the identity come from another place while the noted path stays the same. With
    // nothing standing there, the note is left unchanged.
    const std::optional<Identity> identity =
        identityOf(madeAt.isEmpty() ? content_.value(QStringLiteral("path")).toString() : madeAt);
    if (!identity) return false;
    // Changes go into a copy: content_ takes them only after rewrite has put them on disk, so a
    // failure leaves both in step.
    QJsonObject content = content_;
    content.insert(QStringLiteral("identity"), identityJson(*identity));
    return rewrite(content);
}

bool Note::madeWhole()
{
    if (descriptor_ < 0) return false;
    const std::optional<Stamp> stamp = stampOf(content_.value(QStringLiteral("path")).toString(), true);
    if (!stamp) return false;
    QJsonObject content = content_;
    // Uses the same key as made() and so replaces a bare identity. The digest lets stillHolds
    // notice changed bytes even when size and time agree.
    content.insert(QStringLiteral("identity"), stampJson(*stamp));
    return rewrite(content);
}

bool Note::add(const QJsonObject& details)
{
    if (descriptor_ < 0) return false;
    QJsonObject content = content_;
    QJsonObject merged = content.value(QStringLiteral("details")).toObject();
    // A key already noted takes the new value; other details stay.
    for (auto it = details.begin(); it != details.end(); ++it) merged.insert(it.key(), it.value());
    content.insert(QStringLiteral("details"), merged);
    return rewrite(content);
}

// The new content under a held name of its own, renamed over the note: a
// start sees the note before or after, never half of it.
bool Note::rewrite(const QJsonObject& content)
{
    const QString next = file_ + nextSuffix;
    const int descriptor = openHeld(next, O_CREAT | O_TRUNC);
    if (descriptor < 0) return false;
    // If writing or renaming fails, the old note, its lock and content_ all remain in force.
    if (!writeAll(descriptor, encoded(content)) || ::rename(native(next).constData(), native(file_).constData()) != 0) {
        ::unlink(native(next).constData());
        ::close(descriptor);
        return false;
    }
    // The old lock goes only now, when the file under the note's name is already held through the
    // new descriptor. Releasing it earlier would let a start take a running job's note for a
    // leftover.
    letGo(descriptor_);
    descriptor_ = descriptor;
    content_ = content;
    return true;
}

void Note::end()
{
    if (descriptor_ < 0) return;
    // Gone before it is let go: a start never finds it free and still there.
    ::unlink(native(file_).constData());
    leave();
}

// Gives up the lock but keeps the note on disk, so a later start finds it free and deals with the
// work that stayed.
void Note::leave()
{
    letGo(descriptor_);
    file_.clear();
    content_ = QJsonObject();
}

WorkFile::WorkFile(const QString& target, Kind kind) : kind_(kind)
{
    int reason = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A target "herd.db" gives a name such as "herd.db.x7Kp2Q.tmp", in the same folder as the
        // target.
        const QString path = target + QLatin1Char('.') + randomTag() + QStringLiteral(".tmp");
        // The note comes before the file: a kill between the two leaves a note about nothing, not
        // a file that no note names.
        Note note(path, kind);
        const int descriptor = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0) {
            reason = errno;
            // Only a name already taken is worth another try; any other error would meet the next
            // name too.
            if (reason != EEXIST) break;
            continue;
        }
        ::close(descriptor);
        path_ = path;
        note_ = std::move(note);
        (void)note_.made(); // without it a start still removes the file while it stays empty
        // Locks the file itself besides its note, through a separate descriptor that lives as long
        // as the job.
        hold_ = holdPath(path_);
        return;
    }
    error_ = QStringLiteral("Cannot make a file beside %1: %2").arg(QDir::toNativeSeparators(target), systemReason(reason));
}

WorkFile::~WorkFile()
{
    (void)discard(); // a failure keeps the note: the next start removes the file and logs it
}

void WorkFile::placed()
{
    // With path_ empty, the destructor's discard returns before it deletes anything.
    path_.clear();
    letGo(hold_);
    note_.end();
}

QString WorkFile::discard()
{
    letGo(hold_);
    // Nothing was made, or the file was placed or discarded already: a second call has no effect
    // and gives no reason.
    if (path_.isEmpty()) return {};
    QString reason;
    // The journals first: a kill in between leaves the noted database with
    // them, which the next start removes together.
    bool gone = true;
    // unlinkEntry stands before "&& gone" so that each journal is tried even after an earlier one
    // failed.
    if (kind_ == Kind::Database)
        for (const char* suffix : journalSuffixes) gone = unlinkEntry(path_ + QLatin1String(suffix), &reason) && gone;
    gone = unlinkEntry(path_, &reason) && gone;
    path_.clear();
    // The note goes only when every entry is gone; otherwise it stays for the next start.
    if (gone)
        note_.end();
    else
        note_.leave();
    return reason;
}

WorkFolder::WorkFolder(const QString& stem)
{
    int reason = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString path = stem + randomTag();
        Note note(path, Kind::Folder);
        // mkdir refuses a name that exists, so the folder is new and empty, and 0700 opens it to
        // its owner alone.
        if (::mkdir(native(path).constData(), 0700) != 0) {
            reason = errno;
            if (reason != EEXIST) break;
            continue;
        }
        path_ = path;
        note_ = std::move(note);
        (void)note_.made(); // without it a start still removes the folder while it stays empty
        hold_ = holdPath(path_);
        return;
    }
    error_ = QStringLiteral("Cannot make the folder %1: %2").arg(QDir::toNativeSeparators(stem), systemReason(reason));
}

WorkFolder::~WorkFolder()
{
    letGo(hold_);
    if (path_.isEmpty()) return;
    if (QDir(path_).removeRecursively())
        note_.end();
    else
        note_.leave(); // the next start removes what stayed and logs it
}

void WorkFolder::placed()
{
    // An empty path_ keeps the destructor from removing the placed folder.
    path_.clear();
    letGo(hold_);
    note_.end();
}

// `settle` decides about each free note: true removes the note, false keeps it for a later start.
// It also gets notes that are not readable, so it must check that before it uses the path.
void forEachLeftover(const QString& appDataFolder, const std::function<bool(const Leftover&)>& settle)
{
    const QString folder = notesFolder(appDataFolder);
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    // Replacements of notes that a kill cut off: the note itself stands.
    for (const QString& name : dir.entryList({QStringLiteral("*") + noteSuffix + nextSuffix}, QDir::Files | QDir::Hidden)) {
        const QString file = dir.filePath(name);
        const int descriptor = ::open(native(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0) continue;
        // A replacement being written by a running job is locked and stays.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) ::unlink(native(file).constData());
        ::close(descriptor);
    }
    for (const QString& name : dir.entryList({QStringLiteral("*") + noteSuffix}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString file = dir.filePath(name);
        const int descriptor = ::open(native(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0) continue; // its job ended meanwhile
        // Held by a job that runs, here or in another instance of the program.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            continue;
        }
        struct stat status {};
        Leftover leftover;
        // Still the note listed: a job that ended between the listing and the
        // lock took its name away.
        if (::fstat(descriptor, &status) == 0 && status.st_nlink > 0) {
            const QJsonDocument document = QJsonDocument::fromJson(readAll(descriptor));
            const QJsonObject object = document.object();
            const std::optional<Kind> kind = kindNamed(object.value(QStringLiteral("kind")).toString());
            leftover.path = object.value(QStringLiteral("path")).toString();
            leftover.keptWhile = object.value(QStringLiteral("keptWhile")).toString();
            // The one value is read twice: made() leaves an identity only, madeWhole() a full
            // stamp that serves as both.
            leftover.identity = identityFrom(object.value(QStringLiteral("identity")));
            leftover.stamp = stampFrom(object.value(QStringLiteral("identity")));
            leftover.details = object.value(QStringLiteral("details")).toObject();
            leftover.readable = document.isObject() && kind && QDir::isAbsolutePath(leftover.path);
            // An unknown kind leaves the default in place, with `readable` false to show that it
            // means nothing.
            if (kind) leftover.kind = *kind;
            // The lock is still held here, so no other instance can settle the same note at the
            // same time.
            if (settle(leftover)) ::unlink(native(file).constData());
        }
        ::close(descriptor);
    }
}

void endNotesNaming(const QString& appDataFolder, const QString& path)
{
    const QString work = QFileInfo(path).absoluteFilePath();
    // Removes the matching notes and not the work they name. A note still held by its job is never
    // offered, so it stays.
    forEachLeftover(appDataFolder, [&work](const Leftover& leftover) { return leftover.path == work; });
}

} // namespace workRecord
