#include "windows/editwindows/fillforms.h"

#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/dataconnect.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace editwindows {

namespace {

// One stored row, its columns read as stored or in display form.
class StoredRow {
public:
    StoredRow(const char* table, const QString& id)
        : rows_(dataConnect::GetRecordset(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(QLatin1String(table)),
                                          {id}))
    {
    }
    QString raw(const char* column) const { return dataConnect::GetFieldString(rows_.get(), QLatin1String(column), true); }
    QString shown(const char* column) const { return dataConnect::GetFieldString(rows_.get(), QLatin1String(column)); }

private:
    std::unique_ptr<RecordSet> rows_;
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
    else if (QComboBox* combo = window.combo(control))
        combo->setCurrentText(text);
    else if (QLabel* label = window.label(control))
        label->setText(text);
}

// The animal chooser: its id, then the title name for that id.
void setAnimal(EditWindow& window, const QString& nameId)
{
    if (nameChooser* chooser = window.chooser(QStringLiteral("picName"))) {
        chooser->txtId->setText(nameId);
        chooser->txtName->setText(dataConnect::getName(nameId, QStringLiteral("titleName")));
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
    window->retainCboIndex = window->lists().optionIndex(QStringLiteral("cboPurchaseOptions"));
    const StoredRow row("purchases", id);
    setText(*window, "txtID", row.raw("id"));
    setAnimal(*window, row.raw("nameId"));
    setContactName(*window, "picSeller", row.shown("purchasedFrom"));
    setText(*window, "txtPurchaseNotes", row.shown("Notes"));
    setText(*window, "txtDatePurchased", shortDateOrNothing(row.raw("DatePurchased")));
    setText(*window, "txtPrice", row.raw("Price"));
    return window;
}

// In this order: the amount owing and the money labels follow the deposit
// and the owing as they are written.
EditWindow* fillSaleForm(EditWindowRegistry& windows, const QString& id)
{
    EditWindow* window = reachForEdit(windows, "frmAddSold", id);
    if (!window) return nullptr;
    const EditWindow::ProgramWrite writing(*window);
    window->retainCboIndex = window->lists().optionIndex(QStringLiteral("cboSaleOptions"));
    const StoredRow row("soldstock", id);
    setText(*window, "txtID", row.raw("id"));
    setAnimal(*window, row.raw("nameId"));
    setContactName(*window, "picBuyer", row.shown("SoldTo"));
    const QString price = row.raw("Price");
    const QString deposit = row.shown("Deposit");
    setText(*window, "txtPrice", price);
    setText(*window, "txtDateForSale", shortDateOrNothing(row.raw("dateForSale")));
    setText(*window, "txtDeposit", deposit);
    setText(*window, "txtOwing",
            QString::number(textnumbers::plainReading(price) - textnumbers::plainReading(deposit)));
    // A collected text that is no date is shown as the breeder wrote it.
    const QString collected = row.shown("Collected");
    setText(*window, "txtDateCollected", collected);
    setText(*window, "txtDateSold", shortDateOrNothing(row.raw("DateSold")));
    if (mysystem::IsDate(collected)) setText(*window, "txtDateCollected", mysystem::convSqlToShortDate(collected));
    setText(*window, "txtPurchaseNotes", row.shown("Notes"));
    return window;
}

EditWindow* fillProduceForm(EditWindowRegistry& windows, const QString& id)
{
    EditWindow* window = reachForEdit(windows, "frmAddProduce", id);
    if (!window) return nullptr;
    const EditWindow::ProgramWrite writing(*window);
    const StoredRow row("produce", id);
    setText(*window, "txtID", row.raw("id"));
    setAnimal(*window, row.raw("nameId"));
    setText(*window, "txtDate", mysystem::convSqlToShortDate(row.raw("produceDate")));
    setText(*window, "cboProduce", row.shown("product"));
    setText(*window, "txtAmount", row.shown("amount"));
    setText(*window, "txtNotes", row.shown("notes"));
    if (QComboBox* product = window->combo(QStringLiteral("cboProduce")))
        setText(*window, "lblProductMeasure", dataConnect::getProductMeasure(product->currentText()));
    return window;
}

} // namespace editwindows
