#include "engine/exchange/csvgrid.h"

#include "base/allocator.h"
#include "base/atomicfile.h"
#include "base/backgroundrun.h"
#include "base/controlcharacters.h"
#include "base/csv.h"
#include "base/guiwait.h"
#include "base/language.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

#include <memory>

#include <algorithm>
#include <stdexcept>
#include <string>

void CsvGrid::check(int row, int column)
{
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount) {
        throw std::out_of_range("CSV grid cell (" + std::to_string(row) + ", " + std::to_string(column)
                                + ") lies outside the grid");
    }
}

QString CsvGrid::at(int row, int column) const
{
    check(row, column);
    if (row >= static_cast<int>(rows_.size())) return {};
    const std::vector<QString>& cells = rows_[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : QString();
}

int CsvGrid::width(int row) const
{
    check(row, 0);
    return row < static_cast<int>(rows_.size()) ? static_cast<int>(rows_[static_cast<size_t>(row)].size()) : 0;
}

qsizetype CsvGrid::heldCells() const
{
    qsizetype cells = 0;
    for (const std::vector<QString>& row : rows_) cells += static_cast<qsizetype>(row.size());
    return cells;
}

void CsvGrid::set(int row, int column, const QString& text)
{
    check(row, column);
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(row) + 1);
    std::vector<QString>& cells = rows_[static_cast<size_t>(row)];
    if (cells.size() <= static_cast<size_t>(column)) cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = text;
}

void CsvGrid::clear()
{
    if (rows_.empty()) return;
    std::vector<std::vector<QString>>().swap(rows_);
    allocator::giveBackFreed();
}

namespace exchange {

QString refusalText(const CsvGridRead& read)
{
    switch (read.end) {
    case CsvGridRead::End::Read: return {};
    case CsvGridRead::End::NoDelimiter:
        return language::gl(QStringLiteral("The specified delimiter was not found between field names."));
    case CsvGridRead::End::TooWide:
        return language::gl(QStringLiteral("This file has more than 70 columns and cannot be imported."));
    case CsvGridRead::End::TooLong:
        return language::gl(QStringLiteral("This file has more than 250000 lines and cannot be imported."));
    case CsvGridRead::End::Unreadable:
        return language::gl(QStringLiteral("Could not read from the source file")) + QLatin1Char('\n') + read.error;
    case CsvGridRead::End::NotOpened: return language::gl(QStringLiteral("Could not read from the source file"));
    case CsvGridRead::End::Empty: return language::gl(QStringLiteral("This file is empty and cannot be imported."));
    case CsvGridRead::End::NotText:
        return language::gl(QStringLiteral("This file is not a text file and cannot be imported."));
    }
    return {};
}

QString shapeErrorLine(int delimiters, QChar delimiter, int row, int headingDelimiters)
{
    const QString word = delimiters > headingDelimiters ? QStringLiteral("more") : QStringLiteral("less");
    return QStringLiteral("There are %1 delimiters [%2] in row %3 which is %4 than the %5 in the headings row.")
        .arg(delimiters)
        .arg(delimiter)
        .arg(row)
        .arg(word)
        .arg(headingDelimiters);
}

namespace {

// A line of blanks, delimiters or characters the import takes out alone (as
// spreadsheets write an empty row) is no row.
bool holdsNothing(const QStringList& fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString& field) { return controlCharacters::removed(field).trimmed().isEmpty(); });
}

} // namespace

CsvGridRead readIntoGrid(QIODevice& device, QChar delimiter, CsvGrid& grid,
                         const std::function<void(int line, int errors)>& onLine)
{
    grid.clear();
    CsvGridRead read;
    const auto refuse = [&](CsvGridRead::End end) {
        // What was read of a refused file is let go of at once.
        grid.clear();
        read.end = end;
        read.reading = {};
        read.errorLines.clear();
        read.stored.clear();
        return read;
    };
    csv::Reader reader(device, delimiter);
    QStringList fields;
    while (reader.next(fields)) {
        // The decoder has seen the first bytes before it hands out a row.
        if (reader.reading().binary) return refuse(CsvGridRead::End::NotText);
        if (holdsNothing(fields)) continue;
        const int line = read.lineCount++;
        const int delimiters = static_cast<int>(fields.size()) - 1;
        if (line == 0) {
            if (delimiters == 0) return refuse(CsvGridRead::End::NoDelimiter);
            read.headingDelimiters = delimiters;
        }
        if (fields.size() > csvMaxColumns) return refuse(CsvGridRead::End::TooWide);
        if (line > csvMaxDataLines) return refuse(CsvGridRead::End::TooLong);
        if (delimiters == read.headingDelimiters) {
            // A cell marked as literal text for spreadsheets (as list exports
            // write one beginning like a formula) is read as it was meant.
            for (int column = 0; column < fields.size(); ++column)
                grid.set(line, column, csv::withoutLiteralMark(fields[column].trimmed()));
            read.stored.push_back(true);
        } else {
            read.stored.push_back(false);
            read.errorLines << shapeErrorLine(delimiters, delimiter, line + 1, read.headingDelimiters);
        }
        if (onLine) onLine(line, static_cast<int>(read.errorLines.size()));
    }
    if (reader.failed()) {
        const QString error = reader.errorString();
        refuse(CsvGridRead::End::Unreadable);
        read.error = error;
        return read;
    }
    if (reader.reading().binary) return refuse(CsvGridRead::End::NotText);
    if (read.lineCount == 0) return refuse(CsvGridRead::End::Empty);
    read.reading = reader.reading();
    return read;
}

