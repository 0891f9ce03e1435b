// The two option frames no toolbar item shows: the print job and the number
// of generations. Their choices keep their design state for the window's
// life. Places are within the frame.
#include "windows/printdesigner/layout/tables.h"

#include "base/pictures.h"

namespace printdesigner::layout {

using namespace ::layout;

namespace {

constexpr const char* frame = "fmePrintOption";

ControlSpec titleRow(int order, int frameNumber, int member, const char* text)
{
    return {.order = order, .name = "lblPrintOption", .index = member, .kind = Kind::Label, .parent = frame,
            .parentIndex = frameNumber, .left = 60, .top = 20, .width = 140, .height = 21, .text = text,
            .props = {.fontSize = 14, .italic = true, .textColor = Rgb{77, 103, 22}, .transparent = true}};
}

ControlSpec iconRow(int order, const char* name, int frameNumber, Picture picture)
{
    return {.order = order, .name = name, .kind = Kind::Canvas, .parent = frame, .parentIndex = frameNumber,
            .left = 13, .top = 13, .width = 40, .height = 40,
            .props = {.transparent = true, .picture = picture, .noFocus = true}};
}

ControlSpec printJobRow(int order, int member, int top, int width, int height, bool enabled, const char* caption)
{
    return {.order = order, .name = "optPrintWhat", .index = member, .kind = Kind::RadioButton, .parent = frame,
            .parentIndex = PrintJob, .left = 19, .top = top, .width = width, .height = height, .enabled = enabled,
            .text = caption, .props = {.checked = member == 0}};
}

ControlSpec generationRow(int order, int member, int top)
{
    static const char* const captions[] = {"0", "1", "2", "3", "4", "5"};
    return {.order = order, .name = "optGenerations", .index = member, .kind = Kind::RadioButton, .parent = frame,
            .parentIndex = Generations, .left = 45, .top = top, .width = 46, .height = 18,
            .text = captions[member], .props = {.checked = member == 4}};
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
        {.order = 208, .name = "lblGenerationOptions", .kind = Kind::Label, .parent = frame,
         .parentIndex = Generations, .left = 19, .top = 260, .width = 180, .height = 100,
         .text = "Note: When displaying a five generation pedigree only the animal name (no fields) will appear in "
                 "the fifth column.",
         .props = {.transparent = true, .multiline = true}},
    });
    return rows;
}

} // namespace printdesigner::layout
