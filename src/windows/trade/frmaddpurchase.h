#pragma once
// The purchase window: how one animal was bought (seller, date, price,
// notes), one purchases row per animal. Save updates the animal's row when
// it has one (asking first where the window does not show that row), else
// adds it together with its "Initial Purchase" finance row
// and a line in the seller's contact notes; Delete removes the row the
// window loaded. Either is one transaction: all of it or nothing.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Purchases page).

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/trade/layout/purchaselayout.h"

#include <QPushButton>
#include <QTextEdit>

#include <optional>

namespace traderecords {
struct Purchase;
}

class frmAddPurchase : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddPurchase(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_PURCHASE_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Edit: the stored purchase in every field it owns, empty ones too (all
    // empty for a row that is gone), so nothing of a record shown before
    // stays; the seller's id stays as it was. Changes the user made before
    // still count as unsaved.
    void showForEdit(const std::optional<traderecords::Purchase>& stored);

    // Shows every problem of the form in one message; true when it found
    // any. An empty seller becomes "Unknown", a seller's line ends go.
    bool findValidateBoxErrors();
    // Updates the animal's purchase, or adds one and asks for another. A
    // stored purchase the window does not show is rewritten only after Yes.
    void saveClicked() override;
    // Adds the purchase; false (after saying why) when nothing was stored.
    bool SaveRecord();
    // Rewrites the animal's purchase; false (after saying why) when nothing was stored.
    bool UpdateRecord();
    // Whether the animal's stored purchase `storedRow`, named in the question, may go.
    bool replaceConfirmed(const QString& storedRow);
    // Asks, deletes the row the window loaded and closes; a refused delete
    // keeps the window.
    void deleteClicked() override;
    // A new seller through the contact window, handed back to picSeller.
    void cmdAddContact_Action();
    void btnDatePicker_MouseUp();

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;

private:
    void bindControls();
    void connectHandlers();
    traderecords::Purchase shownPurchase() const;
};
