#include "data/pictures/swapnote.h"

#include "base/atomicfile.h"
#include "base/programsettings.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/pictures/pictureswap.h"
#include "data/pictures/storedphotos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace pictureSwap {

namespace {

QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonObject details(const SwapSides& sides)
{
    QJsonObject details{{QStringLiteral("herd"), sides.herd},
                        {QStringLiteral("row"), QString::number(sides.row)},
                        {QStringLiteral("slot"), sides.slot},
                        {QStringLiteral("before"), digest(sides.before)},
                        {QStringLiteral("target"), sides.target},
                        {QStringLiteral("file"), sides.file}};
    // What stands where the hidden file goes, and the file that leaves, with
    // what they hold: a start replaces or removes only those, unchanged.
    if (const std::optional<workRecord::Stamp> at = workRecord::stampOf(sides.target, true))
        details.insert(QStringLiteral("targetIdentity"), workRecord::stampJson(*at));
    if (const std::optional<workRecord::Stamp> at = workRecord::stampOf(sides.file, true))
        details.insert(QStringLiteral("fileIdentity"), workRecord::stampJson(*at));
    return details;
}

} // namespace

std::optional<StoredSlot> readStored(db::Connection& connection, qint64 row, int slot)
{
    const QString column = displayGraphics::storedPictureColumn(slot);
    if (column.isEmpty()) return std::nullopt;
    db::Statement select = connection.prepare(QStringLiteral("SELECT %1, %1caption FROM pictures WHERE id = ?").arg(column));
    if (!select.isValid() || !select.bind(1, row) || select.step() != db::Statement::Step::Row) return std::nullopt;
    return StoredSlot{select.isNull(0) ? QByteArray() : select.blob(0), select.isNull(1) ? QString() : select.text(1)};
}

