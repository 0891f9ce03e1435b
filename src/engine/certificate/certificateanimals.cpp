#include "engine/certificate/certificateanimals.h"

#include "base/textnumbers.h"
#include "data/certificate/certificatepictures.h"
#include "data/pictures/displaygraphics.h"
#include "data/animals/lookups.h"
#include "data/pictures/picturefiles.h"

#include <QFileInfo>
#include <QImageReader>

namespace certificate {
namespace {

using textnumbers::canonicalId;

QVariantList idValues(const QStringList& ids)
{
    QVariantList values;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        values << id;
    }
    return values;
}

const CertificateAnimal& noAnimal()
{
    static const CertificateAnimal none;
    return none;
}

const QImage& noPicture()
{
    static const QImage none;
    return none;
}

} // namespace

CertificateAnimals::CertificateAnimals(db::Connection* connection, const displayGraphics::PictureDictionary* pictures,
                                       const QStringList& ids, bool storePhotos, const QSet<QString>& drawn)
    : storePhotos_(storePhotos)
{
    if (!connection) return;
    readNames(*connection, ids);
    if (storePhotos_) readStoredPictures(*connection, ids, drawn);
    else findPictureFiles(pictures);
}

void CertificateAnimals::readNames(db::Connection& connection, const QStringList& ids)
{
    const QVariantList values = idValues(ids);
    if (values.isEmpty()) return;
    const std::optional<QHash<QString, dataConnect::AnimalSummary>> animals = dataConnect::readAnimals(connection, values);
    if (!animals) return;
    for (auto it = animals->cbegin(); it != animals->cend(); ++it) {
        const dataConnect::AnimalSummary& animal = it.value();
        Entry& e = entries_[canonicalId(it.key())];
        e.animal = {animal.prefix, animal.name, animal.suffix};
        rawNames_.insert(canonicalId(it.key()), animal.storedPrefix + QLatin1Char('\n') + animal.storedName);
    }
}

void CertificateAnimals::readStoredPictures(db::Connection& connection, const QStringList& ids,
                                            const QSet<QString>& drawn)
{
    QStringList whole;
    QStringList present;
    for (const QString& id : ids) (drawn.contains(id) ? whole : present) << id;
    // An animal's first row holds its pictures.
    const auto read = [this, &connection](const QStringList& wanted, bool bytes) {
        // The last row read for an animal is its first by id.
        for (certificatePictures::StoredMainPicture& stored :
             certificatePictures::storedMainPictures(connection, idValues(wanted), bytes)) {
            Entry& e = entries_[canonicalId(stored.animalId)];
            e.bytes = std::move(stored.bytes);
            e.hasPicture = stored.present;
            e.decoded = false;
        }
    };
    read(whole, true);
    read(present, false);
}

void CertificateAnimals::findPictureFiles(const displayGraphics::PictureDictionary* pictures)
{
    for (auto it = rawNames_.cbegin(); it != rawNames_.cend(); ++it) {
        const qsizetype cut = it.value().indexOf(QLatin1Char('\n'));
        const QString path =
            displayGraphics::pictureFileName(pictures, it.value().left(cut), it.value().mid(cut + 1),
                                             QStringLiteral("(0)"));
        // Only JPEG files count as the main picture.
        if (path.isEmpty() || !path.contains(QLatin1String("jpg"), Qt::CaseInsensitive) || !QFileInfo::exists(path))
            continue;
        Entry& e = entries_[it.key()];
        e.file = path;
        e.hasPicture = QImageReader(path).canRead();
    }
}

CertificateAnimals::Entry* CertificateAnimals::entry(const QString& id)
{
    const auto found = entries_.find(canonicalId(id));
    return found == entries_.end() ? nullptr : &*found;
}

const CertificateAnimal& CertificateAnimals::animal(const QString& id) const
{
    const auto found = entries_.constFind(canonicalId(id));
    return found == entries_.constEnd() ? noAnimal() : found->animal;
}

bool CertificateAnimals::hasPicture(const QString& id) const
{
    const auto found = entries_.constFind(canonicalId(id));
    return found != entries_.constEnd() && found->hasPicture;
}

const QImage& CertificateAnimals::picture(const QString& id)
{
    Entry* e = entry(id);
    if (!e || !e->hasPicture) return noPicture();
    if (!e->decoded) {
        e->decoded = true;
        e->picture = !e->file.isEmpty() ? displayGraphics::openPicture(e->file) : QImage::fromData(e->bytes);
        e->bytes.clear();
        if (e->picture.isNull()) e->hasPicture = false;
    }
    return e->picture;
}

} // namespace certificate
