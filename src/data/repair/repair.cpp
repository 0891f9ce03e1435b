/*
 * Brings stored animal, contact, certificate layout and settings data up to date, and moves
 * pictures, the logo and document folders to where the program looks for them. Table-wide updates
 * go through inTransaction, which commits only when the work it is handed returns true, so a
 * refused statement undoes that repair's earlier writes. Reads go through rowsOf, which loads the
 * whole result before a caller starts writing. Table and column names given by a caller are quoted
 * against the real schema first, because SQL cannot bind a name as a value. The two picture moves
 * work on one Animal and re-read its slots before copying and again after writing, so the object
 * keeps matching the store; their swaps go through exchange.
 */
#include "data/repair/repair.h"

#include <algorithm>

#include "base/childpath.h"

#include "data/animals/documentfolders.h"
#include "data/db/errorlog.h"

#include "data/records/contactsave.h"
#include "data/settings/customfields.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/pictures/pictureswap.h"
#include "data/db/rowrecord.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"
#include "data/db/identifiers.h"
#include "data/repair/indexesaside.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace repair {
namespace {

// Runs the statements of one repair in a transaction of their own.
template <typename Work>
bool inTransaction(db::Connection& connection, Work&& work)
{
    // False can mean a closed connection, a transaction that did not start, work that returned
    // false or a commit that failed; callers cannot tell these apart. The work must therefore
    // return false for each statement whose failure should undo the rest.
    if (!connection.isOpen()) return false;
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return false;
    if (!std::forward<Work>(work)()) return false;  // rolled back
    return transaction.commit();
}

// The rows of a query as texts, column by column.
std::optional<std::vector<QStringList>> rowsOf(db::Connection& connection, const QString& sql,
                                               const QVariantList& values = {})
{
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) return std::nullopt;
    // Nothing found gives an empty vector and an error gives nullopt, so callers test the optional
    // before they look at the rows. A failure halfway drops the rows already read instead of
    // handing back part of a result.
    std::vector<QStringList> rows;
    for (;;) {
        const db::Statement::Step step = statement.step();
        if (step == db::Statement::Step::Done) return rows;
        if (step == db::Statement::Step::Error) return std::nullopt;
        QStringList row;
        for (int c = 0; c < statement.columnCount(); ++c) row << statement.text(c);
        rows.push_back(std::move(row));
    }
}

// The quoted table and column, when both are real.
std::optional<std::pair<QString, QString>> target(db::Connection& connection, const QString& table,
                                                  const QString& column)
{
    // Both names are checked before either is used, so one unknown name gives nullopt and no SQL
    // is built from it.
    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> quotedColumn = identifiers::quotedColumn(connection, table, column);
    if (!quotedTable || !quotedColumn) return std::nullopt;
    return std::make_pair(*quotedTable, *quotedColumn);
}

} // namespace

// The inner SELECT picks the ids and the UPDATE touches only those rows: "-chr42-Bella" becomes
// "*Bella", while a name without the placeholder is not written at all.
bool updateStarEntries(db::Connection& connection)
{
    // The names are searched in the index by name, a small part of the
    // table: on a studbook a pass over every row is most of the step.
    return inTransaction(connection, [&] {
        return connection.exec(QStringLiteral("UPDATE tree SET name = replace(name, '-chr42-', '*') "
                                              "WHERE id IN (SELECT id FROM tree WHERE instr(name, '-chr42-') > 0)"));
    });
}

