#include "windows/mainwindow/recordfill.h"

#include "widgets/publicvar.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/recordbarhost.h"

namespace recordfill {

namespace {

QString latin(const char* value)
{
    return QString::fromLatin1(value);
}

} // namespace

StoredRow::StoredRow(const char* table, const QString& id)
{
    if (publicVar.db) row_.emplace(*publicVar.db, latin(table), id);
}

QString StoredRow::raw(const char* column) const
{
    return row_ ? row_->stored(latin(column)) : QString();
}

QString StoredRow::text(const char* column) const
{
    return row_ ? row_->text(latin(column)) : QString();
}

editwindows::EditWindow* reachForEdit(mainwindow::RecordBarHost& host, const char* name, const QString& rowId)
{
    auto* edit = editwindows::EditWindowRegistry::asEditWindow(host.recordWindows().reused(latin(name)));
    if (!edit) return nullptr;
    edit->setMode(editwindows::Mode::Edit);
    edit->setRowId(rowId);
    return edit;
}

} // namespace recordfill
