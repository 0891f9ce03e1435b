// The two template lists: the master templates and the user's stored ones,
// picking, saving changes, deleting and renaming.
#include "windows/printdesigner/frmprint.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/validate.h"
#include "data/db/errorlog.h"
#include "data/certificate/printtemplates.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/certificate/storedtemplates.h"
#include "widgets/inputbox.h"
#include "windows/printdesigner/flagscope.h"
#include "windows/printdesigner/layout/tables.h"

#include <QMenu>
#include <QSignalBlocker>

namespace {

using language::gl;

QString selectedText(const RecordList* list)
{
    const int row = list->listIndex();
    return row < 0 ? QString() : list->cell(row, 0);
}

// Fills a list whole; emptying it selects nothing and applies nothing.
void fillRows(RecordList* list, const QStringList& rows)
{
    const QSignalBlocker quiet(list);
    list->clearRows();
    for (const QString& row : rows) list->addRow({row});
}

} // namespace

// ------------------------------------------------------------ filling

void frmPrint::FillPresetList()
{
    guarded("FillPresetList", [this] {
        // The first row is chosen without applying it.
        const FlagScope selecting(byPass, true, false);
        fillRows(lstPresets, certificate::MasterTemplateNames().listRows());
        lstPresets->setListIndex(0);
    });
}

void frmPrint::FillCustomList()
{
    guarded("FillCustomList", [this] { fillRows(lstCustom, printTemplates::templateNames(herd()->connection())); });
}

// ------------------------------------------------------------ picking

void frmPrint::askSaveChanges(const QString& name)
{
    const messages::Answer answer =
        messages::askYesNo(gl("Do you want to save changes to") + QLatin1Char(' ') + name + QStringLiteral(" ?"),
                           gl("Save Changes"), messages::Icon::Question);
    if (answer == messages::Answer::Yes) {
        applySaveOutcome(printTemplates::Save(herd()->connection(), herd()->user(), *publicVar.P, false, name, answersFromUser()));
    } else {
        changedTemplate = false;
    }
}

void frmPrint::lstPresets_Change()
{
    guarded("lstPresets_Change", [this] {
        const QString previous = currentCustomLayout;
        currentCustomLayout.clear();
        clearPreview();
        if (!previous.isEmpty() && changedTemplate) askSaveChanges(previous);
        if (!byPass) makePreset(selectedText(lstPresets));
    });
}

void frmPrint::lstCustom_Change()
{
    guarded("lstCustom_Change", [this] {
        if (!currentCustomLayout.isEmpty() && !byPass && changedTemplate) askSaveChanges(currentCustomLayout);
        const QString text = selectedText(lstCustom);
        currentCustomLayout = text.isEmpty() ? QStringLiteral("Basic") : validate::rma(text);
        if (!byPass) makeCustomPreset(currentCustomLayout);
    });
}

bool frmPrint::lstCustom_ConstructContextualMenu(QMenu* menu, int, int)
{
    // Whatever row lies under the pointer; the texts are not translated.
    menu->addAction(QStringLiteral("Delete"));
    menu->addAction(QStringLiteral("Rename"));
    return true;
}

bool frmPrint::lstCustom_ContextualMenuAction(const QString& item)
{
    guarded("lstCustom_ContextualMenuAction", [this, &item] {
        if (item == QLatin1String("Delete")) {
            DeleteLayout(selectedText(lstCustom));
        } else if (item == QLatin1String("Rename")) {
            renameTemplate();
        }
    });
    return true;
}

// ------------------------------------------------------------ applying

void frmPrint::makePreset(const QString& requested)
{
    guarded("makePreset", [this, &requested] {
        // Ends with the preview allowed, however the template went in.
        const FlagScope quiet(AllowUpdate, false, true);
        const QString name = requested.isEmpty() ? selectedText(lstPresets) : requested;
        const certificate::PresetChoice choice = certificate::choosePreset(name);
        switch (choice.kind) {
        case certificate::PresetChoice::Kind::Reset:
            lblObjectPositions->clear();
            break;
        case certificate::PresetChoice::Kind::Master:
            lblObjectPositions->clear();
            setfrmPrintControls(certificate::masterTemplateValues(choice.master));
            break;
        case certificate::PresetChoice::Kind::Stored:
            makeCustomPreset(name);
            break;
        }
        AssignPrintValuesToP();
    });
    RefreshPreview();
}

