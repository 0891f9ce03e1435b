#pragma once
// The animal picker's preview: the eleven lines of details and the picture
// of the selected animal.

#include <QPixmap>
#include <QString>

class Animal;

namespace pickerPreview {

// Title name, Reg#, Cage, Colour, Breed, Sex, DOB, Age, Weight and the two
// parents, one line each, every line present even when empty.
QString detailsText(const Animal& animal);

// The animal's first picture from the database or its file, as the settings
// keep pictures; a null picture when there is none.
QPixmap picture(const Animal& animal);

} // namespace pickerPreview
