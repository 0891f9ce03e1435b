// Export, Done and Not Done of the record button bar, pressed on the real
// main window over a small database: the list that goes out and under which
// title, the file's exact text, and the rows marked in one go.
#include "mainwindowfixture.h"

#include "data/animals/animal.h"
#include "data/db/user.h"
#include "support/scriptedchooser.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "windows/frmexport.h"
#include "windows/mainwindow/recordbartables.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QUrl>

namespace {

using messages::Answer;

// Presses the Export, Done and Not Done buttons of the record bar on a real main window and checks
// what comes out: the save dialog's title and start path, the file's bytes, the message boxes, the
// URLs handed to the desktop and the database rows. A test names the tab through
// publicVar.activeTab, fills that tab's list by hand, puts its scripted chooser or answers in
// place and only then clicks. That order matters, because the click runs the whole action before
// it returns. The helpers share the fixture's window, herd connection and export folder.
class RecordBarExport : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since folder and the window used below are ready only after it.
        MainWindowFixture::SetUp();
        openDatabase();
        // Set after the herd is opened, so this value is the one the tests see.
        publicVar.exportFolder = folder.filePath(QStringLiteral("data/Export"));
        // The folder has to exist: a save into a folder that is not there fails, as
        // AFailedWriteIsReportedAndNothingIsOpened shows.
        QDir().mkpath(publicVar.exportFolder);
    }
    void TearDown() override
    {
        // Only a test on the animal type's tab opens the export window; otherwise openWindow()
        // gives null and there is nothing to close. It goes before the base class tears down.
        if (frmExport* exporter = frmExport::openWindow()) exporter->close();
        MainWindowFixture::TearDown();
    }

    // Runs any statement, not just an INSERT: the Done tests also delete rows and make or drop
    // triggers with it. The returned id means something only after an INSERT. A failing statement
    // is reported with its SQL, and the test runs on.
    QString insert(const QString& sql, const QVariantList& values = {})
    {
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    QString value(const QString& sql, const QVariantList& values = {})
    {
        db::Statement query = herdConnection().prepare(sql);
        EXPECT_TRUE(query.bindAll(values));
        return query.step() == db::Statement::Step::Row ? query.text(0) : QStringLiteral("<none>");
    }
    // Sets only the key the buttons go by; no tab page is switched. The spelling is passed on
    // unchanged, which lets tests use "shows" or "WEIGHTS" to show that case doesn't matter.
    void onTab(const char* key) { publicVar.activeTab = QString::fromLatin1(key); }

    // A list of an id column, two shown columns and a hidden sort column.
    static void fill(RecordList* list, const std::vector<QStringList>& rows, const QList<int>& selected = {})
    {
        list->setColumnCount(4);
        // The backtick is deliberate: the herd keeps an apostrophe as a backtick, and the export
        // has to turn it back, so the file's heading reads Owner's note.
        list->setHeadings({QStringLiteral("id"), QStringLiteral("Date"), QStringLiteral("Owner`s note"),
                           QStringLiteral("sort")});
        // Width 0 hides a column. With these widths only columns 1 and 2 are shown, and only they
        // may reach the file; the id and the sort value must not.
        list->setColumnWidthsText(QStringLiteral("0,80,200,0"));
        list->setMultiSelect(true);
        list->setRows(std::vector<QStringList>(rows));
        // Lists are filled again and again within one test, so the selection starts empty and ends
        // as exactly the rows asked for.
        list->clearSelection();
        // Select without Clear adds to the selection, so {0, 2} leaves both rows chosen and row 1
        // out; the Rows flag widens the one index to its whole row.
        for (const int row : selected)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Without the combo's own refill: the test fills the list.
    static void showOption(QComboBox* combo, const QString& text)
    {
        // Clearing, adding and choosing an item can each emit a change signal, and a refill
        // started by it would replace the rows the test put in. The blocker holds until the
        // function returns.
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItem(text);
        combo->setCurrentIndex(0);
    }
    static QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
    // An absent file reads as "<missing>", so it differs from a file that exists but is empty.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // click() returns only when the export is through, dialog and messages included. The chooser
    // must therefore be in place before the call, and results can be checked right after it.
    void pressExport() { window->recordBar().btnGenericExport->click(); }

    // Takes the boxes for the whole test. Tests that need a clean record for each case declare a
    // ScriptedMessages of their own inside the loop, which then receives them.
    ScriptedMessages messages;
    // Records the files the export asks the desktop to open, in place of starting a program.
    UrlCatcher desktop;
};

// ---- Export ----

TEST_F(RecordBarExport, EveryTabsListGoesOutUnderItsTitle)
{
    const QString bella = QString::number(addAnimal(QStringLiteral("Bella")));
    window->SetCurrentAnimal(bella);
    AnimalSection& animal = window->animalSection();
    HealthSection& health = window->healthSection();
    BreedingSection& breeding = window->breedingSection();
    FinanceSection& finance = window->financeSection();
    const struct {
        const char* tab;
        RecordList* list;
        QComboBox* option; // nullptr: the title names the animal
        const char* title;
    } cases[] = {
        {"Journal", animal.lstJournal, nullptr, "Journal - Bella"},
        {"shows", animal.lstShows, animal.cboShowOptions, "Shows - This Year"},
        {"Treatments", health.lstReminders, health.cboVaccinationOptions, "Treatment and Reminders - This Year"},
        {"Diet", health.lstDiet, health.cboDietOptions, "Feed Schedule - This Year"},
        {"WEIGHTS", health.lstWeight, nullptr, "Weights - Bella"},
        {"Heat", breeding.lstHeat, breeding.cboHeatOptions, "Heat Cycles - This Year"},
        {"Mating", breeding.lstMating, breeding.cboBreedOptions, "Breeding Record - This Year"},
        {"Purchases", finance.lstPurchases, finance.cboPurchaseOptions, "Purchases - This Year"},
        {"For Sale", finance.lstForSale, finance.cboForSaleOptions, "For Sale - This Year"},
        {"Sold", finance.lstSold, finance.cboSaleOptions, "Sold - This Year"},
        {"Produce", finance.lstProduce, finance.cboProduceOptions, "Produce - This Year"},
        {"Expenditure", finance.lstExpenditure, finance.cboFinanceOptions, "Finance - This Year"},
    };
    // Every list row of the table is pressed here; the first row is the export window's.
    ASSERT_EQ(std::size(cases) + 1, recordbar::exportRows().size());

    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        if (c.option) showOption(c.option, QStringLiteral("This Year"));
        // All the lists are emptied before one is filled. If a tab's key led to the wrong list,
        // the press would meet an empty list and bring a message in place of the save dialog.
        for (const auto& other : cases) fill(other.list, {});
        // The row is left unselected and still no question comes: a list of one row goes out as it
        // is, whereas two unselected rows bring the question about the whole list.
        fill(c.list, {{QStringLiteral("1"), QStringLiteral("01/05/2024"), QStringLiteral("one row"), QString()}});
        onTab(c.tab);
        QStringList asked;
        const ScriptedChooser chooser([&asked](const QString& title, const QString&, const QString& start) {
            asked << title << start;
            return QString(); // cancelled: nothing is written
        });

        pressExport();

        // Each dialog adds its title and its start path, so 2 entries mean exactly one dialog; a
        // second one would make 4.
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked.at(0), QStringLiteral("Save CSV File"));
        // For the Journal tab on 1 May 2024 the offered name would be "Journal -
        // Bella_2024-05-01.csv", inside the export folder.
        EXPECT_EQ(asked.at(1), QDir(publicVar.exportFolder)
                                   .filePath(QString::fromLatin1(c.title) + QLatin1Char('_') + today() +
                                             QStringLiteral(".csv")));
    }
    // Checked once after the loop, so a box in one of the cases is enough to fail.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(QDir(publicVar.exportFolder).isEmpty());
}

