#pragma once

namespace startup {

// Closes every window except the main window, the animal record windows and
// the arrange window.
void closeAllForms();

} // namespace startup
