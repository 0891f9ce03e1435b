#pragma once
// An animal's texts in plain text, each from a render of its own on the GUI
// thread. Any failure gives the empty text. Code that describes many animals
// at once holds one describe::Render instead.

#include "data/animal.h"

#include <QString>

namespace animalText {

QString getNotes(const Animal& animal, bool full);
QString getSoldNotes(const Animal& animal);
QString getPurchaseNotes(const Animal& animal);
QString getMatingHistory(const Animal& animal);
QString getOffspring(const Animal& animal);
QString getShows(const Animal& animal);
QString getSiblings(const Animal& animal);
QString getCOI(const Animal& animal);
QString getTreatments(const Animal& animal, int count);
QString getStory(const Animal& animal);

} // namespace animalText
