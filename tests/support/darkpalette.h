#pragma once
// A dark desktop's palette for the windows' pictures and dark-look tests:
// the light one with dark grounds and white texts.

#include <QColor>
#include <QPalette>

inline QPalette darkPalette(QPalette palette)
{
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(45, 45, 45));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}
