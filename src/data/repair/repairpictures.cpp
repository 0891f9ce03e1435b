/*
 * Moves animal pictures between the `pictures` table and the Pictures folder in both directions,
 * deletes stored pictures, and renames picture files to carry their animal's prefix. The long
 * reading runs in a worker on its own connection that cannot write; it looks at `stop`, reports
 * progress and returns what it gathered in a read result. A finishing function then takes that
 * result with the caller's connection, changes the rows as one repair, brings the picture
 * dictionary into line with the folder and compacts after success. An export clears a slot only
 * when its entry is marked `written`, so a picture that was refused or left for a question stays
 * in the database.
 */
#include "data/repair/repairpictures.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/mysystem_files.h"
#include "base/mysystem_text.h"
#include "base/progresspace.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/pictures/animalpictures.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/db/errorlog.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/storedphotos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QUuid>

#include <optional>

namespace repair::pictures {
namespace {

// Milliseconds that SQLite waits for a lock held by another connection before a read gives up;
// without the wait, a short write elsewhere would end the whole walk.
constexpr int busyTimeoutMs = 5000;

// A connection of the worker's own that cannot write.
bool openReading(db::Connection& connection, const QString& path, const QByteArray& key)
{
    QByteArray usedKey;
    if (path.isEmpty() || !db::openUnderKeyOrPlain(connection, path, key, usedKey, true)) return false;
    (void)connection.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    return true;
}

// Stopped and Failed are kept apart because the callers copy them into separate flags: after a
// Stop the results gathered so far are still usable.
enum class Walk { Done, Stopped, Failed };

// Every row `sql` reads from `tree` on a connection of the worker's own,
// counted in `animals` and reported to `progress`, with a Stop looked at
// before each row.
Walk eachAnimal(const QString& databasePath, const QByteArray& key, const QString& sql, const std::atomic<bool>& stop,
                const Progress& progress, int& animals, const std::function<void(const db::Statement&)>& visit)
{
    db::Connection connection;
    if (!openReading(connection, databasePath, key)) return Walk::Failed;
    db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM tree"));
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid() || !count.isValid() || count.step() != db::Statement::Step::Row) return Walk::Failed;
    // The total serves the progress report alone. It comes from a separate statement, so the loop
    // ends on Done from `rows` and not on reaching this number.
    const int total = count.text(0).toInt();
    for (;;) {
        if (stop.load()) return Walk::Stopped;
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Done) return Walk::Done;
        if (step == db::Statement::Step::Error) return Walk::Failed;
        // Counted before the visit, so the first report is 1 of `total` and an animal that `visit`
        // passes over still counts.
        ++animals;
        // This walk goes animal by animal, so the slot it reports is fixed at 0; the export
        // reports its real slot instead.
        if (progress) progress(animals, total, 0);
        visit(rows);
    }
}

void logToErrorLog(const QString& problem)
{
    Error::writeErrorLog(QStringLiteral("repair.pictures"), problem);
}

