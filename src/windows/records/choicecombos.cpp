#include "windows/records/choicecombos.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/lists/choicelists.h"
#include "data/animals/mysystem_weights.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "windows/records/frmaddrecord.h"

namespace records {
namespace {

// Rebuilds the box's rows and puts back the text that stood in it, which
// clearing the rows of an editable box would otherwise take away.
template <typename Refill>
void refillKeepingText(QComboBox* box, Refill refill)
{
    const QString text = box->currentText();
    refill();
    box->setCurrentText(text);
}

void refillFromStoredValues(const Herd* herd, QComboBox* box, const QString& column)
{
    refillKeepingText(box, [&] { lists::GetList(herd, records::Table::Animals, column, box); });
}

bool listFilesChosen(const Herd* herd)
{
    return herd && herd->user().useBreedColorLists.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

ChoiceCombos::ChoiceCombos(frmAddRecord& window, const layout::ControlRegistry& controls)
    : window_(window),
      colours_{"Colour",
               &lists::colourListFileName,
               {"Colors file is missing or empty.",
                "If you don't want to use a Colors file turn off this option in Settings.",
                "This list will be still be filled with previously used color entries and you can enter new colors "
                "directly here."}},
      breeds_{"Breed",
              &lists::breedListFileName,
              {"Breeds file is missing or empty.",
               "If you don't want to use a Breeds file turn off this option in Settings.",
               "This list will be still be filled with previously used breed entries and you can enter new breeds "
               "directly here."}}
{
    OSTREVANE_CHOICECOMBOS_CONTROLS(OSTREVANE_BIND_CONTROL)
    connectHandlers();
}

// The lists refill only when they are about to open (the box's mouseDown);
// entering a box with the pointer must never touch what the user typed.
void ChoiceCombos::connectHandlers()
{
    connect(cboDeceasedReason, &ComboBox::mouseDown, this, &ChoiceCombos::cboDeceasedReason_MouseDown);
    connect(cboPrefix, &ComboBox::mouseDown, this, &ChoiceCombos::cboPrefix_MouseDown);
    connect(cboSuffix, &ComboBox::mouseDown, this, &ChoiceCombos::cboSuffix_MouseDown);
    connect(cboColour, &ComboBox::mouseDown, this, &ChoiceCombos::cboColour_MouseDown);
    connect(cboBreed, &ComboBox::mouseDown, this, &ChoiceCombos::cboBreed_MouseDown);
    connect(cboSex, &ComboBox::mouseDown, this, &ChoiceCombos::cboSex_MouseDown);
}

void ChoiceCombos::fillSexChoices()
{
    cboSex->clear();
    const std::shared_ptr<Herd>& herd = window_.herd();
    if (!herd) return;
    cboSex->addItem(herd->user().male);
    cboSex->addItem(herd->user().female);
    cboSex->addItem(language::gl(QStringLiteral("Undefined")));
    // Adding rows chooses the first; a new animal has no sex until chosen.
    cboSex->setCurrentIndex(-1);
}

void ChoiceCombos::showCountryColourWord()
{
    lblColor->setText(mysystem::getCountryColour(window_.herd() ? window_.herd()->user().country : QString()));
}

void ChoiceCombos::cboDeceasedReason_MouseDown()
{
    refillFromStoredValues(window_.herd().get(), cboDeceasedReason, QStringLiteral("deceasedReason"));
}

void ChoiceCombos::cboPrefix_MouseDown()
{
    refillFromStoredValues(window_.herd().get(), cboPrefix, QStringLiteral("Prefix"));
}

void ChoiceCombos::cboSuffix_MouseDown()
{
    refillFromStoredValues(window_.herd().get(), cboSuffix, QStringLiteral("Suffix"));
}

void ChoiceCombos::cboColour_MouseDown()
{
    refillFromListFile(cboColour, colours_);
}

void ChoiceCombos::cboBreed_MouseDown()
{
    refillFromListFile(cboBreed, breeds_);
}

void ChoiceCombos::cboSex_MouseDown()
{
    refillKeepingText(cboSex, [this] { fillSexChoices(); });
}

void ChoiceCombos::refillFromListFile(ComboBox* box, ListFile& list)
{
    const QString column = QString::fromLatin1(list.column);
    if (!listFilesChosen(window_.herd().get())) {
        refillFromStoredValues(window_.herd().get(), box, column);
        return;
    }
    bool filled = false;
    refillKeepingText(box, [&] { filled = lists::fillFromFile(box, list.fileName(window_.herd()->user().animalType)); });
    if (filled) return;
    reportMissing(list);
    refillFromStoredValues(window_.herd().get(), box, column);
}

// Once per window: the box falls back to the stored values every time, and
// the user has been told why.
void ChoiceCombos::reportMissing(ListFile& list)
{
    if (list.reported) return;
    list.reported = true;
    QStringList lines;
    for (const char* line : list.missingLines) lines << language::gl(QString::fromLatin1(line));
    messages::msgBox(lines.join(QLatin1Char('\n')), QString(), messages::Icon::Warning);
}

} // namespace records
