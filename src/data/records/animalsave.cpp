// Saving the record window's form: a new animal, or over the stored one.

#include "data/records/animalsave.h"
#include "data/pictures/picturestore.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/renamejournal.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/animals/documentfolders.h"
#include "data/records/parentlink.h"
#include "data/lineage/pedigreegraph.h"
#include "data/pictures/picturefiles.h"
#include "data/animals/salepurchase.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "data/settings/words.h"

#include <QDate>
#include <QDebug>
#include <QFileInfo>

#include <sqlite3.h>

#include <optional>
#include <utility>
#include <vector>

namespace animalRecord {

namespace {

using Columns = std::vector<std::pair<QString, QString>>;

QString escaped(const QString& text) { return validate::rma(text); }
QString flag(bool ticked) { return mysystem::GetCheckboxString(ticked); }
QString sqlDate(const QString& text) { return mysystem::convDisplayDateToSql(text); }

QString joinedCycle(const AnimalForm& form)
{
    return QStringList(form.cycle.begin(), form.cycle.end()).join(QLatin1Char('.'));
}

// The columns the insert and the update write alike, in the insert's order;
// cage and tag are given in the form each of them stores.
Columns animalColumns(const User& settings, const AnimalForm& form, const QString& cage, const QString& tag)
{
    Columns columns{
        {QStringLiteral("name"), escaped(form.name.trimmed())},
        {QStringLiteral("prefix"), escaped(form.prefix.trimmed())},
        {QStringLiteral("suffix"), escaped(form.suffix.trimmed())},
        {QStringLiteral("colour"), escaped(form.colour)},
        {QStringLiteral("breed"), escaped(form.breed)},
        {QStringLiteral("sex"), validate::getMaleFemaleSex(settings, form.sex)},
        {QStringLiteral("dob"), sqlDate(form.dob)},
        {QStringLiteral("ps"), escaped(form.fatherName)},
        {QStringLiteral("pd"), escaped(form.motherName)},
        {QStringLiteral("fatherId"), form.fatherId},
        {QStringLiteral("motherId"), form.motherId},
        {QStringLiteral("cage"), cage},
        {QStringLiteral("tag"), tag},
        {QStringLiteral("Sold"), flag(form.sold)},
        {QStringLiteral("forSale"), flag(form.forSale && !form.sold)},
        {QStringLiteral("dateSold"), sqlDate(form.dateSold)},
        {QStringLiteral("Deceased"), flag(form.deceased)},
        {QStringLiteral("dateDeceased"), sqlDate(form.dateDeceased)},
        {QStringLiteral("deceasedReason"), escaped(form.deceasedReason)},
        {QStringLiteral("grouped"), escaped(form.groups.join(QLatin1Char(',')))},
        {QStringLiteral("Breeder"), flag(form.breeder)},
        {QStringLiteral("Owner"), flag(form.owner)},
        {QStringLiteral("leased"), flag(form.leased)},
        {QStringLiteral("retired"), flag(form.retired)},
        {QStringLiteral("callName"), escaped(form.callName)},
        {QStringLiteral("microchip"), escaped(form.microchip)},
        {QStringLiteral("breederId"), form.breederId},
        {QStringLiteral("ownerId"), form.ownerId},
    };
    for (std::size_t n = 0; n < form.customFields.size(); ++n)
        columns.emplace_back(QStringLiteral("customField%1").arg(n + 1), escaped(form.customFields.at(n)));
    columns.emplace_back(QStringLiteral("BirthEstimate"), flag(form.birthEstimate));
    columns.emplace_back(QStringLiteral("Neutered"), flag(form.neutered));
    columns.emplace_back(QStringLiteral("Notes"), escaped(form.notes));
    columns.emplace_back(QStringLiteral("cycle"), joinedCycle(form));
    return columns;
}

Columns insertColumns(const User& settings, const AnimalForm& form)
{
    Columns columns = animalColumns(settings, form, form.cage.trimmed(), form.tag.trimmed());
    columns.emplace_back(QStringLiteral("DateAdded"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    return columns;
}

Columns updateColumns(const User& settings, const AnimalForm& form)
{
    Columns columns = animalColumns(settings, form, form.cage, form.tag);
    columns.emplace_back(QStringLiteral("DateBought"), sqlDate(form.dateBought));
    columns.emplace_back(QStringLiteral("purchasePrice"), form.purchasePrice);
    return columns;
}

// Sets the columns whose stored value differs, so that a save leaves alone
// what it does not change (an unchanged parent keeps the pedigree loaded).
// False when the row lacks a column.
bool setChangedColumns(RecordSet& rs, const Columns& columns)
{
    for (const auto& [column, value] : columns) {
        const std::optional<QVariant> stored = rs.value(column);
        if (!stored) return false;
        if (!stored->isNull() && stored->toString() == value) continue;
        if (!rs.setValue(column, value)) return false;
    }
    return true;
}

dataConnect::TradeEntry saleOf(const AnimalForm& form, bool deleteMark)
{
    return {form.sold, form.dateSold, form.soldPrice, deleteMark};
}

dataConnect::TradeEntry purchaseOf(const AnimalForm& form, bool deleteMark)
{
    return {form.purchased, form.dateBought, form.purchasePrice, deleteMark};
}

bool saveTrades(db::Connection& connection, const User& settings, const QString& id, const AnimalForm& form,
                const DeleteMarks& marks)
{
    return dataConnect::saveSale(connection, settings, id, saleOf(form, marks.sale))
           && dataConnect::savePurchase(connection, settings, id, purchaseOf(form, marks.purchase));
}

// One save: one transaction with one auto-save copy, and the files renamed
// within it. Left without commit() it rolls back and takes the renames back.
class SaveAction {
public:
    SaveAction(db::Connection& connection, const User& settings) : connection_(connection), settings_(settings)
    {
        transaction_.emplace(connection);
        copied_ = dataConnect::startAutoSave(connection_, settings_, false);
    }
    SaveAction(const SaveAction&) = delete;
    SaveAction& operator=(const SaveAction&) = delete;

    bool isActive() const { return transaction_ && transaction_->isActive(); }
    RenameJournal& renames() { return renames_; }

    // Empty when everything is in the file; else the reason, nothing kept.
    QString commit()
    {
        const bool committed = transaction_->commit();
        transaction_.reset();
        if (!committed) return connection_.lastError() + revertNote(renames_.revert());
        if (copied_) undoData::written(connection_, settings_);
        for (const QString& reason : renames_.keep()) qWarning().noquote() << reason;
        return {};
    }

    // Rolls back and takes the renames back; what could not be put back, as
    // lines to add to the failure's message.
    QString abandon()
    {
        transaction_.reset();
        return revertNote(renames_.revert());
    }

private:
    static QString revertNote(const QStringList& reasons)
    {
        return reasons.isEmpty() ? QString() : QStringLiteral("\n") + reasons.join(QLatin1Char('\n'));
    }

    db::Connection& connection_;
    const User& settings_;
    std::optional<db::Transaction> transaction_;
    bool copied_ = false;
    RenameJournal renames_;
};

// Ends a failed save: nothing kept, the message shown (when there is one)
// with whatever could not be put back.
void fail(SaveAction& action, const QString& message)
{
    const QString unreverted = action.abandon();
    if (!message.isEmpty() || !unreverted.isEmpty()) messages::msgBox(message + unreverted);
}

// ---- the rename of an edited animal

// A rename the user is asked about: letter case aside.
bool isRename(const AnimalForm& form, const ValidationContext& loaded)
{
    return form.name.trimmed().compare(loaded.oldName, Qt::CaseInsensitive) != 0
           || form.prefix.trimmed().compare(loaded.oldPrefix, Qt::CaseInsensitive) != 0;
}

// A rename of the files named after the animal: letter case too, as a file
// system that tells case apart would no longer find them under the new name.
bool filesFollowName(const AnimalForm& form, const ValidationContext& loaded)
{
    return form.name.trimmed() != loaded.oldName || form.prefix.trimmed() != loaded.oldPrefix;
}

bool picturesAreFiles(const User& settings)
{
    return pictureStore::inFiles(settings);
}

// Whether the new name is another folder's; on a case-blind file system a
// change of letter case names the folder itself.
bool takenByAnother(const QString& oldFolder, const QString& newFolder)
{
    const QFileInfo target(newFolder);
    if (target.isSymLink()) return true;
    return target.exists() && QFileInfo(oldFolder).canonicalFilePath() != target.canonicalFilePath();
}

// Renames the folder as renameDocuments says; false only when the rename failed.
bool renameDocumentsInto(const QString& oldFolder, const QString& newFolder, RenameJournal& journal)
{
    if (oldFolder.isEmpty() || newFolder.isEmpty() || !QFileInfo(oldFolder).isDir()) return true;
    if (oldFolder == newFolder || takenByAnother(oldFolder, newFolder)) return true;
    if (const atomicFile::WriteResult renamed = journal.rename(oldFolder, newFolder, false); !renamed) {
        qWarning().noquote() << renamed.error;
        return false;
    }
    return true;
}

bool renameFiles(const User& settings, const AnimalFiles& files, const AnimalForm& form, const StoredNames& old,
                 RenameJournal& journal, const displayGraphics::OverwriteQuestion& overwriteFile)
{
    return renameAnimalFiles(settings, files, old, form.prefix.trimmed(), form.name.trimmed(), journal, overwriteFile);
}

// ---- the link of a new parent to its child

// Whether the new animal, with the parents the form gives it, would become
// its own ancestor through the child: only when one of those parents is the
// child or descends from it. The graph is the one from before the insert:
// the new animal has no descendants yet.
bool linkClosesCycle(const PedigreeGraph& graph, const AnimalForm& parent, const ChildLink& link)
{
    return parentLink::closesCycle(graph, parent.fatherId, link.childId)
           || parentLink::closesCycle(graph, parent.motherId, link.childId);
}

// Writes the parent's id and stored name into the child's row in one
// statement. Empty when done; else why not. A child deleted meanwhile may
// have left its id to the new animal itself.
QString linkChild(db::Connection& connection, const ChildLink& link, const QString& parentId, const AnimalForm& parent)
{
    const QString gone = QStringLiteral("The record no longer exists");
    if (parentId == link.childId) return gone;
    const QString sql = link.kind == ChildLink::Kind::Father
                            ? QStringLiteral("UPDATE tree SET fatherId = ?, ps = ? WHERE id = ?")
                            : QStringLiteral("UPDATE tree SET motherId = ?, pd = ? WHERE id = ?");
    if (!connection.exec(sql, {parentId, escaped(parent.name.trimmed()), link.childId})) return connection.lastError();
    if (sqlite3_changes(connection.handle()) != 1) return gone;
    return {};
}

} // namespace

std::optional<ChildLink> childLink(const QString& kind, const QString& childId)
{
    if (kind.compare(QLatin1String("father"), Qt::CaseInsensitive) == 0) return ChildLink{ChildLink::Kind::Father, childId};
    if (kind.compare(QLatin1String("mother"), Qt::CaseInsensitive) == 0) return ChildLink{ChildLink::Kind::Mother, childId};
    return std::nullopt;
}

bool renameDocuments(const QString& oldFolder, const QString& newFolder)
{
    RenameJournal journal;
    const bool renamed = renameDocumentsInto(oldFolder, newFolder, journal);
    for (const QString& reason : journal.keep()) qWarning().noquote() << reason;
    return renamed;
}

// A documents folder that cannot be renamed keeps its name.
bool renameAnimalFiles(const User& settings, const AnimalFiles& files, const StoredNames& old, const QString& newPrefix,
                       const QString& newName, RenameJournal& journal,
                       const displayGraphics::OverwriteQuestion& overwriteFile)
{
    if (picturesAreFiles(settings)
        && !displayGraphics::renamePictures(files.pictures, old.prefix, old.name, newPrefix + QLatin1Char('_') + newName, journal,
                                         overwriteFile))
        return false;
    // The present folder is named by the stored name, the new one by the typed name.
    renameDocumentsInto(
        documentFolders::animalFolder(files.documentFolder, validate::rpa(old.prefix, false), old.name, old.recordNumber),
        documentFolders::animalFolder(files.documentFolder, newPrefix, newName, old.recordNumber), journal);
    return true;
}

std::optional<QString> insertAnimal(db::Connection& connection, const User& settings, const AnimalForm& form,
                                    const std::optional<ChildLink>& link)
{
    if (!connection.isOpen()) {
        messages::msgBox(QStringLiteral("Error saving to file - No database is open"));
        return std::nullopt;
    }
    if (link && linkClosesCycle(*HerdCaches::of(connection).pedigree().current(), form, *link)) {
        messages::msgBox(language::gl(QStringLiteral("An animal cannot be its own ancestor.")));
        return std::nullopt;
    }
    SaveAction action(connection, settings);
    if (!action.isActive()) {
        messages::msgBox(QStringLiteral("Error saving to file - ") + connection.lastError());
        return std::nullopt;
    }
    RowRecord record;
    for (const auto& [column, value] : insertColumns(settings, form)) record.setValue(column, value);
    qDebug().noquote() << QStringLiteral("Saving new date - ") + record.value(QStringLiteral("dob")).toString();

    qint64 newId = 0;
    if (!dataConnect::saveToFile(connection, record, QStringLiteral("tree"), &newId)) {
        fail(action, QStringLiteral("Error saving to file - ") + connection.lastError());
        return std::nullopt;
    }
    const QString id = QString::number(newId);
    if (!saveTrades(connection, settings, id, form, DeleteMarks{})) {
        fail(action, QStringLiteral("Error saving record - ") + connection.lastError());
        return std::nullopt;
    }
    if (link) {
        if (const QString error = linkChild(connection, *link, id, form); !error.isEmpty()) {
            fail(action, QStringLiteral("Error saving record - ") + error);
            return std::nullopt;
        }
    }
    if (const QString error = action.commit(); !error.isEmpty()) {
        messages::msgBox(QStringLiteral("Error saving record - ") + error);
        return std::nullopt;
    }
    return id;
}

std::optional<userAnswers::YesNoQuestion> renameQuestion(const AnimalForm& form, const ValidationContext& loaded)
{
    if (!isRename(form, loaded)) return std::nullopt;
    const QString lineEnd = QStringLiteral("\n");
    const QString question = language::gl(QStringLiteral("Are you sure you want to rename")) + lineEnd
                             + loaded.oldPrefix + QLatin1Char(' ') + loaded.oldName + lineEnd
                             + language::gl(QStringLiteral("to")) + QLatin1Char(' ') + form.prefix + QLatin1Char(' ')
                             + form.name + QLatin1Char('?');
    return userAnswers::YesNoQuestion{question, QStringLiteral("Rename?")};
}

SaveOutcome updateAnimal(db::Connection& connection, const User& settings, const AnimalFiles& files,
                         const AnimalForm& form, const ValidationContext& loaded, const DeleteMarks& marks, bool renameConfirmed,
                         const displayGraphics::OverwriteQuestion& overwriteFile)
{
    const QString failed = QStringLiteral("Error updating record - ");
    const bool rename = isRename(form, loaded);
    if (rename && !renameConfirmed) {
        messages::msgBox(language::gl(QStringLiteral("Operation cancelled")));
        return SaveOutcome::Cancelled;
    }
    if (!connection.isOpen()) {
        messages::msgBox(failed + QStringLiteral("No database is open"));
        return SaveOutcome::Failed;
    }
    SaveAction action(connection, settings);
    const auto rs = action.isActive()
                        ? dataConnect::GetRecordset(connection, QStringLiteral("SELECT * FROM tree WHERE id = ?"),
                                                    {loaded.ownId})
                        : nullptr;
    if (!rs) {
        // A read that failed (the file held by another program) is not a row gone.
        const QString reason = action.isActive() && !connection.errorFlag() ? QStringLiteral("The record no longer exists")
                                                                            : connection.lastError();
        fail(action, failed + reason);
        return SaveOutcome::Failed;
    }
    const StoredNames old{dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix"), true),
                          dataConnect::GetFieldString(rs.get(), QStringLiteral("name"), true), loaded.ownId};
    const Columns columns = updateColumns(settings, form);
    qDebug().noquote() << QStringLiteral("Updating new date - ") + sqlDate(form.dob);
    if (!rs->edit() || !setChangedColumns(*rs, columns)) {
        fail(action, failed + QStringLiteral("The record lacks a column of the form"));
        return SaveOutcome::Failed;
    }
    if (!dataConnect::UpdateEdits(connection, rs.get())) {  // it has shown why
        fail(action, QString());
        return SaveOutcome::Failed;
    }
    if (!saveTrades(connection, settings, loaded.ownId, form, marks)) {
        fail(action, failed + connection.lastError());
        return SaveOutcome::Failed;
    }
    // The renamer has shown why it failed.
    if (filesFollowName(form, loaded) && !renameFiles(settings, files, form, old, action.renames(), overwriteFile)) {
        fail(action, QString());
        return SaveOutcome::Failed;
    }
    if (const QString error = action.commit(); !error.isEmpty()) {
        messages::msgBox(failed + error);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

} // namespace animalRecord
