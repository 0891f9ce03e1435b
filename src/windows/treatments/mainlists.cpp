#include "windows/treatments/mainlists.h"

#include "widgets/windowplacement.h"
#include "windows/editwindows/tablistowner.h"

#include <QString>
#include <QWidget>

namespace {

// The main window holds the sub-tab lists; the treatment and diet windows
// reach it through what every record window asks of it, not through its class.
editwindows::TabListOwner* mainLists()
{
    return dynamic_cast<editwindows::TabListOwner*>(mysystem::mainWindow());
}

} // namespace

namespace treatments {

int mainOption()
{
    editwindows::TabListOwner* lists = mainLists();
    return lists ? lists->optionIndex(QStringLiteral("cboVaccinationOptions")) : 0;
}

void refillMainList(int option)
{
    if (editwindows::TabListOwner* lists = mainLists()) lists->refillTabList(editwindows::TabList::Treatments, option);
}

void forgetChosenTreatment()
{
    if (editwindows::TabListOwner* lists = mainLists()) lists->clearTabRowId(editwindows::TabList::Treatments);
}

} // namespace treatments

namespace diet {

int mainOption()
{
    editwindows::TabListOwner* lists = mainLists();
    return lists ? lists->optionIndex(QStringLiteral("cboDietOptions")) : 0;
}

void refillMainList(int option)
{
    if (editwindows::TabListOwner* lists = mainLists()) lists->refillTabList(editwindows::TabList::Diet, option);
}

void forgetChosenFeeding()
{
    if (editwindows::TabListOwner* lists = mainLists()) lists->clearTabRowId(editwindows::TabList::Diet);
}

} // namespace diet
