#pragma once
// One way for code that is not a window to talk to the user, and a record of
// the last message so that tests can check what would have been shown. The
// program installs the message boxes and the input box at start (widgets
// layer); tests install their own handler that answers from a script. With
// nothing installed a message goes to the error output and a question is
// answered No.

#include <QString>

class QObject;

#include <functional>
#include <memory>

namespace messages {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

class Handler {
public:
    virtual ~Handler() = default;
    // Shows a message with an OK button and returns when it is closed.
    virtual void show(const QString& text, const QString& title, Icon icon) = 0;
    // Asks a Yes/No question and returns the answer (No when the box is closed).
    virtual Answer askYesNo(const QString& text, const QString& title, Icon icon) = 0;
    // A Yes/No question with the question icon, no title and an explanation
    // under the text, whose box may also be closed without either answer
    // (Cancel). Without a box of its own a handler asks it as askYesNo, the
    // explanation on a line of its own.
    virtual Answer askQuestion(const QString& text, const QString& explanation);
    // Yes, No and Cancel; Escape or closing the box is Cancel. Without a box
    // of its own a handler asks it as askYesNo.
    virtual Answer askYesNoCancel(const QString& text, const QString& title, Icon icon);
    // A Yes/No question whose Yes loses something (a file replaced): No is
    // the default, so Enter keeps it. Without a box of its own a handler
    // asks it as askYesNo.
    virtual Answer askYesNoDefaultNo(const QString& text, const QString& title, Icon icon);
};

// Modal message box; the text is shown as given (callers translate first).
void msgBox(const QString& text, const QString& title = QString(), Icon icon = Icon::None);
Answer askYesNo(const QString& text, const QString& title, Icon icon = Icon::Question);
// Yes, No, or Cancel for a box closed without either (see Handler::askQuestion).
Answer askQuestion(const QString& text, const QString& explanation);
// Yes, No, or Cancel (also for Escape and a closed box).
Answer askYesNoCancel(const QString& text, const QString& title, Icon icon = Icon::Question);
// Yes or No, No the default (see Handler::askYesNoDefaultNo).
Answer askYesNoDefaultNo(const QString& text, const QString& title, Icon icon = Icon::Question);

// Asks for one line of text with a default; the text exactly as typed, or the
// null text when cancelled. An emptied field answered with OK gives an empty
// text that is not null, so a caller can tell Cancel from "no text".
QString askText(const QString& prompt, const QString& defaultText);
using TextAsker = std::function<QString(const QString& prompt, const QString& defaultText)>;
// Replaces the asker; returns the previous one.
TextAsker setTextAsker(TextAsker asker);

// Whether a message, question or text box is open, its answer not yet in.
bool boxOpen();
// Runs `road` now when no box is open; otherwise on the event loop once the
// outermost box has been answered, in the order asked, and not at all when
// `context`, if one is given, is gone by then. Work that would ask something
// new while the user reads a box (a run's hand-back) waits so for the box.
void afterBoxes(QObject* context, std::function<void()> road);
// How many roads wait for the open boxes.
int roadsAfterBoxes();

// The last text shown or asked, for tests and for the log.
QString lastMessage();

// Replaces the handler for the rest of the run; returns the previous one.
std::unique_ptr<Handler> setHandler(std::unique_ptr<Handler> handler);

} // namespace messages
