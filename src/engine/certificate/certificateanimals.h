#pragma once
// The animals one certificate shows, read for one render: the names of all
// boxes in one query, and where each animal's main picture is (stored in
// the database or a JPEG file of the picture folder). A picture is decoded
// the first time it is asked for and kept for the rest of the render.

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
namespace displayGraphics {
class PictureDictionary;
}

namespace certificate {

struct CertificateAnimal {
    QString prefix;  // display form
    QString name;
    QString suffix;
};

class CertificateAnimals {
public:
    // The animals of these ids read from `connection` (null: none are
    // found); `storePhotos` chooses the pictures stored in the database over
    // the picture files `pictures` finds (null: none). Only the pictures of
    // `drawn` ids are read whole; of the others only whether they have one.
    CertificateAnimals(db::Connection* connection, const displayGraphics::PictureDictionary* pictures,
                       const QStringList& ids, bool storePhotos, const QSet<QString>& drawn);

    // The animal of the id; an id no animal has gives empty texts.
    const CertificateAnimal& animal(const QString& id) const;
    // Whether the animal has a main picture that can be read.
    bool hasPicture(const QString& id) const;
    // The picture of a drawn id, decoded once; null for none.
    const QImage& picture(const QString& id);

private:
    struct Entry {
        CertificateAnimal animal;
        QString file;     // the picture file; empty for none
        QByteArray bytes; // the stored picture of a drawn id
        bool hasPicture = false;
        bool decoded = false;
        QImage picture;
    };
    void readNames(db::Connection& connection, const QStringList& ids);
    void readStoredPictures(db::Connection& connection, const QStringList& ids, const QSet<QString>& drawn);
    void findPictureFiles(const displayGraphics::PictureDictionary* pictures);
    Entry* entry(const QString& id);

    QHash<QString, Entry> entries_; // by the id as the database writes it
    QHash<QString, QString> rawNames_; // id -> stored prefix "\n" stored name, for the file names
    bool storePhotos_;
};

} // namespace certificate
