/*
 * Describes the parts of the main window that belong to no section: toolbar, timers, helper
 * objects, the search pane's splitter, the font size strip and the subject line. The rows are
 * plain data; whoever builds the window creates the controls from them by order number. Children
 * refer to their container by name, so rectColor follows imSplitSearch, and the slider and its
 * label follow grpOptions.
 */
#include "windows/mainwindow/layout/tables.h"

namespace layout {

// The table is built on the first call and later calls return the same vector, so the reference
// stays valid while the program runs.
const std::vector<ControlSpec>& frameControls()
{
    // The order number, not the row's position, places a control among those of the other tables:
    // lblSubjectAnimal has 165 and so comes after the Breeding section, which ends at 164. The
    // helper objects and timers have no coordinates because they have no place in the window.
    static const std::vector<ControlSpec> controls = {
        {.order = 97, .name = "Toolbar11", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 98, .name = "conversions1", .kind = Kind::NonVisual, .className = "conversions"},
        {.order = 99, .name = "tmrDownloadProgress", .kind = Kind::Timer, .props = {.timer = {.period = 300}}},
        {.order = 100, .name = "tmrUpdate", .kind = Kind::Timer,
         .props = {.timer = {.period = 250, .mode = TimerMode::Repeat}}},
        {.order = 101, .name = "lpListboxPrinter1", .kind = Kind::NonVisual, .className = "lpListboxPrinter"},
        {.order = 102, .name = "imSplitSearch", .kind = Kind::Splitter, .className = "uxSplitter",
         .left = 279, .top = 0, .width = 5, .height = 624, .anchors = LockLeft | LockTop | LockBottom,
         .tooltip = "Drag me to resize Search pane", .props = {.fill = Rgb{128, 128, 128}, .transparent = true,
         .noFocus = true, .splitter = {.minBefore = 40, .minAfter = 20, .dockBefore = 40, .dockAfter = 0},
         .tabIndex = 5}},
        {.order = 103, .name = "rectColor", .kind = Kind::Rectangle, .parent = "imSplitSearch",
         .left = 282, .top = 0, .width = 2, .height = 620, .anchors = LockLeft | LockTop | LockBottom, .visible = false,
         .props = {.fill = Rgb{228, 19, 189}, .border = 0, .borderColor = Rgb{0, 0, 0}, .tabIndex = 0}},
        {.order = 104, .name = "inbreeding1", .kind = Kind::NonVisual, .className = "inbreedingold"},
        {.order = 105, .name = "grpOptions", .kind = Kind::Rectangle, .left = 0, .top = 0, .width = 277, .height = 33,
         .anchors = LockLeft | LockTop, .props = {.fill = Rgb{66, 66, 66}, .border = 3,
         .borderColor = Rgb{127, 127, 127}, .borderColorBottomRight = Rgb{45, 45, 45}, .tabIndex = 0}},
        {.order = 106, .name = "sldFontSize", .kind = Kind::Slider, .parent = "grpOptions",
         .left = 142, .top = 5, .width = 113, .height = 22, .anchors = LockLeft | LockTop,
         .tooltip = "Slide to reduce or enlarge program text",
         .props = {.transparent = true, .range = {.minimum = 7, .maximum = 16, .value = 11}, .tabIndex = 0}},
        {.order = 107, .name = "lblFontSize", .kind = Kind::Label, .parent = "grpOptions",
         .left = 20, .top = 5, .width = 110, .height = 20, .anchors = LockLeft | LockTop, .text = "Display Font",
         .props = {.align = Align::Right, .textColor = Rgb{255, 255, 255}, .transparent = true, .tabIndex = 1}},
        {.order = 108, .name = "UploadCURL1", .kind = Kind::NonVisual, .className = "UploadCURLold"},
        {.order = 165, .name = "lblSubjectAnimal", .kind = Kind::Label,
         .left = 289, .top = 601, .width = 735, .height = 19, .anchors = LockLeft | LockRight | LockBottom,
         .text = "lblSubjectAnimal", .props = {.fontSize = 14, .align = Align::Centre, .textColor = Rgb{0, 0, 0},
         .transparent = true, .tabIndex = 51}},
    };
    // rectColor covers the right edge of its splitter: 282 + 2 equals 279 + 5. Moving or widening
    // the splitter means adjusting both rows.
    return controls;
}

} // namespace layout
