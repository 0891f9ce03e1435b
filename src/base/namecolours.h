#pragma once
// Colours of animal names in the pedigree views: the same name always gets the
// same colour, made dark enough to read on a light desktop or light enough to
// read on a dark one. Colours pass between the steps as component text: three
// whole numbers joined by commas, without blanks ("1,98,120").

#include <QColor>
#include <QString>

namespace displayGraphics {

// A colour from a hash of the text's code points, as component text in the
// order high byte, low byte, middle byte.
QString getColourFromHash(const QString& text);

// A colour from the last decimal digits of three characters of a numeric text
// (the first, the middle one and the first of the last three), each times 18.
// The empty text comes back unchanged.
QString getNumberColours(const QString& text);

// "Light Mode" for component text dark enough to read on a light background,
// "Dark Mode" for one light enough for a dark background; the empty text when
// the text does not hold three numbers.
QString getLuminence(const QString& components);

// Whether a name counts as a number: digits with an optional sign and an
// optional decimal point.
bool isNumericName(const QString& name);

// The name's colour for a dark or a light desktop; with random set the
// starting colour is drawn at random instead of taken from the name.
QColor getNameColor(const QString& name, bool random, bool darkDesktop);
// The same for the desktop's present appearance.
QColor getNameColor(const QString& name, bool random);

// The colour the three starting components lead to: raised or lowered in
// steps of 5 until they suit the desktop; red is the first, green the third
// and blue the second component, each held within 0 to 255.
QColor nameColourFrom(int first, int second, int third, bool darkDesktop);

} // namespace displayGraphics
