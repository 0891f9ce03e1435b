#include "widgets/certificatepicturechoice.h"
#include "widgets/publicvar.h"

#include "base/choosers.h"
#include "base/filetypes.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/pictures/storedphotos.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "widgets/picturequestions.h"

#include <QDir>

namespace certificatePictureChoice {
namespace {

using certificatePictures::Outcome;

// Whether the herd's settings keep pictures in the database.
bool picturesInDatabase(const Herd* herd)
{
    return herd && certificatePictures::picturesInDatabase(herd->user());
}

Outcome storeMainPicture(const Herd& herd, const Animal* animal, const QString& source)
{
    const std::optional<QImage> picture = certificatePictures::chosenPicture(source);
    if (!picture) return Outcome::Failed;
    // Without a chosen animal the store refuses with its message, asking nothing.
    const QString animalId = animal ? animal->id : QString();
    const QString caption = animalId.isEmpty() ? QString() : pictureQuestions::askCaption();
    // The store reports its own failures.
    return displayGraphics::storePhoto(herd.connection(), herd.user(), animalId, *picture, 0, caption) ? Outcome::Changed : Outcome::Failed;
}

} // namespace

Outcome changeMainPicture(const Herd* herd, const std::shared_ptr<Animal>& animal)
{
    const QString source = choosers::chooseOpenFile(QStringLiteral("Select a picture file"), QDir::homePath(),
                                                    imageFiles::All());
    if (source.isEmpty()) return Outcome::Cancelled;
    if (picturesInDatabase(herd)) return storeMainPicture(*herd, animal.get(), source);
    if (!animal || !herd) return Outcome::Cancelled;
    const QString description = messages::askText(certificatePictures::descriptionPrompt(), QString());
    return certificatePictures::writeMainPictureFile(herd->folders().pictures, herd->pictures(), *animal, source,
                                                     description);
}

std::optional<certificatePictures::Background> chooseCustomBackground(const Herd* herd)
{
    const QString start = picturesInDatabase(herd) ? QString() : QDir::homePath();
    const QString source = choosers::chooseOpenFile(certificatePictures::backgroundTitle(), start, imageFiles::All());
    if (source.isEmpty()) return std::nullopt;
    const User noSettings;
    return certificatePictures::customBackground(herd ? herd->user() : noSettings,
                                                 herd ? herd->folders().pictures : QString(), source);
}

} // namespace certificatePictureChoice
