// The designer's own controls: the option frames, the toolbar, the template
// tabs with their lists, the preview and its scroll bar; then the controls
// made last: the field list over the preview and two hidden set members.
#include "windows/printdesigner/layout/tables.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

ControlSpec frameRow(int order, int number, int height)
{
    return {.order = order, .name = "fmePrintOption", .index = number, .kind = Kind::GroupBox, .left = frameLeft,
            .top = frameTop, .width = frameWidth, .height = height, .visible = false};
}

} // namespace

const std::vector<ControlSpec>& windowControls()
{
    static const std::vector<ControlSpec> rows = {
        frameRow(1, PrintJob, 524),
        frameRow(2, Generations, 524),
        frameRow(3, Page, 524),
        frameRow(4, Fonts, 524),
        frameRow(5, Pictures, 621),
        frameRow(6, Background, 524),
        frameRow(7, Fields, 621),
        frameRow(8, CustomText, 621),
        {.order = 9, .name = "ToolbarPreview", .kind = Kind::Toolbar, .className = "Toolbar1"},
        {.order = 10, .name = "tabTemplates", .kind = Kind::TabPanel, .left = 9, .top = 9, .width = 225,
         .height = 646, .text = "Master Templates\nMy Templates", .props = {.selectedPage = 0}},
        {.order = 11, .name = "lstPresets", .kind = Kind::ListBox, .parent = "tabTemplates", .page = 1,
         .left = presetsPlace.left(), .top = presetsPlace.top(), .width = presetsPlace.width(),
         .height = presetsPlace.height()},
        {.order = 12, .name = "lblMasterDirections", .kind = Kind::Label, .parent = "tabTemplates", .page = 1,
         .left = directionsPlace.left(), .top = directionsPlace.top(), .width = directionsPlace.width(),
         .height = directionsPlace.height(), .text = "#",
         .props = {.textColor = Rgb{0, 0, 0}, .transparent = true, .multiline = true}},
        {.order = 13, .name = "lstCustom", .kind = Kind::ListBox, .parent = "tabTemplates", .page = 2, .left = 16,
         .top = 45, .width = 210, .height = 575},
        {.order = 14, .name = "picPreview", .kind = Kind::Custom, .className = "PreviewCanvas", .left = 235,
         .top = 0, .width = previewWidth, .height = previewHeight,
         .props = {.transparent = true, .picture = &pictures::blank, .noFocus = true}},
        {.order = 15, .name = "ScrollBar1", .kind = Kind::ScrollBar, .left = 1007, .top = 23, .width = 13,
         .height = 641, .props = {.range = {.minimum = 0, .maximum = 500, .value = 0, .lineStep = 100,
                                            .pageStep = 100, .vertical = true}}},
    };
    return rows;
}

const std::vector<ControlSpec>& windowLateControls()
{
    static const std::vector<ControlSpec> rows = {
        // Stands alone: its own radio group, so a template can select it
        // beside Landscape or Portrait.
        {.order = 900, .name = "optPortrait", .index = 2, .kind = Kind::RadioButton, .left = 1404, .top = 343,
         .width = 106, .height = 18, .visible = false, .text = "Half Page"},
        {.order = 901, .name = "lblCustomColor", .index = 0, .kind = Kind::Label, .left = 1211, .top = 1027,
         .width = 46, .height = 14, .visible = false, .text = "0,0,0"},
        {.order = 902, .name = "lstFieldChoices", .kind = Kind::ListBox, .left = 220, .top = 0, .width = 376,
         .height = 655, .visible = false, .props = {.font = "Arial", .fontSize = 8}},
    };
    return rows;
}

const std::vector<ListSpec>& lists()
{
    static const std::vector<ListSpec> columns = {
        {.name = "lstPresets", .columns = 1, .widths = "*", .headingVisible = false},
        {.name = "lstCustom", .columns = 1, .widths = "*", .headingVisible = false},
        {.name = "lstFieldChoices", .columns = 1, .widths = "*", .headingVisible = false},
    };
    return columns;
}

std::vector<ControlSpec> inFrame(std::vector<ControlSpec> rows)
{
    // Rows on the window itself keep their window places.
    for (ControlSpec& row : rows) {
        if (row.parent[0] == '\0') continue;
        row.left += frameLeft;
        row.top += frameTop;
    }
    return rows;
}

std::vector<ControlSpec> allControls()
{
    std::vector<ControlSpec> all = windowControls();
    for (const auto& frame : {printJobFrame(), generationsFrame(), pageFrame(), fontsFrame(), picturesFrame(),
                              backgroundFrame(), fieldsFrame(), customTextFrame()})
        all.insert(all.end(), frame.begin(), frame.end());
    const auto& late = windowLateControls();
    all.insert(all.end(), late.begin(), late.end());
    return all;
}

} // namespace printdesigner::layout
