/*
 * Lets the user pick report sections and an output format, then hands the chosen section codes to
 * callbacks stored in outputs. showReports checks for an open herd and a current animal, obtains
 * the one shared window and fills those callbacks before showing it. Toggling a format sets
 * reportPdf, which decides both which control stands beside "Pedigree" and which callback Create
 * calls. The controls must be bound before the handlers are connected, since connecting uses the
 * bound members.
 */
#include "windows/reports/frmreports.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/certificate/printtemplates.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/certificate/mastertemplates.h"
#include "widgets/windowplacement.h"

#include <QButtonGroup>

namespace {

using language::gl;

const toolwindow::Spec reportsSpec{
    .name = toolwindow::toolWindows("frmReports"),
    .title = "Reports",
    .layout = reportswindow::controls,
    .designWidth = reportswindow::designWidth,
    .designHeight = reportswindow::designHeight,
    .content = toolwindow::Content::Fixed,
    .menuBar = false,
    // The window keeps its designed captions: no language pass, no font size.
    .texts = toolwindow::Texts::AsLaidOut,
    .release = toolwindow::Release::OnDelete,
};

} // namespace

frmReports* frmReports::shared(std::shared_ptr<Herd> herd)
{
    return sharedWindow(herd, [&herd] { return new frmReports(std::move(herd), mysystem::mainWindow()); });
}

frmReports* frmReports::existing()
{
    return windowIfOpen();
}

void frmReports::showReports(std::shared_ptr<Herd> herd, const PdfReport& pdfReport, const Outputs::OpenedFrom& webPedigreeSettings,
                             const HtmlReport& htmlReport)
{
    if (!toolwindow::databaseOpenOrSay(herd)) return;
    // An animal with an empty name counts as none chosen, so the window neither opens nor changes
    // its callbacks.
    if (!publicVar.A || publicVar.A->name.isEmpty()) {
        messages::msgBox(gl("Please choose a name from the Search list first"));
        return;
    }
    frmReports* window = shared(std::move(herd));
    // A window already open takes the new PDF callback every time, but keeps its earlier settings
    // and HTML callbacks when the caller leaves those arguments empty.
    window->outputs.pdfReport = pdfReport;
    if (webPedigreeSettings) window->outputs.webPedigreeSettings = webPedigreeSettings;
    if (htmlReport) window->outputs.htmlReport = htmlReport;
    window->showCentred();
}

frmReports::frmReports(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(reportsSpec, std::move(herd), parent), outputs()
{
    bindControls();
    connectHandlers();
}

frmReports::~frmReports() = default;

void frmReports::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    // The same two lists declare the members in the header, so a control added to a list is
    // declared and bound together.
    OSTREVANE_REPORTS_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_REPORTS_SETS(OSTREVANE_BIND_SET)
}

// Wired after the design values, so the ticked "Animal Details" and the chosen
// "HTML" run no handler.
void frmReports::connectHandlers()
{
    for (int index = 0; index < static_cast<int>(chkReportOption.size()); ++index)
        connect(chkReportOption[static_cast<size_t>(index)], &QCheckBox::toggled, this,
                [this, index] { chkReportOption_Action(index); });
    for (int index = 0; index < static_cast<int>(optReport.size()); ++index)
        connect(optReport[static_cast<size_t>(index)], &QRadioButton::toggled, this, [this, index](bool on) {
            // Switching format toggles both buttons, one off and one on; only the one turned on
            // may set the format.
            if (on) optReport_Action(index);
        });
    connect(btnSelectAll, &QPushButton::clicked, this, &frmReports::btnSelectAll_Action);
    connect(cmdCreate, &QPushButton::clicked, this, &frmReports::cmdCreate_Action);
    connect(btnHtmlSettings, &QPushButton::clicked, this, &frmReports::btnHtmlSettings_Action);
    // The list refills as it opens, keeping the chosen text.
    connect(cboTemplate, &ComboBox::mouseDown, this, &frmReports::FillPrintTemplates);
}

void frmReports::optReport_Action(int index)
{
    reportPdf = index == 1;
    cboTemplate->setVisible(reportPdf);
    btnHtmlSettings->setVisible(!reportPdf);
}

void frmReports::chkReportOption_Action(int index)
{
    // Only box 1, "Pedigree", has a control beside it; the other sections change nothing on the
    // window.
    if (index != 1) return;
    if (reportPdf)
        cboTemplate->setVisible(chkReportOption[1]->isChecked());
    else
        btnHtmlSettings->setVisible(true);
}

void frmReports::btnSelectAll_Action()
{
    // setChecked signals only boxes that change, so an unticked "Pedigree" still runs its handler
    // and, under PDF, brings up the template list.
    for (QCheckBox* box : chkReportOption) box->setChecked(true);
}

void frmReports::cmdCreate_Action()
{
    // Emptied first, or a second Create would repeat the codes of the first. With the hidden box
    // 0, "Pedigree" and "Shows" ticked, the list becomes 0, 1, 3.
    information.clear();
    for (int code = 0; code < static_cast<int>(chkReportOption.size()); ++code)
        if (chkReportOption[static_cast<size_t>(code)]->isChecked()) information.append(code);
    if (reportPdf) {
        if (outputs.pdfReport) outputs.pdfReport(information, false, QString());
    } else if (outputs.htmlReport) {
        outputs.htmlReport(information);
    }
}

void frmReports::btnHtmlSettings_Action()
{
    if (outputs.webPedigreeSettings) outputs.webPedigreeSettings(this);
}

// The master templates by the designer's own composer, so that every name
// finds its template also under a language file; the Reports window offers
// them in its own order, with "4g (Vertical)" and without the birth
// certificate.
QStringList frmReports::builtInTemplateNames()
{
    using M = certificate::MasterTemplate;
    // listRows() counts from zero, so value(9) is the tenth row.
    const certificate::MasterTemplateNames names;
    // The designer's list names the four-generation box layout in its tenth row.
    const QString fourGenerationsBox = names.listRows().value(9);
    return {names.name(M::Basic),
            names.name(M::Individual),
            names.name(M::Story),
            names.name(M::ThreeGenerationsVertical),
            names.name(M::ThreeGenerationsLandscape),
            names.name(M::ThreeGenerationsPortrait),
            fourGenerationsBox,
            names.name(M::FourGenerationsVertical),
            names.name(M::FourGenerationsLandscape),
            names.name(M::FourGenerationsPortrait),
            names.name(M::FiveGenerationsBox),
            names.name(M::FiveGenerationsLandscape),
            names.name(M::FiveGenerationsPortrait)};
}

void frmReports::FillPrintTemplates()
{
    // Read before clear(), which also empties the edit field.
    const QString chosen = cboTemplate->currentText();
    QStringList names;
    // Without a herd only the built-in names are offered. The star keeps a stored template
    // distinct from a built-in one of the same name.
    if (herd())
        for (const QString& name : printTemplates::templateNames(herd()->connection())) names << QLatin1Char('*') + name;
    names << builtInTemplateNames();
    // The rows change; the text the user chose or typed stays.
    const QSignalBlocker quiet(cboTemplate);
    cboTemplate->clear();
    cboTemplate->addItems(names);
    // Filling an empty combo box selects its first row. Deselecting undoes that but blanks the
    // text, so the kept text has to be set last.
    cboTemplate->setCurrentIndex(-1);
    cboTemplate->setEditText(chosen);
}
