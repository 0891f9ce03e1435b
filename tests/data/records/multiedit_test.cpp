#include "data/records/multiedit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using multiEdit::GroupAction;

TEST(MultiEditGroups, TheGroupStepOnStoredTexts)
{
    struct Case {
        const char* stored;
        GroupAction action;
        QStringList names;          // of the list whose step runs
        std::optional<QString> written;  // none: `grouped` stays
    };
    const auto text = [](const char* t) { return std::optional<QString>(QString::fromUtf8(t)); };
    const std::vector<Case> cases{
        // The worked examples.
        {"(C)", GroupAction::Join, {"(A)", "(B)"}, text("(B),(A),(C)")},
        {"", GroupAction::New, {"A"}, text("(A),")},
        {"(a),(C)", GroupAction::Join, {"(A)"}, text("(a),(C)")},
        {",,(A)", GroupAction::None, {}, text("(A)")},
        {"", GroupAction::None, {}, std::nullopt},
        {"(A),(B)", GroupAction::Leave, {"(A)"}, text(",(B)")},
        {",(B)", GroupAction::Leave, {"(C)"}, text("(B)")},
        {"(B),(A),(C)", GroupAction::Leave, {"(A)"}, text("(B),,(C)")},
        {"(A)", GroupAction::Leave, {"(A)"}, text("")},
        {"", GroupAction::Leave, {"(A)"}, std::nullopt},
        // Whole entries, not parts of them.
        {"(Show team)", GroupAction::New, {"Show"}, text("(Show),(Show team)")},
        {"(Show team)", GroupAction::Join, {"(Show)"}, text("(Show),(Show team)")},
        {"(Show),(Show team)", GroupAction::Leave, {"(show)"}, text(",(Show team)")},
        {"(Big Show),(Keep)", GroupAction::Leave, {"(Show)"}, text("(Big Show),(Keep)")},
        {"(Show)", GroupAction::New, {"Show"}, text("(Show)")},  // never "((Show))"
        {" (Keep) ,(Sale)", GroupAction::Join, {"(keep)"}, text("(Keep) ,(Sale)")},
        // An empty name does nothing.
        {"(A)", GroupAction::Join, {""}, text("(A)")},
        {"(A),,(B)", GroupAction::Leave, {"", " "}, text("(A),(B)")},
        {"", GroupAction::Join, {""}, std::nullopt},
        // Three commas in a row become two.
        {"(A),,,(B)", GroupAction::None, {}, text("(A),,(B)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SCOPED_TRACE(c.names.join(QLatin1Char('|')).toStdString());
        const bool leaving = c.action == GroupAction::Leave;
        const QStringList other{QStringLiteral("(Other)")};
        // The other list holds a name that must not count.
        EXPECT_EQ(multiEdit::groupStep(QString::fromUtf8(c.stored), c.action, leaving ? other : c.names,
                                       leaving ? c.names : other),
                  c.written);
    }
}

TEST(MultiEditGroups, OnlyTheListOfTheLastActionRuns)
{
    const QStringList joins{QStringLiteral("(A)")};
    const QStringList leaves{QStringLiteral("(B)")};
    EXPECT_EQ(multiEdit::groupStep(QStringLiteral("(B)"), GroupAction::Leave, joins, leaves), QString());
    EXPECT_EQ(multiEdit::groupStep(QStringLiteral("(B)"), GroupAction::Join, joins, leaves), QStringLiteral("(A),(B)"));
}

TEST(MultiEditFields, TheStandardRuleOfABox)
{
    struct Case {
        const char* box;
        std::optional<QString> value;  // none: each animal keeps its own
    };
    const std::vector<Case> cases{
        {"", std::nullopt},       {"   ", std::nullopt},       {"x", QString(QLatin1String(""))},
        {" X ", QString(QLatin1String(""))},                 {"xx", QStringLiteral("xx")},
        {" Black ", QStringLiteral("Black")},                 {"O'Hara", QStringLiteral("O'Hara")},
        {"x y", QStringLiteral("x y")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const std::optional<QString> value = multiEdit::standardValue(QString::fromUtf8(c.box));
        EXPECT_EQ(value, c.value);
        if (value && value->isEmpty()) {
            EXPECT_FALSE(value->isNull()) << "the clear marker stores an empty text, not NULL";
        }
    }
}

TEST(MultiEditFields, AStatusPairOfSettingAndClearingBox)
{
    struct Case {
        bool setting;
        bool clearing;
        std::optional<QString> value;
    };
    const std::vector<Case> cases{
        {false, false, std::nullopt},
        {true, false, QStringLiteral("True")},
        {false, true, QString(QLatin1String(""))},  // not "False"
        {true, true, QStringLiteral("True")},       // the setting box wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << c.clearing);
        const std::optional<QString> value = multiEdit::statusValue(c.setting, c.clearing);
        EXPECT_EQ(value, c.value);
        if (value && value->isEmpty()) {
            EXPECT_FALSE(value->isNull());
        }
    }
}

} // namespace
