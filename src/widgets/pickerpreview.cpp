#include "widgets/pickerpreview.h"

#include "base/language.h"
#include "data/animals/animal.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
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

QString parentName(const QString& id)
{
    if (id.isEmpty() || !publicVar.db) return QString();
    return dataConnect::readAnimal(*publicVar.db, id).titleName();
}

bool picturesInDatabase()
{
    return publicVar.U && publicVar.U->storePhotos.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString detailsText(const Animal& animal)
{
    const auto gl = [](const char* text) { return language::gl(QLatin1String(text)); };
    const QString father = publicVar.U ? publicVar.U->father : QString();
    const QString mother = publicVar.U ? publicVar.U->mother : QString();
    const QStringList lines{
        animal.titleName,
        line(gl("Reg"), QStringLiteral("#: "), animal.tag),
        line(gl("Cage"), QStringLiteral(": "), animal.cage),
        line((publicVar.U ? validate::RegionFormat(*publicVar.U, QStringLiteral("Colour")) : QString()), QStringLiteral(": "), animal.colour),
        line(gl("Breed"), QStringLiteral(": "), animal.breed),
        line(gl("Sex"), QStringLiteral(": "), (publicVar.U ? validate::getSexName(*publicVar.U, animal.sex) : QString())),
        line(gl("DOB"), QStringLiteral(":  "), animal.strDOB),
        line(gl("Age"), QStringLiteral(": "), animal.age),
        line(gl("Weight"), QStringLiteral(": "), animal.weight),
        line(father, QStringLiteral(": "), parentName(animal.fatherId)),
        line(mother, QStringLiteral(": "), parentName(animal.motherId)),
    };
    return lines.join(QLatin1Char('\n'));
}

QPixmap picture(const Animal& animal)
{
    if (picturesInDatabase()) return animal.dbPic0 ? QPixmap::fromImage(*animal.dbPic0) : QPixmap();
    const QString path = QDir::fromNativeSeparators(animal.picture);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return QPixmap(path);
}

} // namespace pickerPreview
