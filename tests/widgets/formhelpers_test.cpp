/*
 * Exercises the mysystem helpers on real Qt widgets: clearing a form, the screen warning, the
 * system name, the yes/no box and the date picker. A running box blocks its caller, so its answer
 * is queued on a timer before the call, while showMsgbox is answered by a script in the message
 * handler instead. The date picker tests work on one shared picker, which passes from field to
 * field and writes its date to the field attached last.
 */
#include "widgets/formhelpers.h"

#include "widgets/publicvar.h"
#include "widgets/frmdatepicker.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(FormHelpersTest, ClearFormEmptiesFieldsCombosAndCheckBoxesOnly)
{
    QWidget window;
    // The controls sit in a layout of the window, so clearForm is handed only the window and has
    // to find them itself.
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(QStringLiteral("Bella"), &window);
    auto* editable = new QComboBox(&window);
    editable->setEditable(true);
    editable->addItems({QStringLiteral("Red"), QStringLiteral("Blue")});
    editable->setCurrentIndex(1);
    // Not editable, so its text comes from the current item: an empty text with both items still
    // present means that nothing is selected any more.
    auto* fixed = new QComboBox(&window);
    fixed->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    auto* check = new QCheckBox(QStringLiteral("Sold"), &window);
    check->setChecked(true);
    auto* spin = new QSpinBox(&window);
    // The spin box and the label are the controls that must come through unchanged; 7 differs from
    // the default value 0, so a reset would be noticed.
    spin->setValue(7);
    auto* label = new QLabel(QStringLiteral("Name"), &window);
    for (QWidget* w : std::initializer_list<QWidget*>{field, editable, fixed, check, spin, label}) layout->addWidget(w);

    mysystem::clearForm(&window);

    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(editable->currentText().isEmpty());
    EXPECT_EQ(editable->count(), 2);
    EXPECT_TRUE(fixed->currentText().isEmpty());
    EXPECT_EQ(fixed->count(), 2);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(spin->value(), 7);
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    // A null form must be accepted; the check is simply that the call returns.
    mysystem::clearForm(nullptr);
}

TEST(FormHelpersTest, ScreenWarningThresholdsAreThousandBySevenHundred)
{
    const QString warning = QStringLiteral(
        "Velmoran is designed for a screen resolution of at least 1024 x 768 pixels.\n"
        "You may have difficulty viewing some program windows.");
    struct Case {
        QSize screen;
        bool warns;
    };
    // Both limits are inclusive and either side alone is enough to warn: 999 x 1200 fails on
    // width, 1920 x 699 on height, 1000 x 700 passes. 1023 x 767 stays silent although the message
    // names 1024 x 768.
    const std::vector<Case> cases{
        {{1000, 700}, false}, {{999, 1200}, true}, {{1920, 699}, true}, {{1920, 1080}, false}, {{1023, 767}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << 'x' << c.screen.height());
        // No warning is the empty text; QString compares null and empty as equal, so either one
        // satisfies this.
        EXPECT_EQ(mysystem::screenResolutionWarning(c.screen), c.warns ? warning : QString());
    }
}

TEST(FormHelpersTest, OsNameLosesBackslashSequencesAndBlanks)
{
    // The input holds a backslash followed by a letter, not a control character. Taking out the
    // sequence between "Debian " and " GNU" leaves both blanks, hence the double space; the blanks
    // at the two ends go as well.
    EXPECT_EQ(mysystem::cleanOsName(QStringLiteral("  Debian \\n GNU/Linux 12 \\l ")), QStringLiteral("Debian  GNU/Linux 12"));
    // A real line break is no backslash sequence and stays.
    EXPECT_EQ(mysystem::cleanOsName(QStringLiteral("Line\nbreak")), QStringLiteral("Line\nbreak"));
    // The name depends on the machine running the test, so only the absence of the sequence can be
    // checked.
    EXPECT_FALSE(mysystem::getOsName().contains(QLatin1String("\\n")));
}

TEST(FormHelpersTest, FixedTextsAndFontSize)
{
    // publicVar is shared beyond this test, so the guard stands before the first change to it.
    PublicVarGuard guard;
    publicVar.gIntFontSize = 13;
    EXPECT_EQ(mysystem::GetTargetFontSize(), 13);
    EXPECT_EQ(mysystem::CtrlClick(), QStringLiteral("(Ctrl+Click)"));
}