TEST_F(RecordBarExport, TheSaveDialogStartsInsideTheExportFolderWhateverTheAnimalsName)
{
    // Two levels above data/Export, where "../../etc" leads when followed from the export folder.
    // The etc folder is made so that a file straying there would really be written and be seen
    // below, not fail for want of a folder.
    const QDir above(folder.filePath(QStringLiteral("data/Export/../..")));
    ASSERT_TRUE(above.mkpath(QStringLiteral("etc")));
    AnimalSection& animal = window->animalSection();
    // A path that climbs out, a bare parent folder and a plain slash that would name a subfolder.
    // The Journal title carries the animal's name, so each of them reaches the offered file name.
    for (const char* name : {"../../etc/passwd", "..", "a/b"}) {
        SCOPED_TRACE(name);
        window->SetCurrentAnimal(QString::number(addAnimal(QString::fromLatin1(name))));
        fill(animal.lstJournal, {{QStringLiteral("1"), QStringLiteral("01/05/2024"), QStringLiteral("note"), QString()}},
             {0});
        onTab("Journal");
        QString start;
        const ScriptedChooser chooser([&start](const QString&, const QString&, const QString& offered) {
            start = offered;
            return offered;  // accepted as offered
        });
        pressExport();
        // Canonical paths resolve ".." and links, so the real folders are compared, not their
        // spelling. The path of a folder that does not exist comes out empty and would not match.
        EXPECT_EQ(QFileInfo(start).dir().canonicalPath(), QFileInfo(publicVar.exportFolder).canonicalFilePath())
            << start.toStdString();
        EXPECT_TRUE(QFileInfo(start).isFile()) << start.toStdString();
    }
    EXPECT_TRUE(QDir(above.filePath(QStringLiteral("etc"))).isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RecordBarExport, TheFileHoldsTheShownColumnsOfTheSelectedRowsInDoubleQuotes)
{
    window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Bella"))));
    // Rows 0 and 2 are selected, so row 1 must stay out. Their texts hold the awkward characters:
    // a backtick, a line feed, a carriage return, double quotes, and "%m" and "%f" in a list that
    // is not said to carry sex markers.
    fill(window->animalSection().lstJournal,
         {{QStringLiteral("7"), QStringLiteral("01/05/2024"), QStringLiteral("Bella`s first\nshow"), QStringLiteral("2024-05-01")},
          {QStringLiteral("8"), QStringLiteral("02/05/2024"), QStringLiteral("not chosen"), QStringLiteral("2024-05-02")},
          {QStringLiteral("9"), QStringLiteral("03/05/2024"), QStringLiteral("Said \"fine\", twice\ron 5%mix and 2%fat"), QStringLiteral("2024-05-03")}},
         {0, 2});
    onTab("Journal");
    // Chosen without a suffix: the export adds ".csv", and both the file and the URL are looked
    // for under the longer name.
    const QString chosen = QDir(publicVar.exportFolder).filePath(QStringLiteral("bella"));
    const ScriptedChooser chooser([&chosen](const QString&, const QString&, const QString&) { return chosen; });

    pressExport();

    // Every field is quoted, headings too. Line breaks within a cell become spaces, so a record
    // stays on one line; a quote is doubled, and "5%mix and 2%fat" stays whole.
    EXPECT_EQ(read(chosen + QStringLiteral(".csv")), QByteArrayLiteral("\"Date\",\"Owner's note\"\n"
                                                                       "\"01/05/2024\",\"Bella's first show\"\n"
                                                                       "\"03/05/2024\",\"Said \"\"fine\"\", twice on 5%mix and 2%fat\"\n"));
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(chosen + QStringLiteral(".csv"))});
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RecordBarExport, AFileNoProgramOpensSaysWhereItWasSaved)
{
    window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Bella"))));
    fill(window->animalSection().lstJournal,
         {{QStringLiteral("7"), QStringLiteral("01/05/2024"), QStringLiteral("first show"), QStringLiteral("2024-05-01")}},
         {0});
    onTab("Journal");
    const QString chosen = QDir(publicVar.exportFolder).filePath(QStringLiteral("bella"));
    const ScriptedChooser chooser([&chosen](const QString&, const QString&, const QString&) { return chosen; });
    // Takes the place of the fixture's catcher: it still notes the URL but answers that no program
    // opened it, which brings up the "Saved as" box. That is why desktop.urls stays empty below.
    const ClosedDesktop closed;

    pressExport();

    const QString written = chosen + QStringLiteral(".csv");
    EXPECT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(closed.urls, QList<QUrl>{QUrl::fromLocalFile(written)});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Saved as ") + QDir::toNativeSeparators(written)});
    EXPECT_TRUE(desktop.urls.isEmpty());
}