namespace {

// What the worker reads: the file's rows in a grid of their own.
struct GridAside {
    CsvGridRead read;
    CsvGrid grid;
};

} // namespace

CsvGridRead readFileIntoGrid(const QString& path, QChar delimiter, CsvGrid& grid)
{
    grid.clear();
    const QString step = language::gl(QLatin1String(readingStep));
    const background::Run<GridAside> run = background::run<GridAside>(
        nullptr,
        [path, delimiter, step](const std::atomic<bool>&, const background::Report& report) {
            GridAside aside;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                aside.read.end = CsvGridRead::End::NotOpened;
                return aside;
            }
            report({step, 0, 0, true});
            aside.read = readIntoGrid(file, delimiter, aside.grid);
            return aside;
        },
        {}, {});
    guiWait::wait(step, [run](int milliseconds) { return run.waitForWork(milliseconds); });
    std::optional<background::Outcome<GridAside>> taken = run.take();
    CsvGridRead read;
    read.end = CsvGridRead::End::Unreadable;
    if (!taken || taken->failed()) {
        read.error = taken ? taken->failure() : QString();
        return read;
    }
    GridAside* aside = taken->evenIfStopped();
    if (aside->read.end == CsvGridRead::End::Read) std::swap(grid, aside->grid);
    read = std::move(aside->read);
    // The rows of a refused file were let go of on the worker.
    if (read.end != CsvGridRead::End::Read) allocator::giveBackFreed();
    return read;
}

std::vector<CsvCleanedCell> removeControlCharacters(CsvGrid& grid, int fromRow, int toRow,
                                                    const std::vector<int>& severalLines)
{
    std::vector<CsvCleanedCell> cleaned;
    for (int row = std::max(fromRow, 0); row < std::min(toRow, grid.usedRows()); ++row) {
        for (int column = 0; column < grid.width(row); ++column) {
            const QString cell = grid.at(row, column);
            const bool several = std::find(severalLines.begin(), severalLines.end(), column) != severalLines.end();
            const controlCharacters::Lines lines = several ? controlCharacters::Lines::Several : controlCharacters::Lines::One;
            if (!controlCharacters::holdsAny(cell, lines)) continue;
            const QString stored = controlCharacters::removed(cell, lines).trimmed();
            grid.set(row, column, stored);
            cleaned.push_back({row + 1, column, grid.at(0, column), cell, stored});
        }
    }
    return cleaned;
}

QString cleanedCellText(const CsvCleanedCell& cell)
{
    return QStringLiteral("Line %1, column \"%2\": \"%3\" stored as \"%4\"")
        .arg(cell.line)
        .arg(cell.heading, controlCharacters::shown(cell.before), cell.after);
}

QString emptiedCellText(const CsvCleanedCell& cell)
{
    return QStringLiteral("Line %1, column \"%2\": \"%3\" has no visible character: the row was left out")
        .arg(cell.line)
        .arg(cell.heading, controlCharacters::shown(cell.before));
}

QString cleanedValuesText(const QStringList& lines)
{
    if (lines.isEmpty()) return {};
    QString text = QStringLiteral("Control characters were taken out of these values (a tab or a line break became a blank):");
    for (const QString& line : lines.mid(0, cleanedShown)) text += QLatin1Char('\n') + line;
    if (lines.size() > cleanedShown)
        text += QStringLiteral("\n... and %1 more: see the error log.").arg(lines.size() - cleanedShown);
    return text;
}

bool writeErrorReport(const QString& desktopFolder, const QString& csvFileName, const QStringList& errorLines,
                      QString& error)
{
    if (!QDir().mkpath(desktopFolder)) {
        error = QStringLiteral("Cannot make the folder %1").arg(QDir::toNativeSeparators(desktopFolder));
        return false;
    }
    QString text = csvFileName + QLatin1Char('\n');
    for (const QString& line : errorLines) text += QLatin1Char('\n') + line;
    text += QLatin1Char('\n');
    const atomicFile::WriteResult written =
        atomicFile::writeFile(QDir(desktopFolder).filePath(QLatin1String(errorReportName)), text.toUtf8());
    error = written.error;
    return written.ok;
}

QString errorReportQuestion(QChar delimiter)
{
    return QStringLiteral("Some rows have the wrong column count and can't be imported. Open the csv file in Excel and "
                          "check columns")
           + (delimiter == QLatin1Char(',') ? QStringLiteral(" and find and remove any commas in your data") : QString())
           + QStringLiteral(". An error list has been created on your Desktop.") + QLatin1Char('\n')
           + QStringLiteral("Do you want to import the other records?");
}

QString normalisedHeading(const QString& heading)
{
    QString text = heading.toLower().trimmed();
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

} // namespace exchange
