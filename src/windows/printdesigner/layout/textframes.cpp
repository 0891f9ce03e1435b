// Option frames 6, "Fields" (the text templates of the six generation
// columns), and 7, "Custom Text" (two free texts with their look, the plain
// text and the certification). Places are within the frame.
#include "windows/printdesigner/layout/framerows.h"

#include "base/pictures.h"

#include <utility>

namespace printdesigner::layout {

using namespace ::layout;

namespace {

constexpr FrameRows fields{Fields};
constexpr FrameRows customText{CustomText};

ControlSpec generation(int order, int member, int top, int height)
{
    return fields.row(order, "txtGen", Kind::TextArea, 13, top, 191, height, "", {}, member);
}

ControlSpec custom(int order, const char* name, int index, Kind kind, int left, int top, int width, int height,
                   const char* text = "", Props props = {})
{
    return customText.row(order, name, kind, left, top, width, height, text, std::move(props), index);
}

ControlSpec heading(int order, const char* name, int left, int top, int width, const char* text)
{
    return customText.heading(order, name, left, top, width, 19, text);
}

ControlSpec rightLabel(int order, const char* name, int left, int top, int width, const char* text)
{
    return customText.caption(order, name, left, top, width, 19, text, Align::Right);
}

const char* const boxOneTip =
    "Tip: Use these variables in brackets to substitute for the main animal's fields - [prefix] [name] [father] "
    "[mother] [suffix] [sex] [age] [breed] [colour] [dob] [tag] [microchip] [health] [callname] [owner] [coi] [age] "
    "[weight] [customfield1] - [customfield15] [basic details] [all details] [treatments]\n"
    "\n"
    "For Example:  \n"
    "Pedigree of  [prefix] [name] [suffix] ( [callname] )\n"
    "Sire: [father]\n"
    "Hip Displacia: [customfield8]";

const char* const boxTwoTip =
    "Tip: Use these variables in brackets to substitute for the main animal's fields - [prefix] [name] [father] "
    "[mother] [suffix] [sex] [age] [breed] [colour] [dob] [tag] [health] [callname] [owner] [coi] [age] [weight] "
    "[customfield1] [customfield12] [all details]\n"
    "\n"
    "For Example:  \n"
    "Pedigree of  [prefix] [name] [suffix] ( [callname] )\n"
    "Sire: [father]\n"
    "Hip Displacia: [customfield8]";

const char* const signingTip = "Add an arera where you can sign the pedigree";

} // namespace

const std::vector<ControlSpec>& fieldsFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        fields.icon(700, "Canvas3", 13, 10, 35, 36, &pictures::fields),
        fields.title(701, 2, 60, 20, 93, 16, "Fields"),
        withTip(fields.row(702, "cmdRefreshFields", Kind::PushButton, 13, 58, 94, 22, "Refresh"),
                "Update preview with field changes"),
        withTip(fields.row(703, "cmdCheckFieldNames", Kind::PushButton, 110, 58, 94, 22, "Add Fields"),
                "Display help with field choices"),
        generation(704, 0, 84, 147),
        generation(705, 1, 236, 128),
        generation(706, 2, 369, 76),
        generation(707, 3, 450, 67),
        generation(708, 4, 522, 50),
        generation(709, 5, 577, 34),
    });
    return rows;
}

const std::vector<ControlSpec>& customTextFrame()
{
    const Props fontBox{.items = {"Arial"}, .editable = true, .autoComplete = true, .listIndex = 0};
    const Props sizeBox{.items = {"12"}, .editable = true, .listIndex = 0};
    const Props bold{.bold = true};
    const Props italic{.font = "Times New Roman", .italic = true};
    const Props swatch{.transparent = true, .noFocus = true};
    static const std::vector<ControlSpec> rows = inFrame({
        customText.icon(800, "Canvas11", 10, 13, 43, 42, &pictures::details),
        withTip(customText.title(801, 7, 65, 20, 92, 21, "Custom Text"), "Create text anywhere on your pedigree"),
        // Box 1
        heading(802, "Label7311", 10, 72, 72, "Box 1"),
        custom(803, "cboCustomFont", 0, Kind::ComboBox, 55, 83, 147, 26, "Arial", fontBox),
        rightLabel(804, "Label35", 10, 93, 32, "Font"),
        custom(805, "cboCustomFontSize", 0, Kind::ComboBox, 55, 111, 49, 26, "12", sizeBox),
        rightLabel(806, "Label34", 11, 116, 31, "Size"),
        custom(807, "cmdCustomColor", 0, Kind::Canvas, 110, 116, 16, 16, "", swatch),
        custom(808, "chkCustomBold", 0, Kind::CheckBox, 137, 116, 30, 21, "B", bold),
        custom(809, "chkCustomItalic", 0, Kind::CheckBox, 167, 116, 28, 21, "I", italic),
        withTip(custom(810, "txtCustomDetail", 0, Kind::TextArea, 10, 149, 189, 43), boxOneTip),
        // Box 2
        heading(811, "Label7312", 7, 221, 68, "Box 2"),
        custom(812, "cboCustomFont", 1, Kind::ComboBox, 52, 233, 147, 26, "Arial", fontBox),
        rightLabel(813, "Label37", 7, 241, 32, "Font"),
        rightLabel(814, "Label36", 8, 264, 31, "Size"),
        custom(815, "cboCustomFontSize", 1, Kind::ComboBox, 52, 261, 49, 26, "12", sizeBox),
        custom(816, "cmdCustomColor", 1, Kind::Canvas, 107, 266, 16, 16, "", swatch),
        custom(817, "chkCustomBold", 1, Kind::CheckBox, 134, 266, 30, 21, "B", bold),
        custom(818, "chkCustomItalic", 1, Kind::CheckBox, 164, 266, 28, 21, "I", italic),
        withTip(custom(819, "txtCustomDetail", 1, Kind::TextArea, 7, 298, 189, 43), boxTwoTip),
        // Rows in tab order: from "Update All" the focus goes to the
        // certification, then to the plain text above it.
        custom(820, "cmdUpdateCustomTxt", 1, Kind::PushButton, 110, 579, 92, 22, "Update All", {.font = "Arial"}),
        heading(821, "Label7313", 12, 467, 86, "Certification"),
        withTip(custom(822, "txtSigned", -1, Kind::TextArea, 11, 490, 189, 70), signingTip),
        heading(823, "Label7314", 10, 366, 86, "Plain Text"),
        withTip(custom(824, "txtPlainText", -1, Kind::TextArea, 10, 390, 189, 55), signingTip),
        hidden(custom(825, "lblCustomColor", 1, Kind::Label, 164, 217, 46, 17, "0,0,0")),
    });
    return rows;
}

} // namespace printdesigner::layout
