#pragma once
// The print designer as the windows below it reach it: the top-level window
// named "frmPrint", found without creating one.

class QWidget;

namespace printDesigner {

// The designer window, or null when none is open.
QWidget* window();

} // namespace printDesigner
