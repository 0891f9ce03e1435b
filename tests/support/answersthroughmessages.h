#pragma once
// The answers of data/db/useranswers.h taken from the message handler, as the
// window takes them from the user: a test scripts them with ScriptedMessages.

#include "base/messages.h"
#include "data/db/useranswers.h"

inline bool confirmThroughMessages(const userAnswers::YesNoQuestion& question)
{
    return messages::askYesNo(question.text, question.title, messages::Icon::Question) == messages::Answer::Yes;
}

inline QString askTextThroughMessages(const QString& prompt)
{
    return messages::askText(prompt, QString());
}
