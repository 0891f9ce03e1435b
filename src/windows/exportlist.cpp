#include "windows/exportlist.h"

#include "base/choosers.h"
#include "base/desktop.h"
#include "base/filetypes.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "engine/exchange/ahnentafel.h"
#include "engine/exchange/calendarcsv.h"
#include "widgets/controls/recordlist.h"

#include <QDate>
#include <QDir>

namespace Export {
namespace {

using language::gl;

bool exportWholeList()
{
    const QString question = gl("You haven't selected any rows to export.") + QLatin1Char('\n') +
                             gl("Do you want to export the whole list") + QLatin1Char('?');
    return messages::askYesNo(question, gl("Export to file")) == messages::Answer::Yes;
}

QString chooseTarget(const QString& title)
{
    const QString suggested = exchange::suggestedFileName(title, QDate::currentDate());
    const QString start = QDir(publicVar.exportFolder).filePath(suggested);
    return choosers::chooseSaveFile(gl("Save CSV File"), start, fileTypes::dialogFilter(CSVFiles::All()));
}

// Writes the chosen file whole, says why when it cannot, and hands it to the desktop.
FileOutcome writeChosen(const QString& chosen, const QByteArray& text)
{
    if (chosen.isEmpty()) return FileOutcome::Cancelled;
    const QString path = exchange::withCsvExtension(chosen);
    QString error;
    if (!exchange::writeWholeFile(path, text, error)) {
        messages::msgBox(gl("Cannot write the file") + QStringLiteral(" - ") + error);
        return FileOutcome::Failed;
    }
    desktop::showWrittenFile(path);
    return FileOutcome::Written;
}

} // namespace

exchange::ShownList shownList(const RecordList& list)
{
    exchange::ShownList shown;
    QList<int> columns;
    const QList<int> widths = list.actualColumnWidths();
    const QStringList headings = list.headings();
    for (int column = 0; column < widths.size(); ++column) {
        if (widths.at(column) == 0) continue;
        columns << column;
        shown.headings << headings.value(column);
    }
    const int rowCount = list.rowCount();
    shown.rows.reserve(static_cast<size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        cells.reserve(columns.size());
        for (const int column : columns) cells << list.cell(row, column);
        shown.rows.push_back(std::move(cells));
    }
    shown.selectedRows = list.selectedRows();
    shown.sexMarkers = list.carriesSexMarkers();
    return shown;
}

Outcome exportCSV(const QString& title, const RecordList* list, const QString& delimiterName,
                  const QString& quoteStyle)
{
    if (exchange::isAhnentafel(delimiterName)) return Outcome::Ahnentafel;
    if (!list) return Outcome::Nothing;
    const exchange::ShownList shown = shownList(*list);
    const exchange::RowChoice choice = exchange::chooseRows(shown);
    if (choice == exchange::RowChoice::Empty) {
        messages::msgBox(gl("Please choose an option to populate the list"));
        return Outcome::Nothing;
    }
    if (choice == exchange::RowChoice::AskForAll && !exportWholeList()) return Outcome::Nothing;

    const QString chosen = chooseTarget(title);
    if (chosen.isEmpty()) return Outcome::Nothing;
    const QString path = exchange::withCsvExtension(chosen);
    const QByteArray text = exchange::fileText(shown, exchange::rowsToWrite(shown, choice),
                                               exchange::formatFor(delimiterName, quoteStyle));
    QString error;
    if (!exchange::writeWholeFile(path, text, error)) {
        messages::msgBox(gl("Cannot write the file") + QStringLiteral(" - ") + error);
        return Outcome::Failed;
    }
    desktop::showWrittenFile(path);
    return Outcome::Written;
}

FileOutcome exportAhnentafel(db::Connection& connection, const QString& animalId, const QString& exportFolder)
{
    if (animalId.isEmpty() || !connection.isOpen()) return FileOutcome::Cancelled;
    const std::vector<exchange::AhnentafelLine> lines = exchange::ahnentafelLines(connection, animalId);
    const QString titleName = lines.empty() ? QString() : lines.front().titleName;
    const QString start =
        QDir(exportFolder).filePath(exchange::ahnentafelFileName(titleName, QDate::currentDate()));
    const QString chosen = choosers::chooseSaveFile(gl("Save Ahnentafel File"), start, QString());
    return writeChosen(chosen, exchange::ahnentafelText(lines));
}

FileOutcome exportGoogleCalendar(const QString& title, const ListSource& events, const QString& dataFolder)
{
    const QString start = QDir(dataFolder).filePath(exchange::calendarFileName(title, QDate::currentDate()));
    const QString chosen =
        choosers::chooseSaveFile(gl("Save CSV File"), start, fileTypes::dialogFilter(CSVFiles::All()));
    return writeChosen(chosen, exchange::calendarFileText(events));
}

} // namespace Export
