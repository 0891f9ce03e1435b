#pragma once
// The desktop's colour dialog as the program's colour chooser.

namespace colourDialog {

// Makes the desktop's colour dialog answer the colour choices.
void install();

} // namespace colourDialog
