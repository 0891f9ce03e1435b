// The Health Notes page: the current animal's notes, and the window that
// edits them.
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/frmtree.h"

#include "data/animal.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "windows/treatments/frmaddhealth.h"
#include "windows/treatments/healthnotesevents.h"

#include <exception>

void HealthSection::LoadHealthNotes()
{
    lblHealth->setTextFormat(Qt::PlainText); // the breeder's own text
    lblHealth->setText(publicVar.A ? publicVar.A->health : QString());
}

void HealthSection::editHealth()
{
    try {
        frmAddHealth::editHealth(window_.editWindows());
    } catch (const std::exception& error) {
        // Ends quietly; a window already opened stays as far as it was filled.
        Error::writeErrorLog(QStringLiteral("frmTree.editHealth"), QString::fromUtf8(error.what()));
    }
}

void HealthSection::connectNotesEvents()
{
    HealthNotesEvents& events = HealthNotesEvents::instance();
    connect(&events, &HealthNotesEvents::sectionReloadRequested, this, [this] { window_.refreshTab(); });
    connect(&events, &HealthNotesEvents::notesSaved, this, [this](const QString& id) {
        window_.SetCurrentAnimal(id);
        LoadHealth();
    });
}
