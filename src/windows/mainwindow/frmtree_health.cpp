// The Health section: treatments, diet, weights and health notes.
// Operations whose work comes with a later part of the program do nothing yet.
#include "windows/mainwindow/frmtree.h"

#include "data/publicvar.h"
#include "base/language.h"
#include "widgets/weightchart.h"

#include <QRadioButton>

#include <exception>

void frmTree::LoadHealthWeights() {}

void frmTree::LoadHealthTreatments() {}

void frmTree::FillVaccinationList(int) {}

void frmTree::fillWeightList(int) {}

void frmTree::LoadHealthNotes() {}

void frmTree::editHealth() {}

void frmTree::LoadHealthDiet() {}

void frmTree::fillDietList(int, bool) {}

void frmTree::formatListDiet() {}

QString frmTree::getWeightAge(const QString&, const QString&)
{
    return {};
}

void frmTree::showAllWeights(bool) {}

void frmTree::cboVaccinationOptions_Change() {}

void frmTree::cboYearDiet_Change() {}

bool frmTree::cboYearDiet_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearDiet_MouseEnter() {}

void frmTree::cboDietOptions_Change() {}

bool frmTree::lstDiet_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstDiet_Open() {}

bool frmTree::lstDiet_HeaderPressed(int)
{
    return false;
}

void frmTree::cboYearVaccination_Change() {}

bool frmTree::cboYearVaccination_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearVaccination_MouseEnter() {}

bool frmTree::lstReminders_MouseDown(int, int)
{
    return false;
}

bool frmTree::lstReminders_HeaderPressed(int)
{
    return false;
}

void frmTree::lstReminders_DoubleClick() {}

bool frmTree::lstReminders_CellClick(int, int, int, int)
{
    return false;
}

bool frmTree::lstReminders_ContextualMenuAction(QAction*)
{
    return false;
}

bool frmTree::lstReminders_ConstructContextualMenu(QMenu*, int, int)
{
    return false;
}

void frmTree::lstReminders_Open() {}

void frmTree::lstWeight_Open() {}

void frmTree::lstWeight_DoubleClick() {}

bool frmTree::lstWeight_CellClick(int, int, int, int)
{
    return false;
}

bool frmTree::lstWeight_HeaderPressed(int)
{
    return false;
}

void frmTree::cboYearWeight_Change() {}

bool frmTree::cboYearWeight_MouseDown(int, int)
{
    return false;
}

void frmTree::cboYearWeight_MouseEnter() {}

void frmTree::cboWeightOptions_Change() {}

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
            sortToolbar({btnGenericAdd, btnGenericPdf, btnGenericExport, btnGenericPrint, btnGenericHtmlList});
            LoadHealthDiet();
            break;
        case 2:
            publicVar.activeTab = QStringLiteral("Weights");
            LoadHealthWeights();
            sortToolbar({btnGenericAdd, btnGenericPdf, btnGenericExport, btnGenericPrint, btnGenericPdfChart,
                         btnGenericHtmlList});
            if (QRadioButton* current = picChart->optCompare(0)) current->setChecked(true);
            break;
        case 3:
            publicVar.activeTab = QStringLiteral("Health Notes");
            sortToolbar({btnGenericAdd, btnGenericEdit, btnGenericPdf, btnGenericPrint});
            LoadHealthNotes();
            break;
        default:
            publicVar.activeTab = QStringLiteral("Treatments");
            sortToolbar({btnGenericAdd, btnGenericCalendar, btnGenericPdf, btnGenericExport, btnGenericHtmlList});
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
