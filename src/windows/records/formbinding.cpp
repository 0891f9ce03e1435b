#include "windows/records/formbinding.h"

#include "windows/records/layout/recordcontrols.h"
#include "widgets/longtext.h"

#include <array>

namespace records {

namespace {

// The heat stage boxes, in the order of the stored cycle.
std::array<TextField*, 4> cycleBoxes(const recordwindow::Controls& controls)
{
    return {controls.txtProestrus, controls.txtEstrus, controls.txtDiestrus, controls.txtAnestrus};
}

ComboBox* customFieldBox(const recordwindow::Controls& controls, std::size_t slot)
{
    return controls.cboCustomField.at(slot + recordwindow::firstCustomField);
}

} // namespace

void setComboText(QComboBox* combo, const QString& text)
{
    if (combo->isEditable()) {
        combo->setEditText(text);
        return;
    }
    // A fixed list shows a text only as one of its rows.
    int row = combo->findText(text, Qt::MatchFixedString);
    if (row < 0 && !text.isEmpty()) {
        combo->addItem(text);
        row = combo->count() - 1;
    }
    combo->setCurrentIndex(row);
}

AnimalForm readForm(const recordwindow::Controls& controls, const QStringList& groups, FormNote note)
{
    AnimalForm form;
    form.prefix = controls.cboPrefix->currentText();
    form.name = controls.txtName->text();
    form.suffix = controls.cboSuffix->currentText();
    form.callName = controls.txtCallName->text();
    form.sex = controls.cboSex->currentText();
    form.dob = controls.txtDOB->text();
    form.birthEstimate = controls.chkEstimated->isChecked();
    form.neutered = controls.chkNeutered->isChecked();
    form.colour = controls.cboColour->currentText();
    form.breed = controls.cboBreed->currentText();
    form.cage = controls.txtCage->text();
    form.tag = controls.txtTag->text();
    form.microchip = controls.txtMicrochip->text();

    form.fatherName = controls.picFather->txtName->text();
    form.fatherId = controls.picFather->txtId->text();
    form.motherName = controls.picMother->txtName->text();
    form.motherId = controls.picMother->txtId->text();
    form.breederId = controls.picBreeder->txtId->text();
    form.ownerId = controls.picOwner->txtId->text();

    form.breeder = controls.chkBreeder->isChecked();
    form.owner = controls.chkOwner->isChecked();
    form.leased = controls.chkLeased->isChecked();
    form.retired = controls.chkRetired->isChecked();
    form.forSale = controls.chkForSale->isChecked();
    form.deceased = controls.chkDeceased->isChecked();
    form.dateDeceased = controls.txtDateDeceased->text();
    form.deceasedReason = controls.cboDeceasedReason->currentText();
    form.sold = controls.chkSold->isChecked();
    form.dateSold = controls.txtDateSold->text();
    form.soldPrice = controls.txtSoldPrice->text();
    form.purchased = controls.chkPurchased->isChecked();
    form.dateBought = controls.txtDateBought->text();
    form.purchasePrice = controls.txtPurchasePrice->text();

    form.groups = groups;
    for (std::size_t slot = 0; slot < form.customFields.size(); ++slot)
        form.customFields[slot] = customFieldBox(controls, slot)->currentText();
    if (note == FormNote::Taken) form.notes = longText::text(*controls.txtAwards);
    const std::array<TextField*, 4> cycle = cycleBoxes(controls);
    for (std::size_t stage = 0; stage < form.cycle.size(); ++stage) form.cycle[stage] = cycle.at(stage)->text();
    return form;
}

void showForm(const recordwindow::Controls& controls, const AnimalForm& form)
{
    setComboText(controls.cboPrefix, form.prefix);
    setComboText(controls.cboSuffix, form.suffix);
    controls.txtName->setText(form.name);
    controls.txtCallName->setText(form.callName);
    controls.txtCage->setText(form.cage);
    controls.txtTag->setText(form.tag);
    controls.txtMicrochip->setText(form.microchip);
    setComboText(controls.cboSex, form.sex);
    controls.txtDOB->setText(form.dob);
    setComboText(controls.cboBreed, form.breed);
    setComboText(controls.cboColour, form.colour);
    controls.picFather->setChosen(form.fatherName, form.fatherId);
    controls.picMother->setChosen(form.motherName, form.motherId);
    // Writing a contact id shows that contact's name.
    controls.picBreeder->txtId->setText(form.breederId);
    controls.picOwner->txtId->setText(form.ownerId);
    for (std::size_t slot = 0; slot < form.customFields.size(); ++slot)
        setComboText(customFieldBox(controls, slot), form.customFields[slot]);

    controls.chkBreeder->setChecked(form.breeder);
    controls.chkOwner->setChecked(form.owner);
    controls.chkLeased->setChecked(form.leased);
    controls.chkRetired->setChecked(form.retired);
    controls.chkForSale->setChecked(form.forSale);
    controls.chkEstimated->setChecked(form.birthEstimate);
    controls.chkDeceased->setChecked(form.deceased);
    controls.chkNeutered->setChecked(form.neutered);
    controls.txtDateDeceased->setText(form.dateDeceased);
    setComboText(controls.cboDeceasedReason, form.deceasedReason);

    controls.chkSold->setChecked(form.sold);
    controls.txtDateSold->setText(form.sold ? form.dateSold : QString());
    controls.txtSoldPrice->setText(form.sold ? form.soldPrice : QString());
    if (form.sold) controls.chkForSale->setChecked(false);
    controls.chkPurchased->setChecked(form.purchased);
    controls.txtDateBought->setText(form.purchased ? form.dateBought : QString());
    controls.txtPurchasePrice->setText(form.purchased ? form.purchasePrice : QString());

    longText::setText(*controls.txtAwards, form.notes);
    const std::array<TextField*, 4> cycle = cycleBoxes(controls);
    for (std::size_t stage = 0; stage < form.cycle.size(); ++stage) cycle.at(stage)->setText(form.cycle[stage]);
}

} // namespace records
