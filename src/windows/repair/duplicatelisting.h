#pragma once
// Duplicates found by a repair or by the integrity check, shown in the main
// window's search list.

#include "data/repair/repair.h"

#include <QStringList>

namespace duplicateListing {

// Hands the animals to the main window's search list (RecordEvents::animalsListed).
void showInSearchList(const QStringList& ids, const QStringList& names);

} // namespace duplicateListing
