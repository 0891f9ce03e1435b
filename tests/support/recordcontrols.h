#pragma once
// A record window's controls by their names in its layout table, for tests
// that type into them, press them and read them back as the user would.

#include "windows/editwindows/editwindow.h"
#include "windows/layout/layoutbuilder.h"

#include <QString>
#include <QWidget>

namespace recordcontrols {

// The control of that name and kind; nullptr for a name the window's table
// lacks, one of another kind, or no window.
template <typename T = QWidget>
T* named(const editwindows::EditWindow& window, const QString& name)
{
    return window.registry().get<T>(name);
}

template <typename T = QWidget>
T* named(const editwindows::EditWindow* window, const QString& name)
{
    return window ? named<T>(*window, name) : nullptr;
}

// The member of a set (text fields, radio buttons) with that index.
template <typename T = QWidget>
T* member(const editwindows::EditWindow& window, const QString& name, int index)
{
    return window.registry().get<T>(name, index);
}

template <typename T = QWidget>
T* member(const editwindows::EditWindow* window, const QString& name, int index)
{
    return window ? member<T>(*window, name, index) : nullptr;
}

} // namespace recordcontrols
