#include "windows/reports/frmreports.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animal.h"
#include "data/printtemplates.h"
#include "widgets/publicvar.h"
#include "engine/certificate/mastertemplates.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"

#include <QButtonGroup>
#include <QPointer>
#include <QVBoxLayout>

namespace {

using language::gl;

QPointer<frmReports>& instance()
{
    static QPointer<frmReports> window;
    return window;
}

std::function<void()> notAvailable(const char* what)
{
    return [what] { messages::msgBox(gl(what)); };
}

frmReports::Outputs programOutputs()
{
    const auto pdf = notAvailable("PDF files are not available in this version of the program.");
    const auto html = notAvailable("HTML reports are not available in this version of the program.");
    return {
        .pdfReport = [pdf](const QList<qint64>&, bool, const QString&) { pdf(); },
        .htmlReport = [html](const QList<qint64>&) { html(); },
        .webPedigreeSettings = notAvailable("Web pedigrees are not available in this version of the program."),
    };
}

} // namespace

frmReports* frmReports::shared()
{
    QPointer<frmReports>& window = instance();
    if (!window) window = new frmReports(mysystem::mainWindow());
    return window;
}

frmReports* frmReports::existing()
{
    return instance();
}

void frmReports::showReports(const PdfReport& pdfReport, const std::function<void()>& webPedigreeSettings,
                             const HtmlReport& htmlReport)
{
    if (publicVar.DataPath.isEmpty()) {
        messages::msgBox(gl("Please open a database first"));
        return;
    }
    if (!publicVar.A || publicVar.A->name.isEmpty()) {
        messages::msgBox(gl("Please choose a name from the Search list first"));
        return;
    }
    frmReports* window = shared();
    window->outputs.pdfReport = pdfReport;
    if (webPedigreeSettings) window->outputs.webPedigreeSettings = webPedigreeSettings;
    if (htmlReport) window->outputs.htmlReport = htmlReport;
    mysystem::centreMe(window, false);
    window->raise();
    window->activateWindow();
}

frmReports::frmReports(QWidget* parent) : QWidget(parent, Qt::Window), outputs(programOutputs())
{
    setObjectName(QStringLiteral("frmReports"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window keeps its designed captions: no language pass, no font size.
    setWindowTitle(QStringLiteral("Reports"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    buildControls();
    connectHandlers();
}

frmReports::~frmReports() = default;

void frmReports::buildControls()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(reportswindow::designWidth, reportswindow::designHeight);
    column->addWidget(content);

    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(reportswindow::controls(), {});
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_REPORTS_CONTROLS(OSTREVANE_BIND_CONTROL)
    OSTREVANE_REPORTS_SETS(OSTREVANE_BIND_SET)
    builder_->applyTabOrder();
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
    if (index != 1) return;
    if (reportPdf)
        cboTemplate->setVisible(chkReportOption[1]->isChecked());
    else
        btnHtmlSettings->setVisible(true);
}

void frmReports::btnSelectAll_Action()
{
    for (QCheckBox* box : chkReportOption) box->setChecked(true);
}

void frmReports::cmdCreate_Action()
{
    information.clear();
    for (int code = 0; code < static_cast<int>(chkReportOption.size()); ++code)
        if (chkReportOption[static_cast<size_t>(code)]->isChecked()) information.append(code);
    if (reportPdf)
        outputs.pdfReport(information, false, QString());
    else
        outputs.htmlReport(information);
}

void frmReports::btnHtmlSettings_Action()
{
    outputs.webPedigreeSettings();
}

// The master templates by the designer's own composer, so that every name
// finds its template also under a language file; the Reports window offers
// them in its own order, with "4g (Vertical)" and without the birth
// certificate.
QStringList frmReports::builtInTemplateNames()
{
    using M = certificate::MasterTemplate;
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
    const QString chosen = cboTemplate->currentText();
    QStringList names;
    for (const QString& name : printTemplates::templateNames(*publicVar.db)) names << QLatin1Char('*') + name;
    names << builtInTemplateNames();
    // The rows change; the text the user chose or typed stays.
    const QSignalBlocker quiet(cboTemplate);
    cboTemplate->clear();
    cboTemplate->addItems(names);
    cboTemplate->setCurrentIndex(-1);
    cboTemplate->setEditText(chosen);
}
