#pragma once
// The colour choice of the code below the windows: the program installs the
// desktop's colour dialog at start; tests install a script. Without a
// chooser every choice is cancelled.

#include <QColor>
#include <QString>

#include <functional>

namespace colourChoice {

// Asks for a colour, starting on `start`, under the prompt; an invalid
// colour when the user cancels.
QColor choose(const QColor& start, const QString& prompt);

using Chooser = std::function<QColor(const QColor& start, const QString& prompt)>;
// Replaces the chooser; returns the previous one.
Chooser setChooser(Chooser chooser);

} // namespace colourChoice
