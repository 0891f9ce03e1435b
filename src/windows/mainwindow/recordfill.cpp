#include "windows/mainwindow/recordfill.h"

#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/recordbarhost.h"

namespace recordfill {

namespace {

QString latin(const char* value)
{
    return QString::fromLatin1(value);
}

} // namespace

editwindows::EditWindow* reachForEdit(mainwindow::RecordBarHost& host, const char* name, const QString& rowId)
{
    auto* edit = editwindows::EditWindowRegistry::asEditWindow(host.recordWindows().reusedForAnotherRecord(latin(name)));
    if (!edit) return nullptr;
    edit->setMode(editwindows::Mode::Edit);
    edit->setRowId(rowId);
    return edit;
}

} // namespace recordfill
