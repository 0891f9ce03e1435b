#include "windows/treatments/dietlayout.h"

#include "base/pictures.h"

namespace dietwindow {

using namespace layout;

namespace {

constexpr Rgb red{255, 0, 0};
constexpr unsigned lockLeftTopBottom = LockLeft | LockTop | LockBottom;

} // namespace

const std::vector<ControlSpec>& controls()
{
    // In creation order, which is also the stacking order. The group box is
    // the parent of the rows that name it; every place is in window
    // coordinates. The feed's caption keeps its own font and the standard
    // size whatever the user's language and text size.
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "fmeEdit", .kind = Kind::GroupBox, .left = 272, .top = 46, .width = 274, .height = 316,
         .anchors = LockLeftTop, .text = "Schedule", .props = {.tabIndex = 6}},
        {.order = 2, .name = "cmdDelete", .kind = Kind::PushButton, .parent = "fmeEdit", .left = 456, .top = 89,
         .width = 80, .height = 22, .anchors = LockLeftTop, .visible = false, .text = "Delete",
         .props = {.tabIndex = 1}},
        {.order = 3, .name = "cmdSave", .kind = Kind::PushButton, .parent = "fmeEdit", .left = 456, .top = 63,
         .width = 80, .height = 22, .anchors = LockLeftTop, .text = "Save", .props = {.tabIndex = 2}},
        {.order = 4, .name = "lblInfo", .kind = Kind::Label, .parent = "fmeEdit", .left = 283, .top = 68, .width = 161,
         .height = 64, .anchors = LockLeftTop, .text = "#", .props = {.multiline = true, .tabIndex = 3}},
        {.order = 5, .name = "Label4", .kind = Kind::Label, .parent = "fmeEdit", .left = 283, .top = 242, .width = 100,
         .height = 20, .anchors = LockLeftTop, .text = "Feed", .props = {.font = "Arial", .fontSize = 11, .tabIndex = 4}},
        {.order = 6, .name = "txtId", .kind = Kind::TextField, .parent = "fmeEdit", .left = 493, .top = 208,
         .width = 37, .height = 22, .anchors = LockLeftTop, .visible = false, .props = {.tabIndex = 5}},
        {.order = 7, .name = "cboMinutes", .kind = Kind::ComboBox, .parent = "fmeEdit", .left = 363, .top = 208,
         .width = 81, .height = 26, .anchors = lockLeftTopBottom,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 6}},
        {.order = 8, .name = "Label3", .kind = Kind::Label, .parent = "fmeEdit", .left = 283, .top = 214, .width = 68,
         .height = 20, .anchors = LockLeftTop, .text = "Minutes", .props = {.align = Align::Right, .tabIndex = 7}},
        {.order = 9, .name = "cboHour", .kind = Kind::ComboBox, .parent = "fmeEdit", .left = 363, .top = 176,
         .width = 81, .height = 26, .anchors = lockLeftTopBottom,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 8}},
        {.order = 10, .name = "Label2", .kind = Kind::Label, .parent = "fmeEdit", .left = 283, .top = 182, .width = 68,
         .height = 20, .anchors = LockLeftTop, .text = "Hour", .props = {.align = Align::Right, .tabIndex = 9}},
        {.order = 11, .name = "cboDay", .kind = Kind::ComboBox, .parent = "fmeEdit", .left = 363, .top = 144,
         .width = 167, .height = 26, .anchors = lockLeftTopBottom,
         .props = {.editable = true, .autoComplete = true, .tabIndex = 10}},
        {.order = 12, .name = "Label1", .kind = Kind::Label, .parent = "fmeEdit", .left = 283, .top = 150, .width = 68,
         .height = 20, .anchors = LockLeftTop, .text = "Day", .props = {.align = Align::Right, .tabIndex = 11}},
        {.order = 13, .name = "txtDiet", .kind = Kind::TextArea, .parent = "fmeEdit", .left = 283, .top = 262,
         .width = 247, .height = 85, .anchors = LockLeftTop, .props = {.tabIndex = 12}},
        {.order = 14, .name = "cmdClear", .kind = Kind::PushButton, .left = 135, .top = 401, .width = 130, .height = 23,
         .text = "Clear Selections", .tooltip = "Clear all selections", .props = {.tabIndex = 9}},
        {.order = 15, .name = "cmdSelectAll", .kind = Kind::PushButton, .left = 12, .top = 401, .width = 114,
         .height = 23, .text = "Select All", .tooltip = "Select all records on the list for import",
         .props = {.tabIndex = 10}},
        {.order = 16, .name = "SearchList", .kind = Kind::Custom, .className = "AnimalSelectionList", .left = 12,
         .top = 46, .width = 248, .height = 342, .props = {.tabIndex = 11}},
        {.order = 17, .name = "lblFilter", .kind = Kind::Label, .left = 120, .top = 12, .width = 129, .height = 21,
         .text = "My Stock", .props = {.bold = true, .textColor = red, .tabIndex = 12}},
        {.order = 18, .name = "imgHeart", .kind = Kind::Canvas, .left = 89, .top = 12, .width = 19, .height = 19,
         .props = {.picture = pictures::heart_16, .noFocus = true, .tabIndex = 13}},
        {.order = 19, .name = "optCStock", .kind = Kind::CheckBox, .left = 48, .top = 12, .width = 36, .height = 21,
         .props = {.noFocus = true, .checked = true, .tabIndex = 14}},
        {.order = 20, .name = "Canvas1", .kind = Kind::Canvas, .left = 12, .top = 10, .width = 32, .height = 32,
         .anchors = LockLeftTop, .props = {.picture = pictures::health, .noFocus = true, .tabIndex = 15}},
    };
    return rows;
}

} // namespace dietwindow
