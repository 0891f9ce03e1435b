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

// Wide enough for the words to be read from their start.
constexpr int lineColumnWidth = 80;

// The first column the user sees that is wide enough for the line (a mark
// column may come first), else the widest shown. (A row spanned across the
// list would paint only the hidden id column.)
int lineColumn(const RecordList& list)
{
    const QHeaderView* heading = list.header();
    int widest = 0;
    for (int visual = 0; visual < heading->count(); ++visual) {
        const int column = heading->logicalIndex(visual);
        if (list.isColumnHidden(column)) continue;
        if (list.columnWidth(column) >= lineColumnWidth) return column;
        if (list.columnWidth(column) > list.columnWidth(widest) || list.isColumnHidden(widest)) widest = column;
    }
    return widest;
}

} // namespace

bool showsStoppedRead(RecordList& list)
{
    if (!guiWait::actionStopped()) return false;
    QStringList line(std::max(list.columnCount(), 1), QString());
    line[lineColumn(list)] = db::lockWait::stoppedWords();
    list.setRows(std::vector<QStringList>{line});
    db::lockWait::tellStoppedOnce();
    return true;
}

} // namespace mainwindow
