#include "engine/exchange/csvgrid.h"

#include "base/atomicfile.h"
#include "base/csv.h"
#include "base/language.h"

#include <QDir>
#include <QIODevice>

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
    return cells.empty() ? QString() : cells[static_cast<size_t>(column)];
}

void CsvGrid::set(int row, int column, const QString& text)
{
    check(row, column);
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(row) + 1);
    std::vector<QString>& cells = rows_[static_cast<size_t>(row)];
    if (cells.empty()) cells.resize(columnCount);
    cells[static_cast<size_t>(column)] = text;
}

void CsvGrid::clear()
{
    std::vector<std::vector<QString>>().swap(rows_);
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

CsvGridRead readIntoGrid(QIODevice& device, QChar delimiter, CsvGrid& grid,
                         const std::function<void(int line, int errors)>& onLine)
{
    grid.clear();
    CsvGridRead read;
    csv::Reader reader(device, delimiter);
    QStringList fields;
    while (reader.next(fields)) {
        const int line = read.lineCount++;
        // A blank line reads as no field at all: it holds no delimiter.
        const int delimiters = fields.isEmpty() ? 0 : static_cast<int>(fields.size()) - 1;
        if (line == 0) {
            if (delimiters == 0) {
                read.end = CsvGridRead::End::NoDelimiter;
                return read;
            }
            read.headingDelimiters = delimiters;
        }
        if (fields.size() > csvMaxColumns) {
            read.end = CsvGridRead::End::TooWide;
            return read;
        }
        if (line > csvMaxDataLines) {
            read.end = CsvGridRead::End::TooLong;
            return read;
        }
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
    read.encoding = reader.encoding();
    if (reader.failed()) {
        read.end = CsvGridRead::End::Unreadable;
        read.error = reader.errorString();
    }
    return read;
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
