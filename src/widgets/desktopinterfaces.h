#pragma once
// Connects the code below the windows to the desktop: message boxes and the
// input box answer its messages and questions, the wait window shows its
// progress and Stop, and the desktop's dialogs make its file choices and
// set up and start printing, and the colour dialog its colour choices.

namespace desktopInterfaces {

void install();

} // namespace desktopInterfaces
