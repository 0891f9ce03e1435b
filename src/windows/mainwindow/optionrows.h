#pragma once
// The rows of the tab lists' option combos and year combos. A row's position
// is the option number the list filler takes, so a row naming the animal has
// a placeholder in its place while no animal is chosen.

#include <QString>
#include <QStringList>

namespace optionrows {

// The rows of the option combo with that control name (any letter case) for
// the animal of that title name; an empty `animalName` means no animal is
// chosen. An unknown combo has no rows.
QStringList forCombo(const QString& comboName, const QString& animalName, const QString& titleName);

// The years from `currentYear + extra` down to `currentYear - 50`, newest first.
QStringList years(int currentYear, int extra);

} // namespace optionrows
