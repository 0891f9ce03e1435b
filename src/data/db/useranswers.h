#pragma once
// A question a data step leaves to the window, and the ways the window
// answers the ones raised in the middle of a step's work. The data side
// words the question; the window asks it.

#include <QString>

#include <functional>
#include <optional>

namespace userAnswers {

// A question answered Yes or No, asked with the question icon.
struct YesNoQuestion {
    QString text;
    QString title;
};

// Whether the user answered Yes.
using Confirm = std::function<bool(const YesNoQuestion& question)>;
// The text typed in answer to the prompt; empty when cancelled.
using AskText = std::function<QString(const QString& prompt)>;

// True when there is no question, or `confirm` says Yes to it.
inline bool goesOn(const std::optional<YesNoQuestion>& question, const Confirm& confirm)
{
    return !question || confirm(*question);
}

} // namespace userAnswers
