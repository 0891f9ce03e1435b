#pragma once
// The names of animals' picture files in the picture folder: a file belongs to
// slot n of an animal when its name is the animal's file base, the slot text
// "(n)" (n from 0 to 8), an optional caption in "[...]" and the extension.
// Several animals whose prefix and name are the same (letter case ignored)
// share one file base and so their picture files.

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace animalPictures {

// "(0)" to "(8)".
QString slotText(int slot);

// The file base a picture file's name shows it under: its dictionary key
// (displayGraphics::pictureKey) before the slot text; nothing when that key
// ends in no slot text.
std::optional<QString> fileBaseOf(const QString& fileName);

// Whether two file bases name the same files.
bool sameFileBase(const QString& a, const QString& b);

// Whether an animal of `connection` other than the one with this id has the
// file base, so that its record still names the files.
bool fileBaseNamedByOther(db::Connection& connection, const QString& fileBase, const QString& id);

}  // namespace animalPictures
