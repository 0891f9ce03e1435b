// Edit on the Animal section's pages: a journal entry and a show result.
#include "windows/mainwindow/tabrecordfills.h"

#include "data/records/journalentries.h"
#include "data/records/showresults.h"
#include "widgets/publicvar.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/journal/frmjournal.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordfill.h"
#include "windows/shows/frmaddshow.h"

#include <algorithm>

namespace tabrecordfills {

void editJournalRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Journal);
    if (id.isEmpty()) return;
    const std::optional<journalEntries::StoredEntry> stored =
        host.openHerd() ? journalEntries::read(host.openHerd()->connection(), id) : std::nullopt;
    frmJournal* journal = recordfill::reachForEdit<frmJournal>(host, id);
    if (!journal) return;
    mysystem::centreMe(journal);
    journal->showForEdit(stored);
    // Its close refills the list for the option chosen now.
    journal->retainCboIndex = std::max(host.tabOption(editwindows::TabList::Journal)->currentIndex(), 0);
}

// A new show window in edit mode (the open one closes first, and its close
// step lowers the edit flag), showing the stored result; a row gone shows
// empty, and its update then fails.
void editShowRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Shows);
    if (id.isEmpty()) return;
    const std::optional<showresults::ShowResult> stored =
        host.openHerd() ? showresults::read(host.openHerd()->connection(), id) : std::nullopt;
    editwindows::EditWindowRegistry& windows = host.recordWindows();
    const QString name = QLatin1String(frmAddShow::windowName);
    // The open one kept for its unsaved input stays as it stands.
    if (QWidget* open = windows.find(name); open && !open->close()) return;
    publicVar.editmode = true;
    if (auto* show = qobject_cast<frmAddShow*>(windows.reused(name)))
        show->showForEdit(id, stored.value_or(showresults::ShowResult{}));
}

} // namespace tabrecordfills
