#include "data/db/fileidentity.h"

#include "base/language.h"
#include "data/db/databaseevents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>

#include <mutex>
#include <set>

#include <sqlite3.h>
#include <sys/stat.h>

namespace db {
namespace {

// An encrypted file's salt, or a plain file's header line.
constexpr qint64 headBytes = 16;

} // namespace

FileIdentity FileIdentity::of(const QString& path)
{
    FileIdentity identity;
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) return identity;
    identity.present = true;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    return identity;
}

QByteArray FileIdentity::headThrough(sqlite3* handle)
{
    if (!handle) return {};
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return {};
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK || size < headBytes) return {};
    QByteArray head(int(headBytes), '\0');
    if (file->pMethods->xRead(file, head.data(), int(headBytes), 0) != SQLITE_OK) return {};
    return head;
}

namespace fileIdentity {

bool sameFile(const FileIdentity& opened, const FileIdentity& now)
{
    if (!opened.present) return true;
    if (!now.present || now.device != opened.device || now.inode != opened.inode) return false;
    // A file still filling (its first page not written yet) says nothing.
    return now.head.size() != opened.head.size() || now.head == opened.head;
}

Change changeSince(const FileIdentity& opened, const QString& path, sqlite3* through)
{
    if (!opened.present) return Change::None;
    FileIdentity now = FileIdentity::of(path);
    if (!now.present) return Change::Removed;
    if (through && now.device == opened.device && now.inode == opened.inode) now.head = FileIdentity::headThrough(through);
    return sameFile(opened, now) ? Change::None : Change::Replaced;
}

QString refusedWords(Change change)
{
    return change == Change::Removed
               ? language::gl(QStringLiteral("The database file was removed by another program while it was open."))
               : language::gl(QStringLiteral("Another file was put in place of the database file while it was open."));
}

QString toldWords(Change change, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString what =
        change == Change::Removed
            ? language::gl(QStringLiteral("The database file %1 was removed by another program while it was open here."))
            : language::gl(QStringLiteral(
                  "Another program put another file in place of the database file %1 while it was open here."));
    return what.arg(file) + QStringLiteral("\n\n")
           + language::gl(QStringLiteral("Nothing more is read from it or saved to it, and it has been closed. "
                                         "Please open the file again to go on with what it holds now."));
}

void tellOnce(quint64 opening, const QString& path, Change change)
{
    if (opening == 0 || change == Change::None) return;
    static std::mutex mutex;
    static std::set<quint64> told;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!told.insert(opening).second) return;
    }
    // Never in the middle of the read or write that found it.
    QMetaObject::invokeMethod(
        &DatabaseEvents::instance(),
        [opening, words = toldWords(change, path)] { Q_EMIT DatabaseEvents::instance().fileReplaced(opening, words); },
        Qt::QueuedConnection);
}

} // namespace fileIdentity
} // namespace db
