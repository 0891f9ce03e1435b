/*
 * Runs the two dialogs that add and withdraw products on behalf of a produce window. reach() finds
 * or makes the shared dialog, then ServedProduce notes the caller and brings the dialog to the
 * front. Saving validates, inserts and hands the new name back to the produce window. Deleting
 * gets the user's consent first, removes the rows, then closes the produce window and asks the
 * main window to refresh. Both work on the dialog's own herd, while the produce window is looked
 * up anew when needed, since it may be gone by then.
 */
#include "windows/finance/productdialogs.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/records/produceentries.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/editwindows/unsavedinput.h"
#include "windows/finance/frmaddproduce.h"
#include "windows/records/recordevents.h"


namespace {

using language::gl;

// Both dialogs: made from their layout table without a menu bar, in the
// user's text size, released when deleted after their close.
const toolwindow::Spec addProductSpec{
    .name = toolwindow::toolWindows("frmAddProduct"),
    .title = "Add Product",
    .layout = productdialogs::addControls,
    .designWidth = productdialogs::width,
    .designHeight = productdialogs::addHeight,
    .content = toolwindow::Content::Fixed,
    .menuBar = false,
    .release = toolwindow::Release::OnDelete,
};

const toolwindow::Spec deleteProductSpec{
    .name = toolwindow::toolWindows("frmDeleteProduct"),
    .title = "Delete Product",
    .layout = productdialogs::deleteControls,
    .designWidth = productdialogs::width,
    .designHeight = productdialogs::deleteHeight,
    .content = toolwindow::Content::Fixed,
    .menuBar = false,
    .release = toolwindow::Release::OnDelete,
};

// Over the main window the produce window stands on.
QWidget* ownerOf(frmAddProduce* produce)
{
    // Without a produce window the dialog gets no parent and stands as a window of its own.
    return produce ? produce->parentWidget() : nullptr;
}

// The herd of that produce window; none without one.
std::shared_ptr<Herd> herdOf(frmAddProduce* produce)
{
    return produce ? produce->herd() : nullptr;
}

// A removal of the product closes the produce window: what was typed into it
// for an entry goes only when the user lets it go. Nothing to remove closes
// nothing and asks nothing.
bool produceInputMayGo(frmAddProduce* window, const std::shared_ptr<Herd>& herd, const QString& product)
{
    if (!window || !window->isVisible() || !window->hasUnsavedChanges()) return true;
    // The open check comes first because the connection is read only from an open herd. True here
    // means that there is no input to ask about, not that a removal will succeed.
    if (!toolwindow::herdOpen(herd) || !products::isDefined(herd->connection(), product)) return true;
    return editwindows::mayDiscardUnsavedInput(*window);
}

} // namespace

// ---- ServedProduce ----

void ServedProduce::serve(QWidget& dialog, frmAddProduce* produce)
{
    // Set on every call, so a reused dialog follows its latest caller. The QPointer turns null by
    // itself once that window is destroyed.
    produce_ = produce;
    // Sized before it is centred: a later change of size would leave it off centre.
    dialog.adjustSize();
    mysystem::centreMe(&dialog, false);
    dialog.raise();
    dialog.activateWindow();
}

// ---- frmAddProduct ----

