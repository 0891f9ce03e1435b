#include "windows/records/formbinding.h"

#include "windows/layout/layoutbuilder.h"
#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace records {

namespace {

QString str(const char* name) { return QString::fromLatin1(name); }

QString lineText(const layout::ControlRegistry& controls, const char* name)
{
    const auto* field = controls.get<QLineEdit>(str(name));
    return field ? field->text() : QString();
}

void setLineText(const layout::ControlRegistry& controls, const char* name, const QString& text)
{
    if (auto* field = controls.get<QLineEdit>(str(name))) field->setText(text);
}

bool ticked(const layout::ControlRegistry& controls, const char* name)
{
    const auto* box = controls.get<QCheckBox>(str(name));
    return box && box->isChecked();
}

void setTicked(const layout::ControlRegistry& controls, const char* name, bool on)
{
    if (auto* box = controls.get<QCheckBox>(str(name))) box->setChecked(on);
}

struct ChooserFields {
    QString name;
    QString id;
};

template <typename Chooser>
ChooserFields chooserFields(const layout::ControlRegistry& controls, const char* name)
{
    const auto* chooser = controls.get<Chooser>(str(name));
    if (!chooser) return {};
    return {chooser->txtName->text(), chooser->txtId->text()};
}

// The heat stage boxes, in the order of the stored cycle.
constexpr const char* cycleBoxes[] = {"txtProestrus", "txtEstrus", "txtDiestrus", "txtAnestrus"};

} // namespace

QString comboText(const layout::ControlRegistry& controls, const char* name, int index)
{
    const auto* combo = index < 0 ? controls.get<QComboBox>(str(name)) : controls.get<QComboBox>(str(name), index);
    return combo ? combo->currentText() : QString();
}

void setComboText(const layout::ControlRegistry& controls, const char* name, const QString& text, int index)
{
    auto* combo = index < 0 ? controls.get<QComboBox>(str(name)) : controls.get<QComboBox>(str(name), index);
    if (!combo) return;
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

AnimalForm readForm(const layout::ControlRegistry& controls, const QStringList& groups)
{
    AnimalForm form;
    form.prefix = comboText(controls, "cboPrefix");
    form.name = lineText(controls, "txtName");
    form.suffix = comboText(controls, "cboSuffix");
    form.callName = lineText(controls, "txtCallName");
    form.sex = comboText(controls, "cboSex");
    form.dob = lineText(controls, "txtDOB");
    form.birthEstimate = ticked(controls, "chkEstimated");
    form.neutered = ticked(controls, "chkNeutered");
    form.colour = comboText(controls, "cboColour");
    form.breed = comboText(controls, "cboBreed");
    form.cage = lineText(controls, "txtCage");
    form.tag = lineText(controls, "txtTag");
    form.microchip = lineText(controls, "txtMicrochip");

    const ChooserFields father = chooserFields<nameChooser>(controls, "picFather");
    const ChooserFields mother = chooserFields<nameChooser>(controls, "picMother");
    form.fatherName = father.name;
    form.fatherId = father.id;
    form.motherName = mother.name;
    form.motherId = mother.id;
    form.breederId = chooserFields<contactChooser>(controls, "picBreeder").id;
    form.ownerId = chooserFields<contactChooser>(controls, "picOwner").id;

    form.breeder = ticked(controls, "chkBreeder");
    form.owner = ticked(controls, "chkOwner");
    form.leased = ticked(controls, "chkLeased");
    form.retired = ticked(controls, "chkRetired");
    form.forSale = ticked(controls, "chkForSale");
    form.deceased = ticked(controls, "chkDeceased");
    form.dateDeceased = lineText(controls, "txtDateDeceased");
    form.deceasedReason = comboText(controls, "cboDeceasedReason");
    form.sold = ticked(controls, "chkSold");
    form.dateSold = lineText(controls, "txtDateSold");
    form.soldPrice = lineText(controls, "txtSoldPrice");
    form.purchased = ticked(controls, "chkPurchased");
    form.dateBought = lineText(controls, "txtDateBought");
    form.purchasePrice = lineText(controls, "txtPurchasePrice");

    form.groups = groups;
    for (int field = 1; field <= 15; ++field)
        form.customFields[static_cast<std::size_t>(field - 1)] = comboText(controls, "cboCustomField", field);
    if (const auto* notes = controls.get<QTextEdit>(QStringLiteral("txtAwards"))) form.notes = notes->toPlainText();
    for (std::size_t stage = 0; stage < form.cycle.size(); ++stage) form.cycle[stage] = lineText(controls, cycleBoxes[stage]);
    return form;
}

void showForm(const layout::ControlRegistry& controls, const AnimalForm& form)
{
    setComboText(controls, "cboPrefix", form.prefix);
    setComboText(controls, "cboSuffix", form.suffix);
    setLineText(controls, "txtName", form.name);
    setLineText(controls, "txtCallName", form.callName);
    setLineText(controls, "txtCage", form.cage);
    setLineText(controls, "txtTag", form.tag);
    setLineText(controls, "txtMicrochip", form.microchip);
    setComboText(controls, "cboSex", form.sex);
    setLineText(controls, "txtDOB", form.dob);
    setComboText(controls, "cboBreed", form.breed);
    setComboText(controls, "cboColour", form.colour);
    if (auto* father = controls.get<nameChooser>(QStringLiteral("picFather"))) father->setChosen(form.fatherName, form.fatherId);
    if (auto* mother = controls.get<nameChooser>(QStringLiteral("picMother"))) mother->setChosen(form.motherName, form.motherId);
    // Writing a contact id shows that contact's name.
    if (auto* breeder = controls.get<contactChooser>(QStringLiteral("picBreeder"))) breeder->txtId->setText(form.breederId);
    if (auto* owner = controls.get<contactChooser>(QStringLiteral("picOwner"))) owner->txtId->setText(form.ownerId);
    for (int field = 1; field <= 15; ++field)
        setComboText(controls, "cboCustomField", form.customFields[static_cast<std::size_t>(field - 1)], field);

    setTicked(controls, "chkBreeder", form.breeder);
    setTicked(controls, "chkOwner", form.owner);
    setTicked(controls, "chkLeased", form.leased);
    setTicked(controls, "chkRetired", form.retired);
    setTicked(controls, "chkForSale", form.forSale);
    setTicked(controls, "chkEstimated", form.birthEstimate);
    setTicked(controls, "chkDeceased", form.deceased);
    setTicked(controls, "chkNeutered", form.neutered);
    setLineText(controls, "txtDateDeceased", form.dateDeceased);
    setComboText(controls, "cboDeceasedReason", form.deceasedReason);

    setTicked(controls, "chkSold", form.sold);
    setLineText(controls, "txtDateSold", form.sold ? form.dateSold : QString());
    setLineText(controls, "txtSoldPrice", form.sold ? form.soldPrice : QString());
    if (form.sold) setTicked(controls, "chkForSale", false);
    setTicked(controls, "chkPurchased", form.purchased);
    setLineText(controls, "txtDateBought", form.purchased ? form.dateBought : QString());
    setLineText(controls, "txtPurchasePrice", form.purchased ? form.purchasePrice : QString());

    if (auto* notes = controls.get<QTextEdit>(QStringLiteral("txtAwards"))) notes->setPlainText(form.notes);
    for (std::size_t stage = 0; stage < form.cycle.size(); ++stage) setLineText(controls, cycleBoxes[stage], form.cycle[stage]);
}

} // namespace records
