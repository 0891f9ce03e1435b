// The stand-in table of the Animal section: the journal.
#include "windows/editwindows/standins_sections.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "windows/editwindows/editwindow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

// ---- frmJournal ----

constexpr ControlRow journalControls[] = {
    {"lblInfo", K::Label},
    {"picName", K::NameChooser, "Name"},
    {"txtJournalDate", K::TextField, "Date"},
    {"txtJournalTime", K::TextField, "Time"},
    {"txtNote", K::TextArea, "Note"},
    {"txtJournalID", K::TextField, "", "", 1, false},
    {"btnSave", K::Button, "Save"},
    {"btnDelete", K::Button, "Delete"},
};

void prepareJournal(EditWindow& window)
{
    window.label(QStringLiteral("lblInfo"))->setText(standins::enterYour("Journal Notes"));
    window.field(QStringLiteral("txtJournalDate"))->setToolTip(standins::dateHint());
    const Animal* animal = publicVar.A.get();
    if (window.mode() == Mode::Edit) {
        window.setWindowTitle(language::gl(QStringLiteral("Edit Journal")) + QStringLiteral(" - ")
                              + (animal ? animal->titleName : QString()));
        return;
    }
    window.setWindowTitle(language::gl(QStringLiteral("New Journal Entry")) + QStringLiteral(" - ")
                          + (animal ? animal->name : QString()));
    const QDateTime now = QDateTime::currentDateTime();
    window.field(QStringLiteral("txtJournalDate"))->setText(mysystem::cShortDate(now));
    window.field(QStringLiteral("txtJournalTime"))->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

const WindowSpec journal{
    .name = "frmJournal",
    .defaultTitle = "Add Journal",
    .controls = journalControls,
    .optionCombo = "cboJournalOptions",
    .list = TabList::Journal,
    .saveButton = "btnSave",
    .deleteButton = "btnDelete",
    .prepare = prepareJournal,
};

const std::array<const WindowSpec*, 1> tables{&journal};

} // namespace

std::span<const WindowSpec* const> animalStandIns()
{
    return tables;
}

} // namespace editwindows
