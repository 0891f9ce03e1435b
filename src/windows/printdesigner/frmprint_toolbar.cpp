// The designer's toolbar: its items and what each does.
#include "windows/printdesigner/frmprint.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/pictures.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/certificate/printtemplates.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "widgets/ccpedigree.h"
#include "widgets/toolitems.h"
#include "windows/import/importdata.h"
#include "windows/printdesigner/flagscope.h"
#include "windows/printdesigner/frmprint_frames.h"
#include "windows/printdesigner/layout/tables.h"
#include "windows/webpedigree/frmwebpedigree.h"
#include "widgets/userquestions.h"

#include <QAction>

namespace {

using language::gl;

struct ToolItem {
    const char* name; // null for a separator
    const char* caption;
    const QPixmap& (*icon)();
};

// Captions stay as written, whatever the language file says.
const ToolItem previewItems[] = {
    {"btnTemplates", "Templates", &pictures::pedigree},
    {"btnSave", "Save", &pictures::save},
    {"btnSaveAs", "Save As", &pictures::save_as},
    {nullptr, nullptr, nullptr},
    {"btnPage", "Page", &pictures::layout},
    {"btnBackground", "Background", &pictures::background},
    {"btnPicture", "Picture", &pictures::image},
    {"btnFont", "Font", &pictures::font1},
    {"btnDetails", "My Text", &pictures::details},
    {"btnFields", "Fields", &pictures::fields},
    {"btnReposition", "Arrange", &pictures::arrange},
    {nullptr, nullptr, nullptr},
    {"btnImport", "Import", &pictures::import},
    {"btnHtml", "HTML", &pictures::html},
    {"btnPdf", "Pdf", &pictures::pdf},
    {"btnPrint", "Print", &pictures::printer},
};

const ToolItem repositionItems[] = {
    {"btnUpdate", "Update", &pictures::update},
    {"btnShowHidden", "Show hidden controls", &pictures::compare},
};

void addItems(QToolBar* toolbar, std::span<const ToolItem> items)
{
    for (const ToolItem& item : items) {
        if (!item.name) {
            mysystem::AddToolSeperator(toolbar);
            continue;
        }
        mysystem::AddToolItem(toolbar, false, QString::fromLatin1(item.name), QString::fromLatin1(item.caption),
                              QIcon(item.icon()));
    }
}

// The option frame each frame item shows.
int frameOfItem(const QString& name)
{
    using namespace printdesigner::layout;
    static const struct {
        const char* name;
        int frame;
    } items[] = {{"btnPage", Page},         {"btnFont", Fonts},     {"btnPicture", Pictures},
                 {"btnBackground", Background}, {"btnFields", Fields}, {"btnDetails", CustomText},
                 {"btnGenerations", Generations}};
    for (const auto& item : items)
        if (name.compare(QLatin1String(item.name), Qt::CaseInsensitive) == 0) return item.frame;
    return -1;
}

bool is(const QString& name, const char* item)
{
    return name.compare(QLatin1String(item), Qt::CaseInsensitive) == 0;
}

// Opens the web pedigree window on the herd: the one open, or a new one.
void showWebPedigree(std::shared_ptr<Herd> herd)
{
    frmWebPedigree::open(std::move(herd));
}

} // namespace

void frmPrint::clearPreviewToolbar()
{
    // Removes the first item until none is left.
    while (!ToolbarPreview->actions().isEmpty()) {
        QAction* item = ToolbarPreview->actions().first();
        ToolbarPreview->removeAction(item);
        item->deleteLater();
    }
}

void frmPrint::showPreviewToolbar()
{
    clearPreviewToolbar();
    addItems(ToolbarPreview, previewItems);
}

void frmPrint::showRepositionToolbar()
{
    clearPreviewToolbar();
    addItems(ToolbarPreview, repositionItems);
}

void frmPrint::ToolbarPreview_Action(QAction* item)
{
    if (item) runToolbarItem(item->objectName());
}

void frmPrint::runToolbarItem(const QString& name)
{
    guarded("ToolbarPreview_Action", [this, &name] {
        // A size box the item leaves in focus is set right now, before any
        // question of the item takes the focus.
        printFrames::leaveFocusedBox(*this);
        HideFrames();
        lstFieldChoices->hide();
        changedTemplate = true;
        setWindowTitle(gl("Print Preview"));
        if (const int frame = frameOfItem(name); frame >= 0) {
            showFrame(frame);
        } else if (is(name, "btnTemplates")) {
            tabTemplates->show();
            changedTemplate = false;
        } else if (is(name, "btnSave")) {
            AssignPrintValuesToP();
            tabTemplates->show();
            const QString layoutName = getLayoutName();
            if (!layoutName.isEmpty()) {
                applySaveOutcome(printTemplates::Save(herd()->connection(), herd()->user(), *publicVar.P, false, validate::rma(layoutName), answersFromUser()));
                changedTemplate = false;
                tabTemplates->show();
            } else {
                // On the master page Save is Save As.
                const FlagScope selecting(byPass, true, false);
                AssignPrintValuesToP();
                saveAsNewTemplate();
            }
        } else if (is(name, "btnSaveAs")) {
            const FlagScope selecting(byPass, true, false);
            AssignPrintValuesToP();
            saveAsNewTemplate();
        } else if (is(name, "btnReposition")) {
            showReposition(true);
        } else if (is(name, "btnImport")) {
            ImportData::importTemplates(herd(), [this] {
                FillCustomList();
                tabTemplates->setValue(1);
                tabTemplates->show();
            });
        } else if (is(name, "btnHtml")) {
            if (!publicVar.A || publicVar.A->id.isEmpty()) {
                messages::msgBox(gl("Please choose a name from the Search list first"));
                return;
            }
            publicVar.websiteHtml = false;
            showWebPedigree(herd());
        } else if (is(name, "btnPdf")) {
            printPdfGraphic();
            tabTemplates->show();
            changedTemplate = false;
            pdfPrint = true;
        } else if (is(name, "btnPrint")) {
            printDocument();
            tabTemplates->show();
            changedTemplate = false;
        } else if (is(name, "btnUpdate")) {
            Update(true);
        } else if (is(name, "btnShowHidden")) {
            repositionTree()->showHiddenControls();
        }
    });
}

// Save As after the settings were copied: the name asked, the template
// stored, the "My Templates" page with the new last row chosen by name only
// (the controls keep the settings just stored).
void frmPrint::saveAsNewTemplate()
{
    applySaveOutcome(printTemplates::saveAs(herd()->connection(), herd()->user(), *publicVar.P, QString(), answersFromUser()));
    tabTemplates->setValue(1);
    selectLastCustomRow();
    changedTemplate = false;
    tabTemplates->show();
}

printTemplates::SaveAnswers frmPrint::answersFromUser()
{
    return {userQuestions::askText, userQuestions::confirm};
}

void frmPrint::applySaveOutcome(const printTemplates::SaveOutcome& outcome)
{
    if (outcome.refillList) FillCustomList();
    if (outcome.printSaved) printSaved = *outcome.printSaved;
    if (outcome.changedTemplate) changedTemplate = *outcome.changedTemplate;
}

void frmPrint::selectLastCustomRow()
{
    // An empty list has no last row: nothing is chosen.
    if (lstCustom->rowCount() > 0) lstCustom->setListIndex(lstCustom->rowCount() - 1);
}
