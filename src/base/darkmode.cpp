/*
 * Takes a palette as dark when its active window colour has a lightness below 128 on Qt's 0 to 255
 * scale.
 */
#include "base/darkmode.h"

#include <QGuiApplication>

namespace darkmode {

bool isDark(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    return window.lightness() < 128;
}

bool isDark()
{
    return isDark(QGuiApplication::palette());
}

} // namespace darkmode
