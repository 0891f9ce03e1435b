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
}

// The animal chooser: its id, then the title name for that id.
void setAnimal(EditWindow& window, const QString& nameId)
{
    if (nameChooser* chooser = window.chooser(QStringLiteral("picName"))) {
        chooser->txtId->setText(nameId);
        chooser->txtName->setText(dataConnect::getName(nameId, QStringLiteral("titleName")));
    }
}

void setContactName(EditWindow& window, const char* name, const QString& text)
{
    if (contactChooser* chooser = window.contact(QLatin1String(name))) chooser->txtName->setText(text);
}

// A stored date as the short date; a text that is no SQL date as it stands.
QString shownDate(const QString& stored)
{
    const QString date = mysystem::convSqlToShortDate(stored);
    return date.isEmpty() ? stored : date;
}

} // namespace

EditWindow* fillDietForm(EditWindowRegistry& windows, const QString& id, int option)
{
    EditWindow* window = reachForEdit(windows, "frmAddDiet", id);
    if (!window) return nullptr;
    const EditWindow::ProgramWrite writing(*window);
    window->retainCboIndex = option;
    const StoredRow row("diet", id);
    setText(*window, "txtID", row.raw("id"));
    setAnimal(*window, row.raw("nameId"));
    const QString day = row.raw("day");
    if (QComboBox* days = window->combo(QStringLiteral("cboDay"))) {
        days->setCurrentIndex(static_cast<int>(textnumbers::databaseReading(day)));
        days->setCurrentText(mysystem::extendDay(day));
    }
    const QString time = row.raw("time");
    setText(*window, "cboHour", time.left(2));
    setText(*window, "cboMinutes", time.right(2));
    setText(*window, "cboFeed", row.raw("feed"));
    return window;
}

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
    setText(*window, "txtNotes", row.shown("Notes"));
    setText(*window, "txtDate", shownDate(row.raw("DatePurchased")));
    setText(*window, "txtPrice", row.raw("Price"));
    return window;
}

// In this order: the deposit and the amount owing react to each write.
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
    setText(*window, "txtDateForSale", shownDate(row.raw("dateForSale")));
    setText(*window, "txtDeposit", deposit);
    setText(*window, "txtOwing",
            QString::number(textnumbers::plainReading(price) - textnumbers::plainReading(deposit)));
    setText(*window, "txtDateSold", shownDate(row.raw("DateSold")));
    setText(*window, "txtDateCollected", shownDate(row.shown("Collected")));
    setText(*window, "txtNotes", row.shown("Notes"));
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
    setText(*window, "cboProduct", row.shown("product"));
    setText(*window, "txtAmount", row.shown("amount"));
    setText(*window, "txtNotes", row.shown("notes"));
    return window;
}

} // namespace editwindows
