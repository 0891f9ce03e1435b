// Edit on the Finance pages: a waiting-list entry and an income or expense.
#include "windows/mainwindow/tabrecordfills.h"

#include "widgets/publicvar.h"
#include "base/mysystem_dates.h"
#include "data/choicelists.h"
#include "data/database.h"
#include "data/lookups.h"
#include "widgets/publicvar.h"
#include "widgets/windowplacement.h"
#include "windows/finance/expenditurelayout.h"
#include "windows/finance/waitinglayout.h"
#include "windows/mainwindow/recordbarhost.h"
#include "windows/mainwindow/recordfill.h"

namespace tabrecordfills {

namespace {

using expenditurewindow::expenditureControls;
using waitingwindow::waitingControls;
using recordfill::StoredRow;
using recordfill::WindowFill;

QString titleName(const QString& id)
{
    return dataConnect::getName(*publicVar.db, id, QStringLiteral("titleName"));
}

QString shortDate(const StoredRow& row, const char* column)
{
    return mysystem::convSqlToShortDate(row.text(column));
}

// Without a buyer the name goes too, so Save cannot keep an earlier entry's buyer.
void fillBuyer(const WindowFill& fill, const StoredRow& row)
{
    const QString buyer = row.text("contactId");
    fill.contactName(waitingControls("picBuyer"), buyer.isEmpty() || !publicVar.db ? QString() : lists::getContactName(*publicVar.db, buyer));
    fill.contactId(waitingControls("picBuyer"), buyer);
}

// A general entry names no animal: the box is ticked and the chooser hidden,
// and a row naming one unticks it and shows the chooser again, so Save keeps
// the animal whatever the window showed before.
void fillAnimal(const WindowFill& fill, const StoredRow& row)
{
    const QString animal = row.text("nameId");
    const bool general = animal.isEmpty();
    fill.check(expenditureControls("chkGeneralExpense"), general);
    for (const char* shown : {expenditureControls("picName"), expenditureControls("lblName")})
        fill.window().showControl(QString::fromLatin1(shown), !general);
    fill.chooser(expenditureControls("picName"),
                 general ? QString() : dataConnect::getName(*publicVar.db, animal, QStringLiteral("bracketTitleName")), animal);
}

} // namespace

void editWaitingRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Waiting);
    if (id.isEmpty()) return;
    const StoredRow row("waiting", id);
    editwindows::EditWindow* edit = recordfill::reachForEdit(host, "frmAddWaiting", id);
    if (!edit) return;
    mysystem::centreMe(edit);
    const WindowFill fill(*edit);
    fill.field(waitingControls("txtID"), id);
    fillBuyer(fill, row);
    fill.field(waitingControls("txtDateApplied"), shortDate(row, "appliedDate"));
    fill.field(waitingControls("txtPrice"), row.text("agreedPrice"));
    const QString father = row.text("father");
    fill.chooserIdFirst(waitingControls("picFather"), father, titleName(father));
    const QString mother = row.text("mother");
    fill.chooserIdFirst(waitingControls("picMother"), mother, titleName(mother));
    fill.field(waitingControls("txtOffpringName"), row.text("offspringName"));
    fill.comboText(waitingControls("cboStatus"), row.text("status"));
    fill.field(waitingControls("txtDeposit"), row.text("depositPaid"));
    fill.field(waitingControls("txtDateDue"), shortDate(row, "due"));
    fill.field(waitingControls("txtDateReceived"), shortDate(row, "received"));
    fill.area(waitingControls("txtNotes"), row.text("notes"));
}

void editExpenditureRecord(mainwindow::RecordBarHost& host)
{
    const QString id = host.tabRowId(editwindows::TabList::Expenditure);
    if (id.isEmpty()) return;
    const StoredRow row("expenditure", id);
    editwindows::EditWindow* edit = recordfill::reachForEdit(host, "frmAddExpenditure", id);
    if (!edit) return;
    mysystem::centreMe(edit);
    const WindowFill fill(*edit);
    fill.field(expenditureControls("txtID"), id);
    fillAnimal(fill, row);
    fill.field(expenditureControls("txtExpendDate"), shortDate(row, "expense_date"));
    fill.comboText(expenditureControls("cboCategory"), row.text("category"));
    fill.field(expenditureControls("txtExpenditure"), row.text("details"));
    // One amount column holds the row's amount: an expense's, else the income's.
    const QString expense = row.text("expense");
    const bool isExpense = !expense.isEmpty();
    fill.field(expenditureControls("txtAmount"), isExpense ? expense : row.text("income"));
    fill.radio(expenditureControls("optFinance"), isExpense ? 1 : 0);
}

} // namespace tabrecordfills
