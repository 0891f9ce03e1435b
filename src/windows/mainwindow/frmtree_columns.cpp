// Column headings, widths and option lists of the window's lists.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"
#include "data/database.h"
#include "data/dataconnect.h"
#include "data/errorlog.h"
#include "data/recordset.h"
#include "widgets/controls/recordlist.h"
#include "windows/layout/layoutbuilder.h"

void frmTree::setColumnHeaders() {}

QString frmTree::getColumnWidths() const
{
    QString widths;
    for (const RecordList* list : builder_->registry().lists()) widths += list->actualColumnWidthsText();
    return widths;
}

void frmTree::AssignColumnWidths(const QString& widths)
{
    if (widths.isEmpty()) return;
    QStringList values = widths.split(QLatin1Char(','));
    if (values.size() > 1 && values.last().isEmpty()) values.removeLast();
    int next = 0;
    for (RecordList* list : builder_->registry().lists()) {
        const int count = list->columnCount();
        if (next >= values.size()) break;
        list->setColumnWidthsText(values.mid(next, count).join(QLatin1Char(',')));
        next += count;
    }
}

void frmTree::saveColumnWidths()
{
    if (!publicVar.db || !publicVar.db->isOpen()) return;
    const QString widths = getColumnWidths();
    const QString sql = dataConnect::preferenceRecordExists()
                            ? QStringLiteral("UPDATE preferences SET columnWidths = ?")
                            : QStringLiteral("INSERT INTO preferences (columnWidths) VALUES (?)");
    if (!publicVar.db->exec(sql, {widths}))
        Error::writeErrorLog(QStringLiteral("frmTree.saveColumnWidths"), publicVar.db->lastError());
}

void frmTree::DeleteColumnWidths(const QString& widths)
{
    if (!publicVar.db || !publicVar.db->isOpen()) return;
    if (!publicVar.db->exec(QStringLiteral("UPDATE preferences SET columnWidths = ?"), {widths}))
        Error::writeErrorLog(QStringLiteral("frmTree.DeleteColumnWidths"), publicVar.db->lastError());
}

// The stored widths of the open database, or the laid-out ones when it has none.
void frmTree::applyStoredColumnWidths()
{
    const std::unique_ptr<RecordSet> stored =
        dataConnect::GetRecordset(QStringLiteral("SELECT columnWidths FROM preferences"));
    const QString widths = stored ? dataConnect::GetFieldString(stored.get(), QStringLiteral("columnWidths")) : QString();
    AssignColumnWidths(widths.isEmpty() ? defaultColumnWidths : widths);
}

void frmTree::resetColumnWidths()
{
    DeleteColumnWidths(QString());
    AssignColumnWidths(defaultColumnWidths);
}