bool renameDocumentFolders(db::Connection& connection, const QString& documentFolder, const Progress& progress,
                           FoldersLeft* left)
{
    // An empty path has to stop here, because QDir reads it as the current directory and the id
    // folders would be looked for there.
    if (documentFolder.isEmpty()) return true;
    const QDir documents(documentFolder);
    if (documents.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) return true;
    // Read without inTransaction, since the work that follows is in the file system, where a
    // rollback could not undo a rename. Folders already renamed stay renamed whatever happens to
    // later ones.
    const auto animals = rowsOf(connection, QStringLiteral("SELECT id, prefix, name FROM tree ORDER BY id"));
    if (!animals) return false;
    const int total = static_cast<int>(animals->size());
    int position = 0;
    for (const QStringList& animal : *animals) {
        // Told before the animal's folder is looked at, and counted from 0: three animals give (0,
        // 3), (1, 3) and (2, 3).
        if (progress) progress(position++, total);
        const QString byId = documents.filePath(animal.at(0));
        // Animals without a folder named by their id end here, which also makes a second run pass
        // over the folders renamed by the first.
        if (!QFileInfo(byId).isDir()) continue;
        // The base every other file of the animal is named by; never a path.
        const QString byName =
            documentFolders::animalFolder(documentFolder, validate::rpa(animal.at(1)), validate::rpa(animal.at(2)),
                                          animal.at(0));
        if (byName.isEmpty()) continue;
        // Built before the rename is tried, so that the log and the lists in `left` can show both
        // ends of a move that did not happen.
        const QString move = QDir::toNativeSeparators(byId) + QStringLiteral(" -> ") + QDir::toNativeSeparators(byName);
        // Two folders of one animal are the user's to merge: neither is touched.
        if (QFileInfo::exists(byName) || QFileInfo(byName).isSymLink()) {
            // Reached also for a symbolic link whose target is gone: QFileInfo::exists follows the
            // link and answers false, which is why isSymLink is asked as well.
            Error::writeErrorLog(QStringLiteral("repair.renameDocumentFolders"),
                                 QStringLiteral("Not renamed, the folder exists: ") + move);
            if (left) left->nameTaken << move;
            continue;
        }
        // A folder that cannot be renamed keeps its name; the others go on.
        if (!QDir().rename(byId, byName)) {
            Error::writeErrorLog(QStringLiteral("repair.renameDocumentFolders"),
                                 QStringLiteral("Could not rename ") + byId + QStringLiteral(" to ") + byName);
            if (left) left->renameFailed << move;
        }
    }
    return true;
}

bool copyJudgesToContacts(db::Connection& connection)
{
    // One contact per judge, and none for a judge the contacts know already:
    // a judge on many show rows is one person.
    return inTransaction(connection, [&] {
        // The IS NOT NULL in the inner SELECT is needed: with a single NULL in the list, NOT IN is
        // never true and no judge would be copied. The trim test leaves out blank judges and NULL
        // ones alike.
        const auto judges = rowsOf(connection, QStringLiteral("SELECT DISTINCT judge FROM shows WHERE trim(judge) <> '' "
                                                              "AND judge NOT IN (SELECT name FROM contacts "
                                                              "WHERE category = 'Judge' AND name IS NOT NULL) "
                                                              "ORDER BY judge"));
        if (!judges) return false;
        for (const QStringList& row : *judges) {
            const QString judge = row.at(0);
            RowRecord contact;
            contact.setValue(QStringLiteral("name"), judge);
            contact.setValue(QStringLiteral("category"), QStringLiteral("Judge"));
            // A contact that cannot be inserted is told to the user and the loop goes on; the work
            // still returns true, so the judges that did go in are committed.
            if (!contactRecord::insertRow(connection, contact))
                messages::msgBox(QStringLiteral("Failed to copy judge ") + validate::rpa(judge)
                                 + QStringLiteral(" to contacts."));
        }
        return true;
    });
}

QString defaultFieldChoices(int generation)
{
    const QString name = QStringLiteral("[prefix] [name] [suffix]");
    const QString dob = QStringLiteral("DOB: [dob]");
    const QString breed = QStringLiteral("Breed: [breed]");
    const QString colour = QStringLiteral("Colour: [colour]");
    QStringList lines;
    // Generation 0 gets five lines, 1 and 2 get four, 3 and 4 get three. Any other number, a
    // negative one included, gets the name line alone.
    switch (generation) {
    case 0: lines = {name, QStringLiteral("Sex: [sex]"), dob, breed, colour}; break;
    case 1:
    case 2: lines = {name, dob, breed, colour}; break;
    case 3:
    case 4: lines = {name, dob, colour}; break;
    default: lines = {name}; break;
    }
    return lines.join(QLatin1Char('\n'));
}

