#include "windows/editwindows/fillforms.h"

#include "base/mysystem_dates.h"
#include "base/money.h"
#include "data/lookups.h"
#include "widgets/publicvar.h"
#include "data/storedrow.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/layout/mainwindownames.h"
#include "windows/trade/layout/purchaselayout.h"
#include "windows/trade/layout/salelayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace editwindows {

namespace {

using mainwindow::mainWindowControls;
using purchasewindow::purchaseControls;
using salewindow::saleControls;

// One stored row of the open database, its columns read as stored or in
// display form; every column empty without a row (or a database).
class StoredRow {
public:
    StoredRow(const char* table, const QString& id)
    {
        if (publicVar.db) row_.emplace(*publicVar.db, QLatin1String(table), id);
    }
    QString raw(const char* column) const { return row_ ? row_->stored(QLatin1String(column)) : QString(); }
    QString shown(const char* column) const { return row_ ? row_->text(QLatin1String(column)) : QString(); }

private:
    std::optional<records::StoredRow> row_;
};

// The window reached for editing the row `id`; nullptr when there is none of that name.
EditWindow* reachForEdit(EditWindowRegistry& windows, const char* name, const QString& id)
{
    publicVar.editmode = true;
    EditWindow* window = EditWindowRegistry::asEditWindow(windows.reused(QLatin1String(name)));
    if (!window) return nullptr;
    window->setMode(Mode::Edit);
    window->setRowId(id);
    return window;
}

void setText(EditWindow& window, const char* name, const QString& text)
{
    const QString control = QLatin1String(name);
    if (QLineEdit* field = window.field(control))
        field->setText(text);
    else if (QPlainTextEdit* area = window.area(control))
        area->setPlainText(text);
    else if (auto* notes = qobject_cast<QTextEdit*>(window.control(control)))
        notes->setPlainText(text);
    else if (QComboBox* combo = window.combo(control))
        combo->setCurrentText(text);
    else if (QLabel* label = window.label(control))
        label->setText(text);
}

// The animal chooser (each window's picName): its id, then the title name for that id.
void setAnimal(EditWindow& window, const char* name, const QString& nameId)
{
    if (nameChooser* chooser = window.chooser(QLatin1String(name))) {
        chooser->txtId->setText(nameId);
        chooser->txtName->setText(dataConnect::getName(*publicVar.db, nameId, QStringLiteral("titleName")));
    }
}

// The contact's name only: the contact's id stays as it is, a record keeps the name.
void setContactName(EditWindow& window, const char* name, const QString& text)
{
    if (contactChooser* chooser = window.contact(QLatin1String(name))) chooser->txtName->setText(text);
}

// A stored date as the short date; empty for a text that is no date, so a
// reused window keeps nothing of the record before.
QString shortDateOrNothing(const QString& stored)
{
    return mysystem::IsDate(stored) ? mysystem::convSqlToShortDate(stored) : QString();
}

} // namespace

EditWindow* fillPurchaseForm(EditWindowRegistry& windows, const QString& id)
{
    EditWindow* window = reachForEdit(windows, "frmAddPurchase", id);
    if (!window) return nullptr;
    const EditWindow::ProgramWrite writing(*window);
    window->retainCboIndex = window->lists().optionIndex(QLatin1String(mainWindowControls("cboPurchaseOptions")));
    const StoredRow row("purchases", id);
    setText(*window, purchaseControls("txtID"), row.raw("id"));
    setAnimal(*window, purchaseControls("picName"), row.raw("nameId"));
    setContactName(*window, purchaseControls("picSeller"), row.shown("purchasedFrom"));
    setText(*window, purchaseControls("txtPurchaseNotes"), row.shown("Notes"));
    setText(*window, purchaseControls("txtDatePurchased"), shortDateOrNothing(row.raw("DatePurchased")));
    setText(*window, purchaseControls("txtPrice"), row.raw("Price"));
    return window;
}

// In this order: the amount owing and the money labels follow the deposit
// and the owing as they are written.
EditWindow* fillSaleForm(EditWindowRegistry& windows, const QString& id)
{
    EditWindow* window = reachForEdit(windows, "frmAddSold", id);
    if (!window) return nullptr;
    const EditWindow::ProgramWrite writing(*window);
    window->retainCboIndex = window->lists().optionIndex(QLatin1String(mainWindowControls("cboSaleOptions")));
    const StoredRow row("soldstock", id);
    setText(*window, saleControls("txtID"), row.raw("id"));
    setAnimal(*window, saleControls("picName"), row.raw("nameId"));
    setContactName(*window, saleControls("picBuyer"), row.shown("SoldTo"));
    const QString price = row.raw("Price");
    const QString deposit = row.shown("Deposit");
    setText(*window, saleControls("txtPrice"), price);
    setText(*window, saleControls("txtDateForSale"), shortDateOrNothing(row.raw("dateForSale")));
    setText(*window, saleControls("txtDeposit"), deposit);
    setText(*window, saleControls("txtOwing"),
            (Money::read(price) - Money::read(deposit)).plainText());
    // A collected text that is no date is shown as the breeder wrote it.
    const QString collected = row.shown("Collected");
    setText(*window, saleControls("txtDateCollected"), collected);
    setText(*window, saleControls("txtDateSold"), shortDateOrNothing(row.raw("DateSold")));
    if (mysystem::IsDate(collected))
        setText(*window, saleControls("txtDateCollected"), mysystem::convSqlToShortDate(collected));
    setText(*window, saleControls("txtPurchaseNotes"), row.shown("Notes"));
    return window;
}

} // namespace editwindows
