#pragma once
// What the search list's context menu writes into the waiting-list and bulk
// mating windows: an entry modelled on one animal, and females to mate.

#include <QStringList>

namespace editwindows {

class EditWindow;

// A new waiting-list entry modelled on an animal: its name for the
// offspring, its parents as the planned parents, its birth date as the due
// date. Saving it adds an entry.
void fillWaitingFromModel(EditWindow& window, const QString& modelId);

// Adds the females among the animals to the bulk mating window's list;
// females listed already stay, once.
void fillBulkMatingList(EditWindow& window, const QStringList& ids);

} // namespace editwindows
