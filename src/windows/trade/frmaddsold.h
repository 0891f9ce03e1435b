#pragma once
// The sale window: one animal offered for sale and sold (buyer, price,
// deposit and what is owed, the dates ready for sale, paid in full and
// collected, notes), one soldstock row per animal. Save updates the animal's
// row when it has one, else adds it; either marks the animal For Sale or,
// once paid in full, Sold, and a sale paid in full keeps its "Sales" finance
// row and (when new) a line in the buyer's contact notes. Delete removes the
// row the window loaded. Each is one transaction: all of it or nothing.
//
// One shared window for the For Sale and Sold pages, reached through the
// main window's registry of record windows.

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"
#include "windows/trade/layout/salelayout.h"

#include <QPushButton>
#include <QTextEdit>

#include <optional>

namespace traderecords {
struct Sale;
}

class frmAddSold : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddSold(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_SALE_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The money pattern of the breeder's country as the window opened.
    const QString& moneyFormat() const { return moneyFormat_; }

    // Edit: the stored sale in every field it owns, empty ones too (all
    // empty for a row that is gone), so nothing of a record shown before
    // stays; the buyer's id stays as it was. Changes the user made before
    // still count as unsaved.
    void showForEdit(const std::optional<traderecords::Sale>& stored);

    // ---- the money fields ----
    // The amount owing follows the price and the deposit, and each money
    // label its field, also when the program writes them.
    void txtPrice_TextChange();
    void txtDeposit_TextChange();
    void txtOwing_TextChange();

    // ---- checking and storing ----
    // Shows every problem of the form in one message; true when it found
    // any. A collected date with no date paid in full becomes that date; the
    // buyer's line ends go.
    bool findValidateBoxErrors();
    // Updates the animal's sale (after Yes where the window does not show
    // it), or adds one (asking for another when it is paid in full).
    void saveClicked() override;
    bool SaveRecord();
    bool UpdateRecord();
    // Whether the animal's stored sale `storedRow`, named in the question, may go.
    bool replaceConfirmed(const QString& storedRow);
    // Asks, deletes the row the window loaded and closes; a refused delete
    // keeps the window.
    void deleteClicked() override;
    // A new buyer through the contact window, handed back to picBuyer.
    void cmdAddContact_Action();

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;
    // Refills the Sold list with the option kept, or the For Sale list with
    // its combo's option now, whichever page is shown.
    void runCloseStep() override;

private:
    void bindControls();
    void connectHandlers();
    void showOwing();
    traderecords::Sale shownSale() const;
    // "Because you have received full payment for this <animal> " and the ending.
    QString paidInFullMessage(const char* ending) const;

    QString moneyFormat_;
};
