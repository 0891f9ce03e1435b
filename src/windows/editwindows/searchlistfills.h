#pragma once
// What the search list's context menu writes into the waiting-list window:
// an entry modelled on one animal.

#include <QString>

namespace editwindows {

class EditWindow;

// A new waiting-list entry modelled on an animal: its name for the
// offspring, its parents as the planned parents, its birth date as the due
// date. Saving it adds an entry.
void fillWaitingFromModel(EditWindow& window, const QString& modelId);

} // namespace editwindows
