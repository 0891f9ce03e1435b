// Saving the settings window: the form as its controls hold it, the check,
// the settings row, and the offer to add a first animal after an opening
// that found the settings incomplete.

#include "windows/settings/frmsettings.h"

#include "windows/records/frmaddrecord.h"
#include "windows/settings/settingsevents.h"
#include "base/messages.h"
#include "base/mysystem_numbers.h"
#include "data/db/database.h"
#include "data/db/readonlyfile.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/settings/settingsrow.h"
#include "data/db/user.h"

namespace {

// Runs after the window has closed: it reads nothing of the window, only
// the herd it was handed.
void offerFirstAnimal(const std::shared_ptr<Herd>& herd)
{
    const QString species = herd ? herd->user().animalType : QString();
    const messages::Answer answer = messages::askYesNo(
        QStringLiteral("Your Settings have been saved. Do you want to add a new ") + species + QLatin1Char('?'),
        QStringLiteral("Settings Saved"));
    if (answer != messages::Answer::Yes) return;
    publicVar.editmode = false;
    frmAddRecord::openForNewAnimal(herd);
}

} // namespace

settingsForm::Form frmSettings::form() const
{
    settingsForm::Form values;
    for (const settingsForm::Setting& setting : settingsForm::settings()) {
        const QString name = QString::fromLatin1(setting.control);
        QObject* control = controls().find(name);
        if (auto* box = qobject_cast<QCheckBox*>(control)) values.set(name, mysystem::GetCheckboxString(box->isChecked()));
        else if (auto* slider = qobject_cast<QSlider*>(control)) values.set(name, QString::number(slider->value()));
        else if (auto* combo = qobject_cast<QComboBox*>(control)) values.set(name, combo->currentText());
        else if (auto* area = qobject_cast<QTextEdit*>(control)) values.set(name, area->toPlainText());
        else if (auto* field = qobject_cast<QLineEdit*>(control)) values.set(name, field->text());
    }
    return values;
}

bool frmSettings::validateSettingsForm()
{
    const QString faults = settingsForm::faults(form());
    if (faults.isEmpty()) return true;
    messages::msgBox(settingsForm::faultMessage(faults));
    return false;
}

void frmSettings::cmdSave_Action()
{
    // Said before the form is checked; what was typed stays.
    if (herd() && db::readOnlyFile::refused(herd()->connection())) return;
    if (!validateSettingsForm()) return;
    // Taken before the write: a successful write closes the window.
    const bool offer = promptOnSave;
    // The calendar choice holds whether or not the write succeeds.
    publicVar.showCalendarOnStartup = chkshowCalendar->isChecked();
    // The herd's own record is reloaded in place: every window that reads it
    // sees the new settings. Without an open herd the save reports that none is open.
    const std::shared_ptr<Herd> saved = herd();
    db::Connection none;
    User defaults;
    if (!settingsRow::save(saved ? saved->connection() : none, saved ? saved->user() : defaults, form())) return;
    // Stored: the close that follows holds nothing unsaved.
    typingLetGo_ = true;
    Q_EMIT SettingsEvents::instance().settingsSaved();
    close();
    if (offer) offerFirstAnimal(saved);
}
