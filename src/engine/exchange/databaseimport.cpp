/*
 * Copies chosen animals and their related records from a source database into the open target.
 * start() opens the source, begins one transaction on the target, notes the highest ids, fills the
 * duplicate caches and prepares the statements. step() then passes records to importOne(), which
 * may copy the animal, its ancestors and its related rows through shared prepared statements.
 * finish() runs the clean-up table by table, counts the added rows and commits. Errors are
 * recorded once by fail(), and the later stages check failed_; stopWith() is the common exit for
 * runs that do not commit.
 */
#include "engine/exchange/databaseimport.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/identifiers.h"
#include "data/db/undodata.h"
#include "engine/exchange/duplicateremoval.h"
#include "engine/exchange/importsource.h"
#include "data/repair/namerelink.h"
#include "data/db/user.h"

#include <QFileInfo>

#include <functional>

namespace exchange {
namespace {

const QString logSource = QStringLiteral("IMPORT");

// How a column of the new animal row is filled from the source row.
enum class Fill { Stored, Unescaped, SqlDate, Sire, Dam, Breeder, Owner, Notes, Custom };

// The name is the target column. It is also the source column, except for Sire and Dam, whose text
// is built from the source's fatherId and motherId.
struct CopiedColumn {
    const char* name;
    Fill fill;
};

// Position matters: prepareStatements() builds insertColumns_ with one entry per row here, and
// copyAnimal() walks both lists by the same index. fatherId and motherId are left out because
// source ids mean nothing in the target; the clean-up finds them again from ps and pd.
constexpr CopiedColumn copiedColumns[] = {
    {"prefix", Fill::Stored},         {"name", Fill::Stored},          {"suffix", Fill::Stored},
    {"callname", Fill::Stored},       {"microchip", Fill::Stored},     {"colour", Fill::Stored},
    {"sex", Fill::Stored},            {"breed", Fill::Stored},         {"neutered", Fill::Stored},
    {"dob", Fill::SqlDate},           {"birthEstimate", Fill::Unescaped}, {"ps", Fill::Sire},
    {"pd", Fill::Dam},                {"cage", Fill::Stored},          {"tag", Fill::Stored},
    {"health", Fill::Stored},         {"deceased", Fill::Unescaped},   {"dateDeceased", Fill::Stored},
    {"deceasedReason", Fill::Unescaped}, {"sold", Fill::Stored},       {"forSale", Fill::Stored},
    {"datesold", Fill::Stored},       {"grouped", Fill::Unescaped},    {"breeder", Fill::Breeder},
    {"owner", Fill::Owner},           {"leased", Fill::Unescaped},     {"retired", Fill::Unescaped},
    {"notes", Fill::Notes},           {"customField1", Fill::Custom},  {"customField2", Fill::Custom},
    {"customField3", Fill::Custom},   {"customField4", Fill::Custom},  {"customField5", Fill::Custom},
    {"customField6", Fill::Custom},   {"customField7", Fill::Custom},  {"customField8", Fill::Custom},
    {"customField9", Fill::Custom},   {"customField10", Fill::Custom}, {"customField11", Fill::Custom},
    {"customField12", Fill::Custom},  {"customField13", Fill::Custom}, {"customField14", Fill::Custom},
    {"customField15", Fill::Custom},
};

// One step of the clean-up: relinkings (name column to id column), then the
// removal of repeated rows on the key columns.
struct CleanupStep {
    const char* table;
    // Each pair holds the name column first and the id column second.
    std::vector<std::pair<const char*, const char*>> relinks;
    // Empty keys mean that repeated rows of this table are kept, as for expenditure and shows.
    QStringList keys;
    // Judged against the run's options when the clean-up begins; steps that do not apply are not
    // counted in its progress.
    std::function<bool(const ImportOptions&)> applies;
    // A whole table copied from the source first.
    std::optional<WholeTableKind> copied = std::nullopt;
};

bool chosen(const ImportOptions& options, TableGroup group)
{
    return options.choices[group];
}

const std::vector<CleanupStep>& cleanupSteps()
{
    // Built on the first call and then shared. The order is the order of the clean-up, and
    // noteHighestIds() and finish() take their table names from here too, so a table without a
    // step gets neither a starting id nor a count of added rows.
    static const std::vector<CleanupStep> steps = {
        {"breeding", {{"Boar", "fatherId"}, {"Sow", "motherId"}}, {QStringLiteral("Mated"), QStringLiteral("Sow")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Matings); }},
        // Repeated animals go before the parents are looked up: a parent is
        // chosen among namesakes by sex and birth date, and must not be a
        // copy that is then removed.
        {"tree", {}, {QStringLiteral("prefix"), QStringLiteral("name")}, [](const ImportOptions&) { return true; }},
        {"tree", {{"ps", "fatherId"}, {"pd", "motherId"}}, {},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Animal); }},
        {"pictures", {{"name", "nameId"}}, {QStringLiteral("name"), QStringLiteral("pic0")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Pictures); }},
        {"vaccinations", {{"name", "nameId"}},
         {QStringLiteral("dueDate"), QStringLiteral("name"), QStringLiteral("vaccination")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Treatments); }},
        {"journal", {{"name", "nameId"}}, {QStringLiteral("journalDate"), QStringLiteral("name"), QStringLiteral("note")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Journal); }},
        // A weight of another value or time is another weighing.
        {"weights", {{"name", "nameId"}},
         {QStringLiteral("weightDate"), QStringLiteral("name"), QStringLiteral("weightTime"), QStringLiteral("weight")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Weights); }},
        {"soldStock", {{"offspring", "nameId"}}, {QStringLiteral("DateSold"), QStringLiteral("offspring")},
         [](const ImportOptions& o) { return o.keepSold; }},
        {"expenditure", {{"name", "nameId"}}, {}, [](const ImportOptions& o) { return chosen(o, TableGroup::Finance); }},
        {"shows", {{"name", "nameId"}}, {}, [](const ImportOptions& o) { return chosen(o, TableGroup::Shows); }},
        {"print", {}, {QStringLiteral("name"), QStringLiteral("background")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Templates); }, WholeTableKind::Templates},
        {"contacts", {}, {QStringLiteral("name"), QStringLiteral("city")},
         [](const ImportOptions& o) { return chosen(o, TableGroup::Contacts); }, WholeTableKind::Contacts},
    };
    return steps;
}

} // namespace

