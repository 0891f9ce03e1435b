#include "data/records/multieditsave.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/renamejournal.h"
#include "base/numberkinds.h"
#include "base/validate.h"
#include "data/records/animalsave.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/identifiers.h"
#include "data/records/parentlink.h"
#include "data/lineage/pedigreegraph.h"
#include "data/animals/lookups.h"
#include "data/animals/salepurchase.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QDebug>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace multiEdit {
namespace {

const QString updateFailed = QStringLiteral("Error updating record - ");

struct Assignment {
    QString column;
    QString value;  // in stored form
};
using Assignments = std::vector<Assignment>;

void addStandard(Assignments& out, const char* column, const QString& boxText)
{
    if (const std::optional<QString> value = standardValue(boxText))
        out.push_back({QString::fromLatin1(column), validate::rma(*value)});
}

void addStatus(Assignments& out, const char* column, const StatusTicks& ticks)
{
    if (const std::optional<QString> value = statusValue(ticks.setting, ticks.clearing))
        out.push_back({QString::fromLatin1(column), *value});
}

// A chooser sets its columns only with a chosen id, taken as it is.
void addChooser(Assignments& out, const char* idColumn, const QString& id)
{
    if (!id.isEmpty()) out.push_back({QString::fromLatin1(idColumn), id});
}

void addBirthDate(Assignments& out, const QString& boxText)
{
    if (const std::optional<QString> value = standardValue(boxText))
        out.push_back({QStringLiteral("dob"), value->isEmpty() ? QString() : mysystem::convDisplayDateToSql(*value)});
}

// What the entries set on every selected animal alike; the groups text and
// the renames differ per animal and are not in here.
Assignments commonAssignments(const Entries& e)
{
    Assignments out;
    addStandard(out, "prefix", e.prefix);
    addStandard(out, "suffix", e.suffix);
    addStandard(out, "colour", e.colour);
    addStandard(out, "breed", e.breed);
    addBirthDate(out, e.dob);
    addStandard(out, "cage", e.cage);
    addChooser(out, "fatherId", e.fatherId);
    if (!e.fatherId.isEmpty()) out.push_back({QStringLiteral("ps"), validate::rma(e.fatherName)});
    addChooser(out, "motherId", e.motherId);
    if (!e.motherId.isEmpty()) out.push_back({QStringLiteral("pd"), validate::rma(e.motherName)});
    addChooser(out, "breederId", e.breederId);
    addChooser(out, "ownerId", e.ownerId);
    addStatus(out, "breeder", e.breeder);
    addStatus(out, "owner", e.owner);
    if (e.deceased) {
        out.push_back({QStringLiteral("deceased"), QStringLiteral("True")});
        out.push_back({QStringLiteral("dateDeceased"), mysystem::convDisplayDateToSql(e.dateDeceased)});
        addStandard(out, "deceasedReason", e.deceasedReason);
    }
    addStatus(out, "leased", e.leased);
    addStatus(out, "retired", e.retired);
    addStatus(out, "forSale", e.forSale);
    if (e.sold) {
        out.push_back({QStringLiteral("sold"), QStringLiteral("True")});
        out.push_back({QStringLiteral("dateSold"), mysystem::convDisplayDateToSql(e.dateSold)});
    }
    for (std::size_t n = 0; n < e.customFields.size(); ++n) {
        if (const std::optional<QString> value = standardValue(e.customFields.at(n)))
            out.push_back({QStringLiteral("customField%1").arg(n + 1), validate::rma(*value)});
    }
    return out;
}

// A cleared column holds the empty text, never NULL.
QString textValue(const QString& value) { return value.isNull() ? QString(QLatin1String("")) : value; }

// The statements of one run, prepared once: the animal's names and groups
// read, and its row written with the common columns and its groups text.
class RowStatements {
public:
    // Empty when ready; else why not.
    QString prepare(db::Connection& connection, const Assignments& common)
    {
        const QStringList columns = identifiers::tableColumns(connection, QStringLiteral("tree"));
        QStringList sets;
        for (const Assignment& assignment : common) {
            const std::optional<QString> real = identifiers::findName(columns, assignment.column);
            if (!real) return QStringLiteral("The animals have no column ") + assignment.column;
            sets << identifiers::quote(*real) + QStringLiteral(" = ?");
            values_ << textValue(assignment.value);
        }
        QStringList read;
        for (const char* column : {"prefix", "name", "grouped", "id"}) {
            const std::optional<QString> real = identifiers::findName(columns, QString::fromLatin1(column));
            if (!real) return QStringLiteral("The animals have no column ") + QString::fromLatin1(column);
            read << identifiers::quote(*real);
        }
        sets << read.at(2) + QStringLiteral(" = ?");
        select_ = connection.prepare(QStringLiteral("SELECT %1, %2, %3 FROM tree WHERE %4 = ?")
                                         .arg(read.at(0), read.at(1), read.at(2), read.at(3)));
        update_ = connection.prepare(QStringLiteral("UPDATE tree SET %1 WHERE %2 = ?").arg(sets.join(QStringLiteral(", ")), read.at(3)));
        if (!select_.isValid() || !update_.isValid()) return connection.lastError();
        return {};
    }

