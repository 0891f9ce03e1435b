#pragma once
// Templates between their two forms: the 62 values the designer applies and
// the PrintSettings the designer's controls give and the store keeps.

#include "data/certificate/printsettings.h"
#include "engine/certificate/templatevalues.h"

namespace certificate {

// A stored row's settings (every column's text as stored) as the values the
// designer applies: numbers cut toward zero (0 for no number), flags on for
// "true" in any letter case, texts with their stored escapes undone except
// the name and suffix colours and the two highlight flags, which are read as
// they stand; showNotes and ShowThumbnails are always 0.
TemplateValues templateFromStored(const PrintSettings& stored);

// The settings a designer gives after the values were applied to it, as
// its copy of the controls makes them: flags "True"/"False" (the highlights
// "True" or empty), numbers as the boxes and sliders show them (sliders hold
// a value within their range), FontColour the name colour, an empty suffix
// colour "0,0,255", an empty bracket style "Lines", picsize split into the
// two picture sizes; certLeft and certTop "0". For callers without a
// designer window; the orientation is the one the values give.
PrintSettings settingsFrom(const TemplateValues& values);

} // namespace certificate
