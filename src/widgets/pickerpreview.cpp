/*
 * Turns one animal record into the text block and the picture of a preview, holding no state
 * between calls. The text is built from the animal's own fields, with labels from the language
 * table and from the herd's settings, and reads the database once for each parent id that is set.
 * The picture comes from one store only, chosen by those settings. A missing herd is allowed
 * throughout and leads to empty words or to the file path.
 */
#include "widgets/pickerpreview.h"
#include "data/pictures/picturestore.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/settings/words.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace pickerPreview {

namespace {

QString line(const QString& label, const QString& separator, const QString& value)
{
    return label + separator + value;
}

// An animal without this parent has an empty id and costs no read.
QString parentName(const Herd* herd, const QString& id)
{
    if (id.isEmpty() || !herd) return QString();
    return dataConnect::readAnimal(herd->connection(), id).titleName();
}

bool picturesInDatabase(const User* settings)
{
    return settings && pictureStore::inDatabase(*settings);
}

} // namespace

QString detailsText(const Animal& animal, const Herd* herd)
{
    const auto gl = [](const char* text) { return language::gl(QLatin1String(text)); };
    const User* settings = herd ? &herd->user() : nullptr;
    // Without a herd these labels stay empty but the separators do not, so the father's line is
    // then just ": ".
    const QString father = settings ? settings->father : QString();
    const QString mother = settings ? settings->mother : QString();
    const QStringList lines{
        animal.titleName,
        line(gl("Reg"), QStringLiteral("#: "), animal.tag),
        line(gl("Cage"), QStringLiteral(": "), animal.cage),
        line((settings ? validate::RegionFormat(*settings, QStringLiteral("Colour")) : QString()), QStringLiteral(": "), animal.colour),
        line(gl("Breed"), QStringLiteral(": "), animal.breed),
        line(gl("Sex"), QStringLiteral(": "), (settings ? validate::getSexName(*settings, animal.sex) : QString())),
        line(gl("DOB"), QStringLiteral(":  "), animal.strDOB),
        line(gl("Age"), QStringLiteral(": "), animal.age),
        line(gl("Weight"), QStringLiteral(": "), animal.weight),
        line(father, QStringLiteral(": "), parentName(herd, animal.fatherId)),
        line(mother, QStringLiteral(": "), parentName(herd, animal.motherId)),
    };
    return lines.join(QLatin1Char('\n'));
}

QPixmap picture(const Animal& animal, const Herd* herd)
{
    // The settings alone choose the store: an animal with no stored picture gives a null pixmap
    // here even if it has a file.
    if (picturesInDatabase(herd ? &herd->user() : nullptr)) return animal.dbPic0 ? QPixmap::fromImage(*animal.dbPic0) : QPixmap();
    const QString path = QDir::fromNativeSeparators(animal.picture);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return QPixmap(path);
}

} // namespace pickerPreview
