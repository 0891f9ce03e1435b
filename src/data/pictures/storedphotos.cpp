/*
 * Reads and changes the photos kept in the herd's database and removes an animal's picture files,
 * on connections the caller supplies. A write to a stored slot first turns the slot into a column
 * name, which also checks its range, then finds the animal's row and runs its UPDATE as an action
 * inside one transaction. Errors travel back as text, and an empty text means success, so the
 * function that began the action decides what to show. Compacting the file is a separate step that
 * has to come after the commit.
 */
#include "data/pictures/storedphotos.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/journalwatch.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace displayGraphics {

// Column names cannot be bound as SQL parameters, so callers paste this result into their
// statements and must stop on an empty one. Slot 3 gives "pic3", from which the statements also
// form "pic3caption".
QString storedPictureColumn(int slot)
{
    if (slot < 0 || slot >= Animal::slotCount) return {};
    return QStringLiteral("pic%1").arg(slot);
}

// Ordering by id makes reads and writes settle on the same row should an animal have several;
// getdbPicture orders the same way for that reason.
std::optional<qint64> pictureRowId(db::Connection& connection, const QString& animalId)
{
    db::Statement select = connection.prepare(QStringLiteral("SELECT id FROM pictures WHERE nameId = ? ORDER BY id LIMIT 1"));
    if (!select.isValid() || !select.bind(1, animalId) || select.step() != db::Statement::Step::Row) return std::nullopt;
    return select.text(0).toLongLong();
}

// An early return leaves the transaction uncommitted when it goes out of scope, so nothing the
// action wrote is kept. undoData::written is told only after a successful commit, and only if
// startAutoSave reported a copy.
QString inOneTransaction(db::Connection& connection, const User& user, const std::function<QString()>& action)
{
    db::Transaction transaction(connection);
    const bool copied = dataConnect::startAutoSave(connection, user, false);
    if (QString error = action(); !error.isEmpty()) return error;
    if (!transaction.commit()) return connection.lastError();
    if (copied) undoData::written(connection, user);
    return {};
}

void compact(db::Connection& connection)
{
    // Inside a caller's transaction the caller compacts once it has committed.
    if (connection.inTransaction()) return;
    if (!connection.exec(QStringLiteral("VACUUM"))) messages::msgBox(compactFailure(connection.lastError()));
}

namespace {

qint64 pragmaValue(db::Connection& connection, const QString& pragma)
{
    db::Statement read = connection.prepare(QStringLiteral("PRAGMA ") + pragma);
    if (!read.isValid() || read.step() != db::Statement::Step::Row) return 0;
    return read.integer(0);
}

} // namespace

bool compactOn(db::Connection& worker, QString& error, const CompactionProgress& written)
{
    // An undo copy being prepared reads the file: the compaction waits for it
    // rather than be refused its lock.
    undoData::waitForFinished();
    // The compacted file holds the pages in use, and no free ones.
    const qint64 size = std::max<qint64>(
        (pragmaValue(worker, QStringLiteral("page_count")) - pragmaValue(worker, QStringLiteral("freelist_count")))
            * pragmaValue(worker, QStringLiteral("page_size")),
        1);
    if (written) written(0, size);
    bool compacted = false;
    {
        // The statement holds the worker until it ends: its progress is watched aside.
        const db::JournalWatch watch(worker.path(), size, written ? db::JournalWatch::Written(written) : db::JournalWatch::Written());
        compacted = worker.exec(QStringLiteral("VACUUM"));
    }
    // The watch has gone out of scope by now, so this last report follows it and brings the count
    // to the full size even if its last reading fell short.
    if (compacted) {
        if (written) written(size, size);
        return true;
    }
    error = worker.lastError();
    return false;
}

QString compactFailure(const QString& error) { return QStringLiteral("Could not compress ") + error; }

bool storePhoto(db::Connection& connection, const User& user, const QString& animalId, const QImage& picture, int slot,
                const QString& caption)
{
    const QString column = storedPictureColumn(slot);
    if (column.isEmpty() || !connection.isOpen() || picture.isNull()) return false;
    if (animalId.isEmpty()) {
        messages::msgBox(language::gl(QStringLiteral("Please choose a record to add a picture to.")));
        return false;
    }
    // Encoded before the transaction begins, so the database is not held while the JPEG is made.
    const QByteArray bytes = jpegBytes(picture, -1);
    const QString error = inOneTransaction(connection, user, [&]() -> QString {
        std::optional<qint64> row = pictureRowId(connection, animalId);
        if (!row) {
            if (!connection.exec(QStringLiteral("INSERT INTO pictures (nameId) VALUES (?)"), {animalId}))
                return QStringLiteral("Error saving record - ") + connection.lastError();
            // The new row and the UPDATE below share one transaction, so a failed UPDATE leaves no
            // empty row behind.
            row = connection.lastInsertId();
        }
        // Both places marked %1 take the column: slot 2 gives "SET pic2 = ?, pic2caption = ?".
        const QString sql = QStringLiteral("UPDATE pictures SET %1 = ?, %1caption = ? WHERE id = ?").arg(column);
        if (!connection.exec(sql, {bytes, caption, *row}))
            return language::gl(QStringLiteral("Error Updating record - ")) + connection.lastError();
        return {};
    });
    if (!error.isEmpty()) messages::msgBox(error);
    return error.isEmpty();
}

