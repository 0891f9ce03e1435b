#include "base/mysystem_files.h"

#include "base/atomicfile.h"
#include "base/childpath.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/validate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path toFsPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromFsPath(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Something is there, a dangling link included.
bool entryExists(const QString& path)
{
    if (path.isEmpty()) return false;
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString sameFolderPath(const QString& pathInFolder, const QString& name)
{
    return QFileInfo(pathInFolder).path() + QLatin1Char('/') + name;
}

// The first "name(n).qbx" beside destination that is free, where name is the
// source's file name without its first ".qbx".
QString numberedFreeName(const QString& source, const QString& destination)
{
    const QString qbx = QStringLiteral(".qbx");
    QString base = QFileInfo(source).fileName();
    if (const qsizetype at = base.indexOf(qbx, 0, Qt::CaseInsensitive); at >= 0) base.remove(at, qbx.size());
    for (qint64 n = 1;; ++n) {
        const QString candidate =
            sameFolderPath(destination, base + QLatin1Char('(') + QString::number(n) + QLatin1Char(')') + qbx);
        if (!entryExists(candidate)) return candidate;
    }
}

} // namespace

namespace mysystem {

QString FileCopyTarget(const QString& source, const QString& destination, bool overwrite)
{
    if (source.compare(destination, Qt::CaseInsensitive) == 0) {
        messages::msgBox(language::gl(QStringLiteral("The destination folder is the same as the source folder")));
        return {};
    }

    QString target = destination;
    if (entryExists(destination)) {
        const bool replace =
            overwrite
            || messages::askYesNo(
                   language::gl(QStringLiteral("The file already exists in this folder. Do you want to overwrite it?")),
                   language::gl(QStringLiteral("Overwrite File")), messages::Icon::Question)
                   == messages::Answer::Yes;
        if (!replace) {
            if (!source.contains(QLatin1String(".qbx"), Qt::CaseInsensitive)) return {};
            target = numberedFreeName(source, destination);
        }
    }
    return target;
}

void FileCopy(const QString& source, const QString& destination, bool overwrite)
{
    const QString target = FileCopyTarget(source, destination, overwrite);
    if (target.isEmpty()) return;
    // The existing file is replaced only by the finished copy, so a failed
    // copy leaves it as it was.
    if (const atomicFile::WriteResult copied = atomicFile::copyFile(source, target, true, false); !copied)
        messages::msgBox(copied.error);
}

int removeEntireFolder(const QString& folder, bool keepGoing)
{
    return detail::removeEntireFolder(folder, keepGoing, &detail::removeEntry);
}

namespace {

std::uint64_t folderSize(const fs::path& folder)
{
    std::uint64_t total = 0;
    std::error_code listError;
    for (fs::directory_iterator it(folder, listError), end; !listError && it != end; it.increment(listError)) {
        std::error_code entryError;
        const fs::file_status status = it->symlink_status(entryError);
        if (entryError) continue;  // vanished since it was listed
        if (fs::is_directory(status)) {
            total += folderSize(it->path());
        } else if (fs::is_regular_file(status)) {
            const std::uintmax_t length = it->file_size(entryError);
            if (!entryError) total += length;
        }
        // Links and special files add nothing: they hold no data of their own.
    }
    return listError ? 0 : total;
}

// The entry of that name in folder, letter case ignored; empty when none.
QString entryNamed(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return {};
    const QDir dir(folder);
    if (entryExists(dir.filePath(name))) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

} // namespace

std::uint64_t getFolderSize(const QString& item)
{
    if (item.isEmpty()) return 0;
    // The item itself is followed when it is a link: the caller named it.
    const QFileInfo info(item);
    if (!info.exists()) return 0;
    if (!info.isDir()) return static_cast<std::uint64_t>(std::max<qint64>(0, info.size()));
    return folderSize(toFsPath(info.absoluteFilePath()));
}

QString getBackupFolder(const QString& name)
{
    static const std::array<QLatin1String, 4> services{
        QLatin1String("Dropbox"), QLatin1String("Google Drive"), QLatin1String("iCloudDrive"),
        QLatin1String("oneDrive")};
    const bool isService = std::any_of(services.begin(), services.end(), [&name](QLatin1String service) {
        return name.compare(service, Qt::CaseInsensitive) == 0;
    });
    if (!isService) {
        // Any other text is a path, whether or not anything is there.
        if (name.isEmpty() || name.contains(QChar(0))) return {};
        return name;
    }

    const QString home = QDir::homePath();
    if (QString hit = entryNamed(home, name); !hit.isEmpty()) return hit;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = home + QStringLiteral("/Documents");
    if (QString hit = entryNamed(documents, name); !hit.isEmpty()) return hit;
    if (QFileInfo::exists(home) && QDir::toNativeSeparators(home).contains(name, Qt::CaseInsensitive)) return home;
    return {};
}

QString GetFileName(const QString& path, const QString& /*unused*/)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('\\'));
    return (slash < 0 ? path : path.mid(slash + 1)).trimmed();
}

QString formatFileName(const QString& text)
{
    // The stored-text form already turns "/" and "\" into codes. Control
    // characters go first, as from every name made of a text.
    QString name = validate::rma(withoutControlCharacters(text).trimmed());
    if (name.startsWith(QLatin1Char('_'))) name.remove(0, 1);
    name.remove(QChar(0));
    // A name that would stand for the folder itself, or its parent, is no name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QStringLiteral("_");
    return name;
}