    struct Stored {
        QString prefix;   // as stored
        QString name;     // as stored
        QVariant groups;  // as stored, NULL kept
    };
    enum class Read { Found, Missing, Failed };

    Read read(const QString& id, Stored& stored)
    {
        select_.reset();
        if (!select_.bind(1, id)) return Read::Failed;
        const db::Statement::Step step = select_.step();
        if (step == db::Statement::Step::Done) return Read::Missing;
        if (step != db::Statement::Step::Row) return Read::Failed;
        stored = {select_.text(0), select_.text(1), select_.value(2)};
        select_.reset();
        return Read::Found;
    }

    bool write(const QString& id, const QVariant& groups)
    {
        update_.reset();
        int index = 1;
        for (const QString& value : values_)
            if (!update_.bind(index++, value)) return false;
        const bool bound = update_.bind(index++, groups) && update_.bind(index, id);
        const bool written = bound && update_.step() == db::Statement::Step::Done;
        update_.reset();
        return written;
    }

private:
    QStringList values_;
    db::Statement select_;
    db::Statement update_;
};

enum class Outcome { Saved, Failed, EndsRun };

// One save's fixed parts: the entries, the statements and what the entries
// imply for every animal.
class Run {
public:
    Run(db::Connection& connection, const User& settings, const animalRecord::AnimalFiles& files,
        const Entries& entries, RowStatements& statements)
        : connection_(connection), settings_(settings), files_(files), entries_(entries), statements_(statements),
          newPrefix_(standardValue(entries.prefix))
    {
        if (!entries.fatherId.isEmpty() || !entries.motherId.isEmpty()) graph_ = HerdCaches::of(connection).pedigree().current();
    }

    // Saves the animal as one unit within the run's transaction: a failure
    // takes back its rows and renames and leaves the animals before it.
    Outcome saveAnimal(const QString& id)
    {
        if (!connection_.exec(QStringLiteral("SAVEPOINT multiEditAnimal"))) return endRun(connection_.lastError());
        auto renames = std::make_unique<RenameJournal>();
        const Outcome outcome = writeAnimal(id, *renames);
        if (outcome == Outcome::Saved && connection_.exec(QStringLiteral("RELEASE multiEditAnimal"))) {
            kept_.push_back(std::move(renames));
            return outcome;
        }
        const QString error = connection_.lastError();
        (void)connection_.exec(QStringLiteral("ROLLBACK TO multiEditAnimal"));
        (void)connection_.exec(QStringLiteral("RELEASE multiEditAnimal"));
        reportUnreverted(renames->revert());
        if (outcome == Outcome::Saved) {  // the release failed
            messages::msgBox(updateFailed + error);
            return Outcome::Failed;
        }
        return outcome;
    }

    // Ends the run's transaction: the renames of the saved animals are kept
    // with it, or all taken back when it fails. False when it failed (shown).
    bool finish(db::Transaction& transaction)
    {
        if (!transaction.commit()) {
            const QString error = connection_.lastError();
            QStringList unreverted;
            for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) unreverted << (*it)->revert();
            messages::msgBox(updateFailed + error + (unreverted.isEmpty() ? QString() : QStringLiteral("\n") + unreverted.join(QLatin1Char('\n'))));
            return false;
        }
        for (const auto& journal : kept_)
            for (const QString& reason : journal->keep()) qWarning().noquote() << reason;
        return true;
    }

