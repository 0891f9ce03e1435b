#pragma once
// The main window's controls as data: one row per control, in creation order.
// Coordinates are window coordinates at the design size (1024 x 624), also for
// a control inside another control; the builder turns them into positions
// relative to the parent.

#include <vector>

namespace layout {

enum class Kind {
    TabPanel,       // pages of controls with a tab bar (text: captions, one per line)
    GroupBox,       // captioned frame (text: caption)
    Label,          // one-line or wrapped text (text: the text)
    TextField,      // one-line edit (text: initial text)
    TextArea,       // multi-line edit
    PushButton,     // text: caption
    CheckBox,       // text: caption
    RadioButton,    // text: caption; members of a set share a button group
    ComboBox,       // props items=...; refills when its list opens
    ListBox,        // columns come from the list table (listspec)
    Canvas,         // picture button or drawing surface
    Rectangle,      // filled frame
    RoundRectangle, // filled frame with rounded corners
    Slider,
    ScrollBar,      // props vertical for an upright bar
    HtmlViewer,
    Timer,
    Splitter,       // the draggable bar between panes
    Toolbar,        // the window toolbar
    Custom,         // a container control of the program's own (className)
    NonVisual,      // a worker or helper object without a place (className)
};

enum Anchor : unsigned {
    LockLeft = 1,
    LockTop = 2,
    LockRight = 4,
    LockBottom = 8,
    LockLeftTop = LockLeft | LockTop,
    LockAll = LockLeft | LockTop | LockRight | LockBottom,
};

struct ControlSpec {
    int order;             // creation order, 1 to 185
    const char* name;      // objectName; members of a set share it
    int index;             // set member index, -1 when not in a set
    Kind kind;
    const char* className; // Custom/NonVisual/Splitter/Toolbar: the program's class; else ""
    const char* parent;    // parent control's name, "" = the window
    int page;              // 1-based page of the enclosing tab panel, 0 = none
    int left, top, width, height;
    unsigned anchors;      // Anchor bits
    bool visible;
    bool enabled;
    const char* text;      // caption, text, or tab captions separated by '\n'
    const char* tooltip;
    // Further properties, "key=value;key;key=value" (a ';' inside a value is
    // written "\;"). Keys: see layoutbuilder.cpp (knownPropertyKeys).
    const char* props;
};

// The columns of one list box: count, design widths (comma-separated, "0"
// hides a column, "*" takes the rest), headings separated by '\t'.
struct ListSpec {
    const char* name;
    int columns;
    const char* widths;
    const char* headings;
    const char* props; // same form as ControlSpec::props (header=0, gridLines=3, ...)
};

// One table per region of the window.
const std::vector<ControlSpec>& frameControls();         // toolbar, timers, splitter, font strip, subject line
const std::vector<ControlSpec>& searchPaneControls();    // search pane
const std::vector<ControlSpec>& animalTabControls();     // Animal section panel (Individual, Journal, Shows, Documents)
const std::vector<ControlSpec>& pedigreePageControls();  // Tree and Descendants pages
const std::vector<ControlSpec>& recordBarControls();     // record button bar
const std::vector<ControlSpec>& openPageControls();      // open page
const std::vector<ControlSpec>& databaseRowControls();   // database list row templates
const std::vector<ControlSpec>& healthControls();        // Health section panel
const std::vector<ControlSpec>& breedingControls();      // Breeding section panel
const std::vector<ControlSpec>& financeControls();       // Finance section panel

const std::vector<ListSpec>& searchPaneLists();
const std::vector<ListSpec>& animalTabLists();
const std::vector<ListSpec>& openPageLists();
const std::vector<ListSpec>& healthLists();
const std::vector<ListSpec>& breedingLists();
const std::vector<ListSpec>& financeLists();

// Every control of the window in creation order, and every list's columns.
std::vector<ControlSpec> allControls();
std::vector<ListSpec> allLists();

} // namespace layout
