#pragma once
// How a chooser names the place it serves: "_", its window's name, "._wrapper_"
// and its own name. The window's name is its objectName, or its class name
// when it has none. Pickers and presets tell their callers apart by it.

#include <QString>

class QWidget;

QString chooserCallerName(const QWidget* chooser);
