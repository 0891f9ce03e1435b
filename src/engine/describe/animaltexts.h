#pragma once
// An animal's texts in plain text, each from a render of its own on the GUI
// thread over the herd passed in (its connection, pedigree and settings
// record); `designerOpen` tells the texts whether the print designer is open.
// Any failure gives the empty text. Code that describes many animals at once
// holds one describe::Render instead.

#include "data/animals/animal.h"

#include <QString>

class Herd;

namespace animalText {

QString getNotes(const Herd& herd, bool designerOpen, const Animal& animal, bool full);
QString getSoldNotes(const Herd& herd, bool designerOpen, const Animal& animal);
QString getPurchaseNotes(const Herd& herd, bool designerOpen, const Animal& animal);
QString getMatingHistory(const Herd& herd, bool designerOpen, const Animal& animal);
QString getOffspring(const Herd& herd, bool designerOpen, const Animal& animal);
QString getShows(const Herd& herd, bool designerOpen, const Animal& animal);
QString getSiblings(const Herd& herd, bool designerOpen, const Animal& animal);
QString getCOI(const Herd& herd, bool designerOpen, const Animal& animal);
QString getTreatments(const Herd& herd, bool designerOpen, const Animal& animal, int count);
QString getStory(const Herd& herd, bool designerOpen, const Animal& animal);

} // namespace animalText
