#pragma once
// The produce window: how much of one product one animal yielded on one day,
// with notes. Products are chosen from the defined ones (New and X open the
// two product dialogs), never typed in.
//
// One shared window, reached through the main window's registry of record
// windows (Add and Edit on the Produce page). It keeps its own mode and row
// id; Save and Delete act on them alone.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/finance/producelayout.h"
#include "windows/layout/controlbinding.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace produceEntries {
struct TypedEntry;
}

class frmAddProduce : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Built over `parent` (the main window), opened by the program's edit
    // flag, shown. Closing deletes it.
    frmAddProduce(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);

    // The registry's name of the window.
    static const char* const windowName;

    OSTREVANE_PRODUCE_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Edit: the stored entry in every field (all empty for an entry that is
    // gone) and the unit of its product.
    void showForEdit(const std::optional<produceEntries::TypedEntry>& stored);

    // ---- Handlers ----
    // The defined products in ascending order; the text shown stays.
    void fillProducts();
    void cmdNewProduct_Action();
    void btnDeleteProduct_Action();
    // A product saved in the new-product dialog becomes the one chosen.
    void takeNewProduct(const QString& name);

    // Shows every problem in one message (a product no list offers among
    // them); true when there was none.
    bool Validate() const;
    // Adds (then offers another, keeping animal, date, product and notes)
    // or, in edit mode, rewrites the entry and closes; a failure says why
    // and keeps the window open.
    void saveClicked() override;
    // Asks, deletes the entry and closes; a failed delete keeps it open.
    void deleteClicked() override;

protected:
    void prepareOpen() override;
    QString titleByMode() const override;
    void fitOwnTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindControls();
    void connectHandlers();
    produceEntries::TypedEntry shownEntry() const;
    bool saveRecord();
    bool updateRecord();
    void offerAnother();
};
