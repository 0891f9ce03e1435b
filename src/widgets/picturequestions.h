#pragma once
// The questions the picture actions put to the user before the data layer
// changes a picture: a caption, a delete, a replaced file.

#include <QString>

class Animal;

namespace pictureQuestions {

// "Enter a caption for your photo or leave it blank"; Cancel gives a null text.
QString askCaption();

// "Delete file picture 5?" for a picture file, "Delete picture 5?" for a
// stored picture (slot 0 is the pedigree picture), titled "Delete": true on Yes.
bool confirmDelete(int slot, bool stored);

// Whether a stored picture made a file may replace the animal's picture file
// of that name ("Overwrite Picture"): true on Yes.
bool confirmOverwritePicture(const Animal& animal);

// Whether a renamed picture may replace the file of its new name
// ("Overwrite File"): true on Yes.
bool confirmOverwriteFile(const QString& existing);

} // namespace pictureQuestions