QString ImportOutcome::summary() const
{
    // Only the duplicate count decides the text, not how the run ended: 0 gives the first
    // sentence, 1 the second, and 2 gives "2 duplicate records were not imported."
    if (duplicates == 0) return QStringLiteral("All selected records were imported");
    if (duplicates == 1) return QStringLiteral("One duplicate record was not imported.");
    return QString::number(duplicates) + QStringLiteral(" duplicate records were not imported.");
}

QString ImportOutcome::refusedSummary(size_t shownPerReason) const
{
    return convert::refusedParentsSummary(refusedParents, shownPerReason);
}

// The target is held by reference, so the connection must outlive this object; everything else is
// taken over by value.
DatabaseImport::DatabaseImport(db::Connection& target, User user, QString sourcePath, QByteArray key,
                               std::vector<ImportRecord> records, ImportOptions options)
    : target_(target), user_(std::move(user)), sourcePath_(std::move(sourcePath)), key_(std::move(key)), records_(std::move(records)),
      options_(options)
{
    // Set here so that the outcome carries the total even when start() fails.
    outcome_.total = static_cast<int>(records_.size());
}

DatabaseImport::~DatabaseImport()
{
    // Statements go before the connections they were prepared on.
    copiers_.clear();
    readAnimal_.reset();
    insertAnimal_.reset();
    // A transaction still open here was never committed, so dropping it rolls the run back. After
    // finish() or stop() it is already gone and this does nothing.
    transaction_.reset();
}

