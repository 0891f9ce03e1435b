#include "widgets/userquestions.h"

#include "base/messages.h"

namespace userQuestions {

bool confirm(const userAnswers::YesNoQuestion& question)
{
    return messages::askYesNo(question.text, question.title, messages::Icon::Question) == messages::Answer::Yes;
}

bool goesOn(const std::optional<userAnswers::YesNoQuestion>& question)
{
    return userAnswers::goesOn(question, confirm);
}

QString askText(const QString& prompt)
{
    return messages::askText(prompt, QString());
}

} // namespace userQuestions
