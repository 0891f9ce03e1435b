// The calendar window's Google item over the real main window: the events
// of the list go to the outside calendar's import file, offered in the data
// folder, with month-first start dates whatever the breeder's date form.
#include "windows/frmcalendar.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "base/csv.h"
#include "base/desktop.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/testfiles.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// Runs the export from a real open database, with the file chooser, the messages and the outside
// opener scripted so that no dialog waits for a person.
class CalendarGoogle : public MainWindowFixture {
protected:
    // The open file, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        publicVar.htmlFolder = folder.filePath(QStringLiteral("html"));
        QDir().mkpath(publicVar.htmlFolder);
    }
    void TearDown() override
    {
        // The calendar goes first, while the main window and its herd still exist. Its posted
        // deletion is carried out by hand, before the base class takes the rest down.
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }
    static QAction* item(frmCalendar* calendar, const char* name)
    {
        for (QAction* action : calendar->Toolbar11->actions())
            if (action->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return action;
        return nullptr;
    }

    // British dates put the day first, so a month-first date in the file cannot have come from the
    // locale.
    LocaleGuard dayFirst{QLocale(QStringLiteral("en_GB"))};
    ScriptedMessages messages;
};

TEST_F(CalendarGoogle, WritesTheListedEventsWithMonthFirstDatesFromTheDataFolder)
{
    const QDate due = QDate::currentDate().addDays(-2);
    // The comma in the reminder tests the quoting: an unquoted field would come back from the
    // parser as two.
    insertRow(herdConnection(), QStringLiteral("reminders"),
              std::vector<std::pair<const char*, QVariant>>{{"duedate", due.toString(Qt::ISODate)},
                                                               {"reminder", QStringLiteral("Vet, 10am")}});
    frmCalendar* calendar = frmCalendar::showForToolbar(window->openHerd());
    // With the old text selected, the typed filter replaces it instead of being added to it.
    calendar->cboFilter->lineEdit()->selectAll();
    QTest::keyClicks(calendar->cboFilter->lineEdit(), QStringLiteral("Reminders"));
    const int listed = calendar->lstCalendar->rowCount();
    ASSERT_GE(listed, 1);

    QString start;
    const QString path = folder.filePath(QStringLiteral("events"));
    // Keeps the path offered to the user and answers with a different one that has no extension.
    // The file is later read with ".csv" added, so the export has to supply the ending.
    ScriptedChooser chooser([&](const QString&, const QString&, const QString& offered) {
        start = offered;
        return path;
    });
    // The replacement reports success without opening anything. The previous opener is put back
    // right after the trigger, before any check can end the test early.
    const desktop::Opener previous = desktop::setOpener([](const QUrl&) { return true; });
    item(calendar, "btnGoogle")->trigger();
    desktop::setOpener(previous);

    EXPECT_EQ(QFileInfo(start).absolutePath(), QDir(publicVar.VelmoranFolder).absolutePath());
    EXPECT_EQ(QFileInfo(start).fileName(), QStringLiteral("Google Calendar import file_") +
                                               QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv"));
    const QString text = QString::fromUtf8(testfiles::readFile(path + QStringLiteral(".csv")));
    const std::vector<QStringList> rows = csv::parse(text);
    // One line for each listed row, plus the headings.
    ASSERT_EQ(rows.size(), static_cast<size_t>(listed) + 1) << text.toStdString();
    EXPECT_EQ(rows.at(0).join(QLatin1Char(',')),
              QStringLiteral("Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,"
                             "Private"));
    const auto vet = std::find_if(rows.begin(), rows.end(),
                                  [](const QStringList& row) { return row.contains(QStringLiteral("Vet, 10am")); });
    ASSERT_NE(vet, rows.end()) << text.toStdString();
    // The third of June must read 06/03 here. Only the start date is filled in; the times, the end
    // date and the location stay empty because the event lasts all day.
    EXPECT_EQ(*vet, (QStringList{QStringLiteral("Reminder"), due.toString(QStringLiteral("MM/dd/yyyy")), "",
                                       "", "", QStringLiteral("True"), QStringLiteral("Vet, 10am"), "",
                                       QStringLiteral("True")}));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
