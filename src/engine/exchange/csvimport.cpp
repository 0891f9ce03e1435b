/*
 * Reads a delimited file into a grid, settles with the user which rows may go in, writes those to
 * `tree` and reports the result. importAnimalsCsv drives the run; the helpers above it keep what
 * is prepared or read once, the insert statements and the contact lookup. The checking loop yields
 * a list of grid row numbers, and the write loop walks just that list. The highest tree id, taken
 * before the inserts, marks off the run's own animals for parent linking and then sex derivation,
 * which must follow in that order.
 */
#include "engine/exchange/csvimport.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/undodata.h"
#include "engine/exchange/csvgrid.h"
#include "engine/exchange/csvheadings.h"
#include "engine/exchange/nameclashes.h"
#include "data/repair/namerelink.h"
#include "data/db/user.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <map>
#include <memory>

namespace exchange {
namespace {

using language::gl;

// Rows between two progress reports: the label keeps up without costing a
// large file its speed.
constexpr int rowsPerReport = 200;

// Either callback of the view may be left empty, and calling an empty std::function throws, so
// show and bar test before they call.
void show(const CsvImportView& view, const QString& text)
{
    if (view.message) view.message(text);
}

void bar(const CsvImportView& view, int value, int maximum)
{
    if (view.progress) view.progress(value, maximum);
}

// The prepared inserts, one per set of columns a row writes.
class TreeInserts {
public:
    explicit TreeInserts(db::Connection& connection) : connection_(connection), columns_(csvTreeColumns()) {}

