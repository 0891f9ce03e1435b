#pragma once
// The picture folder and its picture dictionary: which file holds which slot
// of which animal. All picture files of all animals lie in one folder; a
// file belongs to an animal by its file base (prefix and name), then the slot
// text "(0)" to "(8)", then an optional caption in "[...]", then ".jpg".
// Letter case does not matter in these names.

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

namespace displayGraphics {

class PictureDictionary {
public:
    // Reads the file names of the folder; a missing folder gives no entries.
    static PictureDictionary fromFolder(const QString& folder);

    // Adds the file under the key its name gives. Of several files with one
    // key the last by name wins, so adding and removing single files gives
    // the dictionary a rebuild would.
    void add(const QString& filePath);
    // Forgets the file; another file of the same key takes its place.
    void remove(const QString& filePath);
    // The path of the file whose key is `key` (letter case ignored); empty for none.
    QString find(const QString& key) const;
    qsizetype size() const { return paths_.size(); }

private:
    using Candidates = std::map<QString, QString>;  // file name -> file path
    QHash<QString, Candidates> paths_;               // lower-case key -> its files
};

// The picture folder: the child folder "Pictures" of `dataFolder`; empty
// while no data folder is set (`dataFolder` empty).
QString imageFolder(const QString& dataFolder);

// A picture file's name as the program makes it: the file base, the slot
// text "(0)" to "(8)", an optional caption in "[...]" (a blank may stand
// before it) and ".jpg" (any letter case); nothing for a name of another form.
struct PictureFileParts {
    QString base;
    QString slot;
    QString captionPart;  // " [caption]", "[caption]" or empty
    QString caption;      // the text in the brackets, as it stands in the name
    QString extension;    // ".jpg" as the name writes it
};
std::optional<PictureFileParts> pictureFileParts(const QString& fileName);
// A file base as the dictionary compares it: in the stored-text form,
// control characters left out, trimmed; a leading "_" stays, as it is part
// of the base ("_Rex" is another animal than "Rex").
QString fileBaseKey(const QString& base);
// A picture file name the program made, cleaned as its base is: written
// under this name, the file is found again by the same key.
QString cleanedPictureFileName(const QString& fileName);

// The caption of a picture file as the user reads it: the text of its
// caption part; for a name of another form the first "[...]".
QString pictureCaption(const QString& fileName);

// The dictionary key of a picture file: its file base (fileBaseKey) and slot
// text. A name of another form keeps the older key: without a leading "_",
// cut before ".jpg" and before a "[", as a file base.
QString pictureKey(const QString& fileName);

// The file base of an animal's pictures from its prefix and name, both in
// display form (an empty prefix leaves the name alone): pictureFileBaseOf
// their text joined by "_".
QString pictureFileBase(const QString& prefix, const QString& name);
// The file base made of a text (prefix, "_" and name): cleaned as file names
// are (mysystem::formatFileName). A base that could name no file is made one
// as the program's other names are: leading dots coded ("-chr46-", as the
// documents folders code them), and a base too long for a picture file name
// cut at a whole character, ending in "_" and a digest of the whole base, so
// that two long names agreeing as far as the cut stay apart and each finds
// its own files. Every other base stays as it always was.
QString pictureFileBaseOf(const QString& text);
// The bytes a file base may take: room is kept for the slot text, a caption
// and ".jpg".
inline constexpr qsizetype cutPictureBaseBytes = 160;

// The open herd's picture dictionary as its holder keeps it: absent until
// built. Readers may keep a copy of the pointer; changes never reach them.
using DictionaryHolder = std::shared_ptr<const PictureDictionary>;

// A new dictionary of the files of `pictureFolder` now, for the holder.
// The database open and the repairs build it; the picture store adds,
// renames and removes single entries.
DictionaryHolder buildPictureDictionary(const QString& pictureFolder);
// Single-entry changes of the held dictionary (none while it is unbuilt).
void dictionaryAdd(DictionaryHolder& dictionary, const QString& filePath);
void dictionaryRemove(DictionaryHolder& dictionary, const QString& filePath);
void dictionaryRename(DictionaryHolder& dictionary, const QString& from, const QString& to);

// The dictionary key of the file at this path.
QString getDictionarySearchName(const QString& path);

// The path the dictionary finds for one slot ("(0)" to "(8)") of the animal
// with this tree.id on `connection`; empty when there is none, no dictionary
// (null) or no such animal.
QString getPictureFileName(db::Connection& connection, const PictureDictionary* dictionary, const QString& id,
                           const QString& slot);

// The same for an animal whose stored prefix and name are known already.
QString pictureFileName(const PictureDictionary* dictionary, const QString& storedPrefix, const QString& storedName,
                        const QString& slot);

}  // namespace displayGraphics

