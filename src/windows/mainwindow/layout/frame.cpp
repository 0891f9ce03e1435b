#include "windows/mainwindow/layout/controlspec.h"

namespace layout {

const std::vector<ControlSpec>& frameControls()
{
    // order, name, index, kind, class, parent, page, left, top, width, height, anchors, visible, enabled,
    // text, tooltip, props
    static const std::vector<ControlSpec> controls = {
        {97, "Toolbar11", -1, Kind::Toolbar, "Toolbar1", "", 0, 0, 0, 0, 0, 0, true, true, "", "", ""},
        {98, "conversions1", -1, Kind::NonVisual, "conversions", "", 0, 0, 0, 0, 0, 0, true, true, "", "", ""},
        {99, "tmrDownloadProgress", -1, Kind::Timer, "", "", 0, 0, 0, 0, 0, 0, true, true, "", "",
         "period=300;mode=off"},
        {100, "tmrUpdate", -1, Kind::Timer, "", "", 0, 0, 0, 0, 0, 0, true, true, "", "", "period=250;mode=repeat"},
        {101, "lpListboxPrinter1", -1, Kind::NonVisual, "lpListboxPrinter", "", 0, 0, 0, 0, 0, 0, true, true, "",
         "", ""},
        {102, "imSplitSearch", -1, Kind::Splitter, "uxSplitter", "", 0, 279, 0, 5, 624,
         LockLeft | LockTop | LockBottom, true, true, "", "Drag me to resize Search pane",
         "noFocus;tabIndex=5;transparent;fill=128,128,128;minBefore=40;minAfter=20;dockBefore=40;dockAfter=0"},
        {103, "rectColor", -1, Kind::Rectangle, "", "imSplitSearch", 0, 282, 0, 2, 620,
         LockLeft | LockTop | LockBottom, false, true, "", "",
         "fill=228,19,189;border=0;borderColor=0,0,0;tabIndex=0"},
        {104, "inbreeding1", -1, Kind::NonVisual, "inbreedingold", "", 0, 0, 0, 0, 0, 0, true, true, "", "", ""},
        {105, "grpOptions", -1, Kind::Rectangle, "", "", 0, 0, 0, 277, 33, LockLeft | LockTop, true, true, "", "",
         "fill=66,66,66;border=3;borderColor=127,127,127;borderColor2=45,45,45;tabIndex=0"},
        {106, "sldFontSize", -1, Kind::Slider, "", "grpOptions", 0, 142, 5, 113, 22, LockLeft | LockTop, true,
         true, "", "Slide to reduce or enlarge program text",
         "min=7;max=16;value=11;lineStep=1;pageStep=20;transparent;tabIndex=0"},
        {107, "lblFontSize", -1, Kind::Label, "", "grpOptions", 0, 20, 5, 110, 20, LockLeft | LockTop, true, true,
         "Display Font", "", "align=right;textColor=255,255,255;transparent;tabIndex=1"},
        {108, "UploadCURL1", -1, Kind::NonVisual, "UploadCURLold", "", 0, 0, 0, 0, 0, 0, true, true, "", "", ""},
        {165, "lblSubjectAnimal", -1, Kind::Label, "", "", 0, 289, 601, 735, 19, LockLeft | LockRight | LockBottom,
         true, true, "lblSubjectAnimal", "", "align=centre;textColor=0,0,0;transparent;size=14;tabIndex=51"},
    };
    return controls;
}

} // namespace layout