    // A null value leaves its column out of the statement, so the table's own default applies; an
    // empty but non-null value is written as it is. `values` must follow the order of
    // csvTreeColumns, because a position in it picks the column name. False means the prepare, a
    // bind or the step failed, and the caller then ends the run.
    bool insert(const std::vector<QString>& values)
    {
        std::vector<bool> written(values.size());
        for (size_t column = 0; column < values.size(); ++column) written[column] = !values[column].isNull();
        db::Statement* statement = statementFor(written);
        if (!statement) return false;
        statement->reset();
        // Parameters count from 1 and advance only for values that are written: with columns 0 and
        // 3 non-null, they bind to parameters 1 and 2.
        int parameter = 1;
        for (const QString& value : values)
            if (!value.isNull() && !statement->bind(parameter++, value)) return false;
        return statement->step() != db::Statement::Step::Error;
    }

private:
    // Finds or prepares the statement for one pattern of written columns. Rows filling the same
    // columns share it, so a file with few patterns costs few prepares. An invalid statement is
    // not kept, and null is returned for it.
    db::Statement* statementFor(const std::vector<bool>& written)
    {
        auto found = statements_.find(written);
        if (found != statements_.end()) return found->second.get();
        QStringList names;
        for (size_t column = 0; column < written.size(); ++column)
            if (written[column]) names << columns_[static_cast<qsizetype>(column)];
        const QString sql = QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                                .arg(names.join(QLatin1Char(',')),
                                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        auto statement = std::make_unique<db::Statement>(connection_.prepare(sql));
        if (!statement->isValid()) return nullptr;
        return statements_.emplace(written, std::move(statement)).first->second.get();
    }

    // Held by reference, so the connection must outlive this object and its statements.
    db::Connection& connection_;
    QStringList columns_;
    // The map owns the statements; the pointers statementFor hands out stay valid as long as this
    // object lives.
    std::map<std::vector<bool>, std::unique_ptr<db::Statement>> statements_;
};

// The herd's contacts by name (as stored, letter case ignored; the first of
// a name wins) and by id, read once for the run.
class HerdContacts {
public:
    // False also when the reading breaks off midway, so a partial list is not taken for the whole.
    // Ordering by id makes the lowest id win among contacts of the same name.
    bool load(db::Connection& connection)
    {
        db::Statement rows = connection.prepare(QStringLiteral("SELECT id, name FROM contacts ORDER BY id"));
        if (!rows.isValid()) return false;
        db::Statement::Step step;
        while ((step = rows.step()) == db::Statement::Step::Row) {
            const QString id = rows.text(0);
            ids_.insert(id);
            const QString name = rows.text(1).toLower();
            if (!name.isEmpty() && !byName_.contains(name)) byName_.insert(name, id);
        }
        return step == db::Statement::Step::Done;
    }
    // A cell naming a contact of this herd, by its name or else by its id.
    QString idOf(const QString& cell) const
    {
        // The cell is put into stored form before the lookup because the keys come from stored
        // names. A name takes precedence: a cell "12" means the contact named "12" if there is
        // one, and only otherwise the contact with id 12. With neither, the result is a null
        // string.
        const auto named = byName_.constFind(storedCell(cell).toLower());
        if (named != byName_.constEnd()) return named.value();
        return ids_.contains(cell) ? cell : QString();
    }

private:
    QHash<QString, QString> byName_;
    QSet<QString> ids_;
};

// A custom field name as the settings row keeps it: the words capitalised,
// in the import's text form.
bool saveCustomName(db::Connection& connection, int field, const QString& heading)
{
    // A column name cannot be bound as a parameter, so it is put into the SQL text; it is built
    // from a number, never from the heading, which is bound.
    const QString column = QStringLiteral("CustomName%1").arg(field);
    db::Statement first = connection.prepare(QStringLiteral("SELECT id FROM settings ORDER BY rowid LIMIT 1"));
    if (!first.isValid()) return false;
    const db::Statement::Step step = first.step();
    if (step == db::Statement::Step::Error) return false;
    if (step == db::Statement::Step::Row && first.integer(0) == 1)
        return connection.exec(QStringLiteral("UPDATE settings SET %1 = ? WHERE id = 1").arg(column),
                               {escapedCell(titleCase(heading))});
    return connection.exec(QStringLiteral("INSERT INTO settings (%1) VALUES (?)").arg(column), {escapedCell(heading)});
}

// An empty table gives 0 with `ok` true, while a failed read gives 0 with `ok` false, so callers
// must test `ok`. If the highest id is 41, the later steps treat rows with ids above 41 as this
// run's.
qint64 highestTreeId(db::Connection& connection, bool& ok)
{
    db::Statement highest = connection.prepare(QStringLiteral("SELECT coalesce(max(id), 0) FROM tree"));
    ok = highest.isValid() && highest.step() == db::Statement::Step::Row;
    return ok ? highest.integer(0) : 0;
}

// Only this run's animals that have no sex yet take it from parenthood.
bool deriveSexes(db::Connection& connection, qint64 aboveId)
{
    // The parent columns are cast to integers to compare with `id`, and empty links are filtered
    // out first. It can find parents only once fatherId and motherId are filled in.
    const QString sql = QStringLiteral(
        "UPDATE tree SET sex = ? WHERE id > ? AND (sex IS NULL OR sex = '' OR lower(sex) = 'undefined') "
        "AND id IN (SELECT CAST(%1 AS INTEGER) FROM tree WHERE %1 <> '')");
    // Fathers go first, and the second update passes over any sex already set: an animal named as
    // both father and mother ends up male.
    return connection.exec(sql.arg(QStringLiteral("fatherId")), {QStringLiteral("male"), aboveId})
           && connection.exec(sql.arg(QStringLiteral("motherId")), {QStringLiteral("female"), aboveId});
}

// With no confirm callback the answer is No.
bool yes(const CsvImportRequest& request, const QString& text, const QString& title)
{
    return request.confirm && request.confirm({text, title});
}

// Relies on End::Refused being the default end of a new outcome.
CsvImportOutcome refused(const QString& text)
{
    messages::msgBox(text);
    return {};
}

CsvImportOutcome declined(int leftOut)
{
    CsvImportOutcome outcome;
    outcome.end = CsvImportOutcome::End::Declined;
    outcome.leftOut = leftOut;
    return outcome;
}

CsvImportOutcome failed(const QString& error)
{
    messages::msgBox(QStringLiteral("DB Error: ") + error);
    CsvImportOutcome outcome;
    outcome.end = CsvImportOutcome::End::Failed;
    outcome.error = error;
    return outcome;
}

} // namespace

// In the untranslated text, 12 added, 3 left out and one unread value give "Operation completed:
// 12 added, 3 left out, 1 value not read". Zero counts of unread and cleaned values are not
// mentioned.
QString completedText(const CsvImportOutcome& outcome)
{
    // One line: the window's label has room for no second.
    QString text = gl(QStringLiteral("Operation completed"))
                   + QStringLiteral(": %1 added, %2 left out").arg(outcome.added).arg(outcome.leftOut);
    const auto unread = outcome.unread.size();
    if (unread > 0) text += unread == 1 ? QStringLiteral(", 1 value not read") : QStringLiteral(", %1 values not read").arg(unread);
    const auto cleaned = outcome.cleaned.size();
    if (cleaned > 0) text += cleaned == 1 ? QStringLiteral(", 1 value cleaned") : QStringLiteral(", %1 values cleaned").arg(cleaned);
    if (const QString readAs = textEncoding::readAsWords(outcome.reading); !readAs.isEmpty())
        text += QStringLiteral(", read as ") + readAs;
    return text;
}

// The counts line is put in front only when some part follows it; an empty result tells the caller
// to show no box.
QString closingSummary(const CsvImportOutcome& outcome)
{
    QStringList parts;
    if (!outcome.unread.isEmpty()) {
        QString unread = QStringLiteral("The animals were added without the values the import could not read:");
        for (const QString& line : outcome.unread.mid(0, unreadShown)) unread += QLatin1Char('\n') + line;
        // With 23 unread values and a limit of 20, twenty lines are listed and the last one says 3
        // more.
        if (outcome.unread.size() > unreadShown)
            unread += QStringLiteral("\n... and %1 more: see the error log.").arg(outcome.unread.size() - unreadShown);
        parts << unread;
    }
    if (!outcome.cleaned.isEmpty()) parts << cleanedValuesText(outcome.cleaned);
    if (const QString note = textEncoding::readAsNote(outcome.reading); !note.isEmpty()) parts << note;
    if (parts.isEmpty()) return {};
    return completedText(outcome) + QStringLiteral("\n\n") + parts.join(QStringLiteral("\n\n"));
}

// Runs in three stages: read the file, check and ask, then write inside one transaction. A return
// before the transaction begins leaves `tree` and `settings` untouched by this function; a later
// one before the commit drops the transaction uncommitted.
CsvImportOutcome importAnimalsCsv(db::Connection& connection, const User& user, CsvGrid& grid,
                                  const CsvImportRequest& request, const CsvImportView& view)
{
    bar(view, 0, 0);
    grid.clear();
    const QString noDelimiter = gl(QStringLiteral("The specified delimiter was not found between field names."));
    if (request.delimiter.isNull()) return refused(noDelimiter);

    show(view, gl(QLatin1String(readingStep)));
    const CsvGridRead read = readFileIntoGrid(request.path, request.delimiter, grid);
    if (read.end != CsvGridRead::End::Read) {
        show(view, QString());
        return refused(refusalText(read));
    }
    const int badLines = static_cast<int>(read.errorLines.size());

    // The questions, every one before the first write.
    if (badLines > 0) {
        show(view, QStringLiteral("Found %1 errors.").arg(badLines));
        QString error;
        // A report that could not be written is only told; the question whether to go on is asked
        // all the same.
        if (!writeErrorReport(request.desktopFolder, QFileInfo(request.path).fileName(), read.errorLines, error))
            messages::msgBox(error);
        if (!yes(request, errorReportQuestion(request.delimiter), QStringLiteral("Error Report")))
            return declined(read.lineCount);
    }
    show(view, gl(QStringLiteral("Processing")) + QStringLiteral("..."));
    // The heading row is cleaned on its own first, because scanHeadings reads it and the cleaning
    // of the data rows needs the resulting map to know the Notes column.
    std::vector<CsvCleanedCell> cleanedCells = removeControlCharacters(grid, 0, 1);
    const CsvColumnMap map = scanHeadings(grid, request.customNames);
    // Notes keep their lines; every other value is one line.
    for (CsvCleanedCell& cell : removeControlCharacters(grid, 1, read.lineCount, {map.column(CsvTarget::Notes)}))
        cleanedCells.push_back(std::move(cell));
    if (!map.has(CsvTarget::Name)) return refused(missingNameText());
    if (!map.unassigned.isEmpty() && !yes(request, unassignedQuestion(map.unassigned), QStringLiteral("Before you begin!")))
        return declined(read.lineCount);
    bool deriveSex = false;
    if (!map.has(CsvTarget::Sex)) {
        if (!yes(request, missingSexQuestion(), QStringLiteral("Missing field"))) return declined(read.lineCount);
        deriveSex = true;
    }
    // Given the confirm callback so that it can ask about a clash; it has to be loaded before the
    // first allowed call.
    NameClashes clashes(request.confirm);
    QString error;
    if (!clashes.load(connection, error)) return failed(error);
    std::vector<int> rows;
    // The heading is not a data line; the lower bound keeps a file without lines from counting as
    // -1.
    const int dataLines = std::max(read.lineCount - 1, 0);
    QSet<int> emptiedLines; // rows whose name had no visible character
    for (int row = 1; row < read.lineCount; ++row) {
        const QString nameCell = grid.at(row, map.column(CsvTarget::Name));
        const QString name = escapedCell(nameCell);
        if (name.isEmpty()) {
            // A bad line's row is empty too, and said in the error report.
            if (read.stored[static_cast<size_t>(row)]) emptiedLines.insert(row + 1);
            continue;
        }
        const QString prefixCell = grid.at(row, map.column(CsvTarget::Prefix));
        QString shownName = nameCell;
        shownName.replace(QLatin1Char(';'), QLatin1Char(','));
        if (!clashes.allowed(connection, prefixCell, shownName, name)) continue;
        // Added at once, before the next row is checked, so that names accepted from this file are
        // known to `clashes` as well as those loaded from the database.
        clashes.add(name, (prefixCell + QLatin1Char(' ') + shownName).trimmed());
        rows.push_back(row);
    }

    // The writes, all or nothing.
    if (!undoData::startOrAsk(connection.path(), user, request.confirm)) return declined(read.lineCount);
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection.lastError());
    bool ok = false;
    // Must be read before the first insert, or some of the run's own animals would fall below the
    // mark and miss linking and sex derivation.
    const qint64 aboveId = highestTreeId(connection, ok);
    if (!ok) return failed(connection.lastError());
    for (const auto& [field, heading] : map.newCustomNames)
        if (!saveCustomName(connection, field, heading)) return failed(connection.lastError());
    bar(view, 0, std::max(read.lineCount, 1));
    HerdContacts contacts;
    if (!contacts.load(connection)) return failed(connection.lastError());
    // The lambda refers to `contacts`, which therefore has to stay in scope through the write
    // loop.
    const CsvContactId contactId = [&contacts](const QString& cell) { return contacts.idOf(cell); };
    TreeInserts inserts(connection);
    int added = 0;
    QStringList unread;
    QSet<int> addedLines;
    for (const int row : rows) {
        if (!inserts.insert(rowValues(grid, row, map, contactId))) return failed(connection.lastError());
        for (const CsvUnreadCell& cell : unreadCells(grid, row, map)) unread << unreadCellText(cell);
        addedLines.insert(row + 1);
        ++added;
        // With 450 accepted rows, reports come after 200, 400 and 450. The bar shows the grid row
        // rather than the count added, so skipped rows move it on too.
        if (added % rowsPerReport == 0 || added == static_cast<int>(rows.size())) {
            show(view, QStringLiteral("Found  - ") + grid.at(row, map.column(CsvTarget::Name)) + QLatin1Char('\n')
                           + QString::number(row) + QStringLiteral(" records"));
            bar(view, row, std::max(read.lineCount, 1));
        }
    }
    // The cells told are those of the headings and of the animals added,
    // and the names that cleaning left empty.
    QStringList cleaned;
    for (const CsvCleanedCell& cell : cleanedCells) {
        if (cell.line == 1 || addedLines.contains(cell.line)) cleaned << cleanedCellText(cell);
        else if (cell.column == map.column(CsvTarget::Name) && emptiedLines.contains(cell.line))
            cleaned << emptiedCellText(cell);
    }
    show(view, gl(QStringLiteral("Searching for parents")));
    const convert::NameToId parents[] = {{QStringLiteral("ps"), QStringLiteral("fatherId")},
                                         {QStringLiteral("pd"), QStringLiteral("motherId")}};
    // Passing `aboveId` confines the linking to this run's animals. It works inside the open
    // transaction, so a failure here undoes the inserted rows as well.
    const convert::RelinkResult relinked = convert::convertNameRecordsInTurn(
        connection, user, QStringLiteral("tree"), parents, request.parentsByName, aboveId);
    if (!relinked.ok) return failed(relinked.error);
    // From here on `refused` is this list and hides the function of the same name.
    const std::vector<convert::RefusedParent>& refused = relinked.refused;
    if (deriveSex && !deriveSexes(connection, aboveId)) return failed(connection.lastError());
    if (!connection.exec(QStringLiteral("UPDATE settings SET Version = ? WHERE id = 1"), {request.version}))
        return failed(connection.lastError());
    if (!transaction.commit()) return failed(connection.lastError());
    // Called only after a successful commit, so a failed run is not recorded as written.
    undoData::written(connection, user);

