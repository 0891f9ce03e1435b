// The Health Notes page: the current animal's notes, and the window that
// edits them.
#include "windows/mainwindow/healthsection.h"

#include "data/animals/animal.h"
#include "data/db/guarded.h"
#include "widgets/publicvar.h"
#include "windows/treatments/frmaddhealth.h"
#include "windows/treatments/healthnotesevents.h"

void HealthSection::LoadHealthNotes()
{
    lblHealth->setTextFormat(Qt::PlainText); // the breeder's own text
    lblHealth->setText(publicVar.A ? publicVar.A->health : QString());
}

void HealthSection::editHealth()
{
    // A failure ends quietly (logged); a window already opened stays as far
    // as it was filled.
    guarded::run("frmTree.editHealth", [&] { frmAddHealth::editHealth(recordWindows_.recordWindows()); });
}

void HealthSection::connectNotesEvents()
{
    HealthNotesEvents& events = HealthNotesEvents::instance();
    connect(&events, &HealthNotesEvents::sectionReloadRequested, this, [this] { pageRefresh_.refreshTab(); });
    connect(&events, &HealthNotesEvents::notesSaved, this, [this](const QString& id) {
        currentAnimal_.SetCurrentAnimal(id);
        LoadHealth();
    });
}
