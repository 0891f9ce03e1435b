#pragma once
// The picture folder and its picture dictionary: which file holds which slot
// of which animal. All picture files of all animals lie in one folder; a
// file belongs to an animal by its file base (prefix and name), then the slot
// text "(0)" to "(8)", then an optional caption in "[...]", then ".jpg".
// Letter case does not matter in these names.

#include <QHash>
#include <QString>

#include <memory>

namespace displayGraphics {

class PictureDictionary {
public:
    // Reads the file names of the folder; a missing folder gives no entries.
    static PictureDictionary fromFolder(const QString& folder);

    // Adds (or replaces) the file under the key its name gives.
    void add(const QString& filePath);
    // The path of the file whose key is `key` (letter case ignored); empty for none.
    QString find(const QString& key) const;
    qsizetype size() const { return paths_.size(); }

private:
    QHash<QString, QString> paths_;  // lower-case key -> file path
};

// The picture folder: the data folder's child folder "Pictures"; empty while
// no data folder is set.
QString imageFolder();

// The dictionary key of a picture file: its name without a leading "_", cut
// before ".jpg" and before a "[" caption, as a file base.
QString pictureKey(const QString& fileName);

// The file base of an animal's pictures from its prefix and name, both in
// display form (an empty prefix leaves the name alone).
QString pictureFileBase(const QString& prefix, const QString& name);

// Replaces publicVar.dictPictures by the files of the picture folder now.
// The database open builds it; the picture store adds the files it writes.
void buildPictureDictionary();

// The path of the file holding one slot ("(0)" to "(8)") of the animal with
// this tree.id; empty when there is none, no dictionary or no such animal.
QString getPictureFileName(const QString& id, const QString& slot);

// The same for an animal whose stored prefix and name are known already.
QString pictureFileName(const QString& storedPrefix, const QString& storedName, const QString& slot);

}  // namespace displayGraphics

