// Edit on the Animal section's pages: a journal entry and a show result.
#include "windows/mainwindow/tabrecordfills.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/lookups.h"
#include "widgets/publicvar.h"
#include "data/showresults.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/journal/journallayout.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordfill.h"
#include "windows/shows/frmaddshow.h"

#include <algorithm>

namespace tabrecordfills {

namespace {

using journalwindow::journalControls;
using recordfill::StoredRow;
using recordfill::WindowFill;

// The entry's animal: by its id; in files that linked entries by name, the
// animal of that name; none for a general entry.
void fillJournalAnimal(const WindowFill& fill, const StoredRow& row)
{
    const QString animal = row.raw("nameId");
    if (!animal.isEmpty()) {
        fill.chooser(journalControls("picName"), dataConnect::getName(*publicVar.db, animal, QStringLiteral("titleName")), animal);
        return;
    }
    const QString storedName = row.text("name");
    if (!storedName.isEmpty()) {
        fill.chooser(journalControls("picName"), storedName,
                     dataConnect::getIdFromName(*publicVar.db, storedName, QString(), QString()));
        return;
    }
    fill.chooser(journalControls("picName"), QStringLiteral("* ") + language::gl(QStringLiteral("General Entry")),
                 QString());
}

} // namespace

void editJournalRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Journal);
    if (id.isEmpty()) return;
    const StoredRow row("journal", id);
    editwindows::EditWindow* edit = recordfill::reachForEdit(host, "frmJournal", id);
    if (!edit) return;
    mysystem::centreMe(edit);
    const WindowFill fill(*edit);
    fillJournalAnimal(fill, row);
    fill.field(journalControls("txtJournalDate"), mysystem::convSqlToShortDate(row.text("journalDate")));
    fill.field(journalControls("txtJournalTime"), row.text("journalTime"));
    fill.area(journalControls("txtNote"), row.text("note"));
    fill.field(journalControls("txtJournalID"), row.raw("id"));
    // Its close refills the list for the option chosen now.
    edit->retainCboIndex = std::max(host.tabOption(editwindows::TabList::Journal)->currentIndex(), 0);
}

// A new show window in edit mode (the open one closes first, and its close
// step lowers the edit flag), showing the stored result; a row gone shows
// empty, and its update then fails.
void editShowRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Shows);
    if (id.isEmpty()) return;
    const std::optional<showresults::ShowResult> stored =
        publicVar.db ? showresults::read(*publicVar.db, id) : std::nullopt;
    editwindows::EditWindowRegistry& windows = host.recordWindows();
    const QString name = QLatin1String(frmAddShow::windowName);
    if (QWidget* open = windows.find(name)) open->close();
    publicVar.editmode = true;
    if (auto* show = qobject_cast<frmAddShow*>(windows.reused(name)))
        show->showForEdit(id, stored.value_or(showresults::ShowResult{}));
}

} // namespace tabrecordfills
