#pragma once
// A tab list whose read another program's hold of the file kept out, the
// user having stopped the wait, never reads as an empty list: it shows one
// line saying the file is in use, and the user hears those words once for
// the whole action. The same fill asked again once the file is let go of
// lists the file's rows.

#include "widgets/controls/recordlist.h"

#include <utility>

namespace mainwindow {

// Whether the action running is one whose wait for another program's hold
// the user stopped. Then `list` holds the line saying the file is in use
// and the user has been told: the fill reads nothing more and shows
// nothing of what it read.
bool showsStoppedRead(RecordList& list);

// Fills `list` with the rows `read` gives, unless the action was stopped
// before or during the read (as above); false then.
template <typename Read>
bool fillUnlessStopped(RecordList& list, Read&& read)
{
    if (showsStoppedRead(list)) return false;
    auto rows = std::forward<Read>(read)();
    if (showsStoppedRead(list)) return false;
    list.setRows(std::move(rows));
    return true;
}

} // namespace mainwindow
