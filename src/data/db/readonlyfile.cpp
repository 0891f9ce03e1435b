#include "data/db/readonlyfile.h"

#include "data/db/database.h"

#include "base/language.h"
#include "base/messages.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/statvfs.h>
#include <unistd.h>

namespace db::readOnlyFile {
namespace {

bool onReadOnlyDisk(const QByteArray& path)
{
    struct statvfs disk {};
    return ::statvfs(path.constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
}

// What access(2) says of writing `path`: 0, or its errno.
int writeRefusal(const QByteArray& path) { return ::access(path.constData(), W_OK) == 0 ? 0 : errno; }

} // namespace

Reason of(const QString& path)
{
    if (path.isEmpty()) return Reason::None;
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (onReadOnlyDisk(file)) return Reason::ReadOnlyDisk;
    const int fileRefusal = writeRefusal(file);
    const int folderRefusal = writeRefusal(folder);
    if (fileRefusal == EROFS || folderRefusal == EROFS) return Reason::ReadOnlyDisk;
    // A file that is not there (yet) is no read-only one: its folder decides.
    if ((fileRefusal != 0 && fileRefusal != ENOENT) || folderRefusal != 0) return Reason::NoWriteAccess;
    return Reason::None;
}

bool folderTakesWrites(const QString& folder) { return writeRefusal(QFile::encodeName(folder)) == 0; }

QString words(Reason reason)
{
    const QString why = reason == Reason::ReadOnlyDisk
                            ? language::gl(QStringLiteral("it is on a read-only disk"))
                            : language::gl(QStringLiteral("you have no write access to the file or its folder"));
    return language::gl(QStringLiteral("This database is read-only")) + QStringLiteral(": ") + why
           + QStringLiteral(". ") + language::gl(QStringLiteral("Nothing can be saved to it."));
}

bool refused(const Connection& connection)
{
    if (!connection.readOnly()) return false;
    messages::msgBox(connection.readOnlyWords());
    return true;
}

} // namespace db::readOnlyFile
