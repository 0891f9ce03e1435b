// The reminders list: its two views and the one reading of the done flag,
// the marks and deletes as one press each, Clean up, the calendar, and the
// list's outputs.
#include "windows/reminders/remindersfixture.h"

#include "base/desktop.h"
#include "support/screenshots.h"

#include <QRadioButton>

namespace {

using messages::Answer;

class RemindersList : public RemindersFixture {};

TEST_F(RemindersList, OpensOnNotDoneAndEveryDoneWordReadsTheSame)
{
    const struct {
        QVariant stored;
        const char* shown; // the done column, which the mark paints over
    } cases[] = {{QStringLiteral("yes"), "yes"}, {QStringLiteral("Y"), "yes"}, {QStringLiteral("y"), "yes"},
                 {QStringLiteral("n"), "no"},    {QStringLiteral("no"), "no"}, {QString(""), "no"},
                 {QVariant(), "no"}};
    QStringList all;
    QStringList notDone;
    int day = 1;
    for (const auto& c : cases) {
        const QString text = c.stored.isNull() ? QStringLiteral("NULL") : QLatin1Char('"') + c.stored.toString() + QLatin1Char('"');
        add(QStringLiteral("2024-04-%1").arg(day++, 2, 10, QLatin1Char('0')), text, c.stored);
        all << text + QLatin1Char('=') + QLatin1String(c.shown);
        if (QLatin1String(c.shown) == QLatin1String("no")) notDone << all.last();
    }
    frmReminders* list = frmReminders::shared(window->openHerd());
    EXPECT_TRUE(list->optReminderDone[1]->isChecked());
    EXPECT_EQ(listed(list), notDone);
    EXPECT_EQ(list->lstReminders->cell(0, 1), QStringLiteral("04/04/2024"));
    QTest::mouseClick(list->optReminderDone[0], Qt::LeftButton, {}, QPoint(6, list->optReminderDone[0]->height() / 2));
    EXPECT_EQ(listed(list), all);
    screenshots::saveScreen(QStringLiteral("reminders-list"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RemindersList, MarksCountTheRowsChangedAndStoreTheirWords)
{
    add(QStringLiteral("2024-01-01"), QStringLiteral("first"), QStringLiteral("n"));
    add(QStringLiteral("2024-01-02"), QStringLiteral("second"), QStringLiteral("no"));
    add(QStringLiteral("2024-01-03"), QStringLiteral("third"), QStringLiteral("n"));
    frmReminders* list = frmReminders::shared(window->openHerd());
    const struct {
        const char* what;
        bool allView;
        QStringList rows;
        bool fromMenu;
        const char* command;
        const char* said;
        QStringList storedAfter;
        QStringList listedAfter;
    } cases[] = {
        {"menu: done on two", false, {"first", "third"}, true, "Mark - done", "Updated 2 reminders",
         {"first=yes", "second=no", "third=yes"}, {"second=no"}},
        {"toolbar: not done", true, {"first"}, false, "btnNotDone", "Updated 1 Reminders",
         {"first=n", "second=no", "third=yes"}, {"first=no", "second=no", "third=yes"}},
        {"menu: not done", true, {"third"}, true, "Mark - not done", "Updated 1 reminders",
         {"first=n", "second=no", "third=no"}, {"first=no", "second=no", "third=no"}},
        {"toolbar: done, none chosen", true, {}, false, "btnDone", "Updated 0 Reminders",
         {"first=n", "second=no", "third=no"}, {"first=no", "second=no", "third=no"}},
    };
    for (const auto& c : cases) {
        list->optReminderDone[c.allView ? 0 : 1]->click();
        select(list, c.rows);
        const qsizetype before = messages.shown().size();
        if (c.fromMenu)
            chooseFromMenu(list, c.command);
        else
            press(list, c.command);
        EXPECT_EQ(messages.texts().mid(before), QStringList{QString::fromUtf8(c.said)}) << c.what;
        EXPECT_EQ(stored(), c.storedAfter) << c.what;
        EXPECT_EQ(listed(list), c.listedAfter) << c.what;
    }
}

TEST_F(RemindersList, AFailingSecondUpdateChangesNothingAndSaysWhy)
{
    add(QStringLiteral("2024-01-01"), QStringLiteral("first"), QStringLiteral("n"));
    const QString second = add(QStringLiteral("2024-01-02"), QStringLiteral("second"), QStringLiteral("n"));
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON reminders WHEN NEW.id = ")
                                      + second + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'not this one'); END")));
    frmReminders* list = frmReminders::shared(window->openHerd());
    select(list, {QStringLiteral("first"), QStringLiteral("second")});
    press(list, "btnDone");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("Error updating record - ")));
    EXPECT_TRUE(messages.texts().front().contains(QStringLiteral("not this one")));
    EXPECT_EQ(stored(), (QStringList{"first=n", "second=n"}));
    EXPECT_EQ(listed(list), (QStringList{"first=no", "second=no"}));
}

