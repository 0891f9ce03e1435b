// The commands of the species presets, the certificate text, the list files
// and the backup folder.

#include "windows/settings/frmsettings.h"

#include "base/childpath.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/herd/connectdata.h"
#include "data/db/errorlog.h"
#include "widgets/publicvar.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/backupdialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <optional>

namespace {

using language::gl;

QString listFileName(const QString& species, const char* suffix)
{
    return species + QLatin1String(suffix);
}

// The species' list file, which must lie directly in the data folder: the
// species text and the suffix as they stand (the record window reads the
// file under that name), refused when that is no plain file name (a "/" or a
// leading dot) or names a link.
std::optional<QString> listFilePath(const QString& species, const char* suffix)
{
    const QString folder = publicVar.VelmoranFolder;
    const QString name = listFileName(species, suffix);
    if (folder.isEmpty() || !dataConnect::isPlainFileName(name)) return std::nullopt;
    const std::optional<QString> path = childPath(folder, name, ChildName::AsItStands);
    if (!path || QFileInfo(*path).isSymLink()) return std::nullopt;
    return path;
}

// A failure is logged and told, so the breeder knows the list did not open.
void openWithDesktop(const QString& path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    Error::writeErrorLog(QStringLiteral("frmSettings"), QStringLiteral("Could not open ") + path);
    messages::msgBox(gl("The list file could not be opened.") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

} // namespace

// ---- Species presets ----

void frmSettings::btnSuggest_Action()
{
    AssignAnimal(cboAnimal->currentText());
}

void frmSettings::AssignAnimal(const QString& species)
{
    if (cboAnimal->currentText().isEmpty()) {
        messages::msgBox(gl("Please choose an animal type from the list."));
        return;
    }
    const QString suggest = gl("Would you like the program to suggest settings for") + QLatin1Char(' ') + species
                            + QStringLiteral(". ") + gl("You can still edit them before saving.");
    if (mysystem::showMsgbox(suggest, QString()) == QLatin1String("no")) return;
    if (!txtCustomName1->text().isEmpty()) {
        const QString overwrite = gl("You already have custom field names entered on the Custom Fields tab. This will "
                                     "overwrite them. Do you want to continue?");
        if (mysystem::showMsgbox(overwrite, QString()) == QLatin1String("no")) return;
    }
    if (cboCountry->currentText().isEmpty()) {
        messages::msgBox(gl("Please go to the Details tab and choose a Country so the program can define regional "
                            "spelling. Then choose the animal again."));
        return;
    }
    AssignAnimal_fillBoxes(speciesPresets::presetFor(species, cboCountry->currentText()));
}

void frmSettings::AssignAnimal_fillBoxes(const speciesPresets::SpeciesPreset& preset)
{
    for (const auto& [control, value] : speciesPresets::controlValues(preset)) {
        if (const settingsForm::Setting* setting = settingsForm::find(QString::fromLatin1(control)))
            showValue(controls().find(QString::fromLatin1(setting->control)), value);
    }
}

void frmSettings::btnClear_Action()
{
    const QString question = gl("Are you sure you want to clear your previous Animal and Characteristic settings?");
    if (mysystem::showMsgbox(question, QString()) != QLatin1String("yes")) return;
    AssignAnimal_fillBoxes(speciesPresets::clearingPreset());
    cboAnimal->setEditText(QString());
}

// ---- Certificate text ----

QString frmSettings::GetPedigreeLabel(bool singleAmpersands) const
{
    return settingsForm::pedigreeLabel(txtBreeder->text(), txtPhone->text(), txtStudNum->text(), txtEmail->text(),
                                       singleAmpersands);
}

void frmSettings::cmdUseDefault_Action()
{
    txtCustomDetails->setPlainText(GetPedigreeLabel(true));
}

// The window's own edit items, without the separator of its Edit menu.
bool frmSettings::txtCustomDetails_ConstructContextualMenu(QMenu* menu, int, int)
{
    menu->addAction(this->menu()->EditCut);
    menu->addAction(this->menu()->EditCopy);
    menu->addAction(this->menu()->EditPaste);
    menu->addAction(this->menu()->EditSelectAll);
    return true;
}

// ---- Breed and colour list files ----

void frmSettings::btnBreedList_Action()
{
    openListFile("-Breeds.txt", "A new breeds file has been created.",
                 "Enter one breed on each line. Save the file and close it when finished.");
}

void frmSettings::btnColors_Action()
{
    openListFile("-Colors.txt", "A new colors file has been created.",
                 "Enter one color on each line. Save the file and close it when finished.");
}

void frmSettings::btnDeleteBreeds_Action()
{
    deleteListFile("-Breeds.txt", "Are you sure you want to permanently delete your Breeds file", "Delete Breeds File?");
}

void frmSettings::btnDeleteColors_Action()
{
    deleteListFile("-Colors.txt", "Are you sure you want to permanently delete your Colors file", "Delete Colors File?");
}

void frmSettings::openListFile(const char* suffix, const char* createdLine, const char* enterLine)
{
    const QString species = cboAnimal->currentText();
    // The file is named after the species as typed: a name that leads out of
    // the data folder makes none, and the breeder learns why.
    if (!dataConnect::isPlainFileName(listFileName(species, suffix))) {
        messages::msgBox(gl("The list file could not be created.") + QLatin1Char('\n') + gl("Sorry, the animal type")
                         + QLatin1Char(' ') + species + QLatin1Char(' ') + gl("cannot be used as a file name."));
        return;
    }
    const std::optional<QString> path = listFilePath(species, suffix);
    if (!path) return;
    if (QFileInfo::exists(*path)) {
        openWithDesktop(*path);
        return;
    }
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString reason = QDir::toNativeSeparators(*path) + QStringLiteral(" - ") + file.errorString();
        Error::writeErrorLog(QStringLiteral("frmSettings"), reason);
        messages::msgBox(gl("The list file could not be created.") + QLatin1Char('\n') + reason);
        return;
    }
    file.close();
    messages::msgBox(gl(createdLine) + QLatin1Char('\n') + gl(enterLine));
    openWithDesktop(*path);
}

void frmSettings::deleteListFile(const char* suffix, const char* question, const char* title)
{
    const messages::Answer answer =
        messages::askYesNo(gl(question) + QLatin1Char('?'), QString::fromLatin1(title), messages::Icon::Question);
    if (answer != messages::Answer::Yes) return;
    const std::optional<QString> path = listFilePath(cboAnimal->currentText(), suffix);
    if (!path || !QFileInfo(*path).isFile()) return;
    QFile file(*path);
    if (!file.remove())
        Error::writeErrorLog(QStringLiteral("frmSettings"), *path + QStringLiteral(" - ") + file.errorString());
}

// ---- Backup folder ----

void frmSettings::cmdFindBackup_Action()
{
    const QString chosen = backupDialogs::chooseBackupLocation();
    if (!chosen.isEmpty()) txtBackupPath->setText(QDir::toNativeSeparators(chosen));
}

void frmSettings::cmdBackupDefault_Action()
{
    setDefaultBackupPath();
}

void frmSettings::cmdBackupViewFolder_Action()
{
    openBackupPath(txtBackupPath->text());
}

// A relative path names nothing here: the program's working folder is no
// place the breeder chose.
void frmSettings::openBackupPath(const QString& path)
{
    if (path.isEmpty()) {
        messages::msgBox(gl("You haven't entered a backup path in Settings"));
        return;
    }
    const QFileInfo item(QDir::fromNativeSeparators(path));
    if (item.isRelative() || !item.exists()) return;
    openWithDesktop(item.absoluteFilePath());
}