// Writes the bytes under a hidden name of the folder, then gives the file its
// name unless one of that name has appeared: an existing file is never replaced.
enum class Placed { Written, InTheWay, Failed };
Placed placeWithoutReplacing(const QString& folder, const QString& target, const QByteArray& bytes, QString& error)
{
    // exists() follows a symbolic link and answers false when the link leads nowhere; the
    // isSymLink() test makes such a link count as a name in use.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) return Placed::InTheWay;
    // A fresh UUID in each hidden name keeps two writes in the same folder from sharing a pending
    // file.
    const QString pending =
        QDir(folder).filePath(QStringLiteral(".export-%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128)));
    if (const atomicFile::WriteResult written = atomicFile::writeFile(pending, bytes); !written) {
        // The breeder knows the file by its own name, not by the hidden one.
        error = written.error;
        error.replace(QDir::toNativeSeparators(pending), QDir::toNativeSeparators(target));
        return Placed::Failed;
    }
    if (QFile::rename(pending, target)) return Placed::Written;  // refuses an existing target
    // Asked again because the target may have appeared since the first check. That case becomes
    // InTheWay, which leads to a question later, while any other refused rename is a failure with
    // its own message.
    const bool inTheWay = QFileInfo::exists(target);
    if (!QFile::remove(pending)) logToErrorLog(QStringLiteral("Could not remove ") + pending);
    if (!inTheWay) error = QStringLiteral("the file could not be given its name ") + QFileInfo(target).fileName();
    return inTheWay ? Placed::InTheWay : Placed::Failed;
}

// The animal as the messages name it: prefix and name.
QString shownAnimal(const QString& prefix, const QString& name)
{
    // With an empty prefix the joined text is " Rex", and the trim makes it "Rex".
    return (prefix + QLatin1Char(' ') + name).trimmed();
}

// Records why a slot's picture could not be exported. The callers go on to the next slot without
// adding a StoredToFile entry, so clearExportedSlots() never meets a refused slot. The failure
// count is taken from the list's size, which keeps the two equal.
void refuse(ExportRead& read, const QString& nameId, const QString& animal, int slot, const QString& reason)
{
    read.refused.push_back({nameId, animal, slot, reason});
    read.writeFailures = static_cast<int>(read.refused.size());
}

// Runs the caller's own compaction when one is given, else the usual one. The finishing functions
// call it only after their repair has succeeded.
void compactOnce(db::Connection& connection, const Finish& finish)
{
    if (finish.compact) finish.compact(connection);
    else displayGraphics::compact(connection);
}

// The picture files of the folder by the slot they stand for (the dictionary's
// key, letter case ignored): a file of another caption is in the way too.
QHash<QString, QStringList> filesBySlot(const QString& folder)
{
    // One key can hold several files; all of them are kept, since an overwrite in
    // askAboutFilesInTheWay() has to deal with each.
    QHash<QString, QStringList> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        files[displayGraphics::pictureKey(name).toLower()] << dir.filePath(name);
    return files;
}

// The slot's stored caption in display form: the name part "[a-b]" of "a/b".
QString displayCaption(const QString& stored) { return validate::rpa(stored); }

} // namespace

// Walks the stored rows in order of animal, decodes each filled slot and writes it straight to the
// folder when nothing stands for that slot there. The database is only read: the `written` entries
// tell clearExportedSlots() what to empty afterwards, and the entries with a file in the way wait
// for askAboutFilesInTheWay().
ExportRead readStoredPictures(const QString& databasePath, const QByteArray& key, const QString& imageFolder,
                              const std::atomic<bool>& stop, const Progress& progress)
{
    ExportRead read;
    db::Connection connection;
    // A missing folder name is reported like an unreadable database, before anything is opened.
    if (imageFolder.isEmpty() || !openReading(connection, databasePath, key)) {
        read.readFailed = true;
        return read;
    }
    QStringList columns;
    // Each slot adds its picture and then its caption to the select list, in slot order; the
    // column arithmetic in the loop below depends on this.
    for (int slot = 0; slot < Animal::slotCount; ++slot)
        columns << QStringLiteral("p.pic%1").arg(slot) << QStringLiteral("p.pic%1caption").arg(slot);
    // A row whose animal has gone is passed over: no name to give its files.
    db::Statement rows = connection.prepare(
        // The key look-up finds the animal; the text comparison keeps "12x" from meaning 12.
        QStringLiteral("SELECT p.id, p.nameId, t.prefix, t.name, %1 FROM pictures p JOIN tree t "
                       "ON t.id = CAST(p.nameId AS INTEGER) AND CAST(t.id AS TEXT) = CAST(p.nameId AS TEXT) "
                       "ORDER BY CAST(p.nameId AS TEXT), p.id")
            .arg(columns.join(QStringLiteral(", "))));
    db::Statement count = connection.prepare(QStringLiteral("SELECT count(*) FROM pictures"));
    if (!rows.isValid() || !count.isValid() || count.step() != db::Statement::Step::Row) {
        read.readFailed = true;
        return read;
    }
    const int total = count.text(0).toInt();
    // A second row of one animal names the same files; so does another
    // animal whose prefix and name make the same file name: by the file,
    // the animal that took it.
    QHash<QString, QString> takenBy;
    // Listed once, before this run writes anything, so it holds only files that were there
    // already. Clashes between files of this same run are caught by `takenBy`.
    const QHash<QString, QStringList> standing = filesBySlot(imageFolder);
    for (;;) {
        if (stop.load()) {
            // The entries gathered so far stay in `read`, so slots whose files are already written
            // can still be cleared by the finishing step.
            read.stopped = true;
            return read;
        }
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) {
            read.readFailed = true;
            return read;
        }
        ++read.rows;
        const qint64 row = rows.text(0).toLongLong();
        const QString nameId = rows.text(1);
        const QString prefix = validate::rpa(rows.text(2));
        const QString name = validate::rpa(rows.text(3));
        const QString base = mysystem::trimUnderslashFromBeginning(prefix + QLatin1Char('_') + name);
        const QString animal = shownAnimal(prefix, name);
        for (int slot = 0; slot < Animal::slotCount; ++slot) {
            if (progress) progress(read.rows, total, slot);
            // Four columns (row id, nameId, prefix, name) come before the slots, and each slot
            // takes two: slot 0 is in columns 4 and 5, slot 3 in columns 10 and 11.
            const int column = 4 + 2 * slot;
            if (rows.isNull(column)) continue;
            const QImage picture = QImage::fromData(rows.blob(column));
            if (picture.isNull()) continue;  // what is no picture stays stored
            const QString fileName = displayGraphics::storedPictureFileName(
                prefix, name, slot, displayCaption(rows.text(column + 1)));
            const std::optional<QString> target = displayGraphics::pictureFilePath(imageFolder, fileName);
            if (!target) {
                refuse(read, nameId, animal, slot, QStringLiteral("its name makes no file name in the Pictures folder"));
                continue;
            }
            // Compared in lower case because names that differ only in letter case are one file on
            // a file system that ignores case.
            const QString key = target->toLower();
            if (const auto taken = takenBy.constFind(key); taken != takenBy.constEnd()) {
                // The same nameId means a second row of one animal; a different one means that two
                // animals' names came out as the same file name. The reason in the log tells the
                // two apart.
                const QString by = *taken == nameId ? QStringLiteral("another stored row of the same animal")
                                                    : QStringLiteral("the picture of animal %1").arg(*taken);
                refuse(read, nameId, animal, slot,
                       QStringLiteral("its file name %1 is taken by %2").arg(QFileInfo(*target).fileName(), by));
                continue;
            }
            // The decoded picture is encoded anew, so the file is a JPEG whatever image format the
            // stored bytes had.
            const QByteArray jpeg = displayGraphics::jpegBytes(picture, displayGraphics::filePictureQuality);
            if (jpeg.isEmpty()) {
                refuse(read, nameId, animal, slot, QStringLiteral("it could not be made into a JPEG file"));
                continue;
            }
            // Reserved only after the encoding has succeeded, so a picture that makes no JPEG does
            // not keep the name from a later row.
            takenBy.insert(key, nameId);
            StoredToFile entry{nameId, row, slot, *target, base, false, {}, {}};
            // The look-up goes by slot key and not by full name, so it also finds a file whose
            // caption differs. Nothing found gives an empty list.
            entry.inTheWay = standing.value(displayGraphics::pictureKey(QFileInfo(*target).fileName()).toLower());
            QString error;
            // Any standing file of the slot holds the new one back, even when the exact target
            // name is free; otherwise the slot would have two files at once.
            const Placed placed = entry.inTheWay.isEmpty() ? placeWithoutReplacing(imageFolder, *target, jpeg, error)
                                                           : Placed::InTheWay;
            switch (placed) {
            case Placed::Written: entry.written = true; break;
            // The bytes are kept only for this case, since the later question may need them. For a
            // written file they would just hold memory until the export ends.
            case Placed::InTheWay: entry.jpeg = jpeg; break;
            case Placed::Failed:
                refuse(read, nameId, animal, slot, QStringLiteral("the file could not be written: ") + error);
                // This `continue` belongs to the slot loop, not the switch, so the failed picture
                // gets no entry and its slot is left filled.
                continue;
            }
            read.pictures.push_back(std::move(entry));
        }
    }
    return read;
}

