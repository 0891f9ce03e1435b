#pragma once
// Controls keep their designed boxes at every text size:
// a control whose text no longer fits its box at the chosen size takes the
// largest size that fits, though never below the standard size (nor below
// the size asked for), so larger texts do not run into the next control.

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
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

// The text size most of the boxes among `controls` keep (one-line fields and
// choice boxes, which a fit shrinks to their low boxes), never below the
// standard size; the standard size when there are none.
int boxTextSize(const std::vector<QObject*>& controls);
// Every caption inside the window (labels, buttons, check and radio boxes,
// group box titles, tab captions) larger than `size` takes it, so captions
// and values read alike. Undone by restoreFittedTexts like a fit.
void keepCaptionsTo(QWidget* window, int size);

// For a control whose text was just set: the font it had before a fit
// shrank it back, then the fit again, so a longer text than the one fitted
// still reads whole and a shorter one takes the size again.
int refitText(QWidget* control);

// Gives every control inside the container that a fit shrank the font it had
// before (following its parent's again where it did), so a new text size
// reaches it; a control whose font was set since keeps that one.
void restoreFittedTexts(QWidget* container);

// The same down to `floor` instead: for a window whose design boxes are too
// small for the standard size in this platform's fonts, where a slightly
// smaller text reads better than a clipped one.
int fitText(QWidget* control, int floor);
void fitTexts(QWidget* container, int floor);

// A field meant for texts like `sample` (a date, say): shrinks its font down
// to `floor` until the sample fits its width, so a value the program writes
// shows whole.
int fitSample(QLineEdit* field, const QString& sample, int floor);

// Whether a one-line label's capitals show whole in a box lower than its
// line (the line stands centred on the box and is cut at its edges).
bool capitalsShow(const QLabel* label);
// Shrinks the label's font down to `floor` until they do.
int fitCapitals(QLabel* label, int floor);

// Whether a group box's caption leaves its frame clear of the controls
// inside: the frame's contents begin no lower than the highest of them.
bool captionFits(const QGroupBox* group);
// Shrinks the caption's font down to `floor` until it does; the controls
// inside keep their own sizes.
int fitCaption(QGroupBox* group, int floor);

// Whether a group box's caption shows whole across the top of its frame, as
// far as the box shows.
bool titleFits(const QGroupBox* group);
// Gives the caption `size`, then shrinks it down to `floor` until it does;
// the controls inside keep their own sizes.
int fitTitle(QGroupBox* group, int size, int floor);

// Whether every item of a choice box shows whole in its text field, and the
// box is high enough for the text.
bool choicesFit(const QComboBox* box);
// Shrinks the box's font down to `floor` until they do.
int fitChoices(QComboBox* box, int floor);

} // namespace textFit
