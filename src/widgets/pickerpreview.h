#pragma once
// The animal picker's preview: the eleven lines of details and the picture
// of the selected animal.

#include <QPixmap>
#include <QString>

class Animal;
class Herd;

namespace pickerPreview {

// Title name, Reg#, Cage, Colour, Breed, Sex, DOB, Age, Weight and the two
// parents, one line each, every line present even when empty. The words
// and parents' names come from `herd`; without one (no file open) those
// parts are empty.
QString detailsText(const Animal& animal, const Herd* herd);

// The animal's first picture from the database or its file, as the herd's
// settings keep pictures; a null picture when there is none.
QPixmap picture(const Animal& animal, const Herd* herd);

} // namespace pickerPreview
