#pragma once
// A window's controls as data: one row per control, in creation order.
// Coordinates are the window's content coordinates at its design size, also
// for a control inside another control; the builder turns them into positions
// relative to the parent. Rows name their fields ({.order = 40, .name = ...})
// in the order declared here and leave out what has its default.

#include <optional>
#include <vector>

class QPixmap;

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
    ComboBox,       // props.items; refills when its list opens
    ListBox,        // columns come from the list table (listspec)
    Canvas,         // picture button or drawing surface
    Rectangle,      // filled frame
    RoundRectangle, // filled frame with rounded corners
    Slider,
    ScrollBar,      // props.range.vertical for an upright bar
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

struct Rgb {
    int red;
    int green;
    int blue;
};

enum class Align { Left, Centre, Right };

// The picture accessors of base/pictures.h (pictures::heart_16, ...).
using Picture = const QPixmap& (*)();

// A list's grid lines, valued as the list's own styles.
enum class GridLines { None = 0, Dotted = 2, Solid = 3 };

// Slider and ScrollBar.
struct RangeProps {
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    int lineStep = 1;
    int pageStep = 20;
    bool vertical = false;
    bool live = false; // a slider reports while dragged (a scroll bar always does)
    bool ticks = true;  // a slider's tick marks
};

// Splitter: the smallest pane sizes; a pane let go smaller than its dock size
// snaps to its smallest (no docking when unset).
struct SplitterProps {
    int minBefore = 0;
    int minAfter = 0;
    std::optional<int> dockBefore = std::nullopt;
    std::optional<int> dockAfter = std::nullopt;
};

enum class TimerMode {
    Off,    // stopped until started
    Single, // fires once when started
    Repeat, // runs from the start
};

struct TimerProps {
    int period = 1000; // milliseconds
    TimerMode mode = TimerMode::Off;
};

// Further properties of a control; a kind ignores those it has no use for.
struct Props {
    // text look; unset keeps the inherited font
    const char* font = nullptr; // family
    int fontSize = 0;           // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Align align = Align::Left;
    std::optional<Rgb> textColor = std::nullopt;
    // frames and fills
    std::optional<Rgb> fill = std::nullopt;
    std::optional<int> fillAlpha = std::nullopt;
    std::optional<int> border = std::nullopt; // line thickness; a Rectangle has 1 when unset, a RoundRectangle 0
    std::optional<Rgb> borderColor = std::nullopt;
    std::optional<Rgb> borderColorBottomRight = std::nullopt;
    std::optional<int> cornerRadius = std::nullopt; // a RoundRectangle has 8 when unset
    bool transparent = false;
    bool opaque = false; // paints its background in the window colour, hiding what lies beneath
    // pictures (a Canvas's, or a Label's in place of its text)
    Picture picture = nullptr;
    bool pressedLook = false;
    bool fingerCursor = false;
    // behaviour
    bool noFocus = false;
    bool takesFocus = false; // a Canvas that takes focus by Tab and click (other kinds take it by their nature)
    bool multiline = false; // Label: wraps, from the top
    bool selectable = false;
    bool readOnly = false;
    bool password = false;
    const char* hint = ""; // placeholder text
    std::vector<const char*> items = {};
    bool editable = false;
    bool autoComplete = false; // editable ComboBox: completes typed text from its list
    std::optional<int> listIndex = std::nullopt;
    bool checked = false;
    std::optional<int> selectedPage = std::nullopt; // TabPanel, 0-based
    RangeProps range = {};
    SplitterProps splitter = {};
    TimerProps timer = {};
    // Tab order within the parent (a page of a tab panel counts as a parent);
    // the builder applies it on request (Builder::applyTabOrder).
    std::optional<int> tabIndex = std::nullopt;
    // on record; the builder does not apply it
    bool scrollBars = false;
    // Label: its picture fills the box (else drawn at its own size)
    bool stretched = false;
    // Label: one line, from the top
    bool fromTop = false;
    // taken by a click only, never by Tab
    bool clickFocus = false;
    // the pointer passes through to what lies beneath
    bool passesPointer = false;
};

struct ControlSpec {
    int order;                  // creation order, from 1
    const char* name;           // objectName; members of a set share it
    int index = -1;             // set member index, -1 when not in a set
    Kind kind;
    const char* className = ""; // Custom/NonVisual/Splitter/Toolbar: the program's class
    const char* parent = "";    // parent control's name, "" = the window
    int parentIndex = -1;       // the parent's index when the parent is a member of a set
    int page = 0;               // 1-based page of the enclosing tab panel, 0 = none
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    unsigned anchors = 0;       // Anchor bits
    bool visible = true;
    bool enabled = true;
    const char* text = "";      // caption, text, or tab captions separated by '\n'
    const char* tooltip = "";
    Props props = {};
};

// The columns of one list box: count, design widths (comma-separated, "0"
// hides a column, "*" takes the rest), headings.
struct ListSpec {
    const char* name;
    int columns;
    const char* widths = "";
    std::vector<const char*> headings = {};
    bool headingVisible = true;
    GridLines gridLines = GridLines::None;
    bool multiSelect = false;
    bool alternateRows = false;
    bool hierarchical = false; // on record; the builder does not apply it
};

// A control's place in a window's compact arrangement, in that
// arrangement's window coordinates.
struct Move {
    const char* name;
    int index = -1; // the set member, -1 when not in a set
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How a window stands on a screen too low for its design: the size of its
// content and the controls that take another place there. A moved
// container takes its contents along; every other control keeps its design
// place.
struct CompactArrangement {
    int width;
    int height;
    std::vector<Move> moves;
};

} // namespace layout