bool updateOldFieldChoices(db::Connection& connection)
{
    // The position in this list is the generation, and it must match the order of gen0 to gen5 in
    // the UPDATE, whose placeholders are filled from left to right. The UPDATE has no WHERE, so
    // custom templates are replaced too.
    QVariantList stored;
    for (int generation = 0; generation < 6; ++generation) stored << validate::rma(defaultFieldChoices(generation));
    return inTransaction(connection, [&] {
        return connection.exec(
            QStringLiteral("UPDATE print SET gen0 = ?, gen1 = ?, gen2 = ?, gen3 = ?, gen4 = ?, gen5 = ?"), stored);
    });
}

bool storeFileLogoPicture(db::Connection& connection, const QString& imageFolder)
{
    // No folder, no logo file, an unreadable picture and a missing settings row are all cases with
    // nothing to do and give true. False is left for a read or a write that the database refused.
    if (imageFolder.isEmpty()) return true;
    const QString path = QDir(imageFolder).filePath(QStringLiteral("logo.jpg"));
    if (!QFileInfo(path).isFile()) return true;
    // Stored as the logo chooser stores it; a file that is no picture stays a file.
    const QImage logo = displayGraphics::openPicture(path);
    if (logo.isNull()) return true;
    // The picture is encoded in memory: QBuffer writes into `png`, which is then bound as the
    // column's value.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !logo.save(&buffer, "PNG")) return true;
    // The row is looked for first because an UPDATE that matches no row is not an error, and a
    // logo that went nowhere would pass as stored.
    const auto settingsRow = rowsOf(connection, QStringLiteral("SELECT id FROM settings WHERE id = 1"));
    if (!settingsRow) return false;
    if (settingsRow->empty()) return true;
    const bool stored = inTransaction(connection, [&] {
        return connection.exec(QStringLiteral("UPDATE settings SET logoPic = ? WHERE id = 1"), {png});
    });
    if (!stored) messages::msgBox(language::gl(QStringLiteral("Failed to move logo to Settings table")));
    return stored;
}

QString bracketedGroups(const QString& grouped)
{
    // Removing all parentheses first makes the result the same however often it runs: "(A),B,,C"
    // becomes "A,B,,C" and then "(A),(B),,(C)", which comes out unchanged the next time.
    QString bare = grouped;
    bare.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    QStringList names = bare.split(QLatin1Char(','));
    for (QString& name : names) {
        if (name.isEmpty()) continue;  // an empty item stays empty
        name = QLatin1Char('(') + name + QLatin1Char(')');
    }
    return names.join(QLatin1Char(','));
}

bool AddBracketsToGroupNames(db::Connection& connection, bool silent, int* changed)
{
    int count = 0;
    const bool done = inTransaction(connection, [&] {
        // The comparison with '' leaves out NULL groups as well, since NULL <> '' is not true.
        const auto rows = rowsOf(connection, QStringLiteral("SELECT id, grouped FROM tree WHERE grouped <> ''"));
        if (!rows) return false;
        db::Statement update = connection.prepare(QStringLiteral("UPDATE tree SET grouped = ? WHERE id = ?"));
        if (!update.isValid()) return false;
        for (const QStringList& row : *rows) {
            const QString bracketed = bracketedGroups(row.at(1));
            // Rows already in the right form are neither written nor counted, so the count tells
            // real changes only.
            if (bracketed == row.at(1)) continue;
            if (!update.bindAll({bracketed, row.at(0)}) || update.step() != db::Statement::Step::Done) return false;
            // SQLite refuses new values on a statement that has been stepped until it is reset, so
            // the next row's bindAll depends on this.
            update.reset();
            ++count;
        }
        return true;
    });
    // After a failure the updates are rolled back, so the rows counted up to then are reported as
    // 0.
    if (changed) *changed = done ? count : 0;
    if (done && !silent)
        messages::msgBox(QString::number(count) + QLatin1Char(' ')
                         + language::gl(QStringLiteral("records have been changed")));
    return done;
}