QString asideName(const QString& pictureFolder)
{
    return QDir(pictureFolder).filePath(QStringLiteral(".swap-%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128)));
}

SwapNote::SwapNote(const QString& pending, const SwapSides& sides)
    : pending_(pending), note_(pending, workRecord::Kind::PictureSwap, {}, details(sides))
{
}

void SwapNote::discard()
{
    if (pending_.isEmpty()) return;
    if (removeLeftover(pending_))
        note_.end();
    else
        note_.leave();
}

namespace {

const QString leftoverSource = QStringLiteral("workLeftovers");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

void log(const QString& text) { Error::writeErrorLog(leftoverSource, text); }

void logNotOurs(const QString& path) { log(QStringLiteral("Left in place, not of the program's making: ") + shown(path)); }

bool standsThere(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// Whether the exchange noted in `details` was stored: the herd's slot no
// longer holds what it held before. None when the herd cannot be read.
std::optional<bool> exchangeStored(const QJsonObject& details)
{
    bool rowRead = false;
    const qint64 row = details.value(QStringLiteral("row")).toString().toLongLong(&rowRead);
    const int slot = details.value(QStringLiteral("slot")).toInt(-1);
    const QString herd = details.value(QStringLiteral("herd")).toString();
    if (!rowRead || slot < 0 || slot >= Animal::slotCount || herd.isEmpty() || !QFileInfo(herd).isFile()) return std::nullopt;
    // Read as the herd's next opening reads it: a write the kill cut off is
    // rolled back first (a connection that may only read could not).
    db::Connection connection;
    if (!connection.open(herd, programSettings::databaseKey())) return std::nullopt;
    const std::optional<StoredSlot> now = readStored(connection, row, slot);
    if (!now) return std::nullopt;
    return digest(now->picture) != details.value(QStringLiteral("before")).toString();
}

// The file still holds what it held when the swap noted it.
bool unchanged(const QString& path, const QJsonValue& noted)
{
    const std::optional<workRecord::Stamp> stamp = workRecord::stampFrom(noted);
    return stamp && workRecord::stillHolds(path, *stamp);
}

// The picture folder of the noted herd: "Pictures" in the folder that holds
// it, reached without a link on the way. Empty when there is none such.
QString pictureFolderOf(const QJsonObject& details)
{
    const QString herd = details.value(QStringLiteral("herd")).toString();
    if (!QDir::isAbsolutePath(herd) || QDir::cleanPath(herd) != herd) return {};
    const QString folder = QDir(QFileInfo(herd).absolutePath()).filePath(QStringLiteral("Pictures"));
    const QFileInfo entry(folder);
    if (!entry.isDir() || entry.isSymLink() || entry.canonicalFilePath() != folder) return {};
    return folder;
}

// A name the swap gives a file directly in the picture folder: not the
// folder itself, its parent, or a path leading elsewhere.
bool directlyIn(const QString& folder, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path && QFileInfo(path).absolutePath() == folder
           && !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

// The note names only what a swap writes: its hidden name in the picture
// folder of its herd, and a target and file in that folder.
bool namesOnlyPictureFiles(const workRecord::Leftover& leftover)
{
    static const QRegularExpression form(QStringLiteral(R"(^\.swap-[0-9a-f]{32}\.tmp$)"));
    const QString folder = pictureFolderOf(leftover.details);
    if (folder.isEmpty() || !directlyIn(folder, leftover.path) || !form.match(QFileInfo(leftover.path).fileName()).hasMatch())
        return false;
    for (const char* key : {"target", "file"}) {
        const QString path = leftover.details.value(QLatin1String(key)).toString();
        if (!path.isEmpty() && !directlyIn(folder, path)) return false;
    }
    return true;
}

// The hidden file is the one the exchange wrote: still holding what it was
// noted to hold, or, where the kill came before its stamp was noted, of the
// hidden name only the exchange gives.
bool isPending(const workRecord::Leftover& leftover)
{
    const QFileInfo entry(leftover.path);
    if (!entry.isFile() || entry.isSymLink()) return false;
    if (leftover.identity) return leftover.stamp && workRecord::stillHolds(leftover.path, *leftover.stamp);
    return true;
}

void keptAt(const QString& pending)
{
    log(QStringLiteral("An interrupted picture swap could not be finished; the stored picture it was writing is kept at ")
        + shown(pending));
}

// Forward: the stored picture's file takes its name, the picture file it
// replaces (its picture is stored now) goes. A file changed since the swap
// noted it (a photo copied over it in place, or another made under its name)
// is the user's: it stays, and the log names it.
void finishForward(const workRecord::Leftover& leftover, bool pendingOurs)
{
    const QJsonObject& details = leftover.details;
    const QString target = details.value(QStringLiteral("target")).toString();
    const QString file = details.value(QStringLiteral("file")).toString();
    if (pendingOurs) {
        const bool free = !standsThere(target);
        const bool replaceable = unchanged(target, details.value(QStringLiteral("targetIdentity")))
                                 || unchanged(target, details.value(QStringLiteral("fileIdentity")));
        if (target.isEmpty() || (!free && !replaceable)) {
            if (!target.isEmpty()) logNotOurs(target);
            return keptAt(leftover.path);
        }
        if (const atomicFile::WriteResult placed = atomicFile::renameFile(leftover.path, target); !placed) {
            log(placed.error);
            return keptAt(leftover.path);
        }
        log(QStringLiteral("Put back what an interrupted picture swap set aside: %1 as %2").arg(shown(leftover.path), shown(target)));
    }
    if (file.isEmpty() || file == target || !standsThere(file)) return;
    if (!unchanged(file, details.value(QStringLiteral("fileIdentity")))) return logNotOurs(file);
    if (QFile::remove(file))
        log(QStringLiteral("Removed what an interrupted job left: ") + shown(file));
    else
        log(QStringLiteral("What an interrupted job left could not be removed: ") + shown(file));
}

} // namespace

bool settleLeftover(const workRecord::Leftover& leftover)
{
    if (!namesOnlyPictureFiles(leftover)) {
        if (standsThere(leftover.path)) logNotOurs(leftover.path);
        return true;
    }
    const bool pendingOurs = isPending(leftover);
    if (!pendingOurs && standsThere(leftover.path)) logNotOurs(leftover.path);
    const std::optional<bool> stored = exchangeStored(leftover.details);
    if (!stored) {
        if (pendingOurs) keptAt(leftover.path);
        return true;
    }
    if (*stored) {
        finishForward(leftover, pendingOurs);
        return true;
    }
    // Not stored: the stored picture is still in the herd, the file where it was.
    if (pendingOurs) {
        if (QFile::remove(leftover.path))
            log(QStringLiteral("Removed what an interrupted job left: ") + shown(leftover.path));
        else
            keptAt(leftover.path);
    }
    return true;
}

} // namespace pictureSwap