// Whether any slot of any row holds a picture; EXISTS lets the search end at the first one. A
// probe that cannot be prepared or read answers true, so an error is not mistaken for an empty
// table.
bool anyStored(db::Connection& connection)
{
    QStringList stored;
    // typeof() reads the column's type alone, not the picture's bytes.
    for (int slot = 0; slot < Animal::slotCount; ++slot) stored << QStringLiteral("typeof(pic%1) <> 'null'").arg(slot);
    db::Statement probe = connection.prepare(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pictures WHERE %1)").arg(stored.join(QStringLiteral(" OR "))));
    // Unreadable, the command's own read tells why.
    return !probe.isValid() || probe.step() != db::Statement::Step::Row || probe.integer(0) != 0;
}

QStringList refusedLogLines(const std::vector<Refused>& refused)
{
    QStringList lines;
    // The values go in through a single arg() call: chained calls would also replace a "%3" that
    // happened to be part of an animal's name.
    for (const Refused& picture : refused)
        lines << QStringLiteral("Picture %1 of %2 (animal %3) stays stored in the database: %4")
                     .arg(QString::number(picture.slot), picture.animal, picture.nameId, picture.reason);
    return lines;
}

// Asks about each entry that was not written and replaces the file on a Yes. The result starts
// from the reading step's refusals, so later failures are added to the same list and count. It
// changes files and the dictionary, never the database.
ExportDone askAboutFilesInTheWay(displayGraphics::DictionaryHolder& dictionary, ExportRead& read,
                                 const OverwriteAsk& mayOverwrite)
{
    ExportDone done;
    done.failures = read.writeFailures;
    done.refused = read.refused;
    if (read.readFailed) {
        done.outcome = failedWith(QStringLiteral("The stored pictures could not be read"));
        return done;
    }
    // On a Yes the file is replaced and the stored picture stays: both stores
    // keep it, whatever happens next.
    for (StoredToFile& entry : read.pictures) {
        if (entry.written) continue;
        // Without a question to ask, the answer counts as No: the file in the way is kept and so
        // is the stored picture.
        if (!mayOverwrite || !mayOverwrite(entry.slot, entry.base)) {
            ++done.kept;
            continue;
        }
        if (const atomicFile::WriteResult written = atomicFile::writeFile(entry.path, entry.jpeg); !written) {
            // The stored picture stays; the file in the way too.
            done.refused.push_back({entry.nameId, entry.base, entry.slot,
                                    QStringLiteral("the file in the way could not be replaced: ") + written.error});
            // Raised together with the new `refused` entry, as in refuse(), so the count and the
            // list stay equal.
            ++done.failures;
            continue;
        }
        // `written` stays false on purpose: it is what would make clearExportedSlots() empty the
        // slot, and a replaced file leaves the stored picture in place.
        ++done.replaced;
        displayGraphics::dictionaryAdd(dictionary, entry.path);
        // The bytes are on disk now, and an export with many questions would otherwise hold every
        // picture in memory until its end.
        entry.jpeg.clear();
        // The slot shows one file: the others it had go, or stay logged.
        for (const QString& other : std::as_const(entry.inTheWay)) {
            if (QFileInfo(other).fileName() == QFileInfo(entry.path).fileName()) continue;
            if (QFile::remove(other)) {
                displayGraphics::dictionaryRemove(dictionary, other);
                logToErrorLog(QStringLiteral("Removed ") + other + QStringLiteral(", replaced by ") + entry.path);
            } else {
                logToErrorLog(QStringLiteral("Could not remove ") + other);
            }
        }
    }
    return done;
}

