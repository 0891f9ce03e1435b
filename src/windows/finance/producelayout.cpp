/*
 * Lays out the produce window and its two product dialogs as tables of control specifications,
 * each with a name, a rectangle and, for many, a caption. Each function builds its table on the
 * first call and returns a reference to that same table afterwards. Other code finds controls by
 * these names: frmAddProduce asks for btnSave, btnDelete and picName, so a rename has to be made
 * there too.
 */
#include "windows/finance/producelayout.h"

#include "windows/finance/financeparts.h"

using namespace financeparts;

namespace producewindow {

// A lambda builds the rows because two of them, info and remove, need a property set before they
// join the list.
const std::vector<ControlSpec>& controls()
{
    // The captions reach their boxes' height, so they stand level with them.
    static const std::vector<ControlSpec> rows = [] {
        ControlSpec info = text(2, "lblInfo", {45, 10, 324, 29}, "#", 1);
        info.props.multiline = true;
        // Rectangles are left, top, width, height. The New button ends at 263 + 75 = 338, so this
        // one at 342 leaves a gap of 4.
        ControlSpec remove = button(13, "btnDeleteProduct", {342, 132, 35, 23}, "X", 11);
        remove.tooltip = "Delete an existing product";
        return std::vector<ControlSpec>{
            headerIcon(1, {1, 7, 32, 32}),
            info,
            button(3, "btnSave", {381, 7, 80, 22}, "Save", 2),
            button(4, "btnDelete", {381, 34, 80, 22}, "Delete", 3, false),
            caption(5, "StaticText14", {2, 68, 81, 24}, "Name", 5),
            custom(6, "picName", "nameChooser", {89, 68, 340, 24}, 4),
            caption(7, "StaticText1", {2, 101, 81, 26}, "Date", 6),
            field(8, "txtDate", {89, 101, 109, 26}, 7),
            hiddenId(9, {426, 116, 35, 19}, 8),
            caption(10, "StaticText12", {2, 132, 81, 26}, "Product", 12),
            choices(11, "cboProduce", {89, 132, 160, 26}, 9),
            button(12, "cmdNewProduct", {263, 132, 75, 23}, "New", 10),
            remove,
            caption(14, "StaticText13", {2, 164, 81, 26}, "Amount", 15),
            field(15, "txtAmount", {89, 164, 55, 26}, 13),
            text(16, "lblProductMeasure", {156, 167, 160, 20}, "#", 14),
            caption(17, "StaticText11", {2, 197, 81, 24}, "Notes", 16),
            custom(18, "txtNotes", notesClass, {89, 197, 372, 120}, 17),
        };
    }();
    return rows;
}

} // namespace producewindow

namespace productdialogs {

// Fields and button share a right edge: 140 + 187 and 247 + 80 both give 327.
const std::vector<ControlSpec>& addControls()
{
    static const std::vector<ControlSpec> rows = {
        button(1, "cmdSave", {247, 80, 80, 22}, "Save", 4),
        field(2, "txtProductName", {140, 13, 187, 26}, 1),
        caption(3, "Label1", {2, 13, 134, 26}, "Product Name", 0),
        field(4, "txtProductMeasure", {140, 47, 187, 26}, 3),
        caption(5, "Label2", {2, 47, 134, 26}, "Unit of measure", 2),
    };
    return rows;
}

// Names need to differ only within one table: Label1 is also in the add dialog and cboProduce in
// the produce window. The right edge is 329, from 155 + 174 and 233 + 96.
const std::vector<ControlSpec>& deleteControls()
{
    static const std::vector<ControlSpec> rows = {
        caption(1, "Label1", {9, 14, 140, 26}, "Product Name", 0),
        choices(2, "cboProduce", {155, 14, 174, 26}, 1),
        button(3, "cmdDelete", {233, 47, 96, 22}, "Delete", 2),
    };
    return rows;
}

} // namespace productdialogs
