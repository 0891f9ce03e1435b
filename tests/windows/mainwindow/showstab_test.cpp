// The Shows page of the Animal section, driven through the real window.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchlistdelegate.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/mainwindow/showlist.h"
#include "widgets/controls/recordrowsource.h"

#include "data/db/dataconnect.h"
#include "data/animals/groups.h"
#include "data/search/searchlist.h"
#include "widgets/publicvar.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/scriptedinput.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the Shows page by inserting rows straight into the tree and shows tables, opening the
// page for an animal and reading the list back. Listed carries three cells of a row, so whole
// lists are compared at once, order included. animal() and show() answer the new row's id as text,
// which openShows() and further inserts take. The twelve-month test calls showlist::rows()
// directly instead, which lets it set the current time.
struct Listed {
    QString name;
    QString show;
    QString sqlDate;
    bool operator==(const Listed&) const = default;
};

// GoogleTest finds this through the namespace of Listed, so the two have to stay together. Without
// it a failed comparison would print the rows as raw bytes.
void PrintTo(const Listed& row, std::ostream* out)
{
    *out << '{' << row.name.toStdString() << " | " << row.show.toStdString() << " | " << row.sqlDate.toStdString()
         << '}';
}

QString thisYear()
{
    return QString::number(QDate::currentDate().year());
}