// Empties the slots whose files were written and returns how many slots that was, not how many
// rows: one row with three exported pictures counts 3. An empty result means that the database
// refused a statement, and the caller must then undo the whole write.
std::optional<int> clearExportedSlots(db::Connection& connection, const ExportRead& read)
{
    // One statement per slot, prepared when first needed, because a column name cannot be bound as
    // a parameter.
    db::Statement clear[Animal::slotCount];
    int cleared = 0;
    for (const StoredToFile& entry : read.pictures) {
        if (!entry.written) continue;
        db::Statement& statement = clear[entry.slot];
        if (!statement.isValid())
            statement = connection.prepare(
                QStringLiteral("UPDATE pictures SET pic%1 = NULL, pic%1caption = '' WHERE id = ?").arg(entry.slot));
        // `entry.row` is the id of the `pictures` row and not the animal's number, so a second row
        // of the same animal is not touched.
        if (!statement.isValid() || !statement.bind(1, entry.row) || statement.step() != db::Statement::Step::Done)
            return std::nullopt;
        // A statement that has run must be reset before it can take new values for the next entry.
        statement.reset();
        ++cleared;
    }
    return cleared;
}

// Brings the folder and the dictionary into line with how the write ended. After a failure the
// files this export wrote are removed again; they were not yet in the dictionary, so it needs no
// change. After a success they are counted and added to it.
void afterExportWrite(ExportDone& done, displayGraphics::DictionaryHolder& dictionary, const ExportRead& read)
{
    if (done.outcome.failed()) {
        // The slots keep their pictures: the copies written are not needed.
        for (const StoredToFile& entry : read.pictures)
            if (entry.written && !QFile::remove(entry.path)) logToErrorLog(QStringLiteral("Could not remove ") + entry.path);
        return;
    }
    for (const StoredToFile& entry : read.pictures) {
        if (!entry.written) continue;
        ++done.written;
        displayGraphics::dictionaryAdd(dictionary, entry.path);
    }
}

