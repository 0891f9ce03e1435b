#include "widgets/picturequestions.h"

#include "data/animals/animal.h"

#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PictureQuestions, DeleteNamesTheStoreAndTheSlotAndOnlyYesConfirms)
{
    struct Case {
        int slot;
        bool stored;
        messages::Answer answer;
        QString question;
    };
    const std::vector<Case> cases{
        {4, true, messages::Answer::No, "Delete picture 4?"},
        {4, true, messages::Answer::Yes, "Delete picture 4?"},
        {0, true, messages::Answer::Yes, "Delete pedigree picture?"},
        {5, false, messages::Answer::No, "Delete file picture 5?"},
        {0, false, messages::Answer::Yes, "Delete file pedigree picture?"},
        {3, false, messages::Answer::Yes, "Delete file picture 3?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        ScriptedMessages msgs;
        msgs.answer(c.answer);
        EXPECT_EQ(pictureQuestions::confirmDelete(c.slot, c.stored), c.answer == messages::Answer::Yes);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.shown().front().text, c.question);
        EXPECT_EQ(msgs.shown().front().title, "Delete");
        EXPECT_EQ(msgs.shown().front().icon, messages::Icon::Question);
    }
}

TEST(PictureQuestions, OverwriteQuestionsNameTheAnimalAndOnlyYesConfirms)
{
    Animal bella;
    bella.titleName = QStringLiteral("Oakfield Bella");
    for (const messages::Answer answer : {messages::Answer::No, messages::Answer::Yes}) {
        ScriptedMessages msgs;
        msgs.answer(answer);
        msgs.answer(answer);
        const bool yes = answer == messages::Answer::Yes;
        EXPECT_EQ(pictureQuestions::confirmOverwritePicture(bella), yes);
        EXPECT_EQ(pictureQuestions::confirmOverwriteFile(QStringLiteral("/p/Daisy(0)[].jpg")), yes);
        ASSERT_EQ(msgs.shown().size(), 2u);
        EXPECT_EQ(msgs.shown().at(0).text, "A better quality picture for Oakfield Bella already exists. Overwrite?");
        EXPECT_EQ(msgs.shown().at(0).title, "Overwrite Picture");
        EXPECT_EQ(msgs.shown().at(1).text, "The file already exists in this folder. Do you want to overwrite it?");
        EXPECT_EQ(msgs.shown().at(1).title, "Overwrite File");
    }
}

TEST(PictureQuestions, TheCaptionIsAskedBlankAndCancelGivesNoText)
{
    ScriptedInput input(std::deque<QString>{QStringLiteral("O'Hara 1/2 year")});
    EXPECT_EQ(pictureQuestions::askCaption(), "O'Hara 1/2 year");
    EXPECT_TRUE(pictureQuestions::askCaption().isNull());
    EXPECT_EQ(input.prompts(), QStringList(2, "Enter a caption for your photo or leave it blank"));
    EXPECT_EQ(input.defaults(), QStringList(2, QString()));
}

} // namespace
