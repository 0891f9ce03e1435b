// Closing every record window on every road that closes it (the title bar's
// close button, Escape, the program's own close(), the main window's section
// buttons, quitting the program), driven through the real windows: input
// typed and not saved asks first, No keeps the window with what was typed
// (and the program running) and Yes lets it go; a window as the program
// filled it closes without a question.
#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "data/db/user.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/recordcontrols.h"
#include "support/scriptedmessages.h"
#include "support/typedinput.h"
#include "widgets/namechooser.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/editwindows/recordwindownames.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <functional>
#include <set>
#include <string>
#include <vector>

using recordcontrols::member;
using recordcontrols::named;

namespace {

using messages::Answer;

// Compared whole, as the only entry of the texts shown, so a change to the wording or to the line
// break in the middle fails the tests that expect the question.
const QString discardQuestion =
    QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");

// A road added here also needs its entry in everyRoad, which is listed by hand, and its branch in
// roadName() and closeBy().
enum class Road { TitleBar, Escape, ProgramClose, OtherSection, Quit };

// Quit may stand anywhere in the list: the tests that walk it call startOver() after a quit, so
// the next road finds a main window again.
const Road everyRoad[] = {Road::TitleBar, Road::Escape, Road::ProgramClose, Road::OtherSection, Road::Quit};

const char* roadName(Road road)
{
    switch (road) {
    case Road::TitleBar: return "title bar";
    case Road::Escape: return "Escape";
    case Road::ProgramClose: return "close()";
    case Road::OtherSection: return "another section of the main window";
    case Road::Quit: return "File > Quit";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new road lacks its name.
    return "";
}

struct Typed {
    const char* control;
    const char* text;
    // Below zero the control is found by its name alone; from zero up it is one of several under
    // the name. The heat window's date uses 0. The animal's own window ignores it, see box().
    int index = -1;
};

// A window, reached as the record bar reaches it (the record windows of the
// animal, one animal and many, by their own names), and what the user types
// ("#" before a text pastes it whole).
struct WindowCase {
    const char* window;
    std::vector<Typed> typed;
};

// closes() compares these two by address and not by text, so the table has to use the constants
// themselves; an equal literal written out in a row might not match.
const char* const animalEdit = "animal record";
const char* const multiEdit = "multi-record edit";

// The order matters to the test of quitting with two windows open, which takes rows 0 and 15 by
// index. No row may have an empty list of input: the tests take its front() unchecked. In a row
// with several inputs the last one typed gets the Escape key.
const WindowCase windowCases[] = {
    {"frmJournal", {{"txtNote", "Fed"}}},
    {"frmAddShow", {{"txtCompetitorNumber", "4"}}},
    {"frmaddAwards", {{"txtNotes", "Best in show"}}},
    {"frmAddWeight", {{"txtWeight", "2"}}},
        // Pasted whole: the stage dates follow each keystroke.
    {"frmAddHeat", {{"txtHeatDate", "#01/05/2024", 0}}},
    {"frmAddBreed", {{"txtBoarNum", "3"}}},
    {"frmAddClutch", {{"txtEggNum", "3"}}},
    {"frmAddBulkMating", {{"txtNotes", "Owner's pick"}}},
    {"frmAddVaccination", {{"cboVaccination", "Worming"}}},
    {"frmAddDiet", {{"txtDiet", "Hay"}}},
    {"frmAddHealth", {{"txtHealth", "Limping"}}},
    {"frmAddPurchase", {{"txtPrice", "10"}}},
    {"frmAddSold", {{"txtPrice", "10"}}},
    {"frmAddProduce", {{"txtAmount", "3"}}},
    {"frmAddExpenditure", {{"txtAmount", "3"}}},
    {"frmAddWaiting",
     {{"txtPrice", "120"}, {"txtDeposit", "20"}, {"txtDateApplied", "01/05/2024"}, {"txtDateDue", "01/06/2024"},
      {"txtDateReceived", "01/07/2024"}}},
    {"frmAddReminder", {{"txtReminder", "Worm the herd"}}},
    {"frmAddContact", {{"txtCity", "York"}}},
    {animalEdit, {{"txtCage", "12"}}},
    {multiEdit, {{"txtCage", "12"}}},
};

// Each test walks many windows inside one fixture, so a case has to leave its window closed before
// the next one begins. After a quit the main window is gone as well, and startOver() has to run
// before `window` or `ids` is used again.
class CloseQuestion : public MainWindowFixture {
protected:
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    // Runs again in the middle of a test through startOver(), so it has to work on a fresh file
    // each time; the ids it stores then replace those of the file before.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->openHerd()->user().egglayer = QStringLiteral("False");
        // Bella is stored with cage 4 and the cases type 12, so the typing really differs from
        // what the program filled in.
        ids["Bella"] = animal({{"name", "Bella"}, {"sex", "female"}, {"owner", "True"}, {"dob", "2020-01-01"},
                               {"cage", "4"}});
        // The second animal: it makes up the pair for the multi-record edit and is the one the
        // animal window is turned to. It is stored without parents, so its father is missing.
        ids["Tess"] = animal({{"name", "Tess"}, {"sex", "female"}});
        window->SetCurrentAnimal(ids["Bella"]);
    }
    void TearDown() override
    {
        // Any window a failed case left holding input goes without its question.
        ScriptedMessages letGo;
        // More answers than the tests leave windows open at once (two at most); a window without
        // typing uses none of them.
        for (int i = 0; i < 8; ++i) letGo.answer(Answer::Yes);
        // After a quit there is no main window, and startOver() calls this in just that state, so
        // each part is looked up before it is used.
        if (frmTree* main = frmTree::existing())
            for (QWidget* open : main->editWindows().openWindows()) open->close();
        // The contact window and the animal window are reached through their own static functions,
        // so they are closed apart from the main window's list.
        if (frmAddContact* contact = frmAddContact::sharedIfOpen()) contact->close();
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        // Windows that delete themselves later do so only when such events are delivered, and no
        // event loop runs here. Sending them now ends those windows while the fixture they work on
        // still stands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    // A new main window on a new file, after the last one quit.
    void startOver()
    {
        // The file is removed between the two steps: after the old main window has let go of it,
        // and before SetUp() would open it again with the animals of the last round still inside.
        // Pointers to windows or controls taken earlier are void afterwards.
        TearDown();
        QFile::remove(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx")));
        SetUp();
    }

    QString animal(std::initializer_list<std::pair<const char*, QString>> columns) const
    {
        return insertRow(herdConnection(), QStringLiteral("tree"), columns);
    }

    // Expects rather than asserts, since an assertion cannot return from a function that has a
    // result. On failure it hands back null, and the callers assert on that.
    QWidget* reach(const char* name)
    {
        const QString window_ = QString::fromLatin1(name);
        QWidget* opened = nullptr;
        if (window_ == QLatin1String(animalEdit)) {
            opened = frmAddRecord::openForEdit(window->openHerd(), ids["Bella"]);
        } else if (window_ == QLatin1String(multiEdit)) {
            const QStringList many{ids["Bella"], ids["Tess"]};
            // The list is captured by copy, so the function given to the window stays good after
            // reach() has returned.
            opened = frmAddRecord::openForMultiEdit(window->openHerd(), [many] { return many; });
        } else if (window_ == QLatin1String("frmAddContact")) {
            opened = frmAddContact::shared(window->openHerd());
        } else {
            opened = window->editWindows().reused(window_);
        }
        EXPECT_NE(opened, nullptr) << name;
        // Showing the window also creates its native window; without it windowHandle() is null and
        // the title bar road could not be taken.
        if (opened) opened->show();
        return opened;
    }

    // The animal's own window looks up its controls itself, while the edit windows are searched by
    // name, or by name and index. Null means the window is neither kind or, for a caller to check,
    // that the control was not found.
    static QWidget* box(QWidget* in, const Typed& typed)
    {
        const QString name = QString::fromLatin1(typed.control);
        if (auto* record = qobject_cast<frmAddRecord*>(in)) return record->control<QWidget>(name);
        auto* edit = qobject_cast<editwindows::EditWindow*>(in);
        if (!edit) return nullptr;
        return typed.index < 0 ? named<QWidget>(edit, name) : member<QWidget>(edit, name, typed.index);
    }
    // Tests compare what the control holds before and after, not the text of the table, which can
    // carry a "#" that is never part of the input.
    static QString held(QWidget* box) { return typedInput::held(box); }
    static void type(QWidget* box, const QString& text) { typedInput::type(box, text); }

    // Whether the road closes the window: the main window's sections leave
    // the animal's own window open.
    static bool closes(Road road, const WindowCase& c)
    {
        // False only for the two animal cases on the section road: frmJournal by OtherSection
        // gives true, the animal record by OtherSection false, the animal record by Escape true.
        const bool animalWindow = c.window == animalEdit || c.window == multiEdit;
        return road != Road::OtherSection || !animalWindow;
    }

    // The road taken, as the user or the program takes it; `focus` is
    // where the keys go.
    void closeBy(Road road, QWidget* opened, QWidget* focus) const
    {
        // An assertion that fails in here ends only this function, not the test that called it.
        // Once the road is taken the window may be gone, and `focus` with it, so callers check
        // with closed() before touching either.
        switch (road) {
        case Road::TitleBar: {
            // What the window manager sends for the title bar's close button.
            ASSERT_NE(opened->windowHandle(), nullptr);
            // Sent to the native window and not to the widget, so the event travels the way a real
            // click on the button does; calling close() here would only repeat the ProgramClose
            // road.
            QCloseEvent close;
            QCoreApplication::sendEvent(opened->windowHandle(), &close);
            return;
        }
        // The key goes to the control typed into, so a control that kept Escape for itself would
        // show up as a window that stays open.
        case Road::Escape: QTest::keyClick(focus ? focus : opened, Qt::Key_Escape); return;
        case Road::ProgramClose: opened->close(); return;
        case Road::OtherSection: mainwindowtest::press(window, QStringLiteral("btnHealth")); return;
        case Road::Quit: window->mnuExit->trigger(); return;
        }
    }

    // Whether the main window is gone: the program quit.
    static bool quit()
    {
        // Delivers a pending deletion of the main window first, since otherwise one already on its
        // way out could still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !frmTree::existing();
    }

    // Hidden counts as closed just as deleted does. The QPointer has to be the caller's own: it
    // turns null when the deletion is delivered here, where a plain pointer would dangle.
    static bool closed(const QPointer<QWidget>& opened)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !opened || !opened->isVisible();
    }

    // Fixes day before month, so the typed "01/05/2024" is 1 May and not 5 January on whatever
    // machine runs the test. As a member it is set before SetUp() and outlasts TearDown().
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Row ids by the animal's name, as insertRow() returned them; valid only for the file now
    // open.
    QHash<QString, QString> ids;
};

TEST_F(CloseQuestion, TheTableHoldsEveryRecordWindow)
{
    std::set<std::string> cased;
    for (const WindowCase& c : windowCases) cased.insert(c.window);
// The program's own list of record windows is expanded with this macro, one check for each name,
// so a window added to that list without a row in the table fails here. The two animal cases are
// not looked for.
#define OSTREVANE_CASED(name) EXPECT_TRUE(cased.count(#name)) << #name;
    OSTREVANE_RECORD_WINDOWS(OSTREVANE_CASED)
#undef OSTREVANE_CASED
}

TEST_F(CloseQuestion, AWindowAsTheProgramFilledItClosesWithoutAQuestion)
{
    for (const Road road : everyRoad) {
        for (const WindowCase& c : windowCases) {
            SCOPED_TRACE(std::string(c.window) + " by " + roadName(road));
            QPointer<QWidget> opened = reach(c.window);
            ASSERT_TRUE(opened);
            {
                // No answer is scripted, as no question is expected. The inner block ends the
                // script before startOver() or the next case brings its own.
                ScriptedMessages shown;
                closeBy(road, opened, box(opened, c.typed.front()));
                EXPECT_TRUE(shown.texts().isEmpty()) << shown.texts().join(QStringLiteral(" | ")).toStdString();
            }
            if (road == Road::Quit) {
                EXPECT_TRUE(quit()) << "nothing keeps the program";
                startOver();
                continue;
            }
            // On the section road the animal's window is expected to be still open, so the line
            // after closes it for the next case.
            EXPECT_EQ(closed(opened), closes(road, c));
            if (opened) opened->close();
        }
    }
}

TEST_F(CloseQuestion, TypedInputAsksFirstAndNoKeepsTheWindowWithWhatWasTyped)
{
    for (const Road road : everyRoad) {
        for (const WindowCase& c : windowCases) {
            SCOPED_TRACE(std::string(c.window) + " by " + roadName(road));
            QPointer<QWidget> opened = reach(c.window);
            ASSERT_TRUE(opened);
            std::vector<std::pair<QWidget*, QString>> typed;
            for (const Typed& t : c.typed) {
                QWidget* into = box(opened, t);
                ASSERT_NE(into, nullptr) << t.control;
                type(into, QString::fromUtf8(t.text));
                // Read back straight after typing, so a control that reformats its input is later
                // compared with its own form of the text.
                typed.emplace_back(into, held(into));
            }
            QWidget* focus = typed.back().first;
            {
                ScriptedMessages shown;
                shown.answer(Answer::No);
                closeBy(road, opened, focus);
                // The scripted No stays unused on this road, as the window is not asked to close.
                if (!closes(road, c)) {
                    EXPECT_TRUE(shown.texts().isEmpty()) << "a road that leaves the window open asks nothing";
                } else {
                    // Exactly one question, however many controls were typed into: the waiting
                    // list window has five and still asks once.
                    ASSERT_EQ(shown.texts(), QStringList{discardQuestion});
                    EXPECT_TRUE(shown.shown().front().question);
                }
            }
            ASSERT_FALSE(closed(opened)) << "No keeps the window";
            EXPECT_FALSE(quit()) << "and the program";
            // The plain control pointers are still good only because the assertion above has shown
            // that the window was kept.
            for (const auto& [into, text] : typed) EXPECT_EQ(held(into), text) << "with what was typed";
            // The road cannot close this window, so it is closed directly, with a Yes for its
            // typing, and the next case opens it anew.
            if (!closes(road, c)) {
                ScriptedMessages shown;
                shown.answer(Answer::Yes);
                opened->close();
                continue;
            }
            {
                ScriptedMessages shown;
                shown.answer(Answer::Yes);
                // The same road a second time: an earlier No must neither silence the question nor
                // block the closing.
                closeBy(road, opened, focus);
                EXPECT_EQ(shown.texts(), QStringList{discardQuestion});
            }
            if (road == Road::Quit) {
                EXPECT_TRUE(quit()) << "Yes lets the program quit";
                startOver();
                continue;
            }
            EXPECT_TRUE(closed(opened)) << "Yes lets the input go";
        }
    }
}

// Quitting asks each window that holds typing in turn: a No to any keeps the
// program and every window with its typing, a window let go before it
// included, whose own close then asks again.
TEST_F(CloseQuestion, QuittingAsksEveryWindowAndANoToAnyKeepsThemAll)
{
    // Row 0 is the journal, with one input, and row 15 the waiting list, with five. A row put in
    // before the latter would shift it, which the next line catches.
    const WindowCase* const chosen[] = {&windowCases[0], &windowCases[15]};
    ASSERT_STREQ(chosen[1]->window, "frmAddWaiting");
    std::vector<QPointer<QWidget>> opened;
    for (const WindowCase* c : chosen) {
        QPointer<QWidget> window_ = reach(c->window);
        ASSERT_TRUE(window_);
        for (const Typed& t : c->typed) type(box(window_, t), QString::fromUtf8(t.text));
        opened.push_back(window_);
    }
    {
        ScriptedMessages shown;
        // The answers are used in the order the questions come, so the first window asked is let
        // go and the second is kept.
        shown.answer(Answer::Yes);
        shown.answer(Answer::No);
        window->mnuExit->trigger();
        EXPECT_EQ(shown.texts(), (QStringList{discardQuestion, discardQuestion}));
    }
    ASSERT_FALSE(quit());
    for (const QPointer<QWidget>& w : opened) EXPECT_FALSE(closed(w));
    // Whatever the order of asking, one of the two windows was told Yes; its typing may be dropped
    // only once the whole quit goes through.
    EXPECT_EQ(held(box(opened[0], chosen[0]->typed.front())), QString::fromUtf8(chosen[0]->typed.front().text));
    {
        ScriptedMessages shown;
        shown.answer(Answer::No);
        closeBy(Road::Escape, opened[0], box(opened[0], chosen[0]->typed.front()));
        EXPECT_EQ(shown.texts(), QStringList{discardQuestion}) << "the window let go before the No asks again";
    }
    EXPECT_FALSE(closed(opened[0]));
    {
        // Both are asked afresh, so the Yes given in the refused attempt was not remembered.
        ScriptedMessages shown;
        shown.answer(Answer::Yes);
        shown.answer(Answer::Yes);
        window->mnuExit->trigger();
        EXPECT_EQ(shown.texts(), (QStringList{discardQuestion, discardQuestion}));
    }
    EXPECT_TRUE(quit());
}

// The animal window turned to another animal, a copy of it or a chart's
// missing parent puts another form in place of the one typed into: it asks
// first, and No keeps the window with what was typed.
TEST_F(CloseQuestion, TheAnimalWindowAsksBeforeAnotherFormTakesThePlaceOfItsTyping)
{
    using Ids = QHash<QString, QString>;
    // Each opener returns the animal window now showing the new form, or null when the user kept
    // the old one.
    struct Opener {
        const char* name;
        std::function<frmAddRecord*(std::shared_ptr<Herd>, const Ids&)> open;
    };
    const Opener openers[] = {
        {"Edit of another animal",
         [](std::shared_ptr<Herd> herd, const Ids& ids) { return frmAddRecord::openForEdit(herd, ids["Tess"]); }},
        {"Edit of the same animal",
         [](std::shared_ptr<Herd> herd, const Ids& ids) { return frmAddRecord::openForEdit(herd, ids["Bella"]); }},
        {"Add Record (Similar Details)",
         [](std::shared_ptr<Herd> herd, const Ids&) { return frmAddRecord::openForSimilar(herd); }},
        {"a chart's missing father",
         [](std::shared_ptr<Herd> herd, const Ids& ids) {
             return frmAddRecord::openForMissingParent(herd, QStringLiteral("father"), ids["Tess"]);
         }},
    };
    for (const Opener& o : openers) {
        // Each answer starts from a newly reached window on Bella with 12 typed over her cage 4,
        // so the Yes round does not lean on the No round.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(std::string(o.name) + (answer == Answer::Yes ? ", Yes" : ", No"));
            QPointer<QWidget> opened = reach(animalEdit);
            ASSERT_TRUE(opened);
            QWidget* cage = box(opened, {"txtCage", "12"});
            ASSERT_NE(cage, nullptr);
            type(cage, QStringLiteral("12"));
            frmAddRecord* reached = nullptr;
            {
                ScriptedMessages shown;
                shown.answer(answer);
                reached = o.open(window->openHerd(), ids);
                EXPECT_EQ(shown.texts(), QStringList{discardQuestion});
            }
            // Holds for both answers: the form is changed inside the one window, which is not
            // closed and replaced by another.
            ASSERT_TRUE(opened);
            if (answer == Answer::No) {
                EXPECT_EQ(reached, nullptr) << "nothing else is done";
                EXPECT_TRUE(opened->isVisible());
                // The control is read only after a No; after a Yes another form has taken its
                // place and the pointer may no longer be good.
                EXPECT_EQ(held(cage), QStringLiteral("12")) << "the window keeps what was typed";
            } else {
                EXPECT_EQ(reached, opened.data());
                ScriptedMessages shown;
                opened->close();
                EXPECT_TRUE(shown.texts().isEmpty()) << "the new form holds nothing typed";
            }
            // After a No the window still holds its typing and needs this Yes; after a Yes it was
            // closed above and the answer goes unused.
            ScriptedMessages letGo;
            letGo.answer(Answer::Yes);
            if (opened) opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Text typed and taken out again leaves the form as the program filled it:
// Escape closes it without a question.
TEST_F(CloseQuestion, InputTypedAndTakenBackAsksNothing)
{
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.window);
        QPointer<QWidget> opened = reach(c.window);
        ASSERT_TRUE(opened);
        QWidget* into = box(opened, c.typed.front());
        ASSERT_NE(into, nullptr);
        // What the program filled in need not be empty: Bella's cage goes from 4 to 7 and back to
        // 4. The window therefore has to judge by the values it holds, and not by whether a key
        // was ever pressed.
        const QString before = held(into);
        type(into, QStringLiteral("7"));
        type(into, before);
        ScriptedMessages shown;
        closeBy(Road::Escape, opened, into);
        EXPECT_TRUE(shown.texts().isEmpty()) << shown.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(closed(opened));
    }
}

} // namespace
