// Option frame 4, "Pictures": the animal's main picture and the generation
// pictures with their sizes and borders, and the logo (or watermark) with
// its chooser, size and transparency. Places are within the frame.
#include "windows/printdesigner/layout/framerows.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

constexpr FrameRows frame{Pictures};

ControlSpec heading(int order, const char* name, int left, int top, const char* text)
{
    return frame.heading(order, name, left, top, 150, 19, text);
}

// A place field no code reads or writes.
ControlSpec unusedField(int order, const char* name, int left, int top)
{
    return hidden(frame.row(order, name, Kind::TextField, left, top, 38, 21, "0"));
}

ControlSpec sizeSlider(int order, const char* name, int left, int top)
{
    return frame.row(order, name, Kind::Slider, left, top, 103, 23, "",
                     {.range = {.minimum = 0, .maximum = 500, .value = 100, .lineStep = 1, .pageStep = 20, .live = true,
                                .ticks = false}});
}

} // namespace

const std::vector<ControlSpec>& picturesFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        frame.icon(500, "Canvas1", 10, 22, 40, 34, &pictures::photos),
        frame.title(501, 0, 57, 22, 100, 16, "Pictures"),
        unusedField(502, "txtPicTop", 114, 34),
        unusedField(503, "txtpicLeft", 155, 34),
        heading(504, "Label73114", 13, 77, "Main Picture"),
        frame.row(505, "cmdPicture", Kind::PushButton, 13, 101, 125, 22, "Change Picture"),
        frame.caption(506, "Label7", 13, 131, 49, 19, "Size"),
        sizeSlider(507, "sldPicSize", 65, 131),
        heading(508, "Label73113", 13, 162, "Generation Pictures"),
        frame.caption(509, "Label42", 16, 180, 49, 19, "Size"),
        sizeSlider(510, "sldGenPicSize", 68, 180),
        withTip(frame.row(511, "chkShadow", Kind::CheckBox, 13, 211, 176, 23, "Add Picture Borders"),
                "See the Background options to adjust picture border colour and thickness"),
        heading(512, "Label73115", 16, 263, "Logo / Watermark"),
        frame.icon(513, "Canvas12", 13, 290, 40, 36, &pictures::peacock),
        frame.title(514, 8, 60, 290, 48, 20, "Logo"),
        unusedField(515, "txtLogoTop", 114, 295),
        unusedField(516, "txtLogoLeft", 158, 295),
        frame.caption(517, "Label8", 13, 328, 49, 19, "Size"),
        sizeSlider(518, "sldLogoSize", 55, 328),
        {.order = 519, .name = "logoChooser1", .kind = Kind::Custom, .className = "logoChooser",
         .parent = optionFrame, .parentIndex = Pictures, .left = 3, .top = 363, .width = 196, .height = 86,
         .props = {.transparent = true}},
        frame.caption(520, "lblTransparency1", 10, 461, 83, 22, "Transparency"),
        frame.row(521, "sldTransparencyLogo", Kind::Slider, 114, 464, 75, 29, "",
                  {.range = {.minimum = 0, .maximum = 100, .value = 0, .lineStep = 1, .pageStep = 20, .live = true,
                             .ticks = true}}),
        frame.icon(522, "CanvasTransparent1", 114, 495, 72, 10, &pictures::gradient),
        frame.icon(523, "Canvas13", 4, 566, 16, 16, &pictures::tip),
        frame.row(524, "Label33", Kind::Label, 25, 566, 154, 35, "Tip: To hide picture or logo set Size to zero",
                  {.textColor = captionBlack, .transparent = true, .multiline = true}),
    });
    return rows;
}

} // namespace printdesigner::layout