    bool savedAny() const { return !kept_.empty(); }

private:
    Outcome writeAnimal(const QString& id, RenameJournal& renames)
    {
        RowStatements::Stored stored;
        switch (statements_.read(id, stored)) {
        case RowStatements::Read::Missing: return endRun(QStringLiteral("The record no longer exists"));
        case RowStatements::Read::Failed: return endRun(connection_.lastError());
        case RowStatements::Read::Found: break;
        }
        if (becomesOwnAncestor(id)) {
            messages::msgBox(language::gl(QStringLiteral("An animal cannot be its own ancestor.")));
            return Outcome::Failed;
        }
        // The "Sales" entry names the animal as it stood before this edit:
        // its sale rows go before its row.
        if (entries_.sold && !saveSale(id)) return Outcome::Failed;
        if (!statements_.write(id, groupsToWrite(stored.groups))) {
            messages::msgBox(QStringLiteral("Error Updating record - ") + connection_.lastError());
            return Outcome::Failed;
        }
        if (newPrefix_
            && !animalRecord::renameAnimalFiles(settings_, files_, {stored.prefix, stored.name, id}, *newPrefix_,
                                                validate::rpa(stored.name), renames))
            return Outcome::Failed;
        return Outcome::Saved;
    }

    static Outcome endRun(const QString& reason)
    {
        messages::msgBox(updateFailed + reason);
        return Outcome::EndsRun;
    }

    static void reportUnreverted(const QStringList& reasons)
    {
        if (!reasons.isEmpty()) messages::msgBox(reasons.join(QLatin1Char('\n')));
    }

    bool becomesOwnAncestor(const QString& id) const
    {
        if (!graph_) return false;
        return parentLink::closesCycle(*graph_, entries_.fatherId, id)
               || parentLink::closesCycle(*graph_, entries_.motherId, id);
    }

    // The sale record and the "Sales" entry, both without a copy of their
    // own: the run took it.
    bool saveSale(const QString& id) const
    {
        const QString date = mysystem::convDisplayDateToSql(entries_.dateSold);
        return dataConnect::addSoldRecord(connection_, settings_, true, entries_.dateSold, id, entries_.soldPrice, false, true)
               && dataConnect::keepSaleFinance(connection_, settings_, id, date, entries_.soldPrice, true)
                      != dataConnect::FinanceWrite::Failed;
    }

    QVariant groupsToWrite(const QVariant& stored) const
    {
        const std::optional<QString> groups = groupStep(validate::rpa(stored.toString()), entries_.groupAction,
                                                        entries_.joinList, entries_.leaveList);
        return groups ? QVariant(textValue(validate::rma(*groups))) : stored;
    }

    db::Connection& connection_;
    const User& settings_;
    const animalRecord::AnimalFiles& files_;
    const Entries& entries_;
    RowStatements& statements_;
    const std::optional<QString> newPrefix_;
    std::shared_ptr<const PedigreeGraph> graph_;
    std::vector<std::unique_ptr<RenameJournal>> kept_;  // of the animals saved, until the commit
};

} // namespace

bool birthDateAccepted(const QString& dobText)
{
    const std::optional<QString> entered = standardValue(dobText);
    if (!entered || entered->isEmpty() || mysystem::IsDate(*entered)) return true;
    const QString lineEnd = QStringLiteral("\n");
    messages::msgBox(language::gl(QStringLiteral("Error updating records")) + lineEnd + lineEnd
                     + language::gl(QStringLiteral(
                         "Please enter the date of birth in the same date format as your Operating System Settings."))
                     + lineEnd + language::gl(QStringLiteral("Use yyyy-mm-dd if your local date format causes errors.")));
    return false;
}

