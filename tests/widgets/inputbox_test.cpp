/*
 * Puts questions to the real modal box, gives the answers a user could give, and checks both the
 * text returned and the state the box is left in. A helper queues the user's action first and then
 * asks, so the action runs in the event loop of the modal showing while the asking call is
 * blocked. One box is shared by successive questions: OK, Cancel and Escape only hide it, while
 * its close button gets rid of it. The fixture deletes a box left over at the end of a test. The
 * last test answers from a script instead, and no box appears.
 */
#include "widgets/inputbox.h"

#include "widgets/windowplacement.h"
#include "support/publicvarguard.h"
#include "support/realinputbox.h"
#include "support/scriptedinput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Action = std::function<void(Inputbox* box)>;

// Asks through the real box; `act` runs inside the box's modal showing, as the
// user would, and must answer it.
QString ask(const QString& caption, const QString& defaultText, const Action& act)
{
    // Queued before asking, because the call below returns only once the box is answered. The
    // instance is looked up when the timer fires, not now, so the action gets the box that is
    // showing; an action that leaves it open would block the test for good.
    QTimer::singleShot(0, qApp, [act] { act(Inputbox::instance()); });
    return Inputbox::getInputbox(caption, defaultText);
}

void clickOK(Inputbox* box) { QTest::mouseClick(box->btnOK, Qt::LeftButton); }

class InputBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setObjectName(QStringLiteral("frmTree"));
        // The expected position of the box is worked out from this geometry in the centring test.
        main.setGeometry(100, 60, 1000, 600);
        main.show();
    }
    void TearDown() override
    {
        // A hidden box outlives its question, so the next test would otherwise begin with this
        // one's. After the close button or a script there is none to delete.
        if (Inputbox::isOpen()) delete Inputbox::instance();
    }
    PublicVarGuard guard;
    // The questions of these tests go to the box itself, not to a script.
    RealInputbox boxAnswers;
    QWidget main;
};

