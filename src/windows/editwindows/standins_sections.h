#pragma once
// The stand-in tables by section of the main window, and the small helpers
// their open and close steps share.

#include "windows/editwindows/windowspec.h"

#include <QString>

#include <span>

namespace editwindows {

std::span<const WindowSpec* const> animalStandIns();

namespace standins {

// A checked control name (standincontrols.h) as the window's look-ups take it.
inline QString name(const char* checked)
{
    return QString::fromLatin1(checked);
}

// The settings' animal word ("Animal" until settings are read).
QString animalWord();
// "Enter your", the animal word and the topic, as the hints read.
QString enterYour(const char* topic);
// Today as the user's short date.
QString today();
// The tooltip of a date field: how to write a date, with today as the example.
QString dateHint();

} // namespace standins

} // namespace editwindows