bool replaceCharacterInField(db::Connection& connection, const QString& table, const QString& column,
                             const QString& find, const QString& replacement)
{
    // An empty search text matches nothing to replace, so it counts as done, before the table and
    // column are even checked.
    if (find.isEmpty()) return true;
    const auto names = target(connection, table, column);
    if (!names) return false;
    const auto& [t, c] = *names;
    return inTransaction(connection, [&] {
        // Both names go into one arg call, which fills the places in a single pass, so a "%2"
        // inside a table name is not taken for a place. The WHERE keeps rows without `find` from
        // being written; `find` is bound twice for that reason.
        return connection.exec(
            QStringLiteral("UPDATE %1 SET %2 = replace(%2, ?, ?) WHERE instr(%2, ?) > 0").arg(t, c),
            {find, replacement, find});
    });
}

bool replaceFieldData(db::Connection& connection, const QString& table, const QString& column,
                      const QString& oldValue, const QString& newValue)
{
    // The whole value has to match, not a part of it: an `oldValue` of " Black " finds "black" and
    // "BLACK ", but not "black and tan". NULL values never match. `newValue` is stored exactly as
    // given.
    const auto names = target(connection, table, column);
    if (!names) return false;
    const auto& [t, c] = *names;
    return inTransaction(connection, [&] {
        return connection.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE lower(trim(%2)) = ?").arg(t, c),
                               {newValue, oldValue.trimmed().toLower()});
    });
}

bool replaceFieldData(db::Connection& connection, const QString& table, const QStringList& columns,
                      const QString& oldValue, const QString& newValue)
{
    // For quoted columns a and b this gives "a = CASE WHEN lower(trim(a)) = ?1 THEN ?2 ELSE a END"
    // and the same for b, with the two tests joined by OR in the WHERE. The ELSE matters because a
    // row is chosen when just one column matches, and the others must keep their values. The
    // numbered ?1 and ?2 let two bound values serve any number of columns.
    QStringList sets;
    QStringList matches;
    for (const QString& column : columns) {
        const auto names = target(connection, table, column);
        if (!names) return false;
        const QString& c = names->second;
        sets << QStringLiteral("%1 = CASE WHEN lower(trim(%1)) = ?1 THEN ?2 ELSE %1 END").arg(c);
        matches << QStringLiteral("lower(trim(%1)) = ?1").arg(c);
    }
    const auto table_ = identifiers::quotedTable(connection, table);
    // Without columns, the SET and WHERE lists would be empty and the statement no valid SQL.
    if (!table_ || columns.isEmpty()) return false;
    // Each row is written once, however many of its columns change; our
    // indexes over these columns are made again afterwards.
    IndexesAside indexes(connection, table, columns);
    return inTransaction(connection, [&] {
        // The order is fixed: indexes aside, the update, indexes made again. The && chain stops at
        // the first failure and returns false, so all three are rolled back together.
        return indexes.setAside().has_value()
               && connection.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                      .arg(*table_, sets.join(QStringLiteral(", ")), matches.join(QStringLiteral(" OR "))),
                                  {oldValue.trimmed().toLower(), newValue})
               && indexes.makeAgain();
    });
}

bool updateWeightField(db::Connection& connection, const User& settings, const QString& id, const QString& weight)
{
    // The field is looked up by the word for "Weight" in the user's current language. When the
    // look-up gives 3, the column written is customField3.
    const std::optional<int> field = lists::customFieldNamed(settings, language::gl(QStringLiteral("Weight")));
    if (!field) return true;
    // The column comes from the number alone, never from the settings' text.
    return connection.exec(QStringLiteral("UPDATE tree SET customField%1 = ? WHERE id = ?").arg(*field),
                           {validate::rma(weight), id});
}

namespace {

// The -1 that stands for "the same slot" is refused here too, so callers replace it before they
// ask.
bool isPictureSlot(int slot) { return slot >= 0 && slot < Animal::slotCount; }

int storedPictureLimit(const User& settings)
{
    // toInt gives 0 for an empty or non-numeric setting, so those, 0 and negative numbers all end
    // as 320, while "800" gives 800.
    const int quality = settings.pictureQuality.toInt();
    return quality > 0 ? quality : 320;
}

// A swap that would replace a picture file runs again only on the user's Yes.
bool exchange(const pictureSwap::Store& store, Animal& animal, int fileSlot, int storedSlot, bool fromStored,
              const OverwriteQuestion& mayOverwrite)
{
    // The first try runs without leave to overwrite. Only AskOverwrite leads to the question; any
    // other outcome is final, and only Swapped counts as success.
    const pictureSwap::Outcome outcome = pictureSwap::exchangeFileAndStored(store, animal, fileSlot, storedSlot, fromStored);
    if (outcome != pictureSwap::Outcome::AskOverwrite) return outcome == pictureSwap::Outcome::Swapped;
    // Tested before it is called, because calling an empty std::function throws. No question given
    // therefore counts as No.
    if (!mayOverwrite || !mayOverwrite(animal)) return false;
    return pictureSwap::exchangeFileAndStored(store, animal, fileSlot, storedSlot, fromStored, {true})
           == pictureSwap::Outcome::Swapped;
}

} // namespace

