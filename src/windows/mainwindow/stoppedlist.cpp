#include "windows/mainwindow/stoppedlist.h"

#include "base/guiwait.h"
#include "data/db/lockwait.h"
#include "widgets/controls/recordlist.h"

#include <QHeaderView>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace mainwindow {

namespace {

// The column the user sees first; the line spans the row from there.
int firstShownColumn(const RecordList& list)
{
    const QHeaderView* heading = list.header();
    for (int visual = 0; visual < heading->count(); ++visual) {
        const int column = heading->logicalIndex(visual);
        if (!list.isColumnHidden(column)) return column;
    }
    return 0;
}

} // namespace

bool showsStoppedRead(RecordList& list)
{
    if (!guiWait::actionStopped()) return false;
    QStringList line(std::max(list.columnCount(), 1), QString());
    line[firstShownColumn(list)] = db::lockWait::stoppedWords();
    list.setRows(std::vector<QStringList>{line});
    list.setFirstColumnSpanned(0, QModelIndex(), true);
    db::lockWait::tellStoppedOnce();
    return true;
}

} // namespace mainwindow