bool DatabaseImport::start()
{
    tellStep(language::gl(QStringLiteral("Reading")) + QLatin1Char(' ') + QFileInfo(sourcePath_).fileName(), 0, 0);
    // Created only now, so source_ is null until start() runs; stopWith() checks for that.
    source_ = std::make_unique<db::Connection>();
    if (!openSource(*source_, sourcePath_, key_)) {
        // The fixed text stands in when the connection gives no message of its own.
        fail(source_->lastError().isEmpty() ? QStringLiteral("Cannot open database.") : source_->lastError());
        return false;
    }
    QString error;
    // The source is opened and its tree loaded before the undo copy, so an unreadable source ends
    // the run before the user is asked anything or a copy is made.
    if (!tree_.load(*source_, &error)) {
        fail(error);
        return false;
    }
    // One auto-save copy for the whole import; the inserts take none.
    if (!undoTaken_ && !undoData::startOrAsk(target_.path(), user_, options_.confirm)) {
        stopWith(ImportOutcome::End::Stopped); // declined: the run has ended, nothing written
        return false;
    }
    // Looked at again because the copy and its question may have taken time; at this point there
    // is no transaction to undo.
    if (stopRequested()) {
        stopWith(ImportOutcome::End::Stopped);
        return false;
    }
    // Begun before the ids and names are read, so they are read in the same transaction as the
    // later writes.
    transaction_ = std::make_unique<db::Transaction>(target_);
    if (!transaction_->isActive()) {
        fail(target_.lastError());
        return false;
    }
    noteHighestIds();
    // noteHighestIds() returns nothing, so its failure is read from failed_. The rest runs only
    // while the stage before it succeeded.
    return !failed_ && preloadCaches() && prepareStatements();
}

void DatabaseImport::noteHighestIds()
{
    // A set, because "tree" has two clean-up steps but needs only one query.
    QSet<QString> tables;
    for (const CleanupStep& cleanup : cleanupSteps()) tables.insert(QString::fromLatin1(cleanup.table));
    for (const QString& table : tables) {
        const auto quoted = identifiers::quotedTable(target_, table);
        // A table the target does not have is passed over; later lookups of its highest id then
        // give 0.
        if (!quoted) continue;
        // An empty table has no maximum, and coalesce turns that into 0, so every positive id
        // counts as new.
        db::Statement highest = target_.prepare(QStringLiteral("SELECT coalesce(max(id), 0) FROM %1").arg(*quoted));
        if (!highest.isValid() || highest.step() != db::Statement::Step::Row) {
            fail(target_.lastError());
            return;
        }
        // Keyed in lower case, as are the lookups in cleanUp() and countAdded(). If the highest id
        // in tree is 120, rows from 121 on are taken as added by this run.
        highestIds_.insert(table.toLower(), highest.integer(0));
    }
}

bool DatabaseImport::preloadCaches()
{
    // Both sets are filled whatever the duplicate options say, because importAncestors() checks
    // prefixNames_ in every case.
    db::Statement rows = target_.prepare(QStringLiteral("SELECT prefix, name FROM tree"));
    if (!rows.isValid()) {
        fail(target_.lastError());
        return false;
    }
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        prefixNames_.insert(keyOf(rows.text(0), rows.text(1)));
        names_.insert(rows.text(1).toLower());
    }
    // The loop ends on an error as well as after the last row; without this check a half-filled
    // cache would let duplicates through.
    if (step == db::Statement::Step::Error) {
        fail(target_.lastError());
        return false;
    }
    return true;
}

