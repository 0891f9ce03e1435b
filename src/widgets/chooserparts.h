#pragma once
// What the animal and contact choosers share: how a chooser names the place
// it serves, and its small buttons.

#include <QString>

class QToolButton;
class QWidget;

// "_", the chooser's window's name, "._wrapper_" and its own name. The
// window's name is its objectName, or its class name when it has none.
// Pickers and presets tell their callers apart by it.
QString chooserCallerName(const QWidget* chooser);

// A chooser's button: translated text, a tooltip, no wider than its text.
QToolButton* makeChooserButton(QWidget* parent, const QString& name, const QString& text, const QString& tip);
