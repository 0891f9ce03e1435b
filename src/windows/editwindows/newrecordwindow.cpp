#include "windows/editwindows/newrecordwindow.h"

namespace editwindows {

QWidget* inPlaceOf(QWidget* open, const std::function<QWidget*()>& make)
{
    if (!open) return make();
    // Placed by its inner corner: a window not yet shown has no frame, and a
    // frame corner taken for the inner one would lift it a title bar each time.
    const QPoint stood = open->geometry().topLeft();
    // The close asks where the window holds typing; a No keeps it raised.
    if (!open->close()) return nullptr;
    QWidget* made = make();
    if (made) made->setGeometry(QRect(stood, made->size()));
    return made;
}

} // namespace editwindows
