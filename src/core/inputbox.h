#pragma once
// The program's one-line input box: a prompt, a text field with a default
// text, OK and Cancel. Tests answer it from a script through setHandler.

#include <QString>

#include <functional>

namespace Inputbox {

// Shows the box modally over the main window and returns the text typed
// when OK is pressed; the empty text when it is cancelled or closed.
QString getInputbox(const QString& prompt, const QString& defaultText);

// Answers the box instead of showing it: called with the prompt and the
// default text, returns the answer. An empty handler brings the box back.
using Handler = std::function<QString(const QString& prompt, const QString& defaultText)>;
// Returns the handler in use before.
Handler setHandler(Handler handler);

} // namespace Inputbox
