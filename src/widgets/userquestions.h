#pragma once
// Asks the user the questions the data side words (data/db/useranswers.h).

#include "data/db/useranswers.h"

#include <optional>

namespace userQuestions {

// Asks the question; true for Yes.
bool confirm(const userAnswers::YesNoQuestion& question);
// True when there is no question to ask, or the user answers it Yes.
bool goesOn(const std::optional<userAnswers::YesNoQuestion>& question);
// Asks for a text with an empty default; empty when cancelled.
QString askText(const QString& prompt);

} // namespace userQuestions
