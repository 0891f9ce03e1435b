#pragma once
// The health notes window's layout table at its design size of 587 x 416:
// the directions and Save along the top, the animal chooser, the notes below.

#include "windows/layout/controlspec.h"

#include <vector>

namespace healthnotes::layout {

constexpr int designWidth = 587;
constexpr int designHeight = 416;

const std::vector<::layout::ControlSpec>& healthNotesControls();

} // namespace healthnotes::layout
