#include "base/childpath.h"

#include "base/validate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

// Links followed before a path counts as a loop, as the system counts them.
constexpr int maxLinkHops = 40;
constexpr qsizetype maxNameBytes = NAME_MAX;

// The same cleaning as mysystem::formatFileName, which stands in "_" where
// this refuses: that file pulls in windows, and this layer may not.
QString cleanedName(const QString& text)
{
    QString name = validate::rma(text.trimmed());
    if (name.startsWith(QLatin1Char('_'))) name.remove(0, 1);
    name.remove(QChar(0));
    return name;
}

// The same cleaning as mysystem::shownFileName, for the same reason.
QString cleanedShownName(const QString& text)
{
    QString name = text.trimmed()
                       .replace(QLatin1Char('\\'), QLatin1String("-chr92-"))
                       .replace(QLatin1Char('/'), QLatin1String("-chr47-"));
    if (name.startsWith(QLatin1Char('_'))) name.remove(0, 1);
    name.remove(QChar(0));
    return name;
}

bool isAcceptableName(const QString& name, ChildName form)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    if (name.contains(QLatin1Char('/'))) return false;  // rma codes it; kept as the last word on separators
    const bool onlyDotsAndBlanks =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); });
    if (onlyDotsAndBlanks) return false;
    return form == ChildName::AsItStands || QFile::encodeName(name).size() <= maxNameBytes;
}

QString joined(const QString& folder, const QString& name)
{
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

// The canonical path of an existing entry; `missing` tells a path that is not
// there apart from one the system cannot resolve (no permission, not a folder).
struct Canonical {
    std::optional<QString> path;
    bool missing = false;
};

Canonical canonical(const QString& path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(QFile::encodeName(path).constData(), nullptr),
                                                               &std::free);
    if (resolved) return {QFile::decodeName(resolved.get()), false};
    return {std::nullopt, errno == ENOENT};
}

// Where a link points, as written in it; nothing when the path is no link.
std::optional<QString> linkTarget(const QString& path)
{
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), buffer.data(), buffer.size());
    if (length < 0 || length >= buffer.size()) return std::nullopt;
    buffer.truncate(length);
    return QFile::decodeName(buffer);
}

// The canonical path a write to `path` would reach: that of the existing
// entry, links followed; for a path that is not there, its parent's resolved
// path and its name; for a link that points to nothing, where it points. The
// path is never tidied as text first: ".." after a link leads to the link
// target's parent, not to the folder the text shows.
std::optional<QString> resolvedPath(const QString& path, int hopsLeft)
{
    if (path.isEmpty() || hopsLeft < 0) return std::nullopt;
    QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    while (absolute.size() > 1 && absolute.endsWith(QLatin1Char('/'))) absolute.chop(1);

    const Canonical existing = canonical(absolute);
    if (existing.path) return existing.path;
    if (!existing.missing) return std::nullopt;

    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QString parent = slash == 0 ? QStringLiteral("/") : absolute.left(slash);
    const QString name = absolute.mid(slash + 1);
    if (const std::optional<QString> target = linkTarget(absolute)) {
        const QString next = QDir::isAbsolutePath(*target) ? *target : joined(parent, *target);
        return resolvedPath(next, hopsLeft - 1);
    }
    if (name == QLatin1String(".") || name == QLatin1String("..")) return std::nullopt;
    const std::optional<QString> resolvedParent = resolvedPath(parent, hopsLeft);
    if (!resolvedParent) return std::nullopt;
    return joined(*resolvedParent, name);
}

std::optional<QString> canonicalFolder(const QString& folder)
{
    if (folder.isEmpty()) return std::nullopt;
    const std::optional<QString> path = canonical(folder).path;
    if (!path || !QFileInfo(*path).isDir()) return std::nullopt;
    return path;
}

QString parentOf(const QString& canonicalPath)
{
    const qsizetype slash = canonicalPath.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : canonicalPath.left(slash);
}

bool isBelow(const QString& canonicalPath, const QString& canonicalFolder)
{
    if (canonicalFolder == QLatin1String("/")) return canonicalPath.size() > 1;
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

QString withoutControlCharacters(const QString& text)
{
    const auto control = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    };
    if (std::none_of(text.cbegin(), text.cend(), control)) return text;
    QString kept = text;
    kept.removeIf(control);
    return kept;
}

bool fitsAsName(const QString& name, qsizetype reserve)
{
    return QFile::encodeName(name).size() <= maxNameBytes - reserve;
}

QString fittedName(const QString& stem, const QString& tail, qsizetype reserve)
{
    const QString text = withoutControlCharacters(stem);
    const qsizetype room = maxNameBytes - reserve - QFile::encodeName(tail).size();
    if (QFile::encodeName(text).size() <= room) return text + tail;
    // Whole characters only: a surrogate pair is never split.
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype next = text.at(end).isHighSurrogate() && end + 1 < text.size() ? end + 2 : end + 1;
        const qsizetype size = QFile::encodeName(text.mid(end, next - end)).size();
        if (used + size > room) break;
        used += size;
        end = next;
    }
    return text.left(end) + tail;
}

std::optional<QString> childName(const QString& name, ChildName form)
{
    QString cleaned = form == ChildName::Clean ? cleanedName(name) : form == ChildName::Shown ? cleanedShownName(name) : name;
    if (!isAcceptableName(cleaned, form)) return std::nullopt;
    return cleaned;
}

std::optional<QString> fittedChildName(const QString& stem, const QString& tail, ChildName form)
{
    // Cleaned whole, as childPath cleans a name: the tail is the program's
    // own ending and comes through unchanged.
    const QString text = withoutControlCharacters(stem) + tail;
    const QString cleaned =
        form == ChildName::Clean ? cleanedName(text) : form == ChildName::Shown ? cleanedShownName(text) : text;
    if (!isAcceptableName(cleaned, ChildName::AsItStands) || !cleaned.endsWith(tail)) return std::nullopt;
    return fittedName(cleaned.chopped(tail.size()), tail);
}

std::optional<QString> childPath(const QString& folder, const QString& name, ChildName form)
{
    const std::optional<QString> named = childName(name, form);
    if (!named) return std::nullopt;
    const QString& cleaned = *named;
    const std::optional<QString> base = canonicalFolder(folder);
    if (!base) return std::nullopt;

    const QString child = joined(*base, cleaned);
    // A name taken as it stands may be too long for the file system: no entry
    // can bear it, and making one fails with the system's own reason.
    if (QFile::encodeName(cleaned).size() > maxNameBytes) return child;
    // An entry already there may be a link: the write lands at its end, which
    // must be directly inside the folder too.
    const std::optional<QString> reached = resolvedPath(child, maxLinkHops);
    if (!reached || parentOf(*reached) != *base) return std::nullopt;
    return child;
}

bool liesInside(const QString& folder, const QString& path)
{
    const std::optional<QString> base = canonicalFolder(folder);
    if (!base) return false;
    const std::optional<QString> reached = resolvedPath(path, maxLinkHops);
    return reached && isBelow(*reached, *base);
}

bool liesDirectlyInside(const QString& folder, const QString& path)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty()
           && QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == canonicalFolder;
}