// Answers the next modal message box with the given action once it shows.
void whenBoxShows(std::function<void(QMessageBox*)> act)
{
    // A zero timer fires only once an event loop runs, which here is the box's own loop. It must
    // therefore be set before the blocking call, and it holds a copy of act because the parameter
    // is gone by then.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ASSERT returns from this lambda alone; it keeps act from being run on a null box.
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

TEST(FormHelpersTest, ShowMsgboxAnswersYesNoOrEmpty)
{
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> act;
        QString expected;
    };
    auto clickNamed = [](const char* name) {
        // Captures the bare pointer, which stays valid because the names passed in are string
        // literals.
        return [name](QMessageBox* box) {
            auto* button = box->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        };
    };
    // Return counts as yes, so yes is the button the keyboard confirms; Escape and closing the
    // window both end in the empty text, not in "no".
    const std::vector<Case> cases{
        {"yes", clickNamed("yes"), QStringLiteral("yes")},
        {"no", clickNamed("no"), QStringLiteral("no")},
        {"escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, QString()},
        {"close", [](QMessageBox* box) { box->close(); }, QString()},
        {"enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, QStringLiteral("yes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenBoxShows(c.act);
        EXPECT_EQ(mysystem::execMsgbox(QStringLiteral("Save?"), QStringLiteral("Details")), c.expected);
    }
}

// The question goes through the message handler, so a script answers it;
// a box closed without either answer gives the empty text.
TEST(FormHelpersTest, ShowMsgboxAsksThroughTheMessageHandler)
{
    struct Case {
        messages::Answer scripted;
        QString expected;
    };
    const Case cases[] = {{messages::Answer::Yes, QStringLiteral("yes")},
                          {messages::Answer::No, QStringLiteral("no")},
                          {messages::Answer::Cancel, QString()}};
    for (const Case& c : cases) {
        // A new script for each case, so the count of one below covers this question alone.
        ScriptedMessages msgs;
        msgs.answer(c.scripted);
        EXPECT_EQ(mysystem::showMsgbox(QStringLiteral("Save?"), QStringLiteral("Details")), c.expected);
        // Stops here if nothing was asked, since front() needs an entry.
        ASSERT_EQ(msgs.shown().size(), 1u);
        // The handler gets a single text: message and details joined by a line break.
        EXPECT_EQ(msgs.shown().front().text, QStringLiteral("Save?\nDetails"));
        EXPECT_TRUE(msgs.shown().front().title.isEmpty());
        EXPECT_EQ(msgs.shown().front().icon, messages::Icon::Question);
        EXPECT_TRUE(msgs.shown().front().question);
    }
}

TEST(FormHelpersTest, MsgboxHasQuestionIconNoTitleAndHiddenCancel)
{
    // Builds the box without running it, so its properties can be read with no event loop waiting
    // for an answer.
    const auto box = mysystem::makeMsgbox(QStringLiteral("Message"), QStringLiteral("Explanation"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_TRUE(box->windowTitle().isEmpty());
    EXPECT_EQ(box->text(), QStringLiteral("Message"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("Explanation"));
    // Children of an unshown window report themselves as not visible, so without this the check on
    // the hidden cancel button would prove nothing.
    box->show();
    EXPECT_TRUE(box->findChild<QPushButton*>(QStringLiteral("yes"))->isVisible());
    EXPECT_TRUE(box->findChild<QPushButton*>(QStringLiteral("no"))->isVisible());
    EXPECT_FALSE(box->findChild<QPushButton*>(QStringLiteral("cancel"))->isVisible());
    EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("yes"))->text(), QStringLiteral("Yes"));
}

class DatePickerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The picker does not belong to the test, so one left open by a failed check would carry
        // its field and date into the next test.
        if (frmDatePicker::isOpen()) frmDatePicker::instance()->close();
    }
    PublicVarGuard guard;
};

TEST_F(DatePickerTest, FieldDateIsShownAndOkWritesItBack)
{
    // Read day first: 3/4/2021 is the third of April, and it comes back padded as 03/04/2021.
    QLineEdit field(QStringLiteral("3/4/2021"));
    mysystem::setDatePicker(&field);
    frmDatePicker* picker = frmDatePicker::instance();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowModality(), Qt::NonModal);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Date Picker"));
    // The picker points at the caller's own field, so the field has to live until OK has written
    // to it.
    EXPECT_EQ(picker->txtDate, &field);
    EXPECT_EQ(picker->dtPicker->selectedDate(), QDate(2021, 4, 3));
    EXPECT_EQ(picker->strDate, QStringLiteral("03/04/2021"));

    QPointer<frmDatePicker> watch(picker);
    QTest::mouseClick(picker->btnOK, Qt::LeftButton);
    EXPECT_EQ(field.text(), QStringLiteral("03/04/2021"));
    // The closed picker is deleted through a posted event; no event loop runs here to deliver it,
    // so it is sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(DatePickerTest, NoDateKeepsThePickersDateAndAnOpenPickerIsReattached)
{
    QLineEdit empty;
    mysystem::setDatePicker(&empty);
    frmDatePicker* picker = frmDatePicker::instance();
    EXPECT_EQ(picker->dtPicker->selectedDate(), QDate::currentDate());
    // With no date in the field the text follows the locale's short format for today.
    EXPECT_EQ(picker->strDate, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));

    QLineEdit dated(QStringLiteral("25/12/2019"));
    mysystem::setDatePicker(&dated);
    // Text that is no date still attaches its field, but the calendar stays at 25/12/2019 from the
    // field before.
    QLineEdit rejected(QStringLiteral("not a date"));
    mysystem::setDatePicker(&rejected);
    EXPECT_EQ(frmDatePicker::instance(), picker);
    EXPECT_EQ(picker->txtDate, &rejected);
    EXPECT_EQ(picker->dtPicker->selectedDate(), QDate(2019, 12, 25));  // the date last shown

    QTest::mouseClick(picker->btnOK, Qt::LeftButton);
    // OK replaces the unreadable text with the picker's date; the first field, no longer attached,
    // stays empty.
    EXPECT_EQ(rejected.text(), QStringLiteral("25/12/2019"));
    EXPECT_EQ(empty.text(), QString());
}

} // namespace
