// The show result window: its spec, building, open step and Edit fill.
#include "windows/shows/frmaddshow.h"

#include "widgets/publicvar.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animals/lookups.h"
#include "data/records/showresults.h"
#include "widgets/choiceboxes.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "windows/mainwindow/layout/mainwindownames.h"

#include <QDateTime>
#include <QMenu>

namespace {

using editwindows::Entry;
using showwindow::showControls;

// Pairs a box with the kind of entry it takes and the message for a wrong one. Show, class, judge
// and awards have no row because they are free text; a missing animal, date or show is reported by
// findValidateBoxErrors.
const editwindows::BoxCheck showBoxes[] = {
    {showControls("txtDate"), Entry::Date,
     "Please enter the show date in the same date format as your Operating System Settings."},
    {showControls("txtCompetitorNumber"), Entry::Count, "Please enter the number of entries as a number"},
    {showControls("txtPlace"), Entry::Place, "Please enter the place as a whole number or in words"},
    {showControls("txtPoints"), Entry::Quantity, "Please enter the points as a number"},
};

// updateFailed and rowGone share one text, so both cases read alike to the user.
const editwindows::WindowSpec showSpec{
    .name = editwindows::recordWindows("frmAddShow"),
    .defaultTitle = "Add Show Result",
    .layout = showwindow::controls,
    .designWidth = showwindow::designWidth,
    .designHeight = showwindow::designHeight,
    .optionCombo = mainwindow::mainWindowControls("cboShowOptions"),
    .list = editwindows::TabList::Shows,
    .editTitle = "Edit Show Result",
    .saveButton = showwindow::showControls("cmdSave"),
    .deleteButton = showwindow::showControls("cmdDelete"),
    .writeTexts = {.insertFailed = "Error saving record - ",
                   .updateFailed = "Error Updating record - ",
                   .rowGone = "Error Updating record - "},
    .boxChecks = showBoxes,
    .animalChooser = showwindow::showControls("picName"),
};

using language::gl;

} // namespace

const char* const frmAddShow::windowName = editwindows::recordWindows("frmAddShow");

// The order matters: connectHandlers dereferences the members that bindControls sets, and open()
// needs both done.
frmAddShow::frmAddShow(editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent) : EditWindow(showSpec, lists, std::move(herd), parent)
{
    bindControls();
    connectHandlers();
    open();
}

void frmAddShow::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_SHOW_CONTROLS(OSTREVANE_BIND_CONTROL)
    picName->findSex.clear();
    picName->listMine = false;
    picName->multiselect = false;
    // Typed texts are the user's, never new entries of a box's list.
    for (ComboBox* box : {cboShow, cboClass}) box->setInsertPolicy(QComboBox::NoInsert);
    // Tab moves on to the next control instead of putting a tab character into the awards text.
    txtAwards->setTabChangesFocus(true);
    fitOwnTexts();
}

// The date field shows any date whole.
void frmAddShow::fitOwnTexts()
{
    // Day and month both have two digits here, so the sample is about as long as a short date
    // gets: 28/12/2024 takes ten characters where 1/1/2024 takes eight.
    const QDateTime widest(QDate(2024, 12, 28), QTime(0, 0));
    // Fitting to a sample rather than to the current text keeps the text size the same whatever
    // date is typed.
    textFit::fitSample(txtDate, mysystem::cShortDate(widest), textFit::smallestTextSize);
}

// The lambdas call herd() when a list opens, not when they are connected. With this window as the
// receiver, Qt drops the connections when it is destroyed.
void frmAddShow::connectHandlers()
{
    connect(cmdAddJudge, &QPushButton::clicked, this, &frmAddShow::cmdAddJudge_Action);
    connect(btnDatePicker, &PictureButton::mouseUp, this, &frmAddShow::btnDatePicker_MouseUp);
    // The stored shows and classes are offered when a list opens; the text
    // typed stays.
    connect(cboShow, &ComboBox::mouseDown, this,
            [this] { lists::GetList(herd().get(), records::Table::Shows, QStringLiteral("show"), cboShow); });
    connect(cboClass, &ComboBox::mouseDown, this,
            [this] { lists::GetList(herd().get(), records::Table::Shows, QStringLiteral("class"), cboClass); });
    offerEditItems(txtAwards);
}

// The example in the tooltip is today's date in the system's own format, worked out each time this
// step runs.
void frmAddShow::prepareOpen()
{
    txtDate->setToolTip(gl("Enter the date in the same format as your system Short Date") + QLatin1Char('\n')
                        + gl("for example - ") + mysystem::cShortDate(QDateTime::currentDateTime()));
}

// Turns the window into the editor of one stored row. Mode and row id are set because Save picks
// update or insert by the mode, and UpdateRecord and deleteClicked address the row by rowId().
void frmAddShow::showForEdit(const QString& id, const showresults::ShowResult& stored)
{
    setMode(editwindows::Mode::Edit);
    setRowId(id);
    {
        // The guard covers the whole fill and ends at the closing brace, before forgetChanges()
        // runs.
        const ProgramWrite filling(*this);
        txtID->setText(id);
        picName->txtId->setText(stored.animalId);
        // The result refers to its animal by id, so the name is read from the herd now and shows
        // the animal as it is currently called.
        picName->txtName->setText(dataConnect::readAnimal(herd()->connection(), stored.animalId).bracketTitleName());
        // setEditText changes the typed text alone, so a show that is not in the list still
        // appears; shownResult reads it back with currentText().
        cboShow->setEditText(stored.show);
        cboClass->setEditText(stored.className);
        txtCompetitorNumber->setText(stored.entries);
        picJudge->txtName->setText(stored.judge);
        txtPlace->setText(stored.place);
        txtPoints->setText(stored.points);
        txtAwards->setPlainText(stored.awards);
        // The date is stored in SQL form and shown in the system's short form; shownResult
        // converts it back on saving, so the two conversions must stay a pair.
        txtDate->setText(mysystem::convSqlToShortDate(stored.date));
    }
    // What the user typed before is replaced by the stored result.
    forgetChanges();
}

void frmAddShow::btnDatePicker_MouseUp()
{
    mysystem::setDatePicker(txtDate);
}

// Cut, Copy, Paste and Select All of the window's own Edit menu.
