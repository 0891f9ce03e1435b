#pragma once
// The pictures the certificate designer puts into place: the current
// animal's main picture (slot 0) chosen from a file, and a custom certificate
// background. With pictures kept as files they are written into the picture
// folder through a temporary file and a rename, so a failure leaves what was
// there; with pictures kept in the database the main picture goes to the
// animal's row and the background stays with the designer.

#include <QImage>
#include <QString>

#include <optional>

namespace certificatePictures {

// Whether the settings keep pictures inside the database ("True", any case).
bool picturesInDatabase();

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

// Lets the user choose a picture file and makes it the current animal's
// main picture. Files: asks for a description, then writes the picture,
// shrunk to the picture files' limit and encoded as JPEG, under
// mainPictureFileName, and enters it in the picture dictionary (the chosen
// file itself, when it already is that file, stays as it is). Database:
// stores the picture in slot 0, the store asking for its caption. A failure
// is reported to the user.
Outcome changeMainPicture();

// A custom background chosen by the user.
struct Background {
    QString name;    // files: the file's name in the picture folder, for the background combo
    QImage picture;  // database: the picture, at most 3200 pixels on its longer side
};

// The longest side of a custom background kept with the designer.
inline constexpr int backgroundLimit = 3200;

// Lets the user choose a picture file as the certificate background. Files:
// the file is copied into the picture folder under its own name (a file of
// that name there is replaced only once the copy is complete; the chosen
// file itself, when it lies there already, is used as it is). Database: the
// picture, shrunk to backgroundLimit. Nothing when cancelled or failed (a
// failure is reported to the user and the folder keeps its old file).
std::optional<Background> chooseCustomBackground();

} // namespace certificatePictures
