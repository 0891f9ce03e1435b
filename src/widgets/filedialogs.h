#pragma once
// The desktop's file and folder dialogs as the program's chooser.

namespace fileDialogs {

// Makes the desktop's dialogs answer the choices of the code below the windows.
void install();

} // namespace fileDialogs
