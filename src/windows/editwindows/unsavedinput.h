#pragma once
// The one question the record windows ask before what the user typed into
// one of them, and has not saved, goes.

class QWidget;

namespace editwindows {

// Asks whether the unsaved changes of `window` may be discarded: true on
// Yes. On No the window is shown and raised as it stands, for the user to
// go on with it.
bool mayDiscardUnsavedInput(QWidget& window);

} // namespace editwindows
