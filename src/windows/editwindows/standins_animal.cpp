// The stand-in table of the Animal section: the journal.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "widgets/publicvar.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/standincontrols.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <array>

namespace editwindows {

namespace {

using standins::journalControls;
using standins::name;

// ---- frmJournal ----

void prepareJournal(EditWindow& window)
{
    // The hint is built here and not in the table because it contains the animal word from the
    // settings, known only at run time.
    window.label(name(journalControls("lblInfo")))->setText(standins::enterYour("Journal Notes"));
    QLineEdit* date = window.field(name(journalControls("txtJournalDate")));
    date->setToolTip(standins::dateHint());
    // With no current animal the titles below end after the " - ".
    const Animal* animal = publicVar.A.get();
    // Edit mode leaves before the presets further down, so the present date and time are written
    // only into a new entry.
    if (window.mode() == Mode::Edit) {
        window.setWindowTitle(language::gl(QStringLiteral("Edit Journal")) + QStringLiteral(" - ")
                              + (animal ? animal->titleName : QString()));
        return;
    }
    window.setWindowTitle(language::gl(QStringLiteral("New Journal Entry")) + QStringLiteral(" - ")
                          + (animal ? animal->name : QString()));
    // One clock reading serves both boxes, so an entry opened around midnight can't pair one day's
    // date with the next day's time.
    const QDateTime now = QDateTime::currentDateTime();
    date->setText(mysystem::cShortDate(now));
    window.field(name(journalControls("txtJournalTime")))->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

const WindowSpec journal{
    .name = "frmJournal",
    .defaultTitle = "Add Journal",
    .controls = standins::journalRows,
    .optionCombo = mainwindow::mainWindowControls("cboJournalOptions"),
    .list = TabList::Journal,
    .saveButton = journalControls("btnSave"),
    .deleteButton = journalControls("btnDelete"),
    .prepare = prepareJournal,
};

// standInSpec dereferences each pointer in here, so the array size must match the number of
// entries: a larger size would leave null pointers at the end.
const std::array<const WindowSpec*, 1> tables{&journal};

} // namespace

std::span<const WindowSpec* const> animalStandIns()
{
    return tables;
}

} // namespace editwindows