void frmPrint::makeCustomPreset(const QString& name)
{
    guarded("makeCustomPreset", [this, &name] {
        const std::optional<printTemplates::StoredTemplate> stored = printTemplates::readTemplate(herd()->connection(), name);
        // A name no row bears leaves the designer as it was.
        if (!stored) return;
        {
            const FlagScope quiet(AllowUpdate, false, true);
            lblObjectPositions->clear();
            setfrmPrintControls(certificate::templateFromStored(stored->settings));
            AssignPrintValuesToP();
        }
        RefreshPreview();
    });
}

bool frmPrint::GetCustomDetails(const QString& name)
{
    const std::optional<printTemplates::StoredTemplate> stored = printTemplates::readTemplate(herd()->connection(), name);
    if (!stored) return false;
    setfrmPrintControls(certificate::templateFromStored(stored->settings));
    AssignPrintValuesToP();
    return true;
}

QString frmPrint::getLayoutName() const
{
    if (tabTemplates->value() == 0) return QString();
    if (!currentCustomLayout.isEmpty()) return validate::rpa(currentCustomLayout);
    return QStringLiteral("Basic");
}

// ------------------------------------------------------------ deleting and renaming

void frmPrint::DeleteLayout(const QString& name)
{
    if (name.isEmpty()) {
        messages::msgBox(QStringLiteral("Please select a layout from the list to delete.\n"
                                        "You cannot delete master templates."));
        return;
    }
    QString error;
    if (printTemplates::deleteTemplates(herd()->connection(), name, &error)) {
        FillCustomList();
    } else {
        Error::writeErrorLog(QStringLiteral("frmPrint.DeleteLayout"), error);
        messages::msgBox(gl("Failed to delete Template"));
    }
    // The first remaining row is picked, as a click would pick it.
    if (lstCustom->rowCount() > 0) lstCustom->setListIndex(0);
}

void frmPrint::renameTemplate()
{
    tabTemplates->show();
    const QString oldName = currentCustomLayout;
    const QString answer = Inputbox::getInputbox(gl("Please enter the new template name"), QString());
    if (getLayoutName().isEmpty()) {
        messages::msgBox(QStringLiteral("Please select a layout from the list to rename.\n"
                                        "You cannot rename master templates. Use Save-As."));
        return;
    }
    if (answer.isEmpty() || oldName.isEmpty()) return;
    const QString newName = validate::rma(answer);
    // A name another template bears is refused as Save As refuses it.
    if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && printTemplates::templateExists(herd()->connection(), newName)) {
        messages::msgBox(gl("A template already exists with that name. Please choose another name"));
        return;
    }
    QString error;
    if (!printTemplates::renameTemplates(herd()->connection(), herd()->user(), oldName, newName, &error)) {
        Error::writeErrorLog(QStringLiteral("frmPrint.renameTemplate"), error);
        messages::msgBox(QStringLiteral("Error saving record - ") + error);
        return;
    }
    currentCustomLayout = newName;
    printSaved = false;
    FillCustomList();
    // The renamed template stays the chosen row; choosing it applies nothing.
    const FlagScope selecting(byPass, true, false);
    for (int row = 0; row < lstCustom->rowCount(); ++row) {
        if (validate::rma(lstCustom->cell(row, 0)) == newName) {
            lstCustom->setListIndex(row);
            break;
        }
    }
}

// ------------------------------------------------------------ operations nothing calls

bool frmPrint::processBeforeClose()
{
    guarded("processBeforeClose", [this] {
        AssignPrintValuesToP();
        if (!printSaved && changedTemplate)
            applySaveOutcome(printTemplates::Save(herd()->connection(), herd()->user(), *publicVar.P, true, getLayoutName(), answersFromUser()));
        publicVar.fileList.clear();
    });
    return true;
}

void frmPrint::resetForm()
{
    if (alreadyRun) return;
    guarded("resetForm", [this] {
        {
            const FlagScope quiet(AllowUpdate, false, true);
            HideFrames();
            ScrollBar1->setValue(0);
            tabTemplates->show();
            setfrmPrintControls(certificate::defaultFormValues());
            DisplayMarginPreview();
        }
        RefreshPreview();
    });
}
