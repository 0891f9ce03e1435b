#pragma once
// The record windows of the program as data: each window's controls (a
// layout table at its design size), the option combo whose choice it keeps,
// the list it refills when it closes, its titles by mode, its Save and
// Delete buttons and the texts their failures show. One base (EditWindow)
// runs every record window from its spec; a window of its own adds its form
// and handlers.

#include "windows/editwindows/recordwindownames.h"
#include "windows/layout/controlspec.h"

#include <span>
#include <vector>

class QWidget;

namespace editwindows {

// The lists of the main window a record window refills when it closes.
enum class TabList {
    None, Journal, Shows, Treatments, Diet, Weights, Heat, Matings, Pairs,
    Purchases, ForSale, Sold, Produce, Expenditure, Waiting, Individual,
    ActiveSaleList, // For Sale or Sold, whichever sub-tab is active
};

// A container control of a window's own kind, made for its Custom rows.
struct CustomClass {
    const char* name;
    QWidget* (*make)(QWidget* parent);
};

// What a failed write shows: the text and then the database's own words.
struct WriteTexts {
    const char* insertFailed = "Error saving record - ";
    const char* updateFailed = "Error saving record - ";
    const char* rowGone = "Error saving record - "; // the edited row no longer exists
};

// What a box must hold when it holds text at all: a Save with anything else
// in it is refused before the window's own checks, so nothing is stored. A
// number box names what its field holds (numberKinds), never only "a number".
// Days is a schedule's step: any number here, its whole days taken and
// bounded by the window's own check (a step below one day is refused there).
enum class Entry { Date, Time, Count, Weight, Quantity, Money, Place, Days, Hour, Minutes };

struct BoxCheck {
    const char* control;  // a name of the window's table
    Entry entry;
    const char* message;  // the user's words, naming the box
    int index = -1;       // the member of a set of boxes; -1 a box of its own
};

struct WindowSpec {
    const char* name;          // the window's name, its objectName
    const char* defaultTitle;  // until its open step titles it
    // The window's layout table and design size: the base makes the
    // controls under the window's own menu bar, in the user's text size.
    const std::vector<layout::ControlSpec>& (*layout)() = nullptr;
    int designWidth = 0;
    int designHeight = 0;
    const std::vector<layout::ListSpec>& (*lists)() = nullptr; // the columns of its list boxes
    // Where the window's design is taller than the screen leaves room for,
    // the arrangement it takes instead (none: the design always).
    const layout::CompactArrangement& (*compact)() = nullptr;
    std::span<const CustomClass> customClasses = {};
    const char* optionCombo = "";  // main-window combo whose index is kept at opening ("" none)
    TabList list = TabList::None;  // refilled with the kept index on closing
    bool clearsRowId = true;       // empties the list's row id on closing
    // The title by mode. "" keeps the title as it stands, but a window with
    // an edit title only takes its default title back to add.
    const char* addTitle = "";
    const char* editTitle = "";
    const char* saveButton = "";   // captioned "Save" or "Update" by mode
    const char* deleteButton = ""; // shown only in edit mode
    bool rereadOptionOnClose = false; // takes the combo's index again as it closes
    WriteTexts writeTexts = {};
    std::span<const BoxCheck> boxChecks = {}; // the window's date, time and number boxes
    // The choosers Add presets with the current animal ("" none): the
    // animal's own (the father's in the mating and clutch windows, which a
    // male goes to), and the mother's, which a female goes to.
    const char* animalChooser = "";
    const char* motherChooser = "";
};

} // namespace editwindows
