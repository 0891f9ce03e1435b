// The stand-in tables of the record windows of the sub-tabs.
#include "windows/editwindows/standintable.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "windows/editwindows/editwindow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <array>

namespace editwindows {

namespace {

using K = ControlKind;

QString animalWord()
{
    return publicVar.U ? publicVar.U->animalType : QString();
}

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
    window.label(QStringLiteral("lblInfo"))->setText(language::gl(QStringLiteral("Enter your")) + QLatin1Char(' ')
                                                     + animalWord() + QLatin1Char(' ')
                                                     + language::gl(QStringLiteral("Journal Notes")));
    window.field(QStringLiteral("txtJournalDate"))->setPlaceholderText(QLocale().dateFormat(QLocale::ShortFormat));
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

const StandInTable journal{
    .name = "frmJournal",
    .defaultTitle = "Add Journal",
    .controls = journalControls,
    .optionCombo = "cboJournalOptions",
    .list = TabList::Journal,
    .saveButton = "btnSave",
    .deleteButton = "btnDelete",
    .prepare = prepareJournal,
};

const std::array tables{&journal};

} // namespace

const StandInTable* standInTable(const QString& name)
{
    for (const StandInTable* table : tables)
        if (name.compare(QLatin1String(table->name), Qt::CaseInsensitive) == 0) return table;
    return nullptr;
}

} // namespace editwindows
