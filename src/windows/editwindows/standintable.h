#pragma once
// The record windows of the main window's sub-tabs as data: each window's
// named controls, the option combo whose choice it keeps, the list it
// refills when it closes and its titles by mode. One small builder
// (EditWindow) makes a working stand-in from a table; a window's own
// subsystem later replaces the stand-in by the finished window.

#include <span>

class QString;

namespace editwindows {

enum class ControlKind {
    TextField,      // QLineEdit
    TextArea,       // QPlainTextEdit
    Combo,          // editable QComboBox
    Check,          // QCheckBox (caption)
    Label,          // QLabel
    NameChooser,    // nameChooser: txtName and the hidden txtId
    ContactChooser, // contactChooser: txtName and the hidden txtId
    Radio,          // a set of `count` radio buttons in one group (captions separated by '\n')
    TextFieldSet,   // a set of `count` QLineEdits under one name (captions separated by '\n')
    Button,         // QPushButton (caption)
    Group,          // QGroupBox holding the following rows whose parent names it
    List,           // QListWidget
};

struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* caption = "";  // label beside the control, or its own caption
    const char* parent = "";   // a Group's name, "" = the window
    int count = 1;             // Radio, TextFieldSet: members
    bool visible = true;
};

// The lists of the main window a record window refills when it closes.
enum class TabList {
    None, Journal, Shows, Treatments, Diet, Weights, Heat, Matings, Pairs,
    Purchases, ForSale, Sold, Produce, Expenditure, Waiting, Individual,
    ActiveSaleList, // For Sale or Sold, whichever sub-tab is active
};

class EditWindow;

struct StandInTable {
    const char* name;          // the window's name, its objectName
    const char* defaultTitle;  // until its open step titles it
    std::span<const ControlRow> controls;
    const char* optionCombo = "";  // main-window combo whose index is kept at opening ("" none)
    TabList list = TabList::None;  // refilled with the kept index on closing
    bool clearsRowId = true;       // empties the list's row id on closing
    const char* addTitle = "";     // open step's title by mode ("" keeps the default)
    const char* editTitle = "";
    const char* saveButton = "";   // captioned "Save" or "Update" by mode
    const char* deleteButton = ""; // shown only in edit mode
    bool rereadOptionOnClose = false; // takes the combo's index again as it closes
    // The window's own part of its open step (texts, presets, reactions
    // between its controls); runs after the common part.
    void (*prepare)(EditWindow& window) = nullptr;
    // The window's own part of its close step; runs after the list refill.
    void (*closing)(EditWindow& window) = nullptr;
};

// The table of a stand-in window; nullptr for a name without one.
const StandInTable* standInTable(const QString& name);

} // namespace editwindows