// A list says whether its cells carry sex markers; only then do they go.
TEST_F(RecordBarExport, SexMarkersLeaveOnlyAListThatSaysItCarriesThem)
{
    window->SetCurrentAnimal(QString::number(addAnimal(QStringLiteral("Bella"))));
    RecordList* list = window->animalSection().lstJournal;
    onTab("Journal");
    // This path already ends in ".csv" and is used as it is. Both passes write to it, so the
    // second must replace the first one's text and not add to it.
    const QString chosen = QDir(publicVar.exportFolder).filePath(QStringLiteral("marks.csv"));
    const ScriptedChooser chooser([&chosen](const QString&, const QString&, const QString&) { return chosen; });
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        // In a marked list the markers go wherever they stand, not only at the end of a name:
        // "Rex%m" becomes "Rex", but "5%mix and 2%fat" becomes "5ix and 2at". Hence the flag on
        // the list.
        fill(list, {{QStringLiteral("1"), QStringLiteral("Rex%m"), QStringLiteral("5%mix and 2%fat"), QString()}});
        list->setCarriesSexMarkers(marked);
        pressExport();
        EXPECT_EQ(read(chosen), marked ? QByteArrayLiteral("\"Date\",\"Owner's note\"\n\"Rex\",\"5ix and 2at\"\n")
                                       : QByteArrayLiteral("\"Date\",\"Owner's note\"\n\"Rex%m\",\"5%mix and 2%fat\"\n"));
    }
    list->setCarriesSexMarkers(false);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RecordBarExport, AnEmptyListOrAnUnselectedListAsksBeforeAnythingIsWritten)
{
    const QString path = QDir(publicVar.exportFolder).filePath(QStringLiteral("journal.csv"));
    const std::vector<QStringList> twoRows = {{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QString()},
                                              {QStringLiteral("2"), QStringLiteral("c"), QStringLiteral("d"), QString()}};
    const struct {
        const char* name;
        std::vector<QStringList> rows;
        std::vector<Answer> answers;
        QString message;
        bool question;
        QByteArray file; // empty: no file
    } cases[] = {
        {"empty", {}, {}, QStringLiteral("Please choose an option to populate the list"), false, {}},
        {"refused", twoRows, {Answer::No},
         QStringLiteral("You haven't selected any rows to export.\nDo you want to export the whole list?"), true, {}},
        {"whole list", twoRows, {Answer::Yes},
         QStringLiteral("You haven't selected any rows to export.\nDo you want to export the whole list?"), true,
         QByteArrayLiteral("\"Date\",\"Owner's note\"\n\"a\",\"b\"\n\"c\",\"d\"\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so a file left by an earlier one would spoil the check that
        // nothing was written.
        QFile::remove(path);
        ScriptedMessages scripted;
        for (const Answer a : c.answers) scripted.answer(a);
        fill(window->animalSection().lstJournal, c.rows);
        onTab("journal");
        int choices = 0;
        // Counts the dialogs: an empty list and a refused question must both end before one is
        // shown, and a Yes leads to exactly one.
        const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) {
            ++choices;
            return path;
        });

        pressExport();

        ASSERT_EQ(scripted.shown().size(), 1u);
        EXPECT_EQ(scripted.shown().front().text, c.message);
        EXPECT_EQ(scripted.shown().front().question, c.question);
        if (c.question) {
            EXPECT_EQ(scripted.shown().front().title, QStringLiteral("Export to file"));
        }
        EXPECT_EQ(choices, c.file.isEmpty() ? 0 : 1);
        EXPECT_EQ(QFile::exists(path), !c.file.isEmpty());
        if (!c.file.isEmpty()) {
            EXPECT_EQ(read(path), c.file);
        }
    }
}

