// The current animal and the subject line under the sections.
#include "windows/mainwindow/frmtree.h"
#include "data/db/guarded.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/currentanimalread.h"
#include "data/db/errorlog.h"
#include "data/db/lockwait.h"
#include "base/guiwait.h"

#include "data/animals/animaldates.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"

#include <exception>

void frmTree::SetCurrentAnimal(const QString& id)
{
    // On a failure the previous subject line stays.
    guarded::run("frmTree.SetCurrentAnimal", [&] {
        // A copy: the id may be the previous record's own, which goes below.
        const QString chosen = id;
        // Always a new record: code holding the previous one keeps its values.
        auto animal = std::make_shared<Animal>();
        // Read before it is made current: where another program held the
        // file and the user stopped the wait, the animal shown stays the
        // current one (and its read aside, if any, goes on).
        const bool aside = herd_ && mainwindow::CurrentAnimalRead::readsAside(*herd_, chosen);
        if (herd_ && !aside && !guiWait::actionStopped())
            animal->setAnimal(herd_->connection(), herd_->user(), chosen, true, herd_->pictures().get());
        if (guiWait::actionStopped()) return db::lockWait::tellStoppedOnce();
        publicVar.A = animal;
        currentAnimalRead_->drop();
        if (aside) {
            // Until it comes, no animal is current and the Individual tab says it is loading.
            lblSubjectAnimal->clear();
            animalSection().showAnimalArriving();
            currentAnimalRead_->read(herd_, chosen, animal,
                                     [this](const std::shared_ptr<Animal>& arrived) { showArrivedAnimal(arrived); });
            return;
        }
        showSubjectLine(*animal);
    });
}

bool frmTree::currentAnimalArriving() const
{
    return currentAnimalRead_->awaits(publicVar.A);
}

void frmTree::showArrivedAnimal(const std::shared_ptr<Animal>& animal)
{
    guarded::run("frmTree.showArrivedAnimal", [&] {
        if (publicVar.A != animal) return;
        showSubjectLine(*animal);
        // The click's own showing, now with the animal whole.
        refreshTab();
    });
}

void frmTree::showSubjectLine(const Animal& animal)
{
    // No animal has no subject line: no dash, no record number.
    if (animal.id.isEmpty()) return lblSubjectAnimal->clear();
    lblSubjectAnimal->setText(animal.titleName + QStringLiteral(" - ") + mysystem::getDateAdded(&animal));
}

void frmTree::forgetCurrentAnimal()
{
    // Kept, the animal would be looked up (and recorded as viewed) in
    // whatever file is open next, or in none.
    currentAnimalRead_->drop();
    publicVar.A = std::make_shared<Animal>();
    lblSubjectAnimal->clear();
    animalSection().showNoAnimal();
}

bool frmTree::forgetAnimalsGone(const QStringList& animalsGone)
{
    if (animalsGone.isEmpty()) return false;
    markAnimalsChanged();
    if (!publicVar.A || publicVar.A->id.isEmpty() || !animalsGone.contains(publicVar.A->id)) return false;
    forgetCurrentAnimal();
    return true;
}

QString frmTree::setTitle(const QString& text) const
{
    if (!publicVar.A) return QString();
    if (publicVar.A->name.isEmpty()) return text;
    return publicVar.A->name + QStringLiteral(" - ") + text;
}

QString frmTree::YyesNno(const QString& answer) const
{
    return answer.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0 ? QStringLiteral("yes") : QStringLiteral("no");
}
