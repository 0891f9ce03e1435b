// The record windows the main window opens by name: the factory of each,
// registered under its name, makes it over this window and its lists.
#include "windows/mainwindow/frmtree.h"

#include "windows/bulkmating/frmaddbulkmating.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/finance/frmaddexpenditure.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/finance/frmaddwaiting.h"
#include "windows/heat/frmaddheat.h"
#include "windows/journal/frmjournal.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/shows/frmaddawards.h"
#include "windows/shows/frmaddshow.h"
#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddhealth.h"
#include "windows/trade/frmaddpurchase.h"
#include "windows/trade/frmaddsold.h"
#include "windows/treatments/frmaddvaccination.h"
#include "windows/weights/frmaddweight.h"

#include <QCheckBox>

// Fills editWindows_ with a factory for each record window, keyed by the window class's own
// windowName. No window is built here: each entry is a lambda that creates one when it is called.
// Because openHerd() sits inside the lambda body, a window gets the herd as it stands at that
// moment, not at registration. The lambdas hold a bare pointer to this frmTree, so none may run
// after it is destroyed.
void frmTree::registerRecordWindows()
{
    // QLatin1String only points at the characters of windowName and copies nothing, so the name
    // has to be Latin-1 text that outlives the call.
    editWindows_->setFactory(QLatin1String(frmAddHeat::windowName), [this] { return new frmAddHeat(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmJournal::windowName), [this] { return new frmJournal(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddReminder::windowName),
                             [this] { return new frmAddReminder(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddWeight::windowName), [this] { return new frmAddWeight(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddShow::windowName), [this] { return new frmAddShow(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmaddAwards::windowName), [this] { return new frmaddAwards(*this, openHerd(), this); });
    // This window takes one argument more than the others, a callback in place of a fixed setting.
    editWindows_->setFactory(QLatin1String(frmAddBulkMating::windowName), [this] {
        // The inner lambda reads chkShowPrefix each time it is called, so ticking the box while
        // the window is open changes the next answer; passing isChecked() itself would freeze the
        // value at creation.
        return new frmAddBulkMating(*this, openHerd(), [this] { return searchPane().chkShowPrefix->isChecked(); }, this);
    });
    editWindows_->setFactory(QLatin1String(frmAddVaccination::windowName),
                             [this] { return new frmAddVaccination(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddDiet::windowName), [this] { return new frmAddDiet(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddHealth::windowName), [this] { return new frmAddHealth(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddPurchase::windowName),
                             [this] { return new frmAddPurchase(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddSold::windowName), [this] { return new frmAddSold(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddWaiting::windowName), [this] { return new frmAddWaiting(*this, openHerd(), this); });
    editWindows_->setFactory(QLatin1String(frmAddExpenditure::windowName),
                             [this] { return new frmAddExpenditure(*this, openHerd(), this); });
    // As with the other factories, every call makes a new object and keeps no pointer to it, so
    // reusing an open window is up to the caller.
    editWindows_->setFactory(QLatin1String(frmAddProduce::windowName), [this] { return new frmAddProduce(*this, openHerd(), this); });
}
