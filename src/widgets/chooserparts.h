#pragma once
// What the animal and contact choosers share: how a chooser names the place
// it serves, and its small buttons.

#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

// "_", the chooser's window's name, "._wrapper_" and its own name. The
// window's name is its objectName, or its class name when it has none.
// Pickers and presets tell their callers apart by it.
QString chooserCallerName(const QWidget* chooser);

// A chooser's button: translated text, a tooltip, no wider than its text.
QToolButton* makeChooserButton(QWidget* parent, const QString& name, const QString& text, const QString& tip);

// A chooser's name field, filled by its picker and never typed into, and
// its hidden id field.
struct ChosenFields {
    QLineEdit* name;
    QLineEdit* id;
};
ChosenFields makeChosenFields(QWidget* chooser);

// The chooser's row: its choose button, the name, its clear button. The
// chooser itself takes no focus; Tab goes to its buttons.
void layOutChooser(QWidget* chooser, QToolButton* choose, QLineEdit* name, QToolButton* clear);