// The questions come before the repair begins, so no write is open while someone thinks about an
// answer. A stopped read is not turned away: the pictures written before the Stop are finished
// like any others. The order after that matters too, since afterExportWrite() decides by the
// outcome whether the new files stay.
ExportDone finishExport(db::Connection& connection, const User& user, displayGraphics::DictionaryHolder& dictionary, ExportRead& read,
                        const OverwriteAsk& mayOverwrite, const Finish& finish)
{
    ExportDone done = askAboutFilesInTheWay(dictionary, read, mayOverwrite);
    // The outcome already holds the failure set by askAboutFilesInTheWay(); going on would
    // overwrite it with that of the repair.
    if (read.readFailed) return done;
    done.outcome = asOneRepair(
        connection, user, [&] { return clearExportedSlots(connection, read); }, finish.startCopy);
    afterExportWrite(done, dictionary, read);
    if (!done.outcome.failed()) compactOnce(connection, finish);
    return done;
}

// Looks up each animal's slots in the dictionary and keeps a scaled JPEG of each file found, all
// in memory, for storeImportedPictures() to write in one go. The files themselves are left as they
// are.
ImportRead readPictureFiles(const QString& databasePath, const QByteArray& key,
                            std::shared_ptr<const displayGraphics::PictureDictionary> dictionary, int limit,
                            const std::atomic<bool>& stop, const Progress& progress)
{
    ImportRead read;
    const Walk walk = eachAnimal(databasePath, key, QStringLiteral("SELECT id, prefix, name FROM tree"), stop, progress,
                                 read.animals, [&](const db::Statement& rows) {
        // Without a dictionary the animals are still counted and reported, but no pictures are
        // gathered.
        if (!dictionary) return;
        const QString id = rows.text(0);
        for (int slot = 0; slot < Animal::slotCount; ++slot) {
            const QString path =
                displayGraphics::pictureFileName(dictionary.get(), rows.text(1), rows.text(2), animalPictures::slotText(slot));
            // An entry whose file has gone is passed over quietly; `unreadable` counts only files
            // that exist but give no picture.
            if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
            const std::optional<QImage> scaled = displayGraphics::createPicture(path, limit);
            const QByteArray jpeg = scaled ? displayGraphics::jpegBytes(*scaled, -1) : QByteArray();
            if (jpeg.isEmpty()) {
                ++read.unreadable;
                continue;
            }
            read.pictures.push_back({id, slot, jpeg, displayGraphics::pictureCaption(QFileInfo(path).fileName())});
        }
    });
    read.stopped = walk == Walk::Stopped;
    read.readFailed = walk == Walk::Failed;
    return read;
}

