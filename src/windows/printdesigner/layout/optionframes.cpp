// The two option frames no toolbar item shows: the print job and the number
// of generations. Their choices keep their design state for the window's
// life. Places are within the frame.
#include "windows/printdesigner/layout/framerows.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

// Takes the frame as an argument because this file builds two of them; a temporary FrameRows
// serves for the single call. Both titles share one place, clear of the icon, which ends at 53.
ControlSpec titleRow(int order, Frame frame, int member, const char* text)
{
    return FrameRows(frame).title(order, member, 60, 20, 140, 21, text);
}

ControlSpec iconRow(int order, const char* name, Frame frame, Picture picture)
{
    return FrameRows(frame).icon(order, name, 13, 13, 40, 40, picture);
}

// `member` is the button's index in optPrintWhat and not its position: the rows stand in the order
// 1, 0, 2. Member 0, "Pedigree Certificate", starts checked and is also the one enabled choice.
ControlSpec printJobRow(int order, int member, int top, int width, int height, bool enabled, const char* caption)
{
    const FrameRows frame{PrintJob};
    ControlSpec row = frame.row(order, "optPrintWhat", Kind::RadioButton, 19, top, width, height, caption,
                                {.checked = member == 0}, member);
    // FrameRows::row() has no parameter for the enabled state, so it is set on the finished row.
    row.enabled = enabled;
    return row;
}

// `member` does three jobs: index in the set, caption, and starting choice. Member 4 gets the
// caption "4" and starts checked.
ControlSpec generationRow(int order, int member, int top)
{
    static const char* const captions[] = {"0", "1", "2", "3", "4", "5"};
    const FrameRows frame{Generations};
    // The array is read without a range check, so `member` must stay within 0 to 5; a further
    // choice needs its caption added first.
    return frame.row(order, "optGenerations", Kind::RadioButton, 45, top, 46, 18, captions[member],
                     {.checked = member == 4}, member);
}

} // namespace

const std::vector<ControlSpec>& printJobFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        iconRow(100, "Canvas2", PrintJob, &pictures::printer),
        titleRow(101, PrintJob, 1, "Print Job"),
        printJobRow(102, 1, 189, 136, 25, false, "Individual"),
        printJobRow(103, 0, 226, 175, 24, true, "Pedigree Certificate"),
        printJobRow(104, 2, 262, 136, 20, false, "Breed Certificate"),
    });
    return rows;
}

// The closing note is written out field by field instead of through FrameRows, so it must name its
// parent set and frame itself, or it would not belong to this frame. Its 180 by 100 area and the
// multiline property let the long text wrap.
const std::vector<ControlSpec>& generationsFrame()
{
    static const std::vector<ControlSpec> rows = inFrame({
        iconRow(200, "Canvas4", Generations, &pictures::pedigree),
        titleRow(201, Generations, 3, "Generations"),
        generationRow(202, 0, 90),
        generationRow(203, 1, 116),
        generationRow(204, 2, 143),
        generationRow(205, 3, 169),
        generationRow(206, 4, 196),
        generationRow(207, 5, 223),
        {.order = 208, .name = "lblGenerationOptions", .kind = Kind::Label, .parent = optionFrame,
         .parentIndex = Generations, .left = 19, .top = 260, .width = 180, .height = 100,
         .text = "Note: When displaying a five generation pedigree only the animal name (no fields) will appear in "
                 "the fifth column.",
         .props = {.transparent = true, .multiline = true}},
    });
    return rows;
}

} // namespace printdesigner::layout
