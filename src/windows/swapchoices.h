#pragma once
// The rows of the slot swap window's two choice boxes: one row per picture
// slot of each store, picture files first, then stored pictures (rows as in
// pictureSwap). A choice is the row its text names, letter case ignored.

#include <QPixmap>
#include <QStringList>

#include <optional>

class Animal;

namespace swapChoices {

// The 18 row texts in order; only the two pedigree rows are translated.
QStringList rowTexts();

// The first row whose text equals `text` apart from letter case; -1 for an
// empty text or one that names no row.
int rowOf(const QString& text);

// The picture the row stands for in the animal, or none for an empty slot,
// a file that cannot be read or a row outside the list.
std::optional<QPixmap> rowPicture(Animal& animal, int row);

} // namespace swapChoices
