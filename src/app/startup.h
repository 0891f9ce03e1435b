#pragma once
// The start-up sequence run before the main window is built.

namespace startup {

// Settles the application-data folder and loads the language file.
void appOpen();

} // namespace startup
