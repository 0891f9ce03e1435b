#include "windows/finance/expenditurelayout.h"

#include "windows/finance/financeparts.h"

namespace expenditurewindow {

using namespace financeparts;

namespace {

ControlSpec choice(int order, int index, QRect place, const char* caption, int tab, bool checked)
{
    ControlSpec spec = placed(order, "optFinance", Kind::RadioButton, place, tab);
    spec.index = index;
    spec.text = caption;
    spec.props.checked = checked;
    return spec;
}

} // namespace

const std::vector<ControlSpec>& controls()
{
    static const std::vector<ControlSpec> rows = [] {
        ControlSpec info = text(2, "lblInfo", {49, 5, 319, 55}, "", 1);
        info.props.multiline = true;
        ControlSpec general = placed(10, "chkGeneralExpense", Kind::CheckBox, {227, 98, 193, 20}, 8);
        general.text = "General Expense";
        general.tooltip = "Do not assign this cpost ot a aprticular animal";
        return std::vector<ControlSpec>{
            headerIcon(1, {5, 8, 32, 32}),
            info,
            button(3, "cmdSave", {375, 5, 80, 22}, "Save", 2),
            button(4, "cmdDelete", {375, 34, 80, 22}, "Delete", 3, false),
            hiddenId(5, {5, 39, 35, 20}, 15),
            choice(6, 0, {80, 61, 96, 28}, "Income", 4, false),
            choice(7, 1, {180, 61, 108, 28}, "Expense", 5, true),
            caption(8, "Label1", {4, 97, 70, 26}, "Date", 7),
            field(9, "txtExpendDate", {80, 97, 113, 26}, 6),
            general,
            datePicker(11, "btnDatePicker", {194, 97, 21, 25}, 19),
            caption(12, "lblName", {4, 126, 70, 26}, "Name", 9),
            custom(13, "picName", "nameChooser", {80, 126, 340, 26}, 10),
            caption(14, "Label4", {4, 155, 70, 26}, "Category", 11),
            choices(15, "cboCategory", {80, 155, 329, 26}, 12),
            caption(16, "Label2", {4, 185, 70, 26}, "Details", 14),
            field(17, "txtExpenditure", {80, 185, 375, 26}, 13),
            caption(18, "lblAmountTitle", {272, 218, 96, 26}, "Amount", 16),
            field(19, "txtAmount", {380, 218, 75, 26}, 17),
        };
    }();
    return rows;
}

} // namespace expenditurewindow
