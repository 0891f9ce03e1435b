#pragma once
// The reports window: which sections a report of the current animal holds,
// whether it is written as HTML or as PDF, and the certificate template of
// the PDF report's pedigree page. It holds no animal of its own: each Create
// reports on the animal current at that moment. One window at a time,
// reached through shared(); closing releases it.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "windows/layout/controlbinding.h"
#include "windows/reports/reportslayout.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>

class frmReports : public toolwindow::ToolWindow<frmReports, QWidget> {
    Q_OBJECT
public:
    // Where Create and Settings hand their work: the reports and the web
    // pedigree settings the main window hands over as it opens the window.
    // Tests put recorders in.
    using PdfReport = std::function<void(const QList<qint64>& sections, bool fromTab, const QString& title)>;
    using HtmlReport = std::function<void(const QList<qint64>& sections)>;
    struct Outputs {
        PdfReport pdfReport;
        HtmlReport htmlReport;
        // The web pedigree window as the settings of the HTML report's
        // pedigree: its Create reads "Save" and only stores the options. It
        // stands in front of `opener`, the window it was opened from.
        using OpenedFrom = std::function<void(QWidget* opener)>;
        OpenedFrom webPedigreeSettings;
    };

    // The window, made for `herd` when none is open (in its first state).
    static frmReports* shared(std::shared_ptr<Herd> herd);
    // The open window, or null.
    static frmReports* existing();

    // The main window's Reports command: with `herd` open and an animal
    // chosen, the window centred over the main window (an open one as it
    // stands) writing its PDF reports with `pdfReport`, its HTML reports with
    // `htmlReport` and opening the web pedigree options with
    // `webPedigreeSettings` (each when given); otherwise the message why not.
    static void showReports(std::shared_ptr<Herd> herd, const PdfReport& pdfReport, const Outputs::OpenedFrom& webPedigreeSettings = {},
                            const HtmlReport& htmlReport = {});

    // The sections collected by the last Create, ascending.
    QList<qint64> information;
    // True while "PDF" is chosen.
    bool reportPdf = false;
    Outputs outputs;

    OSTREVANE_REPORTS_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_REPORTS_SETS(OSTREVANE_DECLARE_SET)

    // ---- Handlers ----
    void chkReportOption_Action(int index);
    void btnSelectAll_Action();
    void optReport_Action(int index);
    void cmdCreate_Action();
    void btnHtmlSettings_Action();
    // The stored templates (marked "*") and the built-in ones, the chosen
    // text kept.
    void FillPrintTemplates();

    // The template names offered after the stored ones.
    static QStringList builtInTemplateNames();

private:
    frmReports(std::shared_ptr<Herd> herd, QWidget* parent);
    ~frmReports() override;
    void bindControls();
    void connectHandlers();
};
