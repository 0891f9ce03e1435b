// The treatment window's animal list with its My Stock, group and cage
// filters, the two selection buttons, the choice boxes and the date buttons.
//
// A box's entries are rebuilt when its list opens, keeping the text. The
// group and cage filters run on the user's choice only (an entry picked, or
// Return); text the program sets or empties runs nothing.
#include "windows/treatments/frmaddvaccination.h"

#include "base/validate.h"
#include "widgets/publicvar.h"
#include "data/animals/groups.h"
#include "data/db/sqlcondition.h"
#include "widgets/animalselectionlist.h"
#include "widgets/choiceboxes.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/formhelpers.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>
#include <optional>

namespace {

// The stored form of a typed filter text; an empty text stays a text.
QString storedForm(const QString& text)
{
    const QString stored = validate::rma(text);
    return stored.isNull() ? QStringLiteral("") : stored;
}

void emptyText(ComboBox* box)
{
    const QSignalBlocker quiet(box);
    box->setEditText(QString());
}

// Return in a box's text field chooses what is typed. The key goes no
// further: the box itself would add no entry, but activate a matching one
// and report the key twice.
class ReturnChooses : public QObject {
public:
    ReturnChooses(QLineEdit* field, std::function<void()> choose) : QObject(field), choose_(std::move(choose))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        choose_();
        return true;
    }

private:
    std::function<void()> choose_;
};

// Runs the filter when the user picks an entry from the list or presses Return.
void onChoice(ComboBox* box, frmAddVaccination* window, void (frmAddVaccination::*handler)())
{
    QObject::connect(box, &QComboBox::textActivated, window, handler);
    new ReturnChooses(box->lineEdit(), [window, handler] { (window->*handler)(); }); // the field owns it
}

} // namespace

void frmAddVaccination::connectListHandlers()
{
    connect(optCStock, &QCheckBox::clicked, this, &frmAddVaccination::optCStock_Action);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmAddVaccination::cmdSelectAll_Action);
    connect(cmdClear, &QPushButton::clicked, this, &frmAddVaccination::cmdClear_Action);
    onChoice(cboGroup, this, &frmAddVaccination::cboGroup_Change);
    onChoice(cboCage, this, &frmAddVaccination::cboCage_Change);
    connect(cboGroup, &ComboBox::mouseDown, this, &frmAddVaccination::cboGroup_MouseDown);
    connect(cboCage, &ComboBox::mouseDown, this, &frmAddVaccination::cboCage_MouseDown);
    connect(cboVaccination, &ComboBox::mouseDown, this, &frmAddVaccination::cboVaccination_MouseDown);
    connect(cboCategory, &ComboBox::mouseDown, this, &frmAddVaccination::cboCategory_MouseDown);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddVaccination::btnDatePicker_MouseUp);
    connect(btnDatePicker1, &PictureButton::mouseUp, this, &frmAddVaccination::btnDatePicker1_MouseUp);
}

void frmAddVaccination::refillList(bool myStockOnly, const std::optional<sql::Condition>& extraCondition)
{
    SearchList->refill(myStockOnly, lblFilter, extraCondition);
    QFont caption = lblFilter->font();
    caption.setPointSize(publicVar.gIntFontSize);
    lblFilter->setFont(caption);
    textFit::fitText(lblFilter, textFit::smallestTextSize);
}

void frmAddVaccination::ChooseSelect(bool selected)
{
    SearchList->chooseAll(selected);
}

void frmAddVaccination::cmdSelectAll_Action()
{
    ChooseSelect(true);
}

void frmAddVaccination::cmdClear_Action()
{
    ChooseSelect(false);
}

// The group typed or chosen is applied again; a cage is not.
void frmAddVaccination::optCStock_Action()
{
    refillList(optCStock->isChecked(), lists::groupCondition(cboGroup->currentText()));
}

// Choosing a group chooses all its animals, whoever owns them. The empty
// entry (or Return in an empty box) is no group: the list goes back to My
// Stock as the box stands, nothing chosen.
void frmAddVaccination::cboGroup_Change()
{
    const std::optional<sql::Condition> group = lists::groupCondition(cboGroup->currentText());
    if (!group) {
        refillList(optCStock->isChecked(), std::nullopt);
        return;
    }
    {
        const QSignalBlocker quiet(optCStock);
        optCStock->setChecked(false);
    }
    refillList(false, group);
    ChooseSelect(true);
}

void frmAddVaccination::cboCage_Change()
{
    refillList(optCStock->isChecked(), sql::Condition::equals("cage", storedForm(cboCage->currentText())));
}

// The two filters exclude each other: opening one box's list empties the other.
void frmAddVaccination::cboGroup_MouseDown()
{
    emptyText(cboCage);
    const QString typed = cboGroup->currentText();
    const QSignalBlocker quiet(cboGroup);
    std::optional<QStringList> groups = (herd() ? lists::getAllGroups(herd()->connection()) : QStringList());
    lists::fillGroupsCombo(groups, cboGroup);
    cboGroup->setEditText(typed);
}

void frmAddVaccination::cboCage_MouseDown()
{
    emptyText(cboGroup);
    const QSignalBlocker quiet(cboCage);
    lists::GetList(herd().get(), records::Table::Animals, QStringLiteral("cage"), cboCage, optCStock->isChecked());
}

void frmAddVaccination::cboVaccination_MouseDown()
{
    lists::GetList(herd().get(), records::Table::Treatments, QStringLiteral("vaccination"), cboVaccination);
}

void frmAddVaccination::cboCategory_MouseDown()
{
    lists::GetList(herd().get(), records::Table::Treatments, QStringLiteral("category"), cboCategory);
}

void frmAddVaccination::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtVacsDate);
}

void frmAddVaccination::btnDatePicker1_MouseUp()
{
    mysystem::setDatePicker(txtVacsUntil);
}