// Comparing with == treats a null and an empty QString as equal, so QString() here matches an
// emptied field and a cancelled question alike. The next test tells them apart with isNull.
TEST_F(InputBoxTest, AnswersAreReturnedUntrimmedOrEmpty)
{
    struct Case {
        const char* name;
        QString defaultText;
        Action act;
        QString expected;
    };
    const std::vector<Case> cases{
        {"OK keeps the default", QStringLiteral("2021-05-01_Bella_Max"), clickOK,
         QStringLiteral("2021-05-01_Bella_Max")},
        {"OK keeps leading and trailing blanks", QString(),
         [](Inputbox* box) {
             // The default is empty in this case, so the typed keys are the whole text: eight
             // characters, four of them blanks, and all must come back.
             QTest::keyClicks(box->txtInput, QStringLiteral("  Dogs  "));
             clickOK(box);
         },
         QStringLiteral("  Dogs  ")},
        {"OK with the field emptied", QStringLiteral("Cats"),
         [](Inputbox* box) {
             box->txtInput->clear();
             clickOK(box);
         },
         QString()},
        {"Cancel whatever the field holds", QStringLiteral("Cats"),
         [](Inputbox* box) { QTest::mouseClick(box->btnCancel, Qt::LeftButton); }, QString()},
        {"the close button", QStringLiteral("Cats"), [](Inputbox* box) { box->close(); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ask(QStringLiteral("Enter a new group name"), c.defaultText, c.act), c.expected);
    }
}

TEST_F(InputBoxTest, CancelAnswersTheNullTextAndOKOnAnEmptiedFieldAnEmptyOne)
{
    struct Case {
        const char* name;
        Action act;
        bool cancelled;
    };
    const std::vector<Case> cases{
        {"OK with the field emptied",
         [](Inputbox* box) {
             box->txtInput->clear();
             clickOK(box);
         },
         false},
        {"Cancel", [](Inputbox* box) { QTest::mouseClick(box->btnCancel, Qt::LeftButton); }, true},
        {"the close button", [](Inputbox* box) { box->close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a default that is not empty, an empty answer can only come from the action: the
        // field cleared, or the question cancelled with "Summer show" still in it.
        const QString answer = ask(QStringLiteral("Picture caption"), QStringLiteral("Summer show"), c.act);
        EXPECT_TRUE(answer.isEmpty());
        EXPECT_EQ(answer.isNull(), c.cancelled);
    }
}

TEST_F(InputBoxTest, TheBoxIsModalCentredAndHiddenNotClosedAfterAnAnswer)
{
    // Turns null if the box is deleted, so the assertion after the question proves the box still
    // exists before its members are read.
    QPointer<Inputbox> seen;
    bool modal = false;
    QPoint position;
    ask(QStringLiteral("Please give your new database a name"), QString(), [&](Inputbox* box) {
        seen = box;
        // Taken while the question stands, as the box is hidden again by the time the call
        // returns.
        modal = box->isVisible() && box->windowModality() == Qt::ApplicationModal;
        position = box->geometry().topLeft();
        clickOK(box);
    });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(modal);
    EXPECT_EQ(position, mysystem::placementOver(main.geometry(), seen->size(), false));
    EXPECT_FALSE(seen->isVisible());
    EXPECT_EQ(Inputbox::instance(), seen.data());
    EXPECT_EQ(seen->windowTitle(), QStringLiteral("Velmoran"));
    EXPECT_EQ(seen->size(), QSize(349, 132));
    // Caption and field share a right edge: 76 + 253 and 10 + 319 both give 329, which leaves 20
    // of the width of 349.
    EXPECT_EQ(seen->lblCaption->geometry(), QRect(76, 7, 253, 53));
    EXPECT_EQ(seen->txtInput->geometry(), QRect(10, 72, 319, 26));
    EXPECT_FALSE(seen->Canvas1->pixmap().isNull());
    EXPECT_EQ(seen->btnOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(seen->btnCancel->text(), QStringLiteral("Cancel"));
    // Tab reaches only the text field.
    EXPECT_EQ(seen->btnOK->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(seen->btnCancel->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(InputBoxTest, ReturnInTheFieldPressesOKAndEscapeCancels)
{
    struct Case {
        const char* name;
        Qt::Key key;
        QString expected;
        bool cancelled;
    };
    const std::vector<Case> cases{
        {"Return", Qt::Key_Return, QStringLiteral("Dogs"), false},
        {"Enter of the number pad", Qt::Key_Enter, QStringLiteral("Dogs"), false},
        {"Escape", Qt::Key_Escape, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool stillAsking = true;
        bool okIsDefault = false;
        const QString answer = ask(QStringLiteral("Enter a new group name"), QString(), [&](Inputbox* box) {
            okIsDefault = box->btnOK->isDefault();
            QTest::keyClicks(box->txtInput, QStringLiteral("Dogs"));
            QTest::keyClick(box->txtInput, c.key);
            // The key is delivered before keyClick returns, so this tells whether the key itself
            // ended the question.
            stillAsking = box->isVisible();
            // Answers a box the key left open, so the question ends.
            if (stillAsking) QTest::mouseClick(box->btnCancel, Qt::LeftButton);
        });
        EXPECT_TRUE(okIsDefault);
        // The answer alone would not show an Escape that did nothing: the fallback click on Cancel
        // gives the same null text.
        EXPECT_FALSE(stillAsking);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(answer.isNull(), c.cancelled);
        // Hidden, not closed: the next question has the same box.
        EXPECT_TRUE(Inputbox::isOpen());
    }
}

TEST_F(InputBoxTest, ASecondQuestionStartsAfreshOnTheSameBox)
{
    ask(QStringLiteral("Enter a new group name"), QString(), [](Inputbox* box) {
        QTest::keyClicks(box->txtInput, QStringLiteral("Show team"));
        clickOK(box);
    });
    Inputbox* first = Inputbox::instance();
    // Without a flag left true by the first answer, finding it false in the second question would
    // prove nothing.
    ASSERT_TRUE(first->OK);

    bool okAtStart = true;
    QString caption;
    QString field;
    const QString answer = ask(QStringLiteral("Picture caption"), QStringLiteral("At the show"), [&](Inputbox* box) {
        // Read before Cancel is clicked, so false means the flag was reset for the new question,
        // not cleared by the click.
        okAtStart = box->OK;
        caption = box->lblCaption->text();
        field = box->txtInput->text();
        QTest::mouseClick(box->btnCancel, Qt::LeftButton);
    });
    EXPECT_EQ(Inputbox::instance(), first);
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(caption, QStringLiteral("Picture caption"));
    EXPECT_EQ(field, QStringLiteral("At the show"));
    EXPECT_EQ(answer, QString());
    EXPECT_FALSE(first->OK);
}

TEST_F(InputBoxTest, TheCloseButtonReleasesTheBox)
{
    QPointer<Inputbox> closed;
    ask(QStringLiteral("Enter a new group name"), QString(), [&](Inputbox* box) {
        closed = box;
        box->close();
    });
    EXPECT_FALSE(Inputbox::isOpen());
    // No event loop turns here once the question is over, so a pending deferred delete has to be
    // delivered by hand before the pointer is checked. The box already counts as not open before
    // that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // The next question makes a new box that works as before.
    EXPECT_EQ(ask(QStringLiteral("Enter a new group name"), QStringLiteral("Pups"), clickOK), QStringLiteral("Pups"));
}

TEST_F(InputBoxTest, AScriptAnswersWithoutShowingTheBox)
{
    ScriptedInput input({QStringLiteral(" Dogs "), QString()});
    // No action is queued, so a box that did show would stay unanswered. Answers are used in the
    // order given, blanks kept, and the second one stays empty rather than falling back to the
    // default "b".
    EXPECT_EQ(Inputbox::getInputbox(QStringLiteral("first"), QStringLiteral("a")), QStringLiteral(" Dogs "));
    EXPECT_EQ(Inputbox::getInputbox(QStringLiteral("second"), QStringLiteral("b")), QString());
    EXPECT_EQ(input.prompts(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(input.defaults(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(Inputbox::isOpen());
}

} // namespace
