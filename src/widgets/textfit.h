#pragma once
// Controls keep their designed boxes at every text size:
// a control whose text no longer fits its box at the chosen size takes the
// largest size that fits, though never below the standard size (nor below
// the size asked for), so larger texts do not run into the next control.

class QLineEdit;
class QString;
class QWidget;

namespace textFit {

constexpr int smallestTextSize = 7;
constexpr int standardTextSize = 11;

// Whether the control's text fits its box at its current font. A box counts
// only as far as it shows: up to its parent's right edge, and up to a sibling
// stacked above it that covers its right end.
bool textFits(const QWidget* control);
// Shrinks the control's font until its text fits; returns the size kept.
int fitText(QWidget* control);
// The same for every control inside the window or panel.
void fitTexts(QWidget* container);

// The same down to `floor` instead: for a window whose design boxes are too
// small for the standard size in this platform's fonts, where a slightly
// smaller text reads better than a clipped one.
int fitText(QWidget* control, int floor);
void fitTexts(QWidget* container, int floor);

// A field meant for texts like `sample` (a date, say): shrinks its font down
// to `floor` until the sample fits its width, so a value the program writes
// shows whole.
int fitSample(QLineEdit* field, const QString& sample, int floor);

} // namespace textFit
