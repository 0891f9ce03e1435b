#pragma once
// Writing, naming and renaming the picture files of the picture folder. Every
// write goes to a temporary file in the folder and is renamed into place; a
// slot's former file goes only once its replacement is there. The picture
// dictionary follows each change entry by entry.

#include "data/pictures/displaygraphics.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class RenameJournal;

namespace displayGraphics {

// The limit of the longest side of picture files.
inline constexpr int filePictureLimit = 800;
// The JPEG quality of picture files.
inline constexpr int filePictureQuality = 50;

// The picture in the file, or a null image when there is none or it is no picture.
QImage openPicture(const QString& path);
// The size a picture of `size` gets under the limit: the longer side becomes
// the limit, the other side follows cut toward zero; never enlarged.
QSize scaledSize(const QSize& size, int limit);
// A 32-bit copy of the picture scaled to scaledSize.
QImage scaledPicture(const QImage& source, int limit);
// The file's picture scaled to the limit; nothing when the file is no picture.
std::optional<QImage> createPicture(const QString& path, int limit);
// The picture as JPEG; quality -1 is the encoder's default.
QByteArray jpegBytes(const QImage& picture, int quality);

// The name a picture added by click gets: the cleaned stem with its slot,
// then "[]" or the cleaned caption in brackets ("1/2 year" -> "[1-chr47-2 year]").
QString clickFileName(const QString& prefix, const QString& name, int slot, const QString& caption);
// The name a dropped picture gets: "/" in the caption becomes "-"
// ("1/2 year" -> "[1-2 year]"), no caption gives no brackets.
QString dropFileName(const QString& prefix, const QString& name, int slot, const QString& caption);

// The name a stored picture gets when it becomes a file: the cleaned stem,
// the slot and the caption as a drop writes it, control characters and line
// breaks left out of each (mysystem::formatFileName's rule).
QString storedPictureFileName(const QString& prefix, const QString& name, int slot, const QString& caption);
// The path of the picture file of this name (one the naming above made) in
// the folder, or nothing where childPath refuses it. Cleaned as the name's
// file base is (cleanedPictureFileName): a leading "_" stays, so that the
// file is found again for the animal whose name made it.
std::optional<QString> pictureFilePath(const QString& folder, const QString& fileName);
// Why childPath gives no picture file of this name, fit to show: a name too
// long for a file name, or one that makes no file name.
QString whyNoPictureFile(const QString& fileName);

struct PictureWrite {
    bool ok = false;
    QString path;   // the file written
    QString error;  // why not, fit to show
};

// Writes the picture as a JPEG file of that name into `pictureFolder` and
// then removes `formerPath` (the slot's former file), when it is another file;
// `dictionary` follows both.
PictureWrite writePictureFile(const QString& pictureFolder, DictionaryHolder& dictionary, const QImage& picture,
                              const QString& fileName, const QString& formerPath);

// Gives the file the caption: its "[...]" part (or, without one, the place
// before the extension) becomes the cleaned "[caption]". A different file of
// the new name is never replaced: that is refused with a message. The new
// path, or nothing when refused or failed (both reported); `dictionary`
// follows the rename.
[[nodiscard]] std::optional<QString> renameCaption(DictionaryHolder& dictionary, const QString& path,
                                                   const QString& caption);

// Answers whether a picture file of the new name (`existing`, another file
// than the picture itself) may be replaced by the rename. The windows ask the
// user; an empty answer keeps every such file, as a No does.
using OverwriteQuestion = std::function<bool(const QString& existing)>;

// Renames the picture files (found and followed in `dictionary`) of the
// animal with this id on `connection` from its present file base to
// `newBaseText` (new prefix, "_" and new name); a file in the way is
// replaced only after a yes from `overwrite`. Call before the tree row gets
// the new name. False when a rename failed (reported); the files renamed
// before it then get their names back. The caller reloads the pictures of
// the animals it shows.
[[nodiscard]] bool renamePictures(db::Connection& connection, DictionaryHolder& dictionary, const QString& id,
                                  const QString& newBaseText, const OverwriteQuestion& overwrite);

// The same for the animal whose prefix and name were stored as given, for a
// caller that writes the row first: each rename goes into `journal`, which
// can take them back (`dictionary`, which outlives the journal, follows) if
// a later step fails.
[[nodiscard]] bool renamePictures(DictionaryHolder& dictionary, const QString& storedPrefix, const QString& storedName,
                                  const QString& newBaseText, RenameJournal& journal, const OverwriteQuestion& overwrite);

// Removes everything up to the first "_" from the names of the *.jpg files of
// `pictureFolder`, then builds `dictionary` anew from the folder. A file whose
// new name exists or would be empty stays, and a closing message counts such
// files. Returns how many were renamed.
int revertPictureFileNames(const QString& pictureFolder, DictionaryHolder& dictionary);

} // namespace displayGraphics
