#include "base/renamejournal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString cannotRename(const QString& from, const QString& to, const QString& reason)
{
    return QStringLiteral("Could not rename %1 to %2: %3").arg(from, to, reason);
}

// A plain rename of a file or a folder; the system's reason when it fails.
QString systemRename(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A hidden name beside `path` that nothing else uses.
QString asidePath(const QString& path)
{
    const QFileInfo file(path);
    const QString name = QLatin1Char('.') + file.fileName() + QStringLiteral(".replaced-")
                         + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return file.dir().filePath(name);
}

bool exists(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

} // namespace

RenameJournal::~RenameJournal()
{
    if (entries_.empty()) return;
    for (const QString& reason : revert()) qWarning().noquote() << reason;
}

atomicFile::WriteResult RenameJournal::rename(const QString& from, const QString& to, bool replace,
                                              std::function<void()> undone)
{
    using atomicFile::WriteResult;
    if (from.isEmpty() || to.isEmpty()) return WriteResult::failure(cannotRename(from, to, QStringLiteral("a name is missing")));
    if (!exists(from)) return WriteResult::failure(cannotRename(from, to, QStringLiteral("it does not exist")));
    // The same entry under another letter case is a rename of its own, not a replacement.
    const bool sameEntry = QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath();
    Entry entry{from, to, {}, std::move(undone)};
    if (exists(to) && !sameEntry) {
        if (!replace || QFileInfo(to).isDir())
            return WriteResult::failure(cannotRename(from, to, QStringLiteral("the new name is taken")));
        entry.aside = asidePath(to);
        if (const QString reason = systemRename(to, entry.aside); !reason.isEmpty())
            return WriteResult::failure(cannotRename(to, entry.aside, reason));
    }
    if (const QString reason = systemRename(from, to); !reason.isEmpty()) {
        if (!entry.aside.isEmpty()) {
            if (const QString back = systemRename(entry.aside, to); !back.isEmpty())
                return WriteResult::failure(cannotRename(from, to, reason) + QLatin1Char('\n')
                                            + cannotRename(entry.aside, to, back));
        }
        return WriteResult::failure(cannotRename(from, to, reason));
    }
    entries_.push_back(std::move(entry));
    return WriteResult::success();
}

QStringList RenameJournal::revert()
{
    QStringList reasons;
    while (!entries_.empty()) {
        const Entry entry = std::move(entries_.back());
        entries_.pop_back();
        if (const QString reason = systemRename(entry.to, entry.from); !reason.isEmpty()) {
            reasons << cannotRename(entry.to, entry.from, reason);
            continue;
        }
        if (!entry.aside.isEmpty()) {
            if (const QString reason = systemRename(entry.aside, entry.to); !reason.isEmpty())
                reasons << cannotRename(entry.aside, entry.to, reason);
        }
        if (entry.undone) entry.undone();
    }
    return reasons;
}

QStringList RenameJournal::keep()
{
    QStringList reasons;
    for (const Entry& entry : entries_) {
        if (entry.aside.isEmpty()) continue;
        QFile aside(entry.aside);
        if (!aside.remove()) reasons << QStringLiteral("Could not remove %1: %2").arg(entry.aside, aside.errorString());
    }
    entries_.clear();
    return reasons;
}
