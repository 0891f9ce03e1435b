#include "windows/bulkmating/frmaddbulkmating.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/records/bulkmatings.h"
#include "data/db/database.h"
#include "data/animals/groups.h"
#include "data/animals/settingslookups.h"
#include "data/records/parentlink.h"
#include "widgets/userquestions.h"
#include "data/db/user.h"
#include "widgets/choiceboxes.h"
#include "widgets/formhelpers.h"
#include "widgets/frmnamepicker.h"
#include "widgets/menuaddedit.h"
#include "windows/bulkmating/femalesmodel.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

using editwindows::TabList;

namespace {

// Closing refills the Matings list with the option it shows then.
const editwindows::WindowSpec bulkSpec{
    .name = editwindows::recordWindows("frmAddBulkMating"),
    .defaultTitle = "Add Bulk Mating",
    .layout = bulkmatingwindow::controls,
    .designWidth = bulkmatingwindow::designWidth,
    .designHeight = bulkmatingwindow::designHeight,
    .lists = bulkmatingwindow::lists,
    .optionCombo = mainwindow::mainWindowControls("cboBreedOptions"),
    .list = TabList::Matings,
    .saveButton = bulkmatingwindow::bulkMatingControls("cmdSave"),
    .rereadOptionOnClose = true,
};

using language::gl;

// The context menu's items; their texts are what the action recognises.
const QString addItem = QStringLiteral("Add");
const QString removeItem = QStringLiteral("Remove");
const QString createGroupItem = QStringLiteral("Create Group");

} // namespace

const char* const frmAddBulkMating::windowName = editwindows::recordWindows("frmAddBulkMating");

frmAddBulkMating::frmAddBulkMating(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, std::function<bool()> showTitles,
                                   QWidget* parent)
    : EditWindow(bulkSpec, lists, std::move(herd), parent)
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_BULKMATING_CONTROLS(OSTREVANE_BIND_CONTROL)
    setUpControls(std::move(showTitles));
    connectHandlers();
    open();
}

frmAddBulkMating* frmAddBulkMating::reach(editwindows::EditWindowRegistry& windows)
{
    return windows.reused<frmAddBulkMating>();
}

void frmAddBulkMating::setUpControls(std::function<bool()> showTitles)
{
    picFather->findSex.clear();
    picFather->listMine = false;
    picFather->multiselect = false;
    cboGroup->setInsertPolicy(QComboBox::NoInsert);
    cmdSave->setAutoDefault(false);

    // The females: a model of their own, painted in their sex's colours.
    females_ = new bulkmating::FemalesModel(this);
    lstFemales->setExternalModel(females_, bulkmating::FemalesModel::IdRole);
    lstFemales->setItemDelegate(new bulkmating::FemalesDelegate(std::move(showTitles), lstFemales));
    lstFemales->setMultiSelect(true);
}

void frmAddBulkMating::connectHandlers()
{
    connect(cmdAdd, &QPushButton::clicked, this, &frmAddBulkMating::addToList);
    connect(cmdRemove, &QPushButton::clicked, this, &frmAddBulkMating::removeFromList);
    // The combos refill as their lists open, keeping their text.
    connect(cboBreed, &ComboBox::mouseDown, this, [this](int, int) { cboBreed_MouseDown(); });
    connect(cboGroup, &ComboBox::mouseDown, this, [this](int, int) { cboGroup_MouseDown(); });
    connect(cboGroup, &QComboBox::currentTextChanged, this, &frmAddBulkMating::cboGroup_Change);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddBulkMating::btnDatePicker_MouseUp);
    connect(lstFemales, &RecordList::constructContextualMenu, this,
            [this](QMenu* menu, int, int) { lstFemales_ConstructContextualMenu(menu); });
    connect(lstFemales, &RecordList::contextualMenuAction, this,
            [this](QAction* action) { lstFemales_ContextualMenuAction(action); });
    offerEditItems(txtNotes);
}

const User* frmAddBulkMating::herdSettings() const
{
    return herd() ? &herd()->user() : nullptr;
}

// The species' words and today's date; the list starts empty.
void frmAddBulkMating::prepareOpen()
{
    const User* words = herdSettings();
    lblMaleTitle->setText(words ? words->father : QString());
    females_->setHeading(words ? words->mother : QString());
    txtMated->setText(mysystem::cShortDate(QDateTime::currentDateTime()));
}

// ---- The females ----

void frmAddBulkMating::addFemale(const QString& id)
{
    if (!herd() || !herd()->connection().isOpen()) return;
    const std::optional<bulkMatings::Listed> animal = bulkMatings::lookUp(herd()->connection(), id);
    if (!animal || animal->sex.compare(QLatin1String("female"), Qt::CaseInsensitive) != 0) return;
    // One mating per female: a second row would store her twice.
    if (females_->contains(animal->id)) return;
    females_->append({animal->id, animal->name, animal->titleName, animal->sex});
}

void frmAddBulkMating::fillBulkMatingList(const QStringList& ids)
{
    for (const QString& id : ids) addFemale(id);
    show();
}

void frmAddBulkMating::addToList()
{
    // An earlier pick must not come back when nothing new is picked.
    txtId->clear();
    frmNamePicker* picker = frmNamePicker::instance(herd(), this);
    picker->multiSelect = true;
    picker->chooseName(txtName, txtId, false, QStringLiteral("female"), txtName->text(), QLatin1String(windowName),
                       std::nullopt);
    if (picker_ != picker) {
        picker_ = picker;
        picker->installEventFilter(this);
    }
}

