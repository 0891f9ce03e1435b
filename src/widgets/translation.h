#pragma once
// Putting a whole window into the user's language and text size in one pass.
//
// The program's standard font ("System") is the font a control inherits: a
// control uses it when its own font family was never set explicitly (the
// family is not in its font's resolve mask). Setting the standard font on a
// control therefore clears an explicit family and sets only the point size,
// so a label handled once still counts as standard the next time. A label
// whose font family was set (say "Arial") keeps its text, font and size.

class QWidget;

namespace language {

// Translates the window's title (unless the title or the window's name holds
// "_nl", or the title is a number) and the texts of its controls through gl
// (a control whose name holds "_nl" keeps its text but still gets its font), and gives the controls the standard
// font at publicVar.gIntFontSize:
// - QLabel in the standard font: text translated, full size; members 31 to 62
//   of a control set keep their text at one point less;
// - QLineEdit: size only;
// - QRadioButton, QCheckBox, QPushButton, QToolButton, QGroupBox: caption
//   translated, standard font;
// - QTabWidget and TabPanel: every tab caption translated, standard font;
//   the controls of every page are reached too, and those inside a
//   RectangleControl;
// - QComboBox, item views (lists, tables, trees), QTextEdit/QPlainTextEdit:
//   standard font only, their rows and contents are left alone;
// - every other kind (canvases, sliders, progress bars, date controls, ...):
//   untouched.
// Controls inside group boxes, tab pages, stacked pages, scroll areas and
// plain container widgets are reached too; the parts inside a composite
// control (a combo box's text field, a view's headers) are not controls of
// their own. A null window does nothing. The pass does not yield to the event
// loop between controls: a window is never seen half translated. The current texts are looked up, so
// a second pass translates again.
void setLanguageAndFontSize(QWidget* window);
// The fonts and sizes of that pass alone, for a window already open when the
// text size changes: the title and texts stay as they stand.
void setFontSize(QWidget* window);

// A control's index in its control set (a run of like controls sharing one
// name, kept as an indexed vector); -1, the default, for none.
void setControlIndex(QWidget* control, int index);
int controlIndex(const QWidget* control);

// Whether the control uses the program's standard font (see above).
bool usesStandardFont(const QWidget* control);

} // namespace language