bool datesAccepted(const Entries& entries)
{
    if (!birthDateAccepted(entries.dob)) return false;
    const auto later = [](const QString& date) { return animalRecord::dateAfterToday(date); };
    const std::optional<QString> dob = standardValue(entries.dob);
    // A date typed that is none would be stored as none.
    const auto noDate = [](const QString& date) { return !date.trimmed().isEmpty() && !mysystem::IsDate(date.trimmed()); };
    QStringList refused;
    if (dob && later(*dob)) refused << language::gl(QStringLiteral("The date of birth cannot be after today."));
    if (entries.deceased && noDate(entries.dateDeceased))
        refused << language::gl(
            QStringLiteral("Please enter the date deceased in the same date format as your Operating System Settings."));
    else if (entries.deceased && later(entries.dateDeceased))
        refused << language::gl(QStringLiteral("The date deceased cannot be after today."));
    if (entries.sold && noDate(entries.dateSold))
        refused << language::gl(
            QStringLiteral("Please enter the date sold in the same date format as your Operating System Settings."));
    else if (entries.sold && later(entries.dateSold))
        refused << language::gl(QStringLiteral("The date sold cannot be after today."));
    // A price that is no amount from 0 would be stored as none (".00") in
    // every sale row and finance entry; "x" clears it.
    if (const std::optional<QString> price = standardValue(entries.soldPrice);
        entries.sold && price && !price->isEmpty() && !numberKinds::holds(numberKinds::Kind::Money, *price))
        refused << language::gl(QStringLiteral("Please enter a numeric value for the sold price."));
    if (refused.isEmpty()) return true;
    const QString lineEnd = QStringLiteral("\n");
    messages::msgBox(language::gl(QStringLiteral("Error updating records")) + lineEnd + lineEnd + refused.join(lineEnd));
    return false;
}

std::vector<userAnswers::YesNoQuestion> parentAgeQuestions(db::Connection& connection, const Entries& entries,
                                                           const QStringList& ids)
{
    // A birth date the entries set (or clear) is every animal's.
    const std::optional<QString> typedDob = standardValue(entries.dob);
    const auto dayOf = [](const mysystem::Date& date) { return date ? std::optional<QDate>(date->date()) : std::nullopt; };
    const std::optional<QDate> setDay =
        typedDob ? dayOf(mysystem::convSqlToDate(mysystem::convDisplayDateToSql(*typedDob))) : std::nullopt;
    std::vector<userAnswers::YesNoQuestion> questions;
    for (const auto& [parent, parentId] : {std::pair{parentLink::Parent::Father, entries.fatherId},
                                           std::pair{parentLink::Parent::Mother, entries.motherId}}) {
        if (parentId.isEmpty()) continue;
        for (const QString& id : ids) {
            const dataConnect::AnimalSummary young = dataConnect::readAnimal(connection, id);
            const parentLink::Young asked{young.titleName(), typedDob ? setDay : dayOf(young.dob())};
            if (std::optional<userAnswers::YesNoQuestion> question =
                    parentLink::ageConfirmation(connection, parent, parentId, asked)) {
                questions.push_back(std::move(*question));
                break;
            }
        }
    }
    return questions;
}

AutoSaveCopy AutoSaveCopy::program(db::Connection& connection, const User& settings)
{
    return {[&connection, &settings] { return dataConnect::startAutoSave(connection, settings, false); },
            [&settings](db::Connection& written) { undoData::written(written, settings); }};
}

bool saveSelected(db::Connection& connection, const User& settings, const animalRecord::AnimalFiles& files,
                  const Entries& entries, const QStringList& ids)
{
    return saveSelected(connection, settings, files, entries, ids, AutoSaveCopy::program(connection, settings));
}

bool saveSelected(db::Connection& connection, const User& settings, const animalRecord::AnimalFiles& files,
                  const Entries& entries, const QStringList& ids, const AutoSaveCopy& autoSave)
{
    if (!datesAccepted(entries)) return false;
    if (!connection.isOpen()) {
        messages::msgBox(updateFailed + QStringLiteral("No database is open"));
        return false;
    }
    RowStatements statements;
    if (const QString error = statements.prepare(connection, commonAssignments(entries)); !error.isEmpty()) {
        messages::msgBox(updateFailed + error);
        return false;
    }
    if (ids.isEmpty()) return true;
    const bool copied = autoSave.start && autoSave.start();
    // One commit for the run (a commit per animal costs more than the
    // animal's writes); each animal is a savepoint of its own within it.
    db::Transaction transaction(connection);
    if (!transaction.isActive()) {
        messages::msgBox(updateFailed + connection.lastError());
        return false;
    }
    Run run(connection, settings, files, entries, statements);
    bool allSaved = true;
    for (const QString& id : ids) {
        const Outcome outcome = run.saveAnimal(id);
        if (outcome != Outcome::Saved) allSaved = false;
        if (outcome == Outcome::EndsRun) break;
    }
    const bool anySaved = run.savedAny();
    if (!run.finish(transaction)) return false;
    if (copied && anySaved && autoSave.written) autoSave.written(connection);
    return allSaved;
}

} // namespace multiEdit
