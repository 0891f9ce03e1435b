// Custom Fields, Notes/Awards, Heat Cycle and Photos pages.
#include "windows/records/layout/tables.h"

#include <array>

namespace records::layout {

using namespace ::layout;

namespace {

// Must equal the name of the tab panel in frameControls(). The rows inside the heat cycle group
// name "fmeHeat" as their parent instead.
constexpr const char* panel = "TabAddRecord";
// Page numbers count the titles in TabAddRecord's text from 1, so "Custom Fields", after "Details"
// and "Status", is 3. Moving a title there means changing these numbers to match.
constexpr int customFieldsPage = 3;
constexpr int notesPage = 4;
constexpr int heatPage = 5;
constexpr int photosPage = 6;

// Has to agree with recordwindow::lastCustomField, because bindControls() demands members 1 to 15
// of both sets. It is also the length of customFieldTops.
constexpr int customFieldCount = 15;
// The value boxes take orders 7 to 21 and the name labels 22 to 36, directly before chkLeased with
// 37. The two runs touch, so a sixteenth field would give its box order 22, which the first label
// holds already.
constexpr int firstComboOrder = 7;
constexpr int firstNameOrder = 22;

// The tops of custom field n's value box and name label; the rows are not
// evenly spaced.
struct CustomFieldTops {
    // From one box to the next the step varies between 30 and 33, so the tops are listed and not
    // computed.
    int combo;
    // The label stands 1 or 3 lower than its box.
    int label;
};
// Counted from 0 while the fields count from 1: field 1 has the entry {73, 76} and field 15 the
// last one, {506, 507}.
constexpr std::array<CustomFieldTops, customFieldCount> customFieldTops = {{
    {73, 76}, {105, 106}, {135, 136}, {165, 166}, {195, 196}, {225, 226}, {258, 261}, {290, 291},
    {320, 321}, {350, 351}, {380, 381}, {410, 411}, {442, 443}, {474, 475}, {506, 507},
}};

// Custom field n is member n of both sets (there is no member 0); the name
// comes just before its box in the tab order.
std::vector<ControlSpec> customFieldRows()
{
    std::vector<ControlSpec> rows;
    for (int n = 1; n <= customFieldCount; ++n) {
        const CustomFieldTops& tops = customFieldTops[static_cast<size_t>(n - 1)];
        // For n = 3 the box gets order 7 + 3 - 1 = 9, top 135 and tab index 6; its label gets
        // order 24, top 136 and tab index 5. The thirty controls thus fill tab indexes 1 to 30,
        // which leaves 0 for lblCustomFieldInfo.
        rows.push_back({.order = firstComboOrder + n - 1, .name = "cboCustomField", .index = n,
                        .kind = Kind::ComboBox, .parent = panel, .page = customFieldsPage, .left = 255,
                        .top = tops.combo, .width = 237, .height = 20, .anchors = LockLeftTop,
                        .props = {.fontSize = 11, .editable = true, .autoComplete = true, .tabIndex = 2 * n}});
        // Aligned right, the names end at 61 + 182 = 243, which leaves a gap of 12 before the
        // boxes at 255.
        rows.push_back({.order = firstNameOrder + n - 1, .name = "lblcustomName", .index = n, .kind = Kind::Label,
                        .parent = panel, .page = customFieldsPage, .left = 61, .top = tops.label, .width = 182,
                        .height = 20, .anchors = LockLeftTop,
                        .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 2 * n - 1}});
    }
    return rows;
}

// Puts the generated custom field rows and the written-out rows of all four pages into one vector.
// The sequence within it has no effect on creation, since allControls() sorts by order afterwards.
std::vector<ControlSpec> makeOtherPageRows()
{
    std::vector<ControlSpec> rows = customFieldRows();
    // fmeHeat has order 92 and its twelve children 93 to 104, so the group comes before them. The
    // children are placed from the same origin as the group, not from its corner: the last row
    // stands at 304, inside the group's span of 183 to 344. Their tab indexes, however, start
    // again at 0 within the group. The hint label reaches from 69 to 534 and from 21 to 500, while
    // the custom field rows end at 527 and 492; rows that grow past those edges would show beside
    // it.
    const std::vector<ControlSpec> fixed = {
        // Made after the thirty row controls, so while it shows its hint it
        // covers them.
        {.order = 87, .name = "lblCustomFieldInfo", .kind = Kind::Label, .parent = panel, .page = customFieldsPage,
         .left = 21, .top = 69, .width = 479, .height = 465, .anchors = LockLeftTop, .visible = false,
         .props = {.fontSize = 11, .opaque = true, .multiline = true, .tabIndex = 0}},
        {.order = 86, .name = "txtAwards", .kind = Kind::TextArea, .parent = panel, .page = notesPage,
         .left = 17, .top = 80, .width = 491, .height = 431, .anchors = LockLeftTop,
         .props = {.font = "Consolas", .opaque = true, .tabIndex = 0, .scrollBars = true}},
        {.order = 105, .name = "lblHeatDirections", .kind = Kind::Label, .parent = panel, .page = heatPage,
         .left = 50, .top = 92, .width = 424, .height = 90, .anchors = LockLeftTop,
         .text = "This option allows you to overide the default heat intervals in Settings. Leave blank if the "
                 "information in Settings is suitable for this particular animal.",
         .props = {.opaque = true, .multiline = true, .tabIndex = 0}},
        {.order = 92, .name = "fmeHeat", .kind = Kind::GroupBox, .parent = panel, .page = heatPage,
         .left = 50, .top = 183, .width = 349, .height = 161, .anchors = LockLeftTop,
         .text = "Individual Heat Cycle Intervals", .props = {.tabIndex = 1}},
        // Within the group, row by row: stage, length, unit.
        {.order = 93, .name = "Label02", .kind = Kind::Label, .parent = "fmeHeat", .left = 86, .top = 211,
         .width = 143, .height = 20, .anchors = LockLeftTop, .text = "Proestrus",
         .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 0}},
        {.order = 97, .name = "txtProestrus", .kind = Kind::TextField, .parent = "fmeHeat", .left = 236, .top = 211,
         .width = 41, .height = 26, .anchors = LockLeftTop, .props = {.fontSize = 11, .tabIndex = 1}},
        {.order = 101, .name = "Label03", .kind = Kind::Label, .parent = "fmeHeat", .left = 289, .top = 211,
         .width = 98, .height = 20, .anchors = LockLeftTop, .text = "length (days)",
         .props = {.fontSize = 11, .tabIndex = 2}},
        {.order = 94, .name = "tx", .kind = Kind::Label, .parent = "fmeHeat", .left = 86, .top = 242, .width = 143,
         .height = 20, .anchors = LockLeftTop, .text = "Estrus",
         .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 3}},
        {.order = 98, .name = "txtEstrus", .kind = Kind::TextField, .parent = "fmeHeat", .left = 236, .top = 242,
         .width = 41, .height = 26, .anchors = LockLeftTop, .props = {.fontSize = 11, .tabIndex = 4}},
        {.order = 102, .name = "Label04", .kind = Kind::Label, .parent = "fmeHeat", .left = 289, .top = 243,
         .width = 75, .height = 20, .anchors = LockLeftTop, .text = "length (days)",
         .props = {.fontSize = 11, .tabIndex = 5}},
        {.order = 95, .name = "Label05", .kind = Kind::Label, .parent = "fmeHeat", .left = 86, .top = 273,
         .width = 143, .height = 20, .anchors = LockLeftTop, .text = "Diestrus",
         .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 6}},
        {.order = 99, .name = "txtDiestrus", .kind = Kind::TextField, .parent = "fmeHeat", .left = 236, .top = 273,
         .width = 41, .height = 26, .anchors = LockLeftTop, .props = {.fontSize = 11, .tabIndex = 7}},
        {.order = 103, .name = "Label06", .kind = Kind::Label, .parent = "fmeHeat", .left = 289, .top = 274,
         .width = 75, .height = 20, .anchors = LockLeftTop, .text = "length (days)",
         .props = {.fontSize = 11, .tabIndex = 8}},
        {.order = 96, .name = "lblAnestrus", .kind = Kind::Label, .parent = "fmeHeat", .left = 86, .top = 304,
         .width = 143, .height = 20, .anchors = LockLeftTop, .text = "Anestrus",
         .props = {.fontSize = 11, .align = Align::Right, .tabIndex = 9}},
        {.order = 100, .name = "txtAnestrus", .kind = Kind::TextField, .parent = "fmeHeat", .left = 236, .top = 304,
         .width = 41, .height = 26, .anchors = LockLeftTop, .props = {.fontSize = 11, .tabIndex = 10}},
        {.order = 104, .name = "Label08", .kind = Kind::Label, .parent = "fmeHeat", .left = 289, .top = 305,
         .width = 75, .height = 20, .anchors = LockLeftTop, .text = "length (days)",
         .props = {.fontSize = 11, .tabIndex = 11}},
        {.order = 116, .name = "pictureChooser1", .kind = Kind::Custom, .className = "pictureChooser",
         .parent = panel, .page = photosPage, .left = 19, .top = 80, .width = 490, .height = 470,
         .anchors = LockLeftTop, .props = {.tabIndex = 0}},
    };
    rows.insert(rows.end(), fixed.begin(), fixed.end());
    return rows;
}

} // namespace

const std::vector<ControlSpec>& otherPageControls()
{
    // The rows are assembled once, at the first call. Keeping them in a static lets allControls()
    // hold a pointer to the table while it copies the rows.
    static const std::vector<ControlSpec> rows = makeOtherPageRows();
    return rows;
}

} // namespace records::layout