bool removePicture(db::Connection& connection, DictionaryHolder& dictionary, Animal& animal, int slot)
{
    if (slot < 0 || slot >= Animal::slotCount) return false;
    const QString path = animal.picturePath(slot);
    if (path.isEmpty()) return false;
    // A file that is already gone is no failure: its dictionary entry is still removed. A refused
    // deletion returns before the dictionary is touched, so entry and file stay together.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        messages::msgBox(language::gl(QStringLiteral("Could not delete the picture file")) + QLatin1Char(' ') + path);
        return false;
    }
    dictionaryRemove(dictionary, path);
    // Must follow the dictionary removal, since the paths are rebuilt from it.
    animal.refreshPictures(connection, dictionary.get());
    return true;
}

// Panels 10 to 18 stand for stored slots 0 to 8; panel 9 would give slot -1, which has no column,
// and is refused.
bool storedPhotoDeletable(const db::Connection& connection, const Animal& animal, int panelNumber)
{
    return !storedPictureColumn(panelNumber - 10).isEmpty() && connection.isOpen() && !animal.name.isEmpty();
}

bool deleteStoredPhoto(db::Connection& connection, const User& user, const Animal& animal, int panelNumber,
                       Compaction compaction)
{
    if (!storedPhotoDeletable(connection, animal, panelNumber)) return false;
    const QString column = storedPictureColumn(panelNumber - 10);
    const std::optional<qint64> row = pictureRowId(connection, animal.id);
    if (!row) return false;
    const QString error = inOneTransaction(connection, user, [&]() -> QString {
        const QString sql = QStringLiteral("UPDATE pictures SET %1 = NULL, %1caption = '' WHERE id = ?").arg(column);
        if (!connection.exec(sql, {*row})) return language::gl(QStringLiteral("Error Updating record - ")) + connection.lastError();
        return {};
    });
    if (!error.isEmpty()) {
        messages::msgBox(error);
        return false;
    }
    // Runs after the commit because SQLite refuses VACUUM inside a transaction. A failed
    // compaction is reported but the photo is still deleted, so the result stays true.
    if (compaction == Compaction::Here) compact(connection);
    return true;
}

bool updateStoredCaption(db::Connection& connection, const User& user, const QString& animalId, int slot,
                         const QString& caption)
{
    const QString column = storedPictureColumn(slot);
    if (column.isEmpty() || !connection.isOpen() || animalId.isEmpty()) return false;
    const std::optional<qint64> row = pictureRowId(connection, animalId);
    if (!row) return false;
    const QString error = inOneTransaction(connection, user, [&]() -> QString {
        // The caption is bound as a value, so quotes typed in it are stored as they are.
        const QString sql = QStringLiteral("UPDATE pictures SET %1caption = ? WHERE id = ?").arg(column);
        if (!connection.exec(sql, {caption, *row})) return language::gl(QStringLiteral("Error Updating record - ")) + connection.lastError();
        return {};
    });
    if (!error.isEmpty()) messages::msgBox(error);
    return error.isEmpty();
}

bool updateStorePicSetting(db::Connection& connection, User& settings, const QString& value)
{
    if (!connection.isOpen()) return false;
    const QString error = inOneTransaction(connection, settings, [&]() -> QString {
        if (!connection.exec(QStringLiteral("UPDATE settings SET storePhotos = ? WHERE id = 1"), {value}))
            return language::gl(QStringLiteral("Error Updating record - ")) + connection.lastError();
        return {};
    });
    if (!error.isEmpty()) {
        messages::msgBox(error);
        return false;
    }
    // Changed only after the commit, so a failed write leaves the record in memory agreeing with
    // the database.
    settings.storePhotos = value;
    return true;
}

std::optional<QImage> getdbPicture(db::Connection& connection, const QString& id)
{
    if (!connection.isOpen() || id.isEmpty()) return std::nullopt;
    db::Statement select = connection.prepare(QStringLiteral("SELECT pic0 FROM pictures WHERE nameId = ? ORDER BY id LIMIT 1"));
    if (!select.isValid() || !select.bind(1, id) || select.step() != db::Statement::Step::Row || select.isNull(0))
        return std::nullopt;
    // The format is recognised from the bytes, so JPEG from storePhoto and PNG from a swap both
    // load; bytes that do not decode count as no picture.
    QImage picture = QImage::fromData(select.blob(0));
    if (picture.isNull()) return std::nullopt;
    return picture;
}

} // namespace displayGraphics