// Puts each picture into its slot, replacing what the slot held, and returns the number of
// pictures stored. An animal without a row gets one first. For example, with pictures for slots 0
// and 2 of animal 7, the first inserts a row, say 31, and the second finds 31 in `rowOf` and
// updates the same row.
std::optional<int> storeImportedPictures(db::Connection& connection, const ImportRead& read)
{
    // When an animal has several rows, the one with the lowest id takes the pictures; the order
    // makes that choice the same on every run.
    db::Statement find = connection.prepare(QStringLiteral("SELECT id FROM pictures WHERE nameId = ? ORDER BY id LIMIT 1"));
    db::Statement add = connection.prepare(QStringLiteral("INSERT INTO pictures (nameId) VALUES (?)"));
    db::Statement store[Animal::slotCount];
    if (!find.isValid() || !add.isValid()) return std::nullopt;
    QHash<QString, qint64> rowOf;
    int stored = 0;
    for (const FileToStored& picture : read.pictures) {
        auto known = rowOf.constFind(picture.nameId);
        if (known == rowOf.constEnd()) {
            if (!find.bind(1, picture.nameId)) return std::nullopt;
            const db::Statement::Step step = find.step();
            if (step == db::Statement::Step::Error) return std::nullopt;
            // The 0 is only a placeholder: when no row was found, the insert below gives the real
            // id before it is remembered.
            qint64 row = step == db::Statement::Step::Row ? find.text(0).toLongLong() : 0;
            find.reset();
            if (step == db::Statement::Step::Done) {
                if (!add.bind(1, picture.nameId) || add.step() != db::Statement::Step::Done) return std::nullopt;
                add.reset();
                row = connection.lastInsertId();
            }
            known = rowOf.insert(picture.nameId, row);
        }
        // Indexed by slot as in clearExportedSlots(), since the column names are part of the SQL
        // text.
        db::Statement& statement = store[picture.slot];
        if (!statement.isValid())
            statement = connection.prepare(
                QStringLiteral("UPDATE pictures SET pic%1 = ?, pic%1caption = ? WHERE id = ?").arg(picture.slot));
        if (!statement.isValid() || !statement.bindAll({picture.jpeg, picture.caption, *known})
            || statement.step() != db::Statement::Step::Done)
            return std::nullopt;
        statement.reset();
        ++stored;
    }
    return stored;
}

// Only a failed read is refused here. After a Stop the pictures gathered until then are stored, as
// one repair that is kept or undone whole.
Outcome finishImport(db::Connection& connection, const User& user, const ImportRead& read, const Finish& finish)
{
    if (read.readFailed) return failedWith(QStringLiteral("The picture files could not be read"));
    const Outcome outcome = asOneRepair(
        connection, user, [&] { return storeImportedPictures(connection, read); }, finish.startCopy);
    if (!outcome.failed()) compactOnce(connection, finish);
    return outcome;
}

std::optional<int> deleteAllStoredPictures(db::Connection& connection)
{
    // In SQL a comparison with NULL is not true, so rows without a nameId need their own test to
    // be deleted. Rows with nameId '-1' are kept.
    if (!connection.exec(QStringLiteral("DELETE FROM pictures WHERE nameId IS NULL OR nameId <> '-1'")))
        return std::nullopt;
    // SQLite's changes() tells of the latest insert, update or delete on this connection, so no
    // other write may come between the DELETE and this query.
    db::Statement changes = connection.prepare(QStringLiteral("SELECT changes()"));
    if (!changes.isValid() || changes.step() != db::Statement::Step::Row) return std::nullopt;
    return changes.text(0).toInt();
}

// Deletes within one repair and compacts only if it succeeded; the outcome counts rows, each of
// which may have held several pictures.
Outcome deleteStoredPictures(db::Connection& connection, const User& user, const Finish& finish)
{
    const Outcome outcome = asOneRepair(
        connection, user, [&] { return deleteAllStoredPictures(connection); }, finish.startCopy);
    if (!outcome.failed()) compactOnce(connection, finish);
    return outcome;
}

// Runs `write` in a single transaction. An empty result from it means failure and leaves without a
// commit; any number, 0 included, is committed and becomes the outcome's `changed`.
Outcome inOneWrite(db::Connection& connection, const std::function<std::optional<int>(db::Connection&)>& write)
{
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failedWith(connection.lastError());
    const std::optional<int> changed = write(connection);
    if (!changed) {
        // The message is read before the rollback can replace it.
        const QString error = connection.lastError();
        return failedWith(error.isEmpty() ? QStringLiteral("The database refused the change") : error);
    }
    // A commit can itself fail, for instance on a full disk, so the count is handed out only after
    // it has succeeded.
    if (!transaction.commit()) return failedWith(connection.lastError());
    Outcome outcome;
    outcome.changed = *changed;
    return outcome;
}