bool DatabaseImport::prepareStatements()
{
    // The statement selects all columns and their names are read from it, so a source with fewer
    // columns can still be used.
    readAnimal_ = std::make_unique<db::Statement>(source_->prepare(QStringLiteral("SELECT * FROM tree WHERE id = ?")));
    if (!readAnimal_->isValid()) {
        fail(source_->lastError());
        return false;
    }
    for (int column = 0; column < readAnimal_->columnCount(); ++column)
        sourceColumns_ << readAnimal_->columnName(column).toLower();

    const QStringList targetColumns = identifiers::tableColumns(target_, QStringLiteral("tree"));
    QStringList quoted;
    for (const CopiedColumn& column : copiedColumns) {
        const auto real = identifiers::findName(targetColumns, QString::fromLatin1(column.name));
        // A column missing from the target leaves an empty entry instead of being dropped, which
        // keeps the index in step with copiedColumns. The quoted list holds only the real columns
        // and sets the number of placeholders.
        insertColumns_ << (real ? QString::fromLatin1(column.name) : QString());
        if (real) quoted << identifiers::quote(*real);
    }
    const QString marks = QStringList(quoted.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    insertAnimal_ = std::make_unique<db::Statement>(target_.prepare(
        QStringLiteral("INSERT INTO tree (%1) VALUES (%2)").arg(quoted.join(QStringLiteral(", ")), marks)));
    if (!insertAnimal_->isValid()) {
        fail(target_.lastError());
        return false;
    }
    return prepareCopiers();
}

bool DatabaseImport::prepareCopiers()
{
    // Maps a related table to the option that governs it. Sales follow keepSold, not a table
    // group, and a table not named here is not copied.
    const auto wanted = [this](const RelatedTable& table) {
        const QString name = QString::fromLatin1(table.table);
        if (name == QLatin1String("soldStock")) return options_.keepSold;
        static const std::pair<const char*, TableGroup> groups[] = {
            {"vaccinations", TableGroup::Treatments}, {"journal", TableGroup::Journal},
            {"weights", TableGroup::Weights},         {"expenditure", TableGroup::Finance},
            {"shows", TableGroup::Shows}};
        for (const auto& [table, group] : groups)
            if (name == QLatin1String(table)) return options_.choices[group];
        return false;
    };
    if (options_.choices[TableGroup::Pictures]) copiers_.push_back(makePictureCopier(tree_, progress_));
    // Lets the mating copier bring in an animal by its source id. This goes straight to
    // copyAnimal(), past the duplicate check in importOne(). The callback captures this object, so
    // the copier must not outlive it.
    if (options_.choices[TableGroup::Matings])
        copiers_.push_back(makeMatingCopier(tree_, [this](const QString& id) { return copyAnimal(id); }, progress_));
    for (const RelatedTable& table : relatedTables())
        if (wanted(table)) copiers_.push_back(makeTableCopier(table, tree_, progress_));
    // All copiers are prepared before the first record is copied, so one that cannot work ends the
    // run in start().
    for (const auto& copier : copiers_) {
        if (!copier->prepare(*source_, target_)) {
            fail(copier->error());
            return false;
        }
    }
    return true;
}

bool DatabaseImport::copyRelated(const QString& sourceId)
{
    // Runs the copiers in the order they were added: pictures, matings, then the other tables. The
    // first failure stops the rest.
    for (const auto& copier : copiers_) {
        if (!copier->copy(sourceId)) {
            fail(copier->error());
            return false;
        }
    }
    return true;
}

const ImportRecord* DatabaseImport::current() const
{
    // Null once all records are done. The pointer is into records_, which is not changed during
    // the run.
    return next_ < total() ? &records_[next_] : nullptr;
}

bool DatabaseImport::step(int count)
{
    // next_ moves on before the record is imported, so done() also counts duplicates and a record
    // that failed. With 10 records, step(4) handles 4, 4 and 2 and returns true, true, false.
    for (int n = 0; n < count && next_ < total() && !failed_; ++n) importOne(records_[next_++]);
    return !failed_ && next_ < total();
}

void DatabaseImport::importOne(const ImportRecord& record)
{
    const QString prefix = validate::rma(record.subjectPrefix);
    const QString name = validate::rma(record.subjectName);
    // When both options are on, prefix with name wins and the name alone is not looked at. Case is
    // ignored: "Ch" "Bella" is looked up as "ch" and "bella".
    const bool duplicate = options_.duplicatesPrefName ? prefixNames_.contains(keyOf(prefix, name))
                           : options_.duplicatesName   ? names_.contains(name.toLower())
                                                       : false;
    if (duplicate) {
        (void)Error::writeErrorLog(logSource, QStringLiteral("Table tree - Duplicate not imported - ")
                                                  + record.subjectPrefix + QLatin1Char(' ') + record.subjectName);
        ++outcome_.duplicates;
        // A duplicate brings nothing at all: its ancestors and related records are skipped too,
        // and the run goes on.
        return;
    }
    if (!copyAnimal(record.subjectId)) return;
    // Remembered only after a successful copy, so a second selected record of the same name counts
    // as a duplicate within the same run. Only the set that the active option reads is updated.
    if (options_.duplicatesPrefName)
        prefixNames_.insert(keyOf(prefix, name));
    else if (options_.duplicatesName)
        names_.insert(name.toLower());
    // With every listed row selected, ancestors are not gathered separately.
    if (options_.importTree && !options_.selectedAll) importAncestors(record.subjectId);
    // Related records are copied for the selected animal only; ancestors get just their own row.
    if (!failed_ && !copyRelated(record.subjectId)) return;
}

bool DatabaseImport::copyAnimal(const QString& sourceId)
{
    // True means that nothing failed, not that a row was added: an empty id or one unknown to the
    // source also gives true.
    if (sourceId.isEmpty()) return true;
    // The statement is reused for each animal, so it must be reset before a new id is bound.
    readAnimal_->reset();
    if (!readAnimal_->bind(1, sourceId)) {
        fail(source_->lastError());
        return false;
    }
    const db::Statement::Step found = readAnimal_->step();
    if (found == db::Statement::Step::Error) {
        fail(source_->lastError());
        return false;
    }
    if (found != db::Statement::Step::Row) return true; // an id the source does not hold adds nothing
    // Reads the current source row by column name, ignoring case. A column the source lacks gives
    // an empty text, not an error.
    const auto column = [this](const QString& name) {
        const int index = sourceColumns_.indexOf(name.toLower());
        return index < 0 ? QString() : readAnimal_->text(index);
    };

    insertAnimal_->reset();
    // Counts parameters separately from the table index. If the target lacked "suffix", the third
    // entry would be skipped and "callname" would be bound as parameter 3.
    int bound = 0;
    for (int c = 0; c < static_cast<int>(std::size(copiedColumns)); ++c) {
        if (insertColumns_[c].isEmpty()) continue;
        const QString columnName = QString::fromLatin1(copiedColumns[c].name);
        // Stays an invalid variant when notes or custom fields are not wanted. The column is still
        // bound, because every placeholder needs its value.
        QVariant value;
        switch (copiedColumns[c].fill) {
        case Fill::Stored: value = column(columnName); break;
        case Fill::Unescaped: value = validate::rpa(column(columnName)); break;
        case Fill::SqlDate: value = mysystem::convDisplayDateToSql(column(columnName)); break;
        // The parent's name is looked up in the source tree by id, not taken from the source's own
        // ps text. The clean-up later uses this text to find fatherId in the target.
        case Fill::Sire: value = tree_.prefixAndName(column(QStringLiteral("fatherId"))); break;
        case Fill::Dam: value = tree_.prefixAndName(column(QStringLiteral("motherId"))); break;
        case Fill::Breeder:
            // myRecords outranks the breeder option: with it the source's value is kept. Without
            // it the column becomes "True" or empty, whatever the source says. Owner works the
            // same way.
            value = options_.myRecords ? validate::rpa(column(columnName))
                                       : (options_.breeder ? QStringLiteral("True") : QString());
            break;
        case Fill::Owner:
            value = options_.myRecords ? validate::rpa(column(columnName))
                                       : (options_.owner ? QStringLiteral("True") : QString());
            break;
        case Fill::Notes:
            if (options_.choices[TableGroup::Notes]) value = column(columnName);
            break;
        case Fill::Custom:
            if (options_.matchingCustomfields) value = column(columnName);
            break;
        }
        if (!insertAnimal_->bind(++bound, value)) {
            fail(target_.lastError());
            return false;
        }
    }
    if (insertAnimal_->step() == db::Statement::Step::Error) {
        // Kept before the lookup and the log entry, so that nothing done in between can change the
        // message reported.
        const QString error = target_.lastError();
        const SourceAnimal* animal = tree_.find(sourceId);
        const QString shown =
            animal ? (validate::rpa(animal->prefix) + QLatin1Char(' ') + validate::rpa(animal->name)).trimmed() : QString();
        (void)Error::writeErrorLog(logSource, QStringLiteral("Table tree - ") + shown + QStringLiteral("failed to import"));
        fail(error);
        return false;
    }
    return true;
}

void DatabaseImport::importAncestors(const QString& sourceId)
{
    // The cells hold source ids by pedigree position. The loop starts at cell 1 and includes
    // lastCell.
    const auto cells = tree_.ancestorCells(sourceId);
    QStringList toCopy;
    for (int cell = 1; cell <= SourceTree::lastCell; ++cell) {
        if (cells[cell].isEmpty()) continue;
        const SourceAnimal* animal = tree_.find(cells[cell]);
        const Key key = animal ? keyOf(animal->prefix, animal->name) : Key{};
        if (prefixNames_.contains(key)) continue;
        // Entered when the animal is queued, not when it is copied, so an ancestor standing in
        // several pedigree positions is copied once. The key also keeps later records from
        // bringing the same ancestor again.
        prefixNames_.insert(key);
        toCopy << cells[cell];
    }
    for (const QString& id : toCopy)
        if (!copyAnimal(id)) return;
}

void DatabaseImport::tellStep(const QString& step, int maximum, int value) const
{
    // The report is optional; without a callback the step passes silently.
    if (steps_) steps_(step, maximum, value);
}

// Each step begins with a look at Stop: a stopped run ends here, before its
// next table, and finish() rolls it back.
bool DatabaseImport::cleanUp()
{
    // Filtered first, so the reported maximum counts only steps that will run: with 4 that apply,
    // the values go from 0 to 3.
    std::vector<const CleanupStep*> steps;
    for (const CleanupStep& cleanup : cleanupSteps())
        if (cleanup.applies(options_)) steps.push_back(&cleanup);
    const int count = static_cast<int>(steps.size());
    for (int done = 0; done < count; ++done) {
        if (stopRequested()) return false;
        const CleanupStep& cleanup = *steps[done];
        const QString table = QString::fromLatin1(cleanup.table);
        // The boundary between rows that were there before and rows of this run, handed to both
        // the relinking and the removal. It is 0 when no id was noted.
        const qint64 above = highestIds_.value(table.toLower());
        // The copy comes before the removal of repeated rows in the same step, so the copied rows
        // are there when it runs.
        if (cleanup.copied && !copyWholeTable(*cleanup.copied, count, done)) return false;
        std::vector<convert::NameToId> relinks;
        for (const auto& [nameColumn, idColumn] : cleanup.relinks)
            relinks.push_back({QString::fromLatin1(nameColumn), QString::fromLatin1(idColumn)});
        if (!relinks.empty())
            tellStep(table == QLatin1String("tree") ? language::gl(QStringLiteral("Linking parents"))
                                                    : language::gl(QStringLiteral("Linking records - table")) + QLatin1Char(' ') + table,
                     count, done);
        const convert::RelinkResult relinked =
            convert::convertNameRecordsInTurn(target_, user_, table, relinks, false, above);
        // Gathered before the result is checked, so names refused before a failure are still in
        // the outcome.
        outcome_.refusedParents.insert(outcome_.refusedParents.end(), relinked.refused.begin(), relinked.refused.end());
        if (!relinked.ok) {
            fail(relinked.error);
            return false;
        }
        if (cleanup.keys.isEmpty()) continue;
        const QString removing = language::gl(QStringLiteral("Removing duplicate records")) + QStringLiteral(" - ") + table;
        tellStep(removing, count, done);
        if (progress_) progress_(removing);
        const RemovalResult removed = removeTableDuplicates(target_, table, cleanup.keys, above);
        // An empty text clears the message once the removal is over, whether or not it succeeded.
        if (progress_) progress_(QString());
        if (!removed.ok) {
            (void)Error::writeErrorLog(logSource, QStringLiteral("Table ") + table + QStringLiteral(" - remove duplicate error"));
            fail(removed.error);
            return false;
        }
    }
    return true;
}

// Once per run, not once per animal: the source's table does not depend on
// which animals came.
bool DatabaseImport::copyWholeTable(WholeTableKind kind, int steps, int step)
{
    // No value means there is nothing to copy and counts as success; the step then goes on to its
    // removal of repeated rows.
    const std::optional<WholeTable> rows = readWholeTable(*source_, kind);
    if (!rows) return true; // an older file without the table brings none
    const bool templates = kind == WholeTableKind::Templates;
    const QString importing = language::gl(QStringLiteral("Importing")) + QLatin1Char(' ')
                              + QString::number(rows->rows.size()) + QLatin1Char(' ')
                              + (templates ? QStringLiteral("print templates") : language::gl(QStringLiteral("Contacts")));
    tellStep(importing, steps, step);
    if (progress_) progress_(importing);
    const RowsWritten written = writeRows(target_, *rows);
    if (written.ok) return true;
    (void)Error::writeErrorLog(logSource, templates ? QStringLiteral("Table Print failed to import")
                                                    : QStringLiteral("Table Contacts - failed to import"));
    fail(written.error);
    return false;
}

int DatabaseImport::countAdded(const QString& table)
{
    const auto quoted = identifiers::quotedTable(target_, table);
    // Every problem here gives 0 and does not fail the run; the table is then just left out of the
    // outcome's added rows.
    if (!quoted) return 0;
    db::Statement count = target_.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE id > ?").arg(*quoted));
    if (!count.isValid() || !count.bind(1, highestIds_.value(table.toLower()))
        || count.step() != db::Statement::Step::Row)
        return 0;
    return static_cast<int>(count.integer(0));
}

const ImportOutcome& DatabaseImport::finish()
{
    // A repeated call, or one after a stop, gets the stored outcome and touches nothing.
    if (ended_) return outcome_;
    // An earlier failure skips the clean-up. Since cleanUp() returns false for a stop as well as
    // an error, failed_ is read afterwards to tell them apart. The last look at Stop catches a
    // request made during the final step.
    if (failed_ || !cleanUp() || stopRequested())
        return stopWith(failed_ ? ImportOutcome::End::Failed : ImportOutcome::End::Stopped);
    QSet<QString> tables;
    for (const CleanupStep& cleanup : cleanupSteps()) tables.insert(QString::fromLatin1(cleanup.table));
    // Counted after the clean-up, so removed duplicates are not included, and before the commit,
    // while the ids noted at the start still mark off this run's rows. Tables with no added rows
    // get no entry.
    for (const QString& table : tables)
        if (const int added = countAdded(table); added > 0) outcome_.added[table] = added;
    // The prepared statements are released before the commit, so none of the run's own is still
    // open on either connection.
    copiers_.clear();
    readAnimal_.reset();
    insertAnimal_.reset();
    // If the commit fails the transaction is still held, and stopWith() drops it to roll back.
    if (!transaction_->commit()) {
        fail(target_.lastError());
        return stopWith(ImportOutcome::End::Failed);
    }
    // Reached only after a successful commit, so a run that was rolled back is not reported as
    // written.
    undoData::written(target_, user_);
    transaction_.reset();
    source_->close();
    ended_ = true;
    outcome_.end = ImportOutcome::End::Imported;
    // Logged only now, so the counts in the log are of rows that were really committed.
    for (const auto& [table, added] : outcome_.added)
        (void)Error::writeErrorLog(logSource, QStringLiteral("Table %1 - %2 records added").arg(table).arg(added));
    (void)convert::logRefusedParents(logSource, outcome_.refusedParents);
    (void)Error::writeErrorLog(logSource, QStringLiteral("Import finished"));
    return outcome_;
}

const ImportOutcome& DatabaseImport::stop()
{
    // An earlier failure keeps its End::Failed even if the caller answers it with stop(). After a
    // finished import the outcome stays as it was, because stopWith() returns at once.
    return stopWith(failed_ ? ImportOutcome::End::Failed : ImportOutcome::End::Stopped);
}

const ImportOutcome& DatabaseImport::stopWith(ImportOutcome::End end)
{
    if (ended_) return outcome_;
    // The statements go first, then the transaction, then the source connection, the same order as
    // in the destructor.
    copiers_.clear();
    readAnimal_.reset();
    insertAnimal_.reset();
    transaction_.reset(); // rolls back what the run wrote
    // Null when the run is stopped before start() was called.
    if (source_) source_->close();
    ended_ = true;
    outcome_.end = end;
    return outcome_;
}

void DatabaseImport::fail(const QString& error)
{
    // Only the first error is kept, since later ones may just follow from it. This records the
    // failure but undoes nothing; the rollback comes with finish(), stop() or the destructor.
    if (failed_) return;
    failed_ = true;
    outcome_.error = error;
}

} // namespace exchange
