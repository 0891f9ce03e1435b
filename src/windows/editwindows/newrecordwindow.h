#pragma once
// The one road of every opener that adds a record: whatever the open window
// showed, the record is added in a window made for it, never in one that
// still holds another record's boxes.

#include <QWidget>

#include <functional>

namespace editwindows {

// The window `make` gives, adding, in place of `open` (none: `make` alone):
// the open window closes first, asking where it holds the user's unsaved
// input, and its close step runs; the new one stands where it stood. Null
// when the user keeps that input: the open window stands raised, as typed,
// and nothing is made.
QWidget* inPlaceOf(QWidget* open, const std::function<QWidget*()>& make);

} // namespace editwindows
