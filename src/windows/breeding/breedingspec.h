#pragma once
// What tells the mating window from its egg-layer twin, the clutch window:
// their window specs (layout, titles, buttons, the list they refill), the
// controls that play each part, the columns of the `breeding` row, the
// validation lines and the texts of their commands. One window class
// (BreedingWindow) runs both from these tables. Every control is named
// through its layout's checked list (matingControls, clutchControls).

#include "data/records/breedingrecords.h"
#include "windows/editwindows/windowspec.h"

#include <span>

class QWidget;

namespace breeding {

// A word from the settings (untranslated) or the translated "breed".
enum class Word { None, Father, Mother, Male, Female, Breed };

enum class Check {
    Chosen, // a chooser's name or the combo's text is empty: "Please choose a" and the word
    Dates,  // the first date, the date born, or completing the first from the second
    Count,  // a count that is not empty must be a number: the word and the text
};

struct CheckLine {
    Check check;
    const char* control = "";
    Word word = Word::None;
    const char* text = ""; // Count: what follows the word (or the whole line)
};

// How the collected lines are joined.
enum class LineBreaks {
    AfterEach, // every line ends with a line break, the last one too
    Between,   // lines are separated by line breaks
};

// The texts of the date check, each translated.
struct DateTexts {
    const char* firstNoDate; // the first date is given but is no date
    const char* firstLabel;  // the two names in "You must enter either 'A' or 'B'"
    const char* bornLabel;
    const char* bornNoDate;  // the date born is given and is no date
    const char* bornLater;   // the date born is after today
};

// Where a column's value comes from.
enum class Source {
    Text,     // the text of a field or combo box, as typed
    Count,    // a count field in the form its check read ("7" for " 07 ")
    Date,     // a date field as an SQL date; empty when it is no date
    Notes,    // the notes area in stored form
    Ticked,   // a check box as "True" or "False"
    FatherId, // the male chooser's id
    MotherId, // the female chooser's id
    Due,      // the first date plus the gestation days, as an SQL date
};

struct Column {
    const char* name;
    Source source;
    const char* control = "";
};

// A date field and the picture button that opens the date picker for it.
struct DatePicker {
    const char* button;
    const char* field;
};

// The counts of young by sex, in the order their records are made.
struct SexCount {
    const char* field;
    const char* word; // translated into the record name
    const char* sex;  // stored, never translated
};

// A field that shows one text of an edited row as it was read.
struct ShownText {
    const char* field;
    QString breedingRecords::Form::*value;
};

struct BreedingSpec {
    // Name, layout and design size, titles by mode, the option combo kept,
    // the list refilled on closing and the Save and Delete buttons.
    editwindows::WindowSpec window;

    // Controls by their part.
    const char* firstDate;   // the date mated or laid
    const char* bornDate;    // the date born or hatched
    const char* makeRecords; // the button that makes the young's records
    const char* dueLabel;    // "" when the window shows no due date
    const char* notPregnant; // "" when the window has no such check box
    const char* birthsBox;   // hidden while the check box is ticked
    bool todayAsFirstDate;   // the first date starts as today
    bool dateHints;          // both date fields tell the date form, today as the example
    std::span<const DatePicker> datePickers;
    std::span<const SexCount> counts;
    // What "add another" empties: fields, the combo's text, check boxes.
    std::span<const char* const> cleared;
    // An edited row's counts; its dates go to the first and born dates.
    std::span<const ShownText> shownCounts;
    // Each Edit fill takes the main window's option again, to refill the
    // list with it on closing; else the option kept at opening stands.
    bool rereadsOptionOnEdit;

    // Validation.
    std::span<const CheckLine> checks;
    LineBreaks lineBreaks;
    DateTexts dates;
    bool warnsOfParentsLives; // the parents were never alive at the same time

    // The `breeding` row.
    std::span<const Column> columns;

    // Texts of the commands (translated).
    const char* addAnother;
    const char* addAnotherTitle;
    const char* noBornDate;    // Make Records without a date born
    const char* nameCaption;   // the question for the temporary name
    const char* noName;        // shown as it stands
    const char* noRecords;
};

const BreedingSpec& matingSpec();
const BreedingSpec& clutchSpec();

} // namespace breeding
