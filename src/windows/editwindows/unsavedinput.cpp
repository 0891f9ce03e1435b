/*
 * Puts a translated yes-or-no question to the user and turns the reply into a bool, bringing the
 * window back to the front unless the reply is Yes.
 */
#include "windows/editwindows/unsavedinput.h"

#include "base/language.h"
#include "base/messages.h"

#include <QWidget>

namespace editwindows {

bool mayDiscardUnsavedInput(QWidget& window)
{
    const QString question = language::gl(QStringLiteral("The changes to this record have not been saved.")) +
                             QLatin1Char('\n') + language::gl(QStringLiteral("Do you want to discard them")) +
                             QLatin1Char('?');
    if (messages::askYesNo(question, language::gl(QStringLiteral("Discard changes?")), messages::Icon::Question) ==
        messages::Answer::Yes)
        return true;
    // Shown first, because raising or activating doesn't make a hidden window visible.
    window.show();
    window.raise();
    window.activateWindow();
    return false;
}

} // namespace editwindows