TEST_F(RecordBarExport, AFailedWriteIsReportedAndNothingIsOpened)
{
    fill(window->animalSection().lstJournal, {{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"), QString()}});
    onTab("Journal");
    // The folder "missing" is never made, so the file can't be opened for writing.
    const QString nowhere = folder.filePath(QStringLiteral("missing/list.csv"));
    const ScriptedChooser chooser([&](const QString&, const QString&, const QString&) { return nowhere; });

    pressExport();

    ASSERT_EQ(messages.texts().size(), 1);
    // Only the opening words are compared; the reason after them is left open.
    EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("Cannot write the file - ")));
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(RecordBarExport, TheAnimalTypeWordOpensTheOneExportWindowOnTheCurrentRecord)
{
    const QString bella = QString::number(addAnimal(QStringLiteral("Bella")));
    window->SetCurrentAnimal(bella);
    // The type word wins over the fixed key of the same spelling.
    herdSettings().animalType = QStringLiteral("Diet");
    // No chooser is scripted here, so if the word were taken for the feed list's key, the save
    // dialog would fail the test. The second spelling shows that case is ignored for the type word
    // as well.
    for (const char* tab : {"Diet", "diet"}) {
        SCOPED_TRACE(tab);
        onTab(tab);
        pressExport();
        frmExport* exporter = frmExport::openWindow();
        EXPECT_TRUE(exporter->isVisible());
        EXPECT_EQ(exporter->choice(), frmExport::CurrentRecord);
        EXPECT_TRUE(exporter->optExport.at(0)->isChecked());
        // The list must hold just the current animal, with its id kept as the row's tag.
        ASSERT_EQ(exporter->lstExport->rowCount(), 1);
        EXPECT_EQ(exporter->lstExport->rowTag(0).toString(), bella);
        exporter->chooseRecords(frmExport::AllRecords); // the next press chooses again
    }
    // Two presses, one window: the second press has to use the first one's again.
    EXPECT_EQ(window->findChildren<frmExport*>().size(), 1);
}

TEST_F(RecordBarExport, TabsWithoutARowDoNothing)
{
    // "Waiting" belongs here although Done and Not Done work on it; the two kinds of button do not
    // serve the same tabs.
    for (const char* tab : {"Tree", "Descendants", "Documents", "Health Notes", "Pairs", "Waiting"}) {
        SCOPED_TRACE(tab);
        onTab(tab);
        pressExport(); // an unscripted chooser or message would fail the test
    }
    EXPECT_TRUE(messages.shown().empty());
}

// ---- Done and Not Done ----

TEST_F(RecordBarExport, DoneAndNotDoneMarkTheSelectedRowsAllOrNone)
{
    struct Case {
        const char* name;
        const char* tab;
        bool done;
        const char* table;
        const char* column;
        int rows;             // rows made; a further listed row has no record
        QList<int> selected;  // list rows
        const char* failOn;   // a trigger refuses the update of this list row's id; "" none
        QStringList after;    // the column's values, record by record
        QString message;
    };
    // The count in the message is of records changed, not of rows selected: with one record and
    // rows 0 and 1 selected it says 1. With nothing selected it says 0 and asks nothing, unlike
    // Export.
    const Case cases[] = {
        {"two treatments done", "Treatments", true, "vaccinations", "done", 3, {0, 2}, "",
         {"yes", "no", "yes"}, QStringLiteral("Updated 2 Treatment records")},
        {"a waiting entry not received", "waiting", false, "waiting", "received", 2, {1}, "",
         {"2024-01-01", "no"}, QStringLiteral("Updated 1 Waiting List records")},
        {"a row without its record", "Treatments", true, "vaccinations", "done", 1, {0, 1}, "",
         {"yes"}, QStringLiteral("Updated 1 Treatment records")},
        {"none selected", "TREATMENTS", true, "vaccinations", "done", 2, {}, "",
         {"no", "no"}, QStringLiteral("Updated 0 Treatment records")},
        {"second update refused", "Treatments", true, "vaccinations", "done", 3, {0, 1, 2}, "1",
         {"no", "no", "no"}, QStringLiteral("Failed to update record\nrefused")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        // Rows and trigger of the case before are cleared away, so each case starts from its own
        // records.
        insert(QStringLiteral("DELETE FROM %1").arg(table));
        insert(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
        // The opposite of what the press writes: Done turns "no" into "yes", Not Done turns a date
        // into "no". A row left alone can thus be told from a changed one.
        const QString start = c.done ? QStringLiteral("no") : QStringLiteral("2024-01-01");
        QStringList ids;
        for (int i = 0; i < c.rows; ++i)
            ids << insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {start});
        std::vector<QStringList> listed;
        for (const QString& id : ids) listed.push_back({id, QStringLiteral("shown"), QString(), QString()});
        // One more listed row than there are records, with an id that matches none. Only the case
        // "a row without its record" selects it; the update then changes nothing and is not an
        // error.
        listed.push_back({QStringLiteral("999999"), QStringLiteral("gone"), QString(), QString()});
        // Comparing with a QByteArray compares the text and not the pointers.
        RecordList* list = c.tab == QByteArray("waiting") ? window->financeSection().lstWaiting
                                                          : window->healthSection().lstReminders;
        fill(list, listed, c.selected);
        // An empty failOn makes no trigger. "1" refuses the second row's id, by which time the
        // first row has already been updated; "no" in all three rows afterwards proves that the
        // first update was taken back too.
        if (*c.failOn)
            insert(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 WHEN old.id = %2 "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                       .arg(table, ids.at(QString::fromLatin1(c.failOn).toInt())));
        onTab(c.tab);
        // Created after the preparation, so it holds only what the press itself says.
        ScriptedMessages scripted;

        (c.done ? window->recordBar().btnGenericDone : window->recordBar().btnGenericNotDone)->click();

        QStringList after;
        for (const QString& id : ids)
            after << value(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(column, table), {id});
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(scripted.texts(), QStringList{c.message});
        // Neither the commit nor the refused update may leave a transaction open on the herd's
        // connection.
        EXPECT_FALSE(herdConnection().inTransaction());
    }
    // The loop drops the trigger only at the start of a case, so the last case's is dropped here.
    insert(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
}

TEST_F(RecordBarExport, DoneOnOtherTabsDoesNothing)
{
    const QString id = insert(QStringLiteral("INSERT INTO vaccinations (done) VALUES ('no')"));
    // The row is selected in the treatments list while other tabs are current. A button that went
    // by the selection and not by the tab would change it.
    fill(window->healthSection().lstReminders, {{id, QString(), QString(), QString()}}, {0});
    for (const char* tab : {"Weights", "Journal", "Diet"}) {
        onTab(tab);
        window->recordBar().btnGenericDone->click();
        window->recordBar().btnGenericNotDone->click();
    }
    // Not Done would write the same "no", so this value speaks for Done; the check for messages
    // covers both, since a press that acts reports its count.
    EXPECT_EQ(value(QStringLiteral("SELECT done FROM vaccinations WHERE id = ?"), {id}), QStringLiteral("no"));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