QString prefixedName(const QString& prefix, const QString& fileName)
{
    // With an empty prefix the joined text begins with "_", which is why it goes through the same
    // trim as the export's base name.
    return mysystem::trimUnderslashFromBeginning(prefix + QLatin1Char('_') + fileName);
}

// Renames files while it walks the animals, so there is no later step that could undo them: after
// a Stop or a failed read, the renames made so far remain and are listed in `renamed`. The folder
// is listed once and matched by name, instead of being searched again for each animal.
PrefixRead prefixPictureFiles(const QString& databasePath, const QByteArray& key, const QString& imageFolder,
                              const std::atomic<bool>& stop, const Progress& progress)
{
    PrefixRead read;
    const QDir folder(imageFolder);
    if (imageFolder.isEmpty() || folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        read.emptyFolder = true;
        return read;
    }
    // The folder once: the files without "_", by their name before "(" in
    // lower case, and every name, to keep each rename from replacing a file.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Kept up to date through the renames below, so it describes the folder as it is now and not
    // as it was first listed.
    QSet<QString> names(entries.cbegin(), entries.cend());
    QHash<QString, QStringList> byStem;
    for (const QString& entry : entries) {
        // A "_" anywhere in the name marks the file as one to leave alone, which also keeps a
        // second run from prefixing the same file twice.
        if (entry.contains(QLatin1Char('_'))) continue;
        const qsizetype open = entry.indexOf(QLatin1Char('('));
        // Covers both a name without "(" (-1) and one that begins with it (0), where no animal
        // name would be left. "Rex(1).jpg" has its "(" at 3 and is filed under "rex".
        if (open <= 0) continue;
        byStem[entry.left(open).toLower()] << entry;
    }
    const Walk walk = eachAnimal(databasePath, key, QStringLiteral("SELECT id, name, prefix FROM tree"), stop, progress,
                                 read.animals, [&](const db::Statement& rows) {
        const QString name = validate::rpa(rows.text(1));
        const QString prefix = validate::rpa(rows.text(2));
        // Left before the files are taken from `byStem`, so an animal without a prefix does not
        // use up the files of a namesake that has one.
        if (name.trimmed().isEmpty() || prefix.isEmpty()) return;
        // The file names hold the name in its file-name form ("A/B" as "A-chr47-B").
        const QStringList files = byStem.take(mysystem::formatFileName(name).toLower());
        // The files were taken out of `byStem`, so among animals of the same name the first one
        // read with a prefix gets them all, and the later ones find an empty list. For prefix
        // "Dr", "Rex(1).jpg" becomes "Dr_Rex(1).jpg".
        for (const QString& file : files) {
            const std::optional<QString> target = childPath(imageFolder, prefixedName(prefix, file));
            if (!target) {
                ++read.failures;
                continue;
            }
            const QString newName = QFileInfo(*target).fileName();
            if (newName == file) continue;
            // The set knows the names listed at the start and those given since; the look at the
            // disk also finds a file that another program has added meanwhile.
            if (names.contains(newName) || QFileInfo::exists(*target)) {
                ++read.clashes;
                continue;
            }
            const QString from = folder.filePath(file);
            if (!QFile::rename(from, *target)) {  // never over an existing file
                ++read.failures;
                logToErrorLog(QStringLiteral("Could not rename ") + from + QStringLiteral(" to ") + *target);
                continue;
            }
            // The old name is free again and the new one is in use, and later clash checks must
            // see both.
            names.remove(file);
            names.insert(newName);
            read.renamed.push_back({from, *target});
        }
    });
    read.stopped = walk == Walk::Stopped;
    read.readFailed = walk == Walk::Failed;
    // Reading the folder again is needed only when a name changed; otherwise the pointer stays
    // null and finishPrefixes() keeps the current dictionary.
    if (!read.renamed.empty())
        read.dictionary = std::make_shared<const displayGraphics::PictureDictionary>(
            displayGraphics::PictureDictionary::fromFolder(imageFolder));
    return read;
}

void finishPrefixes(displayGraphics::DictionaryHolder& dictionary, const PrefixRead& read)
{
    // Read in the worker after the last rename (also after a Stop): one swap here.
    if (read.dictionary) dictionary = read.dictionary;
}

} // namespace repair::pictures