frmAddProduct::frmAddProduct(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(addProductSpec, std::move(herd), parent)
{
    finishFrame();
    const layout::ControlRegistry& controls = registry();
    // Fills the control members from the registry, so it has to run before the connect below uses
    // cmdSave.
    OSTREVANE_ADDPRODUCT_CONTROLS(OSTREVANE_BIND_CONTROL)
    connect(cmdSave, &QPushButton::clicked, this, &frmAddProduct::cmdSave_Action);
}

frmAddProduct* frmAddProduct::reach(frmAddProduce* produce)
{
    frmAddProduct* dialog =
        sharedWindow(herdOf(produce), [produce] { return new frmAddProduct(herdOf(produce), ownerOf(produce)); });
    // Outside the factory on purpose: a dialog that was already open must switch to this caller
    // too.
    dialog->served_.serve(*dialog, produce);
    return dialog;
}

frmAddProduct* frmAddProduct::openOne()
{
    return windowIfOpen();
}

bool frmAddProduct::Validate() const
{
    const QString problems = products::problems(txtProductName->text(), txtProductMeasure->text());
    if (problems.isEmpty()) return true;
    messages::msgBox(problems);
    return false;
}

void frmAddProduct::cmdSave_Action()
{
    // Failed validation leaves the dialog open with its text for correction, unlike a failed
    // insert, which falls through to close().
    if (!Validate()) return;
    const QString name = txtProductName->text();
    // A closed database is put in the form of a failed insert, so both share one message, here
    // "Error saving record - No database is open".
    const rowWrite::Outcome outcome =
        herdOpen() ? products::addProduct(herd()->connection(), herd()->user(), name, txtProductMeasure->text())
                   : rowWrite::Outcome{.error = QStringLiteral("No database is open")};
    // The name is handed over only after a successful write, and only to a produce window that
    // still exists and is visible. Otherwise the product is stored all the same and nobody is
    // told.
    if (!outcome.written())
        messages::msgBox(QStringLiteral("Error saving record - ") + outcome.error);
    else if (frmAddProduce* window = produce(); window && window->isVisible())
        window->takeNewProduct(name);
    close();
}

// ---- frmDeleteProduct ----

frmDeleteProduct::frmDeleteProduct(std::shared_ptr<Herd> herd, QWidget* parent)
    : ToolWindow(deleteProductSpec, std::move(herd), parent)
{
    finishFrame();
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_DELETEPRODUCT_CONTROLS(OSTREVANE_BIND_CONTROL)
    cboProduce->setInsertPolicy(QComboBox::NoInsert);
    // The list is not filled here but when the pointer enters or presses the box, so a product
    // added while this dialog stands open is offered the next time.
    connect(cboProduce, &ComboBox::mouseEnter, this, &frmDeleteProduct::fillProducts);
    connect(cboProduce, &ComboBox::mouseDown, this, &frmDeleteProduct::fillProducts);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDeleteProduct::cmdDelete_Action);
}

frmDeleteProduct* frmDeleteProduct::reach(frmAddProduce* produce)
{
    frmDeleteProduct* dialog =
        sharedWindow(herdOf(produce), [produce] { return new frmDeleteProduct(herdOf(produce), ownerOf(produce)); });
    dialog->served_.serve(*dialog, produce);
    return dialog;
}

frmDeleteProduct* frmDeleteProduct::openOne()
{
    return windowIfOpen();
}

void frmDeleteProduct::fillProducts()
{
    lists::GetList(herd().get(), records::Table::Products, QStringLiteral("productName"), cboProduce);
}

void frmDeleteProduct::cmdDelete_Action()
{
    const QString question = gl("Are you sure you want to no longer have this product choice available for new records")
                             + QStringLiteral("?\nThis product may still appear in existing records.");
    if (messages::askYesNo(question, QString(), messages::Icon::Question) != messages::Answer::Yes) {
        close();
        return;
    }
    // Asked before anything is removed: once the rows are gone the produce window has to close,
    // and a refusal would come too late.
    if (!produceInputMayGo(produce(), herd(), cboProduce->currentText())) {
        close();
        return;
    }
    const products::Removal removal =
        herdOpen() ? products::removeProduct(herd()->connection(), herd()->user(), cboProduce->currentText())
                   : products::Removal{};
    // Two results are told apart: ok false is a failure and is reported, while ok with removed at
    // 0 ends quietly below and leaves the produce window open.
    if (!removal.ok) {
        messages::msgBox(gl("Failed to delete record"));
        close();
        return;
    }
    // Closing only schedules the deletion, so produce() can still be read further down.
    close();
    if (removal.removed == 0) return;
    // The produce window goes (its close step refills the Produce list) and
    // the section shows the products as they are now.
    publicVar.editmode = false;
    // The user let its input go above: its close asks nothing more.
    if (frmAddProduce* window = produce()) {
        window->forgetChanges();
        window->close();
    }
    // Sent last, after the produce window has closed, and also when there was none to close.
    Q_EMIT RecordEvents::instance().refreshTabRequested();
}
