#pragma once
// The pictures the certificate designer puts into place: an animal's main
// picture (slot 0) from a file the user chose, and a custom certificate
// background. With pictures kept as files they are written into the picture
// folder through a temporary file and a rename, so a failure leaves what was
// there; with pictures kept in the database the main picture goes to the
// animal's row and the background stays with the designer.

#include "data/pictures/displaygraphics.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class Animal;
class User;
namespace db {
class Connection;
}

namespace certificatePictures {

// Whether the settings keep pictures inside the database ("True", any case).
bool picturesInDatabase(const User& settings);

// The file name of an animal's main picture chosen in the designer: the
// animal's picture file base (the key its pictures are looked up by), "(0)",
// " [description]" when a description is given, ".jpg". Cleaned for use as
// one file name; the writer still checks that it lies inside the folder.
QString mainPictureFileName(const QString& prefix, const QString& name, const QString& description);

enum class [[nodiscard]] Outcome {
    Changed,    // the animal has its new main picture
    Cancelled,  // nothing chosen: nothing changed
    Failed,     // reported to the user; the former picture stays
};

// The question put before a main picture file is written: a description for
// its name, which may be left empty.
QString descriptionPrompt();

// Makes the chosen file the animal's main picture kept as a file in
// `pictureFolder`: the picture, shrunk to the picture files' limit and encoded
// as JPEG, is written under mainPictureFileName with the description, and
// entered in `dictionary` (the chosen file itself, when it already is that
// file, stays as it is). A failure is reported to the user.
Outcome writeMainPictureFile(const QString& pictureFolder, displayGraphics::DictionaryHolder& dictionary,
                             const Animal& animal, const QString& source, const QString& description);

// The picture of the chosen file, for the store in the database; nothing when
// the file is no picture (reported to the user).
std::optional<QImage> chosenPicture(const QString& source);

// A custom background chosen by the user.
struct Background {
    QString name;    // files: the file's name in the picture folder, for the background combo
    QImage picture;  // database: the picture, at most 3200 pixels on its longer side
};

// The longest side of a custom background kept with the designer.
inline constexpr int backgroundLimit = 3200;

// The title of the choice of a background file.
QString backgroundTitle();

// Makes the chosen file the certificate background, as `settings` keep
// pictures. Files: the file is copied into `pictureFolder` under its own name
// (a file of that name there is replaced only once the copy is complete; the
// chosen file itself, when it lies there already, is used as it is).
// Database: the picture, shrunk to backgroundLimit. Nothing when it failed
// (reported to the user; the folder keeps its old file).
std::optional<Background> customBackground(const User& settings, const QString& pictureFolder, const QString& source);

// The main picture (slot 0) of a `pictures` row kept in the database.
struct StoredMainPicture {
    QString animalId;   // the row's nameId as stored
    QByteArray bytes;   // the picture's bytes, when they were asked for
    bool present = false;
};
// The `pictures` rows of the animals (by nameId), the highest row id first,
// so that an animal's first row comes last; with `withBytes` each row's
// picture bytes, otherwise only whether it holds one. Nothing when the read
// is refused (written to the error log as GetRecordset writes it).
std::vector<StoredMainPicture> storedMainPictures(db::Connection& connection, const QVariantList& animalIds,
                                                  bool withBytes);

} // namespace certificatePictures
