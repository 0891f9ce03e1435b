#pragma once
// What the diet, treatment and health notes windows share beyond their base:
// Add's fresh window, a many-row save's outcome as one write's, and the
// context menu of a text area.

#include "data/rowwrite.h"

class MenuAddEdit;
class QTextEdit;

namespace editwindows {
class EditWindowRegistry;
}

namespace treatments {

// Closes the open window of that name, whatever it holds; with none open,
// one is made only to be closed, so its close step runs either way. The next
// reach of the name then makes a new window.
void closeAnyOpen(editwindows::EditWindowRegistry& windows, const char* name);

// A save of many rows as one write's outcome: written, or refused with the
// database's words.
rowWrite::Outcome asOutcome(const rowWrite::BatchOutcome& batch);

// The area's context menu: the window's own Edit items (Cut, Copy, Paste and
// Select All of its menu bar), acting on the area.
void offerEditItems(QTextEdit* area, const MenuAddEdit* menus);

} // namespace treatments
