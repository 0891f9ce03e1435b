// The window that edits a text of the current animal's own row: its awards.
// It opens anew on the animal's stored text.
#include "windows/mainwindow/animalsection.h"
#include "data/errorlog.h"

#include "windows/shows/frmaddawards.h"

#include <exception>

void AnimalSection::editAwards()
{
    try {
        frmaddAwards::openForCurrentAnimal();
    } catch (const std::exception& error) {
        // Ends quietly.
        Error::writeErrorLog(QStringLiteral("AnimalSection.editAwards"), QString::fromUtf8(error.what()));
    }
}