    CsvImportOutcome outcome;
    outcome.end = CsvImportOutcome::End::Imported;
    outcome.added = added;
    // Counts bad lines, rows without a name and names turned down alike: a file of 10 lines has 9
    // data lines, and with 7 added 2 are left out.
    outcome.leftOut = dataLines - added;
    outcome.unread = unread;
    outcome.cleaned = cleaned;
    outcome.refusedParents = refused;
    outcome.reading = read.reading;
    show(view, completedText(outcome));
    bar(view, 1, 1);
    if (QString summary = closingSummary(outcome); !summary.isEmpty()) {
        // Each list is logged, also when the other could not be.
        const bool unreadLogged = unread.isEmpty() || Error::writeErrorLogLines(QLatin1String(unreadLogSource), unread);
        const bool cleanedLogged = cleaned.isEmpty() || Error::writeErrorLogLines(QLatin1String(unreadLogSource), cleaned);
        if (!unreadLogged || !cleanedLogged) summary += QStringLiteral("\n(The error log could not be written.)");
        // A note on how the file was read is information only; lost or altered values make it a
        // warning.
        const bool warn = !unread.isEmpty() || !cleaned.isEmpty();
        messages::msgBox(summary, QStringLiteral("CSV import"), warn ? messages::Icon::Warning : messages::Icon::Information);
    }
    if (!refused.empty()) {
        QString summary = convert::refusedParentsSummary(refused);
        if (!convert::logRefusedParents(QLatin1String(unreadLogSource), refused))
            summary += QStringLiteral("\n(The error log could not be written.)");
        messages::msgBox(summary, QStringLiteral("CSV import"), messages::Icon::Warning);
    }
    return outcome;
}

} // namespace exchange
