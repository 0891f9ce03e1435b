#include "engine/exchange/showimport.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "engine/exchange/csvgrid.h"
#include "engine/exchange/csvheadings.h"

#include <QFileInfo>

#include <array>
#include <initializer_list>

namespace exchange {
namespace {

using language::gl;

enum class ShowColumn { Show, Date, Class, Entries, Place, Judge, Points, Awards, Count };

struct ShowHeading {
    ShowColumn kind;
    const char* column; // of `shows`
    std::initializer_list<const char*> headings;
};

const std::array<ShowHeading, static_cast<size_t>(ShowColumn::Count)>& showHeadings()
{
    static const std::array<ShowHeading, static_cast<size_t>(ShowColumn::Count)> table{{
        {ShowColumn::Show, "show", {"show", "event name"}},
        {ShowColumn::Date, "showDate", {"showDate", "event date", "date"}},
        {ShowColumn::Class, "class", {"class"}},
        {ShowColumn::Entries, "competitorNum",
         {"competitorNum", "entries", "competitors", "competitor number", "number of entries"}},
        {ShowColumn::Place, "place", {"place", "placement"}},
        {ShowColumn::Judge, "judge", {"judge"}},
        {ShowColumn::Points, "points", {"points"}},
        {ShowColumn::Awards, "awards", {"awards"}},
    }};
    return table;
}

std::array<int, static_cast<size_t>(ShowColumn::Count)> scanShowHeadings(const CsvGrid& grid, int headingFields)
{
    std::array<int, static_cast<size_t>(ShowColumn::Count)> columns;
    columns.fill(absentColumn);
    for (int k = 0; k < headingFields; ++k) {
        const QString read = grid.at(0, k);
        if (read.isEmpty()) break;
        const QString heading = normalisedHeading(read);
        for (const ShowHeading& kind : showHeadings())
            for (const char* word : kind.headings)
                if (heading.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                    columns[static_cast<size_t>(kind.kind)] = k;
    }
    return columns;
}

ShowImportOutcome failed(const QString& error)
{
    messages::msgBox(QStringLiteral("DB Error: ") + error);
    return {ShowImportOutcome::End::Failed, error, 0, 0};
}

} // namespace

ShowImportOutcome importShowsCsv(db::Connection& connection, const User& user, CsvGrid& grid,
                                 const ShowImportRequest& request)
{
    if (request.animalId.isEmpty()) {
        messages::msgBox(gl(QStringLiteral("Please choose a name from the list.")));
        return {};
    }
    const QString confirm = gl(QStringLiteral("Do you want to add Show records to ")) + request.titleName
                            + QStringLiteral("?") + QLatin1Char('\n')
                            + QStringLiteral("Columns - [Date, Show, Class, Entries, Place, Judge, Awards, Points]");
    if (!request.confirm || !request.confirm({confirm, QStringLiteral("Import Show Records")})) return {};
    const QString path = request.chooseFile ? request.chooseFile() : QString();
    if (path.isEmpty()) return {};

    const CsvGridRead read = readFileIntoGrid(path, QLatin1Char(','), grid);
    // An empty file, or one of no text, is refused before anything is asked.
    if (read.end != CsvGridRead::End::Read) {
        messages::msgBox(refusalText(read));
        return {};
    }
    const int badLines = static_cast<int>(read.errorLines.size());
    if (badLines > 0) {
        // One message for all the bad lines, then the report and its question.
        messages::msgBox(QStringLiteral("Found %1 errors.").arg(badLines));
        QString error;
        if (!writeErrorReport(request.desktopFolder, QFileInfo(path).fileName(), read.errorLines, error))
            messages::msgBox(error);
        if (!request.confirm({errorReportQuestion(QLatin1Char(',')), QStringLiteral("Error Report")})) return {};
    }

    const std::vector<CsvCleanedCell> cleanedCells = removeControlCharacters(grid, 0, read.lineCount);
    const auto columns = scanShowHeadings(grid, read.headingDelimiters + 1);
    const auto cell = [&](int row, ShowColumn kind) { return grid.at(row, columns[static_cast<size_t>(kind)]); };
    QStringList names{QStringLiteral("nameId"), QStringLiteral("name")};
    for (const ShowHeading& kind : showHeadings()) names << QLatin1String(kind.column);

    if (!undoData::startOrAsk(connection.path(), user, request.confirm)) return {};
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return failed(connection.lastError());
    db::Statement insert = connection.prepare(
        QStringLiteral("INSERT INTO shows (%1) VALUES (%2)")
            .arg(names.join(QLatin1Char(',')), QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    if (!insert.isValid()) return failed(connection.lastError());
    int added = 0;
    int empty = 0;
    QStringList cleaned;
    auto changed = cleanedCells.cbegin();
    for (int row = 1; row < read.lineCount; ++row) {
        if (!read.stored[static_cast<size_t>(row)]) continue; // a bad line
        QVariantList values{request.animalId, request.titleName};
        bool holdsAny = false;
        for (const ShowHeading& kind : showHeadings()) {
            const QString text = cell(row, kind.kind);
            holdsAny = holdsAny || !text.isEmpty();
            values << (kind.kind == ShowColumn::Date ? mysystem::convDisplayDateToSql(text) : storedCell(text));
        }
        // A line with nothing under any show heading is no show record.
        if (!holdsAny) {
            ++empty;
            continue;
        }
        for (; changed != cleanedCells.cend() && changed->line <= row + 1; ++changed)
            if (changed->line == row + 1) cleaned << cleanedCellText(*changed);
        for (QVariant& value : values)
            if (value.toString().isNull()) value = QLatin1String("");
        insert.reset();
        if (!insert.bindAll(values) || insert.step() == db::Statement::Step::Error)
            return failed(connection.lastError());
        ++added;
    }
    if (!transaction.commit()) return failed(connection.lastError());
    undoData::written(connection, user);
    const int leftOut = std::max(read.lineCount - 1, 0) - added;
    QString closing = QStringLiteral("%1 show records added, %2 lines left out").arg(added).arg(leftOut);
    if (empty > 0) closing += QStringLiteral(" (%1 holding nothing to import)").arg(empty);
    if (!cleaned.isEmpty()) {
        closing += QStringLiteral("\n\n") + cleanedValuesText(cleaned);
        if (!Error::writeErrorLogLines(QLatin1String(showImportLogSource), cleaned))
            closing += QStringLiteral("\n(The error log could not be written.)");
    }
    if (const QString note = textEncoding::readAsNote(read.reading); !note.isEmpty()) closing += QStringLiteral("\n\n") + note;
    messages::msgBox(closing);
    return {ShowImportOutcome::End::Imported, QString(), added, leftOut};
}

} // namespace exchange
