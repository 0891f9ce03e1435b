#pragma once
// The questions of the repairs asked through the message boxes and the input
// box, so that ScriptedMessages and ScriptedInput answer them as the window's
// questions are answered.

#include "base/messages.h"
#include "data/repair/repair.h"

namespace repairQuestions {

inline repair::Hooks throughMessages(repair::CopyStarter startCopy = {})
{
    repair::Hooks hooks;
    hooks.startCopy = std::move(startCopy);
    hooks.confirm = [](const QString& text, const QString& title) {
        return messages::askYesNo(text, title) == messages::Answer::Yes;
    };
    hooks.askText = [](const QString& prompt) { return messages::askText(prompt, QString()); };
    return hooks;
}

} // namespace repairQuestions
