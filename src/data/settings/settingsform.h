#pragma once
// The settings window's form without the window: which control shows which
// setting of the settings record, how it is loaded, how it is stored, the
// values the window reads from its controls, and the check made
// before a save.

#include <QHash>
#include <QString>

#include <vector>

class User;

namespace settingsForm {

// How a control is filled from the settings record.
enum class Load {
    Text,         // the property's text as it stands (a combo box's edit text)
    Word,         // the property's text; an empty one shows the default word translated
    Switch,       // a check box ticked for "True" in any letter case
    Number,       // the life expectancy in decimal digits
    Size,         // the slider: 320 for an empty text, else the leading number, truncated
    Folder,       // the backup folder; an empty one shows the data folder
    CalendarFlag, // the check box follows the program-wide calendar-at-start flag
};

// How a value read from a control is stored. A check box is read as "True"
// or "False" and the slider as its digits, so both store their value as read.
enum class Stored {
    AsRead,  // unchanged
    Trimmed, // blanks removed at both ends
    Escaped, // the stored-text form (validate::rma), blanks kept
};

struct Setting {
    const char* control;
    QString User::*property; // null for the life expectancy and the calendar flag
    const char* column;      // as the update names it
    Load load;
    Stored stored;                      // by the first save and every later one alike
    const char* insertColumn = nullptr; // where the insert names it otherwise
    const char* defaultWord = nullptr;  // Load::Word
};

// The 53 settings the window edits, in the order the window loads them.
const std::vector<Setting>& settings();
// The setting a control shows, or null.
const Setting* find(const QString& control);

// The value of every setting as the window's controls hold it, by control
// name: texts as typed, check boxes "True" or "False", the slider its digits.
class Form {
public:
    void set(const QString& control, const QString& value) { values_.insert(control, value); }
    // The empty text for a control not set.
    QString value(const QString& control) const { return values_.value(control); }
    // The value in the form the settings record stores it.
    QString stored(const Setting& setting) const;

    bool operator==(const Form&) const = default;

private:
    QHash<QString, QString> values_;
};

// `Shelter` of a new row: "true" for the species "Animal Shelter" (any
// letter case), else "false".
QString shelterOf(const QString& species);

// The faults of the form, each on a line of its own ("\n", heading, " - ",
// message, heading and message translated); empty when the form may be
// stored. Every check is made, in a fixed order, whatever the others found.
QString faults(const Form& form);

// The box that lists the faults: the translated request, " - ", the faults.
QString faultMessage(const QString& faults);

// The default certificate text from the breeder's details as typed, in the
// order breeder, phone, stud number, e-mail: one line each, the translated
// label, ": " and the text, for each text longer than one character. Every
// line but the e-mail line ends with a line feed. With `singleAmpersands`
// every "&&" of the result (taken from the left) becomes "&".
QString pedigreeLabel(const QString& breeder, const QString& phone, const QString& studNumber, const QString& email,
                      bool singleAmpersands);

// The life expectancy check: a whole number in digits (blanks around it
// allowed) that is not zero.
bool isLifeExpectancy(const QString& text);

} // namespace settingsForm