QString formatWebName(const QString& text)
{
    // Most names hold only ASCII letters, digits, blanks, dots and dashes,
    // which the escaping passes below leave as they are.
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ' ||
               u == u'_' || u == u'-' || u == u'.';
    };
    if (std::all_of(text.cbegin(), text.cend(), plain)) return QString(text).replace(QLatin1Char(' '), QLatin1Char('_'));
    QString name = text;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name = validate::rma(name);
    name.replace(QLatin1Char('`'), QLatin1String("-chr60-"));
    return name;
}

namespace {

// Only the path separators (this system's and the one of the systems pages
// and files are copied to) and NUL cannot stand in a file name; the
// separators take the stored form's codes, as names holding them were always
// written.
QString withSeparatorCoded(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("-chr92-")).replace(QLatin1Char('/'), QLatin1String("-chr47-"));
}

} // namespace

QString shownFileName(const QString& text)
{
    QString name = withSeparatorCoded(text.trimmed());
    if (name.startsWith(QLatin1Char('_'))) name.remove(0, 1);
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QStringLiteral("_");
    return name;
}

QString shownWebName(const QString& text)
{
    return withSeparatorCoded(QString(text).replace(QLatin1Char(' '), QLatin1Char('_'))).remove(QChar(0));
}

QString clean(const QString& text)
{
    const QLatin1String lineEnd("\n");  // the platform's line end
    QString cell = text.trimmed();
    cell.remove(lineEnd);
    cell.remove(QChar(34));
    cell.remove(QChar(13));
    cell.remove(QChar(10));
    cell.remove(lineEnd);
    return cell;
}

bool HasDiacritics(const QString& text)
{
    const auto accented = [](char16_t c) {
        return (c >= 0x00E0 && c <= 0x00E5) || (c >= 0x00E8 && c <= 0x00EF) || (c >= 0x00F2 && c <= 0x00F6)
               || (c >= 0x00F9 && c <= 0x00FD) || c == 0x00FF || c == 0x00F1 || c == 0x00E7
               || (c >= 0x00C0 && c <= 0x00C5) || (c >= 0x00C8 && c <= 0x00CF) || (c >= 0x00D2 && c <= 0x00D6)
               || (c >= 0x00D9 && c <= 0x00DD) || c == 0x0178 || c == 0x00D1 || c == 0x00C7;
    };
    return std::any_of(text.cbegin(), text.cend(), [&accented](QChar c) { return accented(c.unicode()); });
}

namespace detail {

int removeEntry(const QString& path, bool isFolder)
{
    const QByteArray native = QFile::encodeName(path);
    const int rc = isFolder ? ::rmdir(native.constData()) : ::unlink(native.constData());
    if (rc == 0 || errno == ENOENT) return 0;  // gone already is what was wanted
    return errno;
}

int removeEntireFolder(const QString& folder, bool keepGoing, const EntryRemover& remove)
{
    if (folder.isEmpty()) return 0;
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) return errno == ENOENT ? 0 : errno;
    // A link is removed as a link, never followed; a file is no folder to empty.
    if (S_ISLNK(st.st_mode)) return remove(folder, false);
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;

    // List once, before anything is removed, in name order.
    std::vector<QString> plain;
    std::vector<QString> folders;
    {
        std::vector<std::pair<QString, bool>> entries;
        std::error_code listError;
        for (fs::directory_iterator it(toFsPath(folder), listError), end; !listError && it != end;
             it.increment(listError)) {
            std::error_code entryError;
            const fs::file_status status = it->symlink_status(entryError);
            if (entryError) continue;  // vanished since it was listed
            entries.emplace_back(fromFsPath(it->path()), fs::is_directory(status));
        }
        if (listError) return listError.value();
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return QFileInfo(a.first).fileName().compare(QFileInfo(b.first).fileName(), Qt::CaseInsensitive) < 0;
        });
        for (auto& [path, isFolder] : entries) (isFolder ? folders : plain).push_back(path);
    }

    int result = 0;
    // Notes the first failure; true when the walk must end here.
    const auto failed = [&result, keepGoing](int error) {
        if (error == 0) return false;
        if (result == 0) result = error;
        return !keepGoing;
    };
    for (const QString& path : plain) {
        if (failed(remove(path, false))) return result;
    }
    for (const QString& path : folders) {
        if (failed(removeEntireFolder(path, keepGoing, remove))) return result;
    }
    if (result == 0) result = remove(folder, true);
    return result;
}

} // namespace detail

} // namespace mysystem

namespace files {

bool rename(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty()) return false;
    const QString name = QFileInfo(target).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (!entryExists(source)) return false;

    const QString renamed = sameFolderPath(source, name);
    const QString sourceAbsolute = QFileInfo(source).absoluteFilePath();
    const QString renamedAbsolute = QFileInfo(renamed).absoluteFilePath();
    if (sourceAbsolute == renamedAbsolute) return true;

    // One step: the file that bore the name is replaced only when the source
    // takes its place, and stays as it was when the rename fails.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(renamed).constData()) != 0) return false;
    // When both names already stood for one file the rename does nothing;
    // dropping the source's name completes it.
    if (sourceAbsolute.compare(renamedAbsolute, Qt::CaseInsensitive) != 0 && entryExists(source)
        && ::unlink(QFile::encodeName(source).constData()) != 0) {
        return false;
    }

    // A target in another folder is given up too, as the caller asked, but
    // only now that the source bears its name.
    if (QFileInfo(target).absoluteFilePath() != renamedAbsolute && entryExists(target)) QFile::remove(target);
    return true;
}

} // namespace files
