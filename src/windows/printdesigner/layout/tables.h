#pragma once
// The print designer's layout tables at the design size 1020 x 664 (the
// content below the toolbar), one table per region: the window's own
// controls, and each of the eight option frames. The frames all stand at one
// place in the left column, over the template tabs; only one shows at a time.
//
// A frame's table gives its controls' places within the frame, as designed;
// the table functions return them in window coordinates.

#include "windows/layout/controlspec.h"

#include <QRect>

#include <vector>

namespace printdesigner::layout {

using ::layout::ControlSpec;
using ::layout::ListSpec;

inline constexpr int designWidth = 1020;
inline constexpr int designHeight = 664;
// Where a shown option frame stands: the template tabs' place.
inline constexpr int frameLeft = 7;
inline constexpr int frameTop = 9;
inline constexpr int frameWidth = 210;
inline constexpr int frameCount = 8;

// The option frames by number (members of fmePrintOption).
enum Frame { PrintJob = 0, Generations = 1, Page = 2, Fonts = 3, Pictures = 4, Background = 5, Fields = 6,
             CustomText = 7 };

// The master list and the directions below it, on the template tabs' first
// page; the directions are taller than designed (117): three sentences take
// seven lines here.
inline constexpr QRect presetsPlace(16, 56, 210, 435);
inline constexpr QRect directionsPlace(18, 503, 210, 145);

// The preview canvas's design size.
inline constexpr int previewWidth = 760;
inline constexpr int previewHeight = 532;

const std::vector<ControlSpec>& windowControls();     // frames, toolbar, template tabs, preview
const std::vector<ControlSpec>& windowLateControls(); // the field list and two hidden set members
const std::vector<ControlSpec>& printJobFrame();
const std::vector<ControlSpec>& generationsFrame();
const std::vector<ControlSpec>& pageFrame();
const std::vector<ControlSpec>& fontsFrame();
const std::vector<ControlSpec>& picturesFrame();
const std::vector<ControlSpec>& backgroundFrame();
const std::vector<ControlSpec>& fieldsFrame();
const std::vector<ControlSpec>& customTextFrame();

// The arrange window's layout surface.
const std::vector<ControlSpec>& repositionControls();

// Every control of the window in creation order.
std::vector<ControlSpec> allControls();
// The columns of the window's three lists.
const std::vector<ListSpec>& lists();

// A frame's rows, given within the frame, in window coordinates.
std::vector<ControlSpec> inFrame(std::vector<ControlSpec> rows);

} // namespace printdesigner::layout
