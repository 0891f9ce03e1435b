#pragma once
// The desktop's message boxes and the program's input box as the way the
// code below the windows talks to the user.

namespace messageBoxes {

// Installs the message boxes and the input box (once, at start).
void install();

} // namespace messageBoxes
