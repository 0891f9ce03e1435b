#include "engine/exchange/listcsv.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/csv.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/animals/documentfolders.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace exchange {

QString fileLineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

namespace {

bool sameWord(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void appendLine(QString& out, const QStringList& fields, const CsvFormat& format)
{
    out += csv::line(fields, csv::LineFormat{format.delimiter, format.quote});
    out += fileLineEnd();
}

} // namespace

QChar delimiterFor(const QString& name)
{
    static const std::array<std::pair<const char*, char>, 6> named{{{"Comma", ','},
                                                                     {"Colon", ':'},
                                                                     {"Equals Sign", '='},
                                                                     {"Semicolon", ';'},
                                                                     {"Space", ' '},
                                                                     {"Tab", '\t'}}};
    for (const auto& [word, character] : named)
        if (sameWord(name, word)) return QLatin1Char(character);
    return QLatin1Char(',');
}

bool isAhnentafel(const QString& delimiterName)
{
    return sameWord(delimiterName, "Ahnentafel File");
}

QChar quoteFor(const QString& style)
{
    if (sameWord(style, "Double Quotes")) return QLatin1Char('"');
    if (sameWord(style, "Single Quotes")) return QLatin1Char('\'');
    return {};
}

CsvFormat formatFor(const QString& delimiterName, const QString& quoteStyle)
{
    return {delimiterFor(delimiterName), quoteFor(quoteStyle)};
}

QString headingText(const QString& heading)
{
    return csv::spreadsheetCell(validate::rpa(heading, false));
}

QString cellText(const QString& cell, bool sexMarkers)
{
    QString text = cell;
    if (sexMarkers) {
        text.remove(QStringLiteral("%m"));
        text.remove(QStringLiteral("%f"));
    }
    // A row stays one line of the file, whichever line ends its cells hold.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return csv::spreadsheetCell(validate::rpa(text, true));
}

RowChoice chooseRows(const ShownList& list)
{
    if (list.rows.empty()) return RowChoice::Empty;
    if (list.rows.size() == 1 || !list.selectedRows.isEmpty()) return RowChoice::Selected;
    return RowChoice::AskForAll;
}

QList<int> rowsToWrite(const ShownList& list, RowChoice choice)
{
    const int count = static_cast<int>(list.rows.size());
    QList<int> rows;
    if (choice == RowChoice::Empty) return rows;
    if (choice == RowChoice::Selected && count > 1) {
        for (const int row : list.selectedRows)
            if (row >= 0 && row < count) rows << row;
        return rows;
    }
    rows.reserve(count);
    for (int row = 0; row < count; ++row) rows << row;
    return rows;
}

QByteArray fileText(const ShownList& list, const QList<int>& rows, const CsvFormat& format)
{
    QString out;
    QStringList fields;
    for (const QString& heading : list.headings) fields << headingText(heading);
    appendLine(out, fields, format);
    for (const int row : rows) {
        fields.clear();
        for (const QString& cell : list.rows.at(static_cast<size_t>(row))) fields << cellText(cell, list.sexMarkers);
        appendLine(out, fields, format);
    }
    return out.toUtf8();
}

QString fileNameStem(const QString& title)
{
    return documentFolders::visibleName(mysystem::shownFileName(withoutControlCharacters(title)));
}

QString suggestedFileName(const QString& title, const QDate& today)
{
    return fittedName(fileNameStem(title),
                      QLatin1Char('_') + today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv"));
}

QString withCsvExtension(const QString& path)
{
    if (QFileInfo(path).fileName().contains(QStringLiteral(".csv"), Qt::CaseInsensitive)) return path;
    return path + QStringLiteral(".csv");
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    const atomicFile::WriteResult written = atomicFile::writeFile(path, bytes);
    if (!written) error = written.error;
    return written.ok;
}

} // namespace exchange