class ShowsTab : public MainWindowFixture {
protected:
    // The order matters: the base SetUp comes before the database is opened in the window, and the
    // Animal section is chosen once there is a database to show.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->chooseTabHeading(0);
    }

    AnimalSection& section() { return window->animalSection(); }

    QString animal(const QString& name, const QString& prefix = QString())
    {
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The id on the next line belongs to the latest insert on this connection, so no
        // other insert may come between.
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, prefix) VALUES (?, ?)"), {name, prefix}));
        return QString::number(herdConnection().lastInsertId());
    }

    // An empty nameId makes a row without an animal, and storedName fills the name column of the
    // row itself. The remaining columns get fixed values, which the first test looks for in
    // columns 5 to 11.
    QString show(const QString& nameId, const QString& show, const QString& date, const QString& storedName = {})
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO shows (nameId, name, show, showDate, class, competitorNum, judge, place, "
                           "points, awards) VALUES (?, ?, ?, ?, 'Adult', '12', 'J. Hale', '1st', '20', 'BIS')"),
            {nameId, storedName, show, date}));
        return QString::number(herdConnection().lastInsertId());
    }

    // Makes the animal current and opens the Shows page, as picking it does.
    void openShows(const QString& id = QString())
    {
        window->SetCurrentAnimal(id);
        // The page loads on a change of tab. Going to tab 0 first makes the step to 4 a change
        // even when the Shows page is already open, so a second call loads it again.
        section().tabstripIndividual->setValue(0);
        section().tabstripIndividual->setValue(4);
    }

    // Reads columns 2, 3 and 1 in the order of Listed's members. Column 1 holds the date as
    // stored; the date as displayed is in column 4.
    std::vector<Listed> listed()
    {
        std::vector<Listed> rows;
        const RecordList* list = section().lstShows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows.push_back({list->cell(row, 2), list->cell(row, 3), list->cell(row, 1)});
        return rows;
    }

    QStringList listedShows()
    {
        QStringList shows;
        for (const Listed& row : listed()) shows << row.show;
        return shows;
    }

    void pressHeading(int column) { clickHeading(section().lstShows, column); }

    // Right-clicks the show list and chooses the item of this text; answers
    // the texts the menu offered.
    QStringList contextMenu(const QString& choice)
    {
        // Shared with the timer's callback, which may run after this method has returned if no
        // menu came up. A plain local captured by reference would then be gone.
        auto offered = std::make_shared<QStringList>();
        // Armed before the right-click is sent, because the callback has to run while the event is
        // still being handled: the texts it gathers are returned straight after sendEvent().
        QTimer::singleShot(0, window, [offered, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Without a menu nothing is picked and the caller gets an empty list.
            if (!menu) return;
            QAction* pick = nullptr;
            for (QAction* action : menu->actions()) {
                *offered << action->text();
                if (action->text() == choice) pick = action;
            }
            // With no matching item the menu is closed by hand, so that it does not stay open
            // waiting for a choice.
            if (!pick) {
                menu->close();
                return;
            }
            // Making the item active and pressing Return chooses it as a keyboard user would,
            // through the menu's own handling.
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Item views take mouse and context menu events on their viewport, so the position is in
        // viewport coordinates and the header is not part of it. The global position is derived
        // from the same point.
        QWidget* viewport = section().lstShows->viewport();
        const QPoint at(10, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &event);
        return *offered;
    }
};

TEST_F(ShowsTab, TheCurrentAnimalsShowsComeNewestFirstWithEmptyDatesLastUnderItsBracketedName)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"));
    const QString rex = animal(QStringLiteral("Rex"));
    // Inserted neither in date order nor in the expected order, so the order seen must come from
    // the list. Rex's row proves that other animals are left out.
    show(bella, QStringLiteral("Spring"), QStringLiteral("2023-05-01"));
    show(bella, QStringLiteral("Undated"), QString());
    show(bella, QStringLiteral("Summer"), QStringLiteral("2024-07-10"));
    show(rex, QStringLiteral("County"), QStringLiteral("2024-01-01"));

    openShows(bella);

    // Opening the page with a current animal selects option 2. Its text puts the prefix in front,
    // "Oak Bella", while the rows put it in brackets, "Bella (Oak)".
    EXPECT_EQ(section().cboShowOptions->currentIndex(), 2);
    EXPECT_EQ(section().cboShowOptions->currentText(), QStringLiteral("Shows for Oak Bella"));
    EXPECT_EQ(listed(), (std::vector<Listed>{{"Bella (Oak)", "Summer", "2024-07-10"},
                                             {"Bella (Oak)", "Spring", "2023-05-01"},
                                             {"Bella (Oak)", "Undated", ""}}));
    const RecordList* list = section().lstShows;
    // Compared through the same conversion instead of a spelled-out text, so the check does not
    // fix the display format.
    EXPECT_EQ(list->cell(0, 4), mysystem::convSqlToShortDate(QStringLiteral("2024-07-10")));
    EXPECT_EQ(list->cell(2, 4), QString()) << "no date, no display date";
    // Seven columns are joined but six values were inserted, so one of them is empty. The check
    // covers the order of the values, not which column is the empty one.
    EXPECT_EQ(list->cell(0, 5) + list->cell(0, 6) + list->cell(0, 7) + list->cell(0, 8) + list->cell(0, 9) +
                  list->cell(0, 10) + list->cell(0, 11),
              QStringLiteral("Adult12J. Hale1st20BIS"));
    // The hold on filling lists must be released once the page is open, or later fills would
    // change nothing.
    EXPECT_FALSE(window->dontFillList());
    EXPECT_FALSE(section().cboYearShow->isVisible());
}

