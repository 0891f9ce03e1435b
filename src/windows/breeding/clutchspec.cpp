// The clutch window: what it does differently from the mating window.
#include "windows/breeding/breedingspec.h"

#include "windows/breeding/clutchlayout.h"
#include "windows/editwindows/notesarea.h"
#include "windows/mainwindow/layout/mainwindownames.h"

namespace breeding {

namespace {

using breedingRecords::Form;
using clutchwindow::clutchControls;

// The key has to equal the className of the txtNotes row letter for letter, as the two are matched
// by text.
constexpr editwindows::CustomClass customClasses[] = {{"PlainTextArea", editwindows::makeNotesAreaWithScrollBar}};

// Each calendar button is paired with the date field to its left in the layout.
constexpr DatePicker datePickers[] = {{clutchControls("btnDatePicker"), clutchControls("txtLayed")},
                                      {clutchControls("btnDatePicker1"), clutchControls("TxtHatched")}};

// plannedYoung goes through these rows in order and starts numbering at 1 for each: 2 males and 1
// female plan Male 1, Male 2, then Female 1. The second text is translated for the young's name,
// while the third is passed on untranslated as its sex. Infertile and dead eggs have no row, so
// they make no animals.
constexpr SexCount counts[] = {{clutchControls("txtMales"), "Male", "male"},
                               {clutchControls("txtFemales"), "Female", "female"},
                               {clutchControls("txtUndefined"), "Undefined", "undefined"}};

// picFather, picMother and txtNotes are not listed, so clearing by this list leaves the parents
// and the notes standing.
constexpr const char* cleared[] = {
    clutchControls("txtID"),        clutchControls("txtLayed"),   clutchControls("TxtHatched"),
    clutchControls("txtEggNum"),    clutchControls("txtInfertile"), clutchControls("txtDead"),
    clutchControls("txtMales"),     clutchControls("txtFemales"), clutchControls("txtUndefined"),
    clutchControls("cboBreed")};

// The Form members do not share the fields' names: males are numBoars, females numSows and dead
// eggs stillBorn. The columns table below makes the same pairs for storing, so change both
// together.
constexpr ShownText shownCounts[] = {
    {clutchControls("txtEggNum"), &Form::numEggs},
    {clutchControls("txtMales"), &Form::numBoars},
    {clutchControls("txtFemales"), &Form::numSows},
    {clutchControls("txtInfertile"), &Form::numInfertile},
    {clutchControls("txtDead"), &Form::stillBorn},
    {clutchControls("txtUndefined"), &Form::undefined},
};

// Faults are gathered in this order into one message, and a failed check does not stop the later
// ones. The Dates row needs no control because the date checks read firstDate and bornDate from
// the spec; it may also fill txtLayed, so with 21 days set, a hatch on 2024-05-22 gives
// 2024-05-01. An empty count passes. Word::None shows the text alone, other words go in front of
// it.
constexpr CheckLine checks[] = {
    {Check::Chosen, clutchControls("cboBreed"), Word::Breed},
    {Check::Chosen, clutchControls("picFather"), Word::Father},
    {Check::Chosen, clutchControls("picMother"), Word::Mother},
    {Check::Dates},
    {Check::Count, clutchControls("txtMales"), Word::Male, "hatched must be a numeric value"},
    {Check::Count, clutchControls("txtFemales"), Word::Female, "hatched must be a numeric value"},
    {Check::Count, clutchControls("txtInfertile"), Word::None, "Infertile must be a numeric value"},
    {Check::Count, clutchControls("txtDead"), Word::None, "Dead must be a numeric value"},
    {Check::Count, clutchControls("txtUndefined"), Word::None, "Undefined must be a numeric value"},
    {Check::Count, clutchControls("txtEggNum"), Word::None, "Eggs must be a numeric value"},
};

// The row shares its columns with matings, so the laying date goes into "mated" and the hatching
// date into "born". The row's id is not a column here; updateRow is given it separately.
constexpr Column columns[] = {
    {"fatherId", Source::FatherId},
    {"motherId", Source::MotherId},
    {"breed", Source::Text, clutchControls("cboBreed")},
    {"mated", Source::Date, clutchControls("txtLayed")},
    {"due", Source::Due},
    {"born", Source::Date, clutchControls("TxtHatched")},
    {"numEggs", Source::Count, clutchControls("txtEggNum")},
    {"numInfertile", Source::Count, clutchControls("txtInfertile")},
    {"stillBorn", Source::Count, clutchControls("txtDead")},
    {"numBoars", Source::Count, clutchControls("txtMales")},
    {"numSows", Source::Count, clutchControls("txtFemales")},
    {"undefined", Source::Count, clutchControls("txtUndefined")},
    {"notes", Source::Notes, clutchControls("txtNotes")},
};

} // namespace

// BreedingWindow keeps only a reference to the spec, so the object must outlive every window built
// on it; being static, it does.
const BreedingSpec& clutchSpec()
{
    // Designated initializers must follow the order in which the members are declared. The layout
    // is given as the function itself, not its result. Control names read through specControl must
    // not be null, as it looks at the first character before anything else. With
    // warnsOfParentsLives false, findValidateBoxErrors skips the comparison of the parents' lives.
    // noName and noRecords are shown after the clutch's own row has been stored, so neither means
    // that the clutch was lost.
    static const BreedingSpec spec{
        .window = {.name = editwindows::recordWindows("frmAddClutch"),
                   .defaultTitle = " Add Clutch",
                   .layout = clutchwindow::controls,
                   .designWidth = clutchwindow::designWidth,
                   .designHeight = clutchwindow::designHeight,
                   .customClasses = customClasses,
                   .optionCombo = mainwindow::mainWindowControls("cboBreedOptions"),
                   .list = editwindows::TabList::Matings,
                   .addTitle = "Add Clutch",
                   .editTitle = "Edit Clutch",
                   .saveButton = clutchControls("cmdSave"),
                   .deleteButton = clutchControls("cmdDelete"),
                   .writeTexts = {.insertFailed = "Error saving record - ",
                                  .updateFailed = "Error Updating record - "},
                   .animalChooser = clutchControls("picFather"),
                   .motherChooser = clutchControls("picMother")},
        .firstDate = clutchControls("txtLayed"),
        .bornDate = clutchControls("TxtHatched"),
        .makeRecords = clutchControls("cmdMakeRecords"),
        .dueLabel = "",
        .notPregnant = "",
        .birthsBox = "",
        .todayAsFirstDate = false,
        .dateHints = true,
        .datePickers = datePickers,
        .counts = counts,
        .cleared = cleared,
        .shownCounts = shownCounts,
        .rereadsOptionOnEdit = false,
        .checks = checks,
        .lineBreaks = LineBreaks::Between,
        .dates = {.firstNoDate = "Please enter the date layed in the same date format as your Operating System "
                                 "Settings.",
                  .firstLabel = "Date Layed",
                  .bornLabel = "Date Hatched",
                  .bornNoDate = "Please enter the date hatched in the same date format as your Operating System "
                                "Settings.",
                  .bornLater = "The date hatched cannot be after today."},
        .warnsOfParentsLives = false,
        .columns = columns,
        .addAnother = "Do you want to add another clutch of eggs",
        .addAnotherTitle = "Add clutch",
        .noBornDate = "Please enter the date of hatch in date format",
        .nameCaption = "Please enter a temporary name for the offspring or click OK to use this one -",
        .noName = "you must give your offspring a name",
        .noRecords = "Please enter the number of males and females hatched",
    };
    return spec;
}

} // namespace breeding