TEST_F(RemindersList, DeleteRemovesTheChosenRowsAtOnce)
{
    for (const char* text : {"a", "b", "c"}) add(QStringLiteral("2024-01-01"), QString::fromLatin1(text), QStringLiteral("n"));
    frmReminders* list = frmReminders::shared(window->openHerd());
    select(list, {QStringLiteral("a"), QStringLiteral("c")});
    chooseFromMenu(list, "Delete");
    EXPECT_EQ(messages.texts(), QStringList{"Deleted 2 reminders"});
    EXPECT_EQ(stored(), QStringList{"b=n"});
    select(list, {QStringLiteral("b")});
    press(list, "btnDelete");
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Deleted 1 Reminders"));
    EXPECT_TRUE(listed(list).isEmpty());
}

TEST_F(RemindersList, CleanUpAsksAndRemovesEveryDoneReminder)
{
    for (const char* done : {"yes", "y", "Yes", "n", "no"})
        add(QStringLiteral("2024-01-01"), QString::fromLatin1(done), QString::fromLatin1(done));
    frmReminders* list = frmReminders::shared(window->openHerd());
    press(list, "btnRemoveDone"); // No
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Are you sure you want to delete all completed reminders?"));
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Delete Reminders"));
    EXPECT_EQ(stored().size(), 5);
    messages.answer(Answer::Yes);
    press(list, "btnRemoveDone");
    EXPECT_EQ(stored(), (QStringList{"n=n", "no=no"}));
    EXPECT_EQ(messages.shown().size(), 2u) << "no message follows";
}

TEST_F(RemindersList, DoubleClickOpensTheReminderUnderThePointerFilled)
{
    add(QStringLiteral("2024-02-01"), QStringLiteral("other"), QStringLiteral("n"));
    const QString id = add(QStringLiteral("2024-02-03"), QStringLiteral("it`s due"), QStringLiteral("y"));
    frmReminders* list = frmReminders::shared(window->openHerd());
    list->optReminderDone[0]->click();
    doubleClick(list, QStringLiteral("it's due"));
    frmAddReminder* shown = reminder();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rowId(), id);
    EXPECT_EQ(shown->txtID->text(), id);
    EXPECT_EQ(shown->txtDate->text(), QStringLiteral("03/02/2024"));
    EXPECT_EQ(shown->txtReminder->text(), QStringLiteral("it's due"));
    EXPECT_TRUE(shown->chkDone->isChecked());
    EXPECT_EQ(shown->cmdSave->text(), QStringLiteral("Update"));
    EXPECT_TRUE(shown->cmdDelete->isVisibleTo(shown));
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Edit Reminder")) << "an edit is titled so";
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RemindersList, CalendarShowsTheRemindersFilterAndClosesTheList)
{
    frmReminders* list = frmReminders::shared(window->openHerd());
    press(list, "btnCalendar");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmCalendar* calendar = frmCalendar::existing();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->cboFilter->currentText(), QStringLiteral("Reminders"));
    EXPECT_EQ(frmReminders::sharedIfOpen(), nullptr);
}

// The calendar shows the reminders as stored: brought up by the list's
// Calendar button after a change, and following a change while it shows.
TEST_F(RemindersList, TheCalendarShowsAReminderChangedInTheListAsStored)
{
    add(QDate::currentDate().addDays(2).toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("Order hay"),
        QStringLiteral("no"));
    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    calendar->cboFilter->setCurrentText(QStringLiteral("Reminders"));
    const auto done = [calendar] {
        const RecordList* list = calendar->lstCalendar;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->cell(row, calendarwindow::DescriptionColumn) == QLatin1String("Order hay"))
                return list->cell(row, calendarwindow::DoneColumn);
        return QStringLiteral("<not listed>");
    };
    ASSERT_EQ(done(), QString()) << "not done";

    frmReminders* list = frmReminders::shared(window->openHerd());
    list->optReminderDone[0]->click();
    select(list, {QStringLiteral("Order hay")});
    chooseFromMenu(list, "Mark - done");
    press(list, "btnCalendar");
    EXPECT_EQ(done(), QStringLiteral("done")) << "brought up as stored";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    list = frmReminders::shared(window->openHerd());
    list->optReminderDone[0]->click();
    select(list, {QStringLiteral("Order hay")});
    chooseFromMenu(list, "Mark - not done");
    ASSERT_TRUE(calendar->isVisible());
    // The calendar looks at the file while it shows; this waits for that
    // look, and measures nothing.
    for (int turn = 0; turn < 300 && !done().isEmpty(); ++turn) QTest::qWait(100);
    EXPECT_EQ(done(), QString()) << "followed while shown";
}

TEST_F(RemindersList, OutputsReachTheirServices)
{
    frmReminders* list = frmReminders::shared(window->openHerd());
    for (const char* item : {"btnExport", "btnPDF", "btnPrint"}) press(list, item);
    EXPECT_EQ(messages.texts(),
              (QStringList{"Please choose an option to populate the list", "Nothing to print", "Nothing to print"}));

    ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
    QDir().mkpath(herdDocuments());
    window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Rex"))));
    add(QStringLiteral("2024-01-01"), QStringLiteral("Worm the herd"), QStringLiteral("n"));
    list->FillReminderList();
    std::vector<QUrl> opened;
    const desktop::Opener previous = desktop::setOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    press(list, "btnPDF");
    desktop::setOpener(previous);
    ASSERT_EQ(opened.size(), 1u) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(opened.front().toLocalFile()).fileName(), QStringLiteral("Reminders.pdf"));
}

} // namespace
