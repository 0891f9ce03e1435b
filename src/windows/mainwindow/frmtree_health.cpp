// The Health section: treatments, diet, weights and health notes.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "data/publicvar.h"
#include "base/language.h"
#include "widgets/weightchart.h"

#include <QRadioButton>

#include <exception>

void frmTree::LoadHealthWeights() {}

void frmTree::LoadHealthTreatments() {}

void frmTree::LoadHealthNotes() {}

void frmTree::LoadHealthDiet() {}

QString frmTree::getWeightAge(const QString&, const QString&)
{
    return {};
}

void frmTree::LoadHealth()
{
    try {
        // The page loaders clear it before their own fill; the Notes page
        // leaves it set.
        dontFillList = true;
        lblNotes->setText(language::gl(QStringLiteral("Notes")));
        switch (TabStripHealth->value()) {
        case 1:
            publicVar.activeTab = QStringLiteral("Diet");
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericPdf, recordBar().btnGenericExport, recordBar().btnGenericPrint, recordBar().btnGenericHtmlList});
            LoadHealthDiet();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Weights");
            LoadHealthWeights();
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericPdf, recordBar().btnGenericExport, recordBar().btnGenericPrint, recordBar().btnGenericPdfChart,
                         recordBar().btnGenericHtmlList});
            if (QRadioButton* current = picChart->optCompare(0)) current->setChecked(true);
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Health Notes");
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericEdit, recordBar().btnGenericPdf, recordBar().btnGenericPrint});
            LoadHealthNotes();
            break;
        default:
            publicVar.activeTab = QStringLiteral("Treatments");
            recordBar().sortToolbar({recordBar().btnGenericAdd, recordBar().btnGenericCalendar, recordBar().btnGenericPdf, recordBar().btnGenericExport, recordBar().btnGenericHtmlList});
            LoadHealthTreatments();
            break;
        }
    } catch (const std::exception&) {
        // What was done (the key, the buttons) stays.
    }
}

void frmTree::TabStripHealth_Change()
{
    LoadHealth();
}

void frmTree::imSplitWeights_Open()
{
    imSplitWeights->AddControl(lstWeight, true);
    imSplitWeights->AddControl(picChart, false);
}
