// The mating window: what it does differently from the clutch window.
#include "windows/breeding/breedingspec.h"

#include "windows/breeding/matinglayout.h"
#include "windows/editwindows/notesarea.h"
#include "windows/mainwindow/layout/mainwindownames.h"

namespace breeding {

namespace {

using breedingRecords::Form;
using matingwindow::matingControls;

// The class name must equal the `className` of the txtNotes row in the layout. The layout's other
// custom class, nameChooser, has no entry here.
constexpr editwindows::CustomClass customClasses[] = {{"PlainTextArea", editwindows::makeNotesAreaWithScrollBar}};

// Each pair is a button and the date field that belongs to it: btnDatePicker goes with the mating
// date, btnDatePicker1 with the birth date.
constexpr DatePicker datePickers[] = {{matingControls("btnDatePicker"), matingControls("txtMated")},
                                      {matingControls("btnDatePicker1"), matingControls("TxtBorn")}};

// Pairs each number field with the sex it counts, in two spellings. The stillborn field is left
// out of this table, though it is shown, checked and saved through the tables below.
constexpr SexCount counts[] = {{matingControls("txtBoarNum"), "Male", "male"},
                               {matingControls("txtSowNum"), "Female", "female"},
                               {matingControls("txtUndefined"), "Undefined", "undefined"}};

// Mixes text fields, a combo and a tick box, so whatever walks this list has to cope with each
// kind. The two animal choosers and the notes are not in it.
constexpr const char* cleared[] = {
    matingControls("txtID"),        matingControls("txtMated"),     matingControls("TxtBorn"),
    matingControls("txtBoarNum"),   matingControls("txtSowNum"),    matingControls("txtUndefined"),
    matingControls("txtStillBorn"), matingControls("cboBreed"),     matingControls("chkMatingUnsuccessful")};

// Each field is paired with a pointer to a Form member, so code shared by the breeding windows can
// read the value without knowing which control it is for.
constexpr ShownText shownCounts[] = {
    {matingControls("txtBoarNum"), &Form::numBoars},
    {matingControls("txtSowNum"), &Form::numSows},
    {matingControls("txtStillBorn"), &Form::stillBorn},
    {matingControls("txtUndefined"), &Form::undefined},
};

// The two parents come first, then the dates, then the four counts. The Dates line names no
// control or message; the date wording is in the spec's `dates`. Lines with Word::None carry a
// whole sentence, while those for males and females carry only its end beside their Word.
constexpr CheckLine checks[] = {
    {Check::Chosen, matingControls("picFather"), Word::Father},
    {Check::Chosen, matingControls("picMother"), Word::Mother},
    {Check::Dates},
    {Check::Count, matingControls("txtBoarNum"), Word::Male, "born must be a numeric value"},
    {Check::Count, matingControls("txtSowNum"), Word::Female, "born must be a numeric value"},
    {Check::Count, matingControls("txtStillBorn"), Word::None, "Stillborn must be a numeric value"},
    {Check::Count, matingControls("txtUndefined"), Word::None, "Undefined must be a numeric value"},
};

// Each line gives a column, the kind of source and, where the value comes straight from a control,
// that control's name. fatherId, motherId and due have a source but no control. The counts appear
// in shownCounts as well, so a field moved to another column here needs the matching Form member
// there: txtBoarNum goes with numBoars in both.
constexpr Column columns[] = {
    {"breed", Source::Text, matingControls("cboBreed")},
    {"fatherId", Source::FatherId},
    {"motherId", Source::MotherId},
    {"due", Source::Due},
    {"mated", Source::Date, matingControls("txtMated")},
    {"born", Source::Date, matingControls("TxtBorn")},
    {"numBoars", Source::Count, matingControls("txtBoarNum")},
    {"numSows", Source::Count, matingControls("txtSowNum")},
    {"notes", Source::Notes, matingControls("txtNotes")},
    {"unsuccessful", Source::Ticked, matingControls("chkMatingUnsuccessful")},
    {"stillBorn", Source::Count, matingControls("txtStillBorn")},
    {"undefined", Source::Text, matingControls("txtUndefined")},
};

} // namespace

// Returns the same object on every call. The window's constructor takes it as its spec, and the
// registry key is read from its `window.name`, so registering and opening agree on the name.
const BreedingSpec& matingSpec()
{
    // The layout is given as the function itself, not its result, so building the spec does not
    // build the rows. Some controls play several parts: txtMated is the first date, the target of
    // a picker, a cleared field and the source of the mated column, and chkMatingUnsuccessful is
    // both `notPregnant` and the source of the unsuccessful column. A change to such a control has
    // to be followed through each table.
    static const BreedingSpec spec{
        .window = {.name = editwindows::recordWindows("frmAddBreed"),
                   .defaultTitle = "Add Mating",
                   .layout = matingwindow::controls,
                   .designWidth = matingwindow::designWidth,
                   .designHeight = matingwindow::designHeight,
                   .customClasses = customClasses,
                   .optionCombo = mainwindow::mainWindowControls("cboBreedOptions"),
                   .list = editwindows::TabList::Matings,
                   .addTitle = "Add Mating",
                   .editTitle = "Edit Mating",
                   .saveButton = matingControls("cmdSave"),
                   .deleteButton = matingControls("cmdDelete"),
                   .writeTexts = {.insertFailed = "Error saving record - ",
                                  .updateFailed = "Error Updating record - "},
                   .animalChooser = matingControls("picFather"),
                   .motherChooser = matingControls("picMother")},
        .firstDate = matingControls("txtMated"),
        .bornDate = matingControls("TxtBorn"),
        .makeRecords = matingControls("cmdMakeLitter"),
        .dueLabel = matingControls("lblEstimates"),
        .notPregnant = matingControls("chkMatingUnsuccessful"),
        .birthsBox = matingControls("fmeLitterDetails"),
        .todayAsFirstDate = true,
        .dateHints = false,
        .datePickers = datePickers,
        .counts = counts,
        .cleared = cleared,
        .shownCounts = shownCounts,
        .rereadsOptionOnEdit = true,
        .checks = checks,
        .lineBreaks = LineBreaks::AfterEach,
        .dates = {.firstNoDate = "Please enter the date mated in the same date format as your Operating System "
                                 "Settings.",
                  .firstLabel = "Date Mated",
                  .bornLabel = "Date Born",
                  .bornNoDate = "Please enter the date of birth in the same date format as your Operating System "
                                "Settings.",
                  .bornLater = "The date born cannot be after today."},
        .warnsOfParentsLives = true,
        .columns = columns,
        .addAnother = "Do you want to add another breeding event",
        .addAnotherTitle = "Add Breeding Event",
        .noBornDate = "Please enter the date of the birth in date format",
        .nameCaption = "Please enter a temporary name for the litter or click OK to use this one -",
        .noName = "you must give your litter a name",
        .noRecords = "Please enter the number of males and females born",
    };
    return spec;
}

} // namespace breeding
