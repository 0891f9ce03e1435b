// What the search pane asks of the window, and of the sections and the record
// bar beside it.
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/recordbar.h"

// Lets the search pane arrange and steer what lies beside it. Placing the sections changes just
// their left edge and width and keeps each panel's own y and height; the other methods mostly pass
// a value or a call on to the animal section.
void frmTree::placeSections(int left, int width)
{
    for (TabPanel* panel : sectionTabs()) panel->setGeometry(left, panel->y(), width, panel->height());
}

void frmTree::moveAnimalTabs(int left)
{
    TabPanel* tabs = animalSection().tabstripIndividual;
    tabs->move(left, tabs->y());
}

std::vector<QWidget*> frmTree::controlsBesidePane() const
{
    const std::array<TabPanel*, 4> sections = sectionTabs();
    std::vector<QWidget*> controls(sections.begin(), sections.end());
    controls.push_back(animalSection().lblHelp);
    controls.push_back(recordBar().buttonContainer);
    return controls;
}

void frmTree::reloadIndividualPage()
{
    animalSection().loadIndividual();
}

void frmTree::showHelpTip(const QString& text)
{
    animalSection().lblHelp->setText(text);
}

void frmTree::markAnimalsChanged()
{
    animalSection().treeChanged = true;
}

// Hiding cvsBack and emptying the history belong together, so the control is not left showing with
// no entries behind it.
void frmTree::startPedigreeHistory()
{
    animalSection().cvsBack->hide();
    backHistory().clear();
}

bool frmTree::deleteAnimal(const QString& id, bool ask)
{
    return deleteThisRecord(id, ask);
}