bool MovePicToBlob(const pictureSwap::Store& store, std::shared_ptr<Animal> animal, int fileSlot, int storedSlot,
                   bool swap, const OverwriteQuestion& mayOverwrite)
{
    db::Connection& connection = store.connection;
    // Must come before the range check, which would refuse -1.
    if (storedSlot == -1) storedSlot = fileSlot;
    if (!isPictureSlot(fileSlot) || !isPictureSlot(storedSlot) || !animal || animal->id.isEmpty()) return false;
    // Picture paths are read again first, so that the swap or the copy below starts from the files
    // as they are now.
    animal->refreshPictures(connection, store.dictionary.get());
    if (swap) return exchange(store, *animal, fileSlot, storedSlot, false, mayOverwrite);
    const QString path = animal->picturePath(fileSlot);
    if (path.isEmpty()) return false;
    const std::optional<QImage> scaled = displayGraphics::createPicture(path, storedPictureLimit(store.settings));
    if (!scaled) return false;
    // The caption travels with the picture: the label of the file slot is stored along with the
    // scaled image.
    if (!displayGraphics::storePhoto(connection, store.settings, animal->id, *scaled, storedSlot, animal->pictureLabel(fileSlot))) return false;
    displayGraphics::compact(connection);
    // Runs after the write, so that the animal in memory shows the picture just stored.
    animal->refreshdbPictures(connection);
    return true;
}

// Holding the shared_ptr by value keeps the animal alive while the overwrite question lets events
// run.
bool MoveBlobPicToFile(const pictureSwap::Store& store, std::shared_ptr<Animal> animal, int storedSlot, int fileSlot,
                       bool swap, const OverwriteQuestion& mayOverwrite)
{
    if (fileSlot == -1) fileSlot = storedSlot;
    if (!isPictureSlot(fileSlot) || !isPictureSlot(storedSlot) || !animal) return false;
    if (swap) return exchange(store, *animal, fileSlot, storedSlot, true, mayOverwrite);
    animal->refreshdbPictures(store.connection);
    // A copy: the overwrite question lets events run, and one may reload the
    // animal's stored pictures.
    const Animal::Picture stored = animal->storedPicture(storedSlot);
    if (!stored) return false;
    // The file name is made from the animal's prefix and name, the target slot and the stored
    // caption, so it can differ from the name of the file now in that slot.
    const QString fileName =
        displayGraphics::storedPictureFileName(animal->prefix, animal->name, fileSlot, animal->storedCaption(storedSlot));
    // The file asked about is the one written: both come from pictureFilePath.
    const std::optional<QString> target = displayGraphics::pictureFilePath(store.pictureFolder, fileName);
    if (target && QFileInfo::exists(*target) && !(mayOverwrite && mayOverwrite(*animal))) return false;
    const displayGraphics::PictureWrite written =
        displayGraphics::writePictureFile(store.pictureFolder, store.dictionary, *stored, fileName, animal->picturePath(fileSlot));
    // The stored picture is cleared only after this test, so a failed write leaves it where it
    // was.
    if (!written.ok) {
        messages::msgBox(written.error);
        return false;
    }
    animal->refreshPictures(store.connection, store.dictionary.get());
    // Last step of the move. The slot is passed as 10 + slot, so stored slot 2 goes in as 12. If
    // this returns false the new file is already in place and stays there.
    return displayGraphics::deleteStoredPhoto(store.connection, store.settings, *animal, 10 + storedSlot);
}

} // namespace repair
