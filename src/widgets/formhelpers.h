#pragma once
// Small helpers of the edit windows: the date picker of a date field, clearing
// a form, the yes/no question, the screen-size warning, the font size, the
// operating-system text and the several-rows hint.

#include <QSize>
#include <QString>

class QLineEdit;
class QMessageBox;
class QWidget;

#include <memory>

namespace mysystem {

// Opens the shared date picker over the main window (not modal) and attaches
// it to the field; a date the field holds becomes the picker's date.
void setDatePicker(QLineEdit* field);

// Empties the window's single-line text fields (not the text parts of spin
// boxes or date edits), clears the text of its combo boxes (their rows stay)
// and unchecks its check boxes; every other control is left alone.
void clearForm(QWidget* window);

// Takes what a one-line value may not hold (controlCharacters::removed:
// control characters, characters that show nothing) out of the window's
// single-line fields the user types into and of its editable combo boxes,
// before a save reads them: every record window stores, checks and asks
// about its one-line values as the imports do, and shows what it stores. A
// text area (notes) keeps its text; a field the user cannot type into
// (read-only, hidden, disabled: a chooser's name of the chosen record) and
// the text part of a spin box or date edit are left alone.
void cleanOneLineFields(QWidget* window);

// A modal yes/no question: "yes", "no", or the empty text when the box was
// closed another way (Escape, the window's close button). Texts are shown as
// given (callers translate them). It is asked through the program's message
// handler (messages::askQuestion), which shows execMsgbox's box.
QString showMsgbox(const QString& message, const QString& explanation);
// Shows that box and waits for it: "yes", "no" or the empty text.
QString execMsgbox(const QString& message, const QString& explanation);
// The box showMsgbox shows, built but not shown, and the answer a closed box gives.
std::unique_ptr<QMessageBox> makeMsgbox(const QString& message, const QString& explanation);
QString msgboxAnswer(const QMessageBox& box);

// The small-screen warning for the main screen, or the empty text.
QString checkScreenResolution();
// The same for a screen of this size: under 1000 wide or under 700 high.
QString screenResolutionWarning(const QSize& screen);

int GetTargetFontSize();

// The operating system's name and version for the support request.
QString getOsName();
// Removes the two-character sequences "\n" and "\l" (backslash and letter,
// not line breaks) and trims.
QString cleanOsName(const QString& text);

QString CtrlClick();

} // namespace mysystem
