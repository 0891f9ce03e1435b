#pragma once
// Reports the pointer's moves over a control to a handler, with the position
// in the control's own coordinates, whether a button is held or not. Moves
// over the parts a control is made of (a combo box's text field, a text
// area's page, a container's children) count as moves over the control.

#include <functional>

class QWidget;

namespace mouseMoves {

using Handler = std::function<void(int x, int y)>;

// The handler runs for every move from now on, for as long as the control
// lives. The parts that exist now are followed; a control gets one handler.
void follow(QWidget* control, Handler handler);

} // namespace mouseMoves