TEST_F(ShowsTab, EachOptionListsItsRowsWithTheNamesTheyCarry)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"));
    const QString rex = animal(QStringLiteral("Rex"));
    // Ten days ago stays inside the last twelve months whenever the test runs, while the 2001
    // dates stay outside.
    const QString recent = QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy-MM-dd"));
    show(bella, QStringLiteral("Recent"), recent);
    show(rex, QStringLiteral("Old"), QStringLiteral("2001-03-03"));
    // Two rows that no animal names: one without an id, which is listed under its stored name, and
    // one whose id 999 matches no animal. The second is listed with an empty name, and its stored
    // "Ignored" does not appear.
    show(QString(), QStringLiteral("Stored name"), QStringLiteral("2001-02-02"), QStringLiteral("Old Tom"));
    show(QStringLiteral("999"), QStringLiteral("Gone"), QStringLiteral("2001-01-01"), QStringLiteral("Ignored"));
    struct Case {
        const char* what;
        QString current;
        // With -1 the option stays as opening the page left it: the last twelve months without an
        // animal, the animal's own shows with one.
        int option;
        std::vector<Listed> rows;
    };
    const Case cases[] = {
        {"no animal: the last twelve months", QString(), -1, {{"Bella (Oak)", "Recent", recent}}},
        {"no animal, its option: rows without an animal id", QString(), 2,
         {{"Old Tom", "Stored name", "2001-02-02"}}},
        {"an animal without a prefix", rex, -1, {{"Rex", "Old", "2001-03-03"}}},
        {"all, a missing animal with an empty name", rex, 3,
         {{"Bella (Oak)", "Recent", recent},
          {"Rex", "Old", "2001-03-03"},
          {"Old Tom", "Stored name", "2001-02-02"},
          {"", "Gone", "2001-01-01"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openShows(c.current);
        if (c.option >= 0) section().cboShowOptions->setCurrentIndex(c.option);
        EXPECT_EQ(listed(), c.rows);
    }
    // Without an animal option 2 has no name to carry, so its text becomes a prompt to choose one.
    openShows();
    EXPECT_EQ(section().cboShowOptions->itemText(2), QStringLiteral("Choose a name from the Search list"));
}

TEST_F(ShowsTab, TheYearViewListsTheChosenYearsShowsAndHoverChangesNothing)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // The first of January lies in the running year on whatever day the test runs.
    show(bella, QStringLiteral("This year"), thisYear() + QStringLiteral("-01-01"));
    show(bella, QStringLiteral("Early"), QStringLiteral("2003-04-05"));
    // A date that does not exist. Its text begins with 2003, yet the 2003 list below leaves it
    // out.
    show(bella, QStringLiteral("Impossible day"), QStringLiteral("2003-02-30"));
    show(bella, QStringLiteral("Undated"), QString());
    openShows(bella);
    ComboBox* years = section().cboYearShow;

    section().cboShowOptions->setCurrentIndex(1);
    EXPECT_TRUE(years->isVisible());
    // This year and the fifty before it: row 0 is the current year and row 50 the current year
    // minus 50, which makes 51 rows.
    EXPECT_EQ(years->count(), 51);

    years->setCurrentText(QStringLiteral("2003"));
    // Sent by hand so that the hover does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(years, &enter);
    EXPECT_EQ(years->currentText(), QStringLiteral("2003")) << "hovering changes nothing";
    years->setCurrentText(thisYear());

    // Opening the popup must neither add years to the 51 nor move the choice, and the list has to
    // match the year in the box afterwards.
    years->showPopup();
    years->hidePopup();
    EXPECT_EQ(years->count(), 51);
    EXPECT_EQ(years->itemText(0), thisYear());
    EXPECT_EQ(years->itemText(50), QString::number(QDate::currentDate().year() - 50));
    EXPECT_EQ(listedShows(), QStringList{"This year"}) << "the year it shows is listed";

    // A year counts only as a whole: "20" lists nothing although "2003" begins with it. A year
    // without shows gives an empty list.
    struct Case {
        QString typed;
        QStringList shows;
    };
    const Case cases[] = {
        {QStringLiteral("2003"), {"Early"}},
        {QStringLiteral("20"), {}},
        {QStringLiteral("1999"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        years->setCurrentText(c.typed);
        EXPECT_EQ(listedShows(), c.shows);
    }
    years->setCurrentText(QStringLiteral("2003"));
    years->showPopup();
    years->hidePopup();
    EXPECT_EQ(years->currentText(), QStringLiteral("2003")) << "opening keeps the chosen year";
    EXPECT_EQ(listedShows(), QStringList{"Early"});

    // The year box belongs to option 1, so choosing another option hides it again.
    section().cboShowOptions->setCurrentIndex(3);
    EXPECT_FALSE(years->isVisible());
}

TEST_F(ShowsTab, TheLastTwelveMonthsStartTheDayAfterTheSameDateAYearAgoUnlessItIsMidnight)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // Dates on both sides of the limit, one in the future and three that yield no valid date.
    // Compared as text, "2024-04-31" would fall inside the period, so its absence shows that the
    // date itself is checked.
    show(bella, QStringLiteral("A year ago"), QStringLiteral("2024-03-10"));
    show(bella, QStringLiteral("A day later"), QStringLiteral("2024-03-11"));
    show(bella, QStringLiteral("Coming"), QStringLiteral("2026-01-01"));
    show(bella, QStringLiteral("Undated"), QString());
    show(bella, QStringLiteral("Not a date"), QStringLiteral("soon"));
    show(bella, QStringLiteral("Impossible day"), QStringLiteral("2024-04-31"));
    struct Case {
        const char* what;
        QTime time;
        QStringList shows;
    };
    // The limit is the current time one year back, and a stored date counts from midnight. At
    // 15:30 the limit is 2024-03-10 15:30, later than the row's 00:00, so "A year ago" drops out;
    // at 00:00 the two are equal and it stays. "Coming" shows that there is no upper limit.
    const Case cases[] = {
        {"in the afternoon", QTime(15, 30), {"Coming", "A day later"}},
        {"at midnight", QTime(0, 0), {"Coming", "A day later", "A year ago"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showlist::Request request;
        request.filter = showlist::Filter::LastTwelveMonths;
        // A fixed moment keeps the result the same on whatever day the test runs, and reaches the
        // midnight case, which the page itself could not be made to show at will.
        request.now = QDateTime(QDate(2025, 3, 10), c.time);
        QStringList shows;
        const std::shared_ptr<RecordRowSource> rows = showlist::rows(window->openHerd().get(), request);
        for (int row = 0; row < rows->rowCount(); ++row) shows << rows->cells(row).at(3);
        EXPECT_EQ(shows, c.shows);
    }
}

TEST_F(ShowsTab, TheShowDateHeadingSortsByTheStoredDateBothWays)
{
    const QString bella = animal(QStringLiteral("Bella"));
    // Display dates that would sort wrongly as text.
    show(bella, QStringLiteral("B"), QStringLiteral("2019-12-31"));
    show(bella, QStringLiteral("C"), QStringLiteral("2021-01-02"));
    show(bella, QStringLiteral("A"), QStringLiteral("2020-06-15"));
    openShows(bella);
    EXPECT_EQ(listedShows(), (QStringList{"C", "A", "B"}));

    // The list opens newest first; the first press turns it to oldest first and the second turns
    // it back.
    pressHeading(4);
    EXPECT_EQ(listedShows(), (QStringList{"B", "A", "C"}));
    pressHeading(4);
    EXPECT_EQ(listedShows(), (QStringList{"C", "A", "B"}));
    // By name the rows read A, B, C, an order that neither direction of the dates gives, so this
    // press cannot pass on a leftover date sort.
    pressHeading(3);
    EXPECT_EQ(listedShows(), (QStringList{"A", "B", "C"})) << "the show's name sorts as text";
}

TEST_F(ShowsTab, ARowClickKeepsItsIdAndOffersTheRowButtons)
{
    const QString bella = animal(QStringLiteral("Bella"));
    show(bella, QStringLiteral("Older"), QStringLiteral("2020-01-01"));
    const QString newer = show(bella, QStringLiteral("Newer"), QStringLiteral("2021-01-01"));
    openShows(bella);
    RecordList* list = section().lstShows;
    // Row 0 is "Newer", since the page lists the newest show first. The click lands in the middle
    // of its column 3.
    const QRect cell = list->visualRect(list->model()->index(0, 3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());

    EXPECT_EQ(section().currentShowId, newer);
    RecordBar& bar = window->recordBar();
    // A picked row brings Edit and Delete to the bar, and the buttons for the whole list, checked
    // in the next loop, give way. isVisibleTo() asks about the button within its container,
    // whatever the state of the window around it.
    for (QPushButton* button : {bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericDelete, bar.btnGenericPdf,
                                bar.btnGenericPrint})
        EXPECT_TRUE(button->isVisibleTo(bar.buttonContainer)) << button->objectName().toStdString();
    for (QPushButton* button : {bar.btnGenericExport, bar.btnGenericHtmlList, bar.btnGenericImport})
        EXPECT_FALSE(button->isVisibleTo(bar.buttonContainer)) << button->objectName().toStdString();

    // Sorting by date moves the picked row from the top to the bottom, so the kept value must be
    // the record's id and not a row number.
    pressHeading(4);
    EXPECT_EQ(section().currentShowId, newer) << "sorting keeps it";
}

TEST_F(ShowsTab, AFillWhileListsAreHeldBackChangesNothing)
{
    const QString bella = animal(QStringLiteral("Bella"));
    show(bella, QStringLiteral("Kept"), QStringLiteral("2020-01-01"));
    openShows(bella);
    show(bella, QStringLiteral("New"), QStringLiteral("2021-01-01"));
    {
        // The hold lasts until the closing brace, so the refused fill runs under it and the list
        // is read after its release.
        const frmTree::ListFillHold hold(*window);
        // Option 1 is the year view, which would list other rows and show the year box. Neither
        // happens, so the hold stops the whole fill and not just the rows.
        section().FillShowList(1);
    }
    EXPECT_EQ(listedShows(), QStringList{"Kept"});
    EXPECT_FALSE(section().cboYearShow->isVisible());
}

TEST_F(ShowsTab, CreateGroupGroupsTheAnimalsPickedInTheSearchListNotTheShowRows)
{
    const QString alba = animal(QStringLiteral("Alba"));
    const QString bruno = animal(QStringLiteral("Bruno"));
    const QString cleo = animal(QStringLiteral("Cleo"));
    show(bruno, QStringLiteral("Only Bruno shows"), QStringLiteral("2020-01-01"));
    openShows(bruno);
    // Bruno's show is picked in the show list on purpose: if the command looked there, it would
    // find a row and not refuse.
    section().lstShows->setListIndex(0);
    RecordList* search = window->searchPane().lstSearch;
    search->selectionModel()->clear();

    {
        // Scoped, so this round's message and input scripts are gone before the second round sets
        // up its own.
        ScriptedMessages msgs;
        ScriptedInput named(QStringLiteral("Show team"));
        EXPECT_EQ(contextMenu(QStringLiteral("Create Group")), QStringList{"Create Group"});
        EXPECT_EQ(msgs.texts(), QStringList{"You must select at least one row to create a new group"});
    }

    std::vector<lists::SearchRow> rows;
    for (const QString& id : {alba, bruno, cleo}) rows.push_back({id, id, {}, {}});
    // Rows are put straight into the search list's model, which fixes their places: Alba 0, Bruno
    // 1, Cleo 2.
    searchlist::SearchListParts::of(search).model().setRows(rows);
    // Select without Clear adds to the selection, so the second call keeps the first row. Rows 0
    // and 2 are picked and Bruno in the middle is left out.
    search->selectionModel()->select(search->model()->index(0, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    search->selectionModel()->select(search->model()->index(2, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ScriptedInput input(QStringLiteral("Show team"));
    contextMenu(QStringLiteral("Create Group"));

    EXPECT_EQ(input.prompts(), QStringList{"Enter a new group name"});
    const auto grouped = [](const QString& id) {
        const auto rs = dataConnect::GetRecordset(herdConnection(), QStringLiteral("SELECT grouped FROM tree WHERE id = ?"), {id});
        return dataConnect::GetFieldString(rs.get(), QStringLiteral("grouped"), true);
    };
    // Membership is stored as the group name in brackets followed by a comma. Bruno's stays empty
    // although his show is the selected one in the show list.
    EXPECT_EQ(grouped(alba), QStringLiteral("(Show team),"));
    EXPECT_EQ(grouped(cleo), QStringLiteral("(Show team),"));
    EXPECT_EQ(grouped(bruno), QString());
}

} // namespace
