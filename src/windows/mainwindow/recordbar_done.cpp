// Done and Not Done of the record button bar: the selected treatments or
// waiting-list entries marked in one go.
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/recordbartables.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "data/db/recordmarks.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"

#include <exception>

namespace recordbar {
namespace {

using editwindows::TabList;
using mainwindow::listOf;
using mainwindow::optionOf;

const DoneRow doneTable[] = {
    {"Treatments", listOf<TabList::Treatments>, records::Table::Treatments,
     "done", "Treatment records", TabList::Treatments,
     optionOf<TabList::Treatments>},
    {"Waiting", listOf<TabList::Waiting>, records::Table::Waiting, "received",
     "Waiting List records", TabList::Waiting,
     optionOf<TabList::Waiting>},
};

} // namespace

std::span<const DoneRow> doneRows()
{
    return doneTable;
}

const DoneRow* doneRowFor(const QString& tabKey)
{
    for (const DoneRow& row : doneTable)
        if (tabKey.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}

} // namespace recordbar

namespace {

// The ids of the selected rows, in list order.
QStringList selectedIds(const RecordList& list)
{
    QStringList ids;
    for (const int row : list.selectedRows()) ids << list.cell(row, 0);
    return ids;
}

} // namespace

void RecordBar::markSelectedRows(bool done)
{
    try {
        const recordbar::DoneRow* row = recordbar::doneRowFor(publicVar.activeTab);
        if (!row) return;
        const std::shared_ptr<Herd> herd = host_.openHerd();
        if (!herd || !herd->connection().isOpen()) return;
        const std::shared_ptr<db::Connection> connection = herd->sharedConnection();
        const RecordList* list = row->list(host_);
        const QStringList ids = list ? selectedIds(*list) : QStringList();
        const recordMarks::Result marked =
            recordMarks::markRows(*connection, herd->user(), row->table, QString::fromLatin1(row->column),
                                  done ? QStringLiteral("yes") : QStringLiteral("no"), ids);
        if (marked.committed)
            messages::msgBox(language::gl(QStringLiteral("Updated")) + QLatin1Char(' ') +
                             QString::number(marked.changed) + QLatin1Char(' ') +
                             language::gl(QString::fromLatin1(row->kind)));
        else
            messages::msgBox(language::gl(QStringLiteral("Failed to update record")) + QLatin1Char('\n') +
                             marked.error);
        const QComboBox* option = row->option(host_);
        host_.refillList(row->refill, option ? std::max(option->currentIndex(), 0) : 0);
    } catch (const std::exception& error) {
        Error::writeErrorLog(QStringLiteral("App.Unhandled Exception"), QString::fromLocal8Bit(error.what()));
    }
}
