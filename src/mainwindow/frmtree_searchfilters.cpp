// The filter search: field and value lists, the query, and the reset.
#include "mainwindow/frmtree.h"

void frmTree::fillSearchCombos() {}

void frmTree::GetBreed2List() {}

void frmTree::GetBreedChoices(ComboBox*, ComboBox*) {}

void frmTree::cboSearch_Change() {}

bool frmTree::cboSearch_MouseDown(int, int)
{
    return false;
}

void frmTree::cboSearch2_Change() {}

void frmTree::cboBreed_Change() {}

void frmTree::cboBreed_MouseEnter() {}

bool frmTree::cboBreed_MouseDown(int, int)
{
    return false;
}

void frmTree::cboBreed2_Change() {}

void frmTree::cboBreed2_MouseEnter() {}

void frmTree::cboBreed2_KeyUp(const QString&) {}

bool frmTree::cboBreed2_MouseDown(int, int)
{
    return false;
}

void frmTree::cboBreed2_TextChanged() {}

void frmTree::optContains_Action(int) {}

void frmTree::optCStock_Action() {}

void frmTree::AdvancedSearch(bool) {}

// ShowSimpleAdvancedSearch calls this each time it lays out the Filters page, after the list has
// been moved and before its height is measured. Whatever is done here therefore runs on every such
// layout, and a list height set here is overwritten.
void frmTree::resetSearch() {}

void frmTree::ClearSearch() {}

bool frmTree::btnReset_MouseDown(int, int)
{
    return false;
}

void frmTree::btnReset_MouseUp(int, int) {}
