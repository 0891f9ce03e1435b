/*
 * Reads one animal through a background connection and moves it into a record the caller already
 * holds. State keeps the running read and a weak pointer to the waiting record; read() sets both,
 * awaits() compares against the record and drop() clears both. The hand-back gives up when the
 * record or the herd has gone, and otherwise calls arrived exactly once, after a read on this side
 * if the background one brought nothing.
 */
#include "windows/mainwindow/currentanimalread.h"

#include "data/animals/animal.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/pictures/displaygraphics.h"
#include "data/records/animalsave.h"
#include "widgets/runinbackground.h"

#include <optional>
#include <utility>

namespace mainwindow {

using Read = std::optional<Animal>;

struct CurrentAnimalRead::State {
    background::Run<Read> run;
    // Weak, so that waiting does not keep alive a record the window has let go of.
    std::weak_ptr<Animal> waiting;
};

namespace {

// What a load on the window's turn adds to one read elsewhere: the age text
// again, so that its notice of a zero life expectancy is shown.
void completeHere(Animal& animal, Herd& herd)
{
    animal.age = Animal::ageAndStatus(
        {animal.deceased, animal.dateDeceased, animal.deceasedReason, animal.DOB, animal.birthEstimate}, herd.user(),
        herd.connection());
}

} // namespace

CurrentAnimalRead::CurrentAnimalRead(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {}

CurrentAnimalRead::~CurrentAnimalRead() { drop(); }

bool CurrentAnimalRead::readsAside(Herd& herd, const QString& id)
{
    // An empty id is turned away before the database is asked.
    return !id.isEmpty() && animalRecord::holdsLongNote(herd.connection(), id);
}

void CurrentAnimalRead::read(const std::shared_ptr<Herd>& herd, const QString& id,
                             const std::shared_ptr<Animal>& animal,
                             std::function<void(const std::shared_ptr<Animal>&)> arrived)
{
    // Must come before waiting is set: drop() clears it, and would otherwise forget the new
    // record.
    drop();
    state_->waiting = animal;
    background::WaitWindow aside;
    aside.shown = false;  // the window stays usable; the Individual tab says it is loading
    state_->run = background::runInBackground<Read>(
        this, background::OnFile{herd->sharedConnection(), herd->connection().file().key, false},
        [id, user = herd->user(), pictures = herd->pictures()](db::Connection& own, const std::atomic<bool>&,
                                                               const background::Report&) -> Read {
            // Filled apart from the window's record, through the reader's own connection, so no
            // half-read animal can be seen. The herd itself is not captured and may close
            // meanwhile.
            Animal loaded;
            loaded.setAnimal(own, user, id, true, pictures.get());
            // An id still empty after the load means that no row was found.
            if (loaded.id.isEmpty()) return std::nullopt;
            return loaded;
        },
        aside,
        [this, id, open = std::weak_ptr<Herd>(herd), arrived = std::move(arrived)](background::Outcome<Read> outcome) {
            // Emptied before anything else, so awaits() already answers false when arrived runs.
            const std::shared_ptr<Animal> animal = std::exchange(state_->waiting, {}).lock();
            const std::shared_ptr<Herd> herdNow = open.lock();
            // Logged before the test below, so a failure is recorded even when nobody waits for
            // the animal any more.
            if (outcome.failed()) (void)Error::writeErrorLog(QStringLiteral("CurrentAnimalRead.read"), outcome.failure());
            if (!animal || !herdNow) return;
            // Either the pointer or the optional behind it may be empty, and both lead to the read
            // below. On success the contents are moved into the existing object, so every holder
            // of the shared pointer sees the loaded animal.
            Read* read = outcome.result();
            // Not read aside (no reader opened, the file was held, the row went): read here.
            if (read && *read) {
                *animal = std::move(**read);
                completeHere(*animal, *herdNow);
            } else {
                animal->setAnimal(herdNow->connection(), herdNow->user(), id, true, herdNow->pictures().get());
            }
            arrived(animal);
        });
}

bool CurrentAnimalRead::awaits(const std::shared_ptr<Animal>& animal) const
{
    // The test for null matters: while nothing waits, lock() gives null too, and a null animal
    // would compare equal to it.
    return animal && state_->waiting.lock() == animal;
}

void CurrentAnimalRead::drop()
{
    state_->run.cancel();
    state_->run = {};
    state_->waiting.reset();
}

} // namespace mainwindow
