#pragma once
// The waiting-list window: a buyer's place on the waiting list for an
// offspring of a planned litter, with the agreed price, the deposit and what
// is still owing (in whole cents), the dates applied, due and received, and
// notes. A new entry is noted on the buyer's contact.
//
// One shared window, reached through the main window's registry of record
// windows: Add and Edit on the Waiting page, and the search list's "Add To
// Waiting List". It keeps its own mode and row id; Save and Delete act on
// them alone.

#include "widgets/contactchooser.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/finance/waitinglayout.h"
#include "windows/layout/controlbinding.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace waitingList {
struct StoredEntry;
struct TypedEntry;
}

class frmAddWaiting : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddWaiting(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_WAITING_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The money pattern of the breeder's country as the window opened.
    const QString& moneyFormat() const { return moneyFormat_; }

    // ---- Handlers ----
    // The status list rebuilt with its three choices, the text shown kept.
    void fillStatusChoices();
    void cmdAddContact_Action();

    // Shows every problem in one message; true when there was one.
    bool findValidateBoxErrors() const;
    // Inserts (noting the buyer's contact) or, in edit mode, rewrites the
    // entry, and closes; a failure says why and keeps the window open.
    void saveClicked() override;
    // Asks, deletes the entry shown and closes.
    void deleteClicked() override;

    // Edit: the stored entry in the form, as the program's writes; a row
    // gone meanwhile shows as an empty one.
    void showForEdit(const std::optional<waitingList::StoredEntry>& stored);
    // The search list's "Add To Waiting List", in a window made for a new
    // entry: its offspring name, parents and due date taken from the model
    // animal `modelId` (its title name, its father and mother, its birth date).
    void showModel(const QString& modelId);

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindControls();
    void connectHandlers();
    void showPrice(const QString& price);
    void showDeposit(const QString& deposit);
    void showOwingOf(const QString& price, const QString& deposit);
    void showOwing(const QString& owing);
    waitingList::TypedEntry shownEntry() const;
    bool SaveRecord();
    bool UpdateRecord();

    QString moneyFormat_;
};