bool frmAddBulkMating::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picker_ && event->type() == QEvent::Close) {
        picker_->removeEventFilter(this);
        picker_ = nullptr;
        addPicked();
    }
    return EditWindow::eventFilter(watched, event);
}

// The picker leaves the ids of the animals picked, in its list's order.
void frmAddBulkMating::addPicked()
{
    for (const QString& id : txtId->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) addFemale(id);
}

void frmAddBulkMating::cboGroup_Change()
{
    females_->clear();
    if (!herd() || !herd()->connection().isOpen()) return;
    db::Connection& connection = herd()->connection();
    // A group keeps its dead and sold members; they are mated no more.
    for (const bulkMatings::Listed& animal : bulkMatings::groupMembers(connection, cboGroup->currentText()))
        if (dataConnect::GetStatusAliveNotSold(connection, animal.id)) addFemale(animal.id);
}

void frmAddBulkMating::removeFromList()
{
    QList<int> rows = lstFemales->selectedRows();
    if (rows.isEmpty()) {
        messages::msgBox(gl("Please select one or more names to remove from the list?"));
        return;
    }
    // From the bottom up, so the rows still to go keep their places.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : rows) females_->removeRows(row, 1);
}

// ---- Saving ----

bulkMatings::Mating frmAddBulkMating::shownMating() const
{
    bulkMatings::Mating mating;
    mating.breed = cboBreed->currentText();
    // A male the chooser shows no name for is no male chosen.
    const QString fatherName = picFather->txtName->text();
    if (!fatherName.isEmpty()) mating.fatherId = picFather->txtId->text();
    // A male named without one of the animals behind him is kept by his name.
    if (mating.fatherId.isEmpty()) mating.boar = validate::rma(fatherName);
    mating.mated = mysystem::convDisplayDateToSql(txtMated->text());
    // Counted from the date stored, whichever form it was typed in.
    const User* user = herdSettings();
    mating.due = bulkMatings::dueDate(mating.mated, user ? user->gestation : QString());
    mating.notes = validate::rma(txtNotes->toPlainText());
    return mating;
}

bool frmAddBulkMating::findValidateBoxErrors()
{
    const User* user = herdSettings();
    QStringList problems = bulkMatings::problems(shownMating(), user ? user->father : QString());
    // A date typed that is none cannot become the value the data checks.
    const QString mated = txtMated->text();
    if (!mated.isEmpty() && !mysystem::IsDate(mated))
        problems << gl("Please enter the date mated in the same date format as your Operating System Settings.")
                 << gl("Use yyyy-mm-dd if your local date format causes errors.");
    if (problems.isEmpty()) return false;
    messages::msgBox(problems.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return true;
}

void frmAddBulkMating::saveClicked()
{
    if (findValidateBoxErrors()) return;
    db::Connection& file = herd()->connection();
    if (!userQuestions::goesOn(parentLink::sexConfirmation(file, settings(), parentLink::Parent::Father, picFather->txtId->text())))
        return;
    const bulkMatings::Mating mating = shownMating();
    if (!userQuestions::goesOn(bulkMatings::deceasedSireQuestion(file, mating.fatherId))) return;
    const QStringList mothers = females_->ids();
    if (!userQuestions::goesOn(bulkMatings::deceasedOrSoldDamQuestion(file, mothers))) return;
    DateDue = mating.due;
    const rowWrite::Outcome outcome = onDatabase([&](db::Connection& connection) {
        QString error;
        if (bulkMatings::insertAll(connection, settings(), mating, mothers, &error)) return rowWrite::written();
        return rowWrite::Outcome{.error = error};
    });
    // Nothing was stored: the window keeps its input for another try.
    if (!reportWrite(outcome)) return;
    closeSaved();
}

// ---- Other handlers ----

void frmAddBulkMating::cboBreed_MouseDown()
{
    lists::GetList(herd().get(), records::Table::Animals, QStringLiteral("Breed"), cboBreed, false);
}

void frmAddBulkMating::cboGroup_MouseDown()
{
    // A refill is no choice of the user's: the list stays.
    const QSignalBlocker quiet(cboGroup);
    const QString shown = cboGroup->currentText();
    cboGroup->clear();
    cboGroup->addItems(lists::groupChoices((herd() ? lists::getAllGroups(herd()->connection()) : QStringList())));
    cboGroup->setEditText(shown);
}

void frmAddBulkMating::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtMated);
}

void frmAddBulkMating::lstFemales_ConstructContextualMenu(QMenu* menu)
{
    for (const QString& item : {addItem, removeItem, createGroupItem}) menu->addAction(item);
}

void frmAddBulkMating::lstFemales_ContextualMenuAction(const QAction* action)
{
    if (!action) return;
    if (action->text() == addItem)
        addToList();
    else if (action->text() == removeItem)
        removeFromList();
    else if (action->text() == createGroupItem) {
        db::Connection closed; // no file open: a closed one stores nothing
        lists::createGroup(herd() ? herd()->connection() : closed, settings(), lstFemales->selectionModel(), true,
                           userQuestions::askText(lists::newGroupPrompt()));
    }
}

