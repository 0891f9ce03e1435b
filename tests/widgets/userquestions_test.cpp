/*
 * Puts questions to the user through the helpers under test, with scripted objects answering in
 * place of real dialogs. The scripted object has to exist before the helper is called; afterwards
 * it tells which boxes or prompts came up and with which words.
 */
#include "widgets/userquestions.h"

#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using messages::Answer;

TEST(UserQuestions, OnlyYesGoesOnAndNoQuestionAsksNothing)
{
    const userAnswers::YesNoQuestion question{QStringLiteral("Go on?"), QStringLiteral("Duplicate")};
    struct Case {
        const char* what;
        std::optional<Answer> answer;  // none: the box is closed
        bool goesOn;
    };
    const std::vector<Case> cases{
        {"yes", Answer::Yes, true},         {"no", Answer::No, false}, {"closed", std::nullopt, false},
        {"cancel", Answer::Cancel, false}, {"ok", Answer::Ok, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages shown;
        // Leaving the answer out stands for closing the box, which has to count as a refusal just
        // as No, Cancel and Ok do.
        if (c.answer) shown.answer(*c.answer);
        EXPECT_EQ(userQuestions::goesOn(question), c.goesOn);
        ASSERT_EQ(shown.shown().size(), 1u);
        const ScriptedMessages::Shown& box = shown.shown().front();
        EXPECT_TRUE(box.question);
        EXPECT_EQ(box.icon, messages::Icon::Question);
        EXPECT_EQ(box.text, question.text);
        EXPECT_EQ(box.title, question.title);
    }
    // An absent question means there is nothing to ask: the helper says go on and no box comes up.
    ScriptedMessages shown;
    EXPECT_TRUE(userQuestions::goesOn(std::nullopt));
    EXPECT_TRUE(shown.shown().empty());
}

TEST(UserQuestions, TextIsAskedWithAnEmptyDefault)
{
    ScriptedInput input(QStringLiteral("Show team"));
    EXPECT_EQ(userQuestions::askText(QStringLiteral("Enter a new group name")), QStringLiteral("Show team"));
    EXPECT_EQ(input.prompts(), QStringList{QStringLiteral("Enter a new group name")});
    // The default is compared as a one-entry list, so this also shows that a single prompt was
    // made.
    EXPECT_EQ(input.defaults(), QStringList{QString()});
}

} // namespace
