// The Filters page of the search pane: its field and value lists, the filter
// query behind every choice, and the reset. Driven through the real window.
#include "windows/mainwindow/filterpanefixture.h"

#include "windows/mainwindow/animalsection.h"

#include <QTabBar>

#include <functional>

namespace {

using namespace filterpane;

// ------------------------------------------------------------------ lists

class FilterLists : public FilterPane {};

// Checks the field boxes of both conditions against fixed lists, then again under two sets of herd
// settings. The two lists differ on purpose: "Status" is offered for the first condition alone,
// while "Breeder Name" and "Owner Name" are offered for the second alone. Custom fields come after
// the line of underscores.
TEST_F(FilterLists, FieldListsOfferTheFixedFieldsThenTheNamedCustomFields)
{
    const Names first = {"Status",   "Breed",    "Colour", "Cage",           "Call Name",     "Date of birth",
                         "Deceased", "For Sale", "Group",  "Leased",         "Notes / Awards", "Neutered",
                         "Microchip", "Prefix",  "Record Number", "Registration", "Retired",  "Sex",
                         "Sold",     "Suffix",   "________________"};
    const Names second = {"Breed",    "Breeder Name", "Colour",   "Cage",      "Call Name",     "Date of birth",
                          "Deceased", "For Sale",     "Group",    "Leased",    "Notes / Awards", "Neutered",
                          "Owner Name", "Microchip",  "Prefix",   "Record Number", "Registration", "Retired",
                          "Sex",      "Sold",         "Suffix",   "________________"};
    // Guards the expected lists themselves, so a row lost while editing them is reported here and
    // not as a difference in the window.
    ASSERT_EQ(first.size(), 21);
    ASSERT_EQ(second.size(), 22);
    EXPECT_EQ(rowsOf(window->searchPane().cboSearch), first);
    EXPECT_EQ(rowsOf(window->searchPane().cboSearch2), second);

    struct Case {
        QString country;
        QString custom1, custom2, custom3, custom11;
        Names customRows;
    };
    // The second case shows how custom names become rows. "Ring size:" loses its colon, "Pen:s:"
    // loses just the first of its two and becomes "Pens:", and the name "X" yields no row, nor
    // does an empty name. So four settings give three rows.
    const Case cases[] = {
        {"", "", "", "", "", {}},
        {"USA", "Ring size:", "X", "Pen:s:", "Show class", {"Ring size", "Pens:", "Show class"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.toStdString());
        // The settings have to be written before the pages are switched, because the boxes take
        // them over during the refill and not at the moment they change.
        herdSettings().country = c.country;
        herdSettings().customName1 = c.custom1;
        herdSettings().customName2 = c.custom2;
        herdSettings().customName3 = c.custom3;
        herdSettings().customName11 = c.custom11;
        showPage(0);  // the Simple page's layout refills the filter lists
        showPage(1);
        Names expectFirst = first, expectSecond = second;
        // Index 2 fits both lists: "Status", "Breed", "Colour" in the first and "Breed", "Breeder
        // Name", "Colour" in the second. A field inserted ahead of "Colour" would make these two
        // lines overwrite the wrong row.
        if (!c.country.isEmpty()) {
            expectFirst.replace(2, "Color");
            expectSecond.replace(2, "Color");
        }
        EXPECT_EQ(rowsOf(window->searchPane().cboSearch), expectFirst + c.customRows);
        EXPECT_EQ(rowsOf(window->searchPane().cboSearch2), expectSecond + c.customRows);
        EXPECT_EQ(window->searchPane().cboSearch->currentText(), "Status");  // the refill keeps what the boxes show
        EXPECT_EQ(window->searchPane().cboBreed->currentText(), "My Cavies");
    }
}

// While the first field is "Status", the first value box lists the statuses. Opening it twice
// shows that the fill replaces the rows: appending would give 26 after the second opening instead
// of 13.
TEST_F(FilterLists, StatusOffersThirteenRowsWithTheAnimalWord)
{
    open(window->searchPane().cboBreed);
    EXPECT_EQ(rowsOf(window->searchPane().cboBreed), statusRows);
    EXPECT_EQ(window->searchPane().cboBreed->currentText(), "My Cavies");
    open(window->searchPane().cboBreed);  // no growing list on a second opening
    EXPECT_EQ(window->searchPane().cboBreed->count(), 13);
}

TEST_F(FilterLists, ValueListsOfferTheStoredValuesOfTheField)
{
    // Two extra animals bring in the awkward values. "unknown" appears in two spellings of case
    // and must be dropped in both, as must the breed of a single space. The stored colour "Fawn`s
    // -chr47- Red" has to be offered as "Fawn's / Red", with the backtick shown as an apostrophe
    // and -chr47- as a slash.
    animal("Ivy", {{"breed", "unknown"}, {"microchip", "985 1"}, {"CustomField11", "Open"}, {"colour", "UNKNOWN"}});
    animal("Jade", {{"breed", " "}, {"microchip", "123"}, {"CustomField11", "Novice"}, {"colour", "Fawn`s -chr47- Red"}});
    herdSettings().customName11 = QStringLiteral("Show class");
    herdSettings().country = QStringLiteral("USA");
    // Leaving the page and coming back puts "Color" and "Show class" into the field box. Without
    // this round trip the cases that pick those rows would find the old list.
    showPage(0);
    showPage(1);

    struct Case {
        QString field;
        bool typed;  // typed into the field box rather than picked
        Names rows;
    };
    // "Black" and "black" both stay: values that differ in case count as different, although the
    // sort ignores case. The underscore row and an unknown field name give an empty list, not the
    // rows of the field chosen before.
    const Case cases[] = {
        // Each value once, sorted with case ignored; empty, blank and "unknown" left out.
        {"Breed", false, {"abyssinian", "Rex", "Satin"}},
        {"Color", false, {"Black", "black", "Fawn's / Red"}},
        {"Colour", true, {"Black", "black", "Fawn's / Red"}},  // the other spelling, typed
        {"Microchip", false, {"123", "985 1"}},
        {"Show class", false, {"Novice", "Open"}},
        {"________________", false, {}},
        {"No such field", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // "Colour" is no row of the field box while the country is USA, and "No such field" never
        // is one, so these can only be entered as text.
        if (c.typed) {
            window->searchPane().cboSearch->setEditText(c.field);
        } else {
            choose(window->searchPane().cboSearch, c.field);
        }
        window->searchPane().cboBreed->setEditText(QStringLiteral("typed"));
        open(window->searchPane().cboBreed);
        EXPECT_EQ(rowsOf(window->searchPane().cboBreed), c.rows);
        EXPECT_EQ(window->searchPane().cboBreed->currentText(), "typed");  // typing survives the refill
    }
}

// "All Records" picked right after a save lists what the table holds,
// whatever the simple search showed before it: the whole herd, the own
// stock, one group, titles. By name the herd's own list serves, brought up
// to date with the rows the save wrote.
TEST_F(FilterLists, AllRecordsAfterASaveListsTheTable)
{
    struct Case {
        const char* title;
        bool myStock = false;
        QString group;
        bool titles = false;
    };
    const Case cases[] = {
        {"the whole herd searched", false, {}, false},
        {"my stock ticked", true, {}, false},
        {"a group chosen", false, "(Show team)", false},
        {"titles shown", false, {}, true},
    };
    // Gives Cole and Hope a group and a prefix. The group case then has something to choose, and
    // the order by title differs from the order by name.
    exec("UPDATE tree SET grouped = '(Show team)', prefix = 'Oak' WHERE name IN ('Cole', 'Hope')");
    SearchPane& pane = window->searchPane();
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        showPage(0);
        // A click flips the box, so it is made only where the present state differs from the one
        // the case wants.
        if (pane.chkMyStock->isChecked() != c.myStock) pane.chkMyStock->click();
        if (pane.chkShowPrefix->isChecked() != c.titles) pane.chkShowPrefix->click();
        if (!c.group.isEmpty()) {
            // The press handler runs before the row is looked up, as it would for a user opening
            // the list. If the group is not offered, the test stops here and does not go on with
            // an index of -1.
            pane.cboGroup_MouseDown(0, 0);
            const int row = pane.cboGroup->findText(c.group);
            ASSERT_GE(row, 0);
            pane.cboGroup->setCurrentIndex(row);
        }
        // A save: one animal renamed to sort first, another added.
        ++saved;
        // The counter makes each save a real change: Ash becomes "Aa 1", then "Aa 2" and so on.
        // With a fixed name the second case would write what is already stored, and a list left
        // out of date could pass.
        exec("UPDATE tree SET name = ? WHERE id = ?", {QStringLiteral("Aa %1").arg(saved), ash});
        animal(QStringLiteral("Saved %1").arg(saved), {{"prefix", "Elm"}});

        showPage(1);
        choose(pane.cboBreed, "All Records");
        QStringList table;
        // The expected order is read from the table, with NOT INDEXED keeping SQLite from
        // answering out of an index. The id at the end settles equal names, so the comparison of
        // the two id lists is exact.
        auto rs = dataConnect::GetRecordset(herdConnection(),
                                            c.titles ? QStringLiteral("SELECT id FROM tree NOT INDEXED ORDER BY prefix, name, id")
                                                     : QStringLiteral("SELECT id FROM tree NOT INDEXED ORDER BY name, id"));
        for (; rs && !rs->eof(); rs->moveNext()) table << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"));
        EXPECT_EQ(model->ids(), table);
        // With titles shown the order starts with the prefix, which a list by name cannot serve.
        // Where it came from is therefore checked for the other cases alone.
        if (!c.titles) {
            EXPECT_EQ(window->openHerd()->byName().lastSource(), HerdByName::Source::Updated);
        }

        // Puts the Simple page back for the next case. The two ticks would be corrected at the top
        // of the loop anyway, but nothing there clears a group: without the last step "titles
        // shown" would still run with "(Show team)" chosen.
        showPage(0);
        if (pane.chkMyStock->isChecked()) pane.chkMyStock->click();
        if (pane.chkShowPrefix->isChecked()) pane.chkShowPrefix->click();
        if (!c.group.isEmpty()) pane.btnClearGroups_Action();
    }
}

// A status picked right after a save, while the simple search of the own
// stock is still read aside (as on a large herd), lists what the file holds
// for that status: the pick's fill replaces the list, and the read aside,
// whose rows the save made out of date, never replaces it in turn.
TEST_F(FilterLists, AStatusPickedWhileTheSimpleSearchIsReadAsideListsThatStatus)
{
    struct Case {
        const char* status;
        QString condition;  // on `tree`; empty: every animal
    };
    const Case cases[] = {
        {"All Records", {}},
        {"My Cavies", QStringLiteral("WHERE ") + QLatin1String(lists::myStockCondition)},
    };
    SearchPane& pane = window->searchPane();
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        showPage(0);
        // Own stock has to be ticked so that the read started next is of a narrower list than "All
        // Records" expects. In the second case the box is still ticked from the first, and a click
        // would untick it.
        if (!pane.chkMyStock->isChecked()) pane.chkMyStock->click();
        // Read aside, as after a long write elsewhere.
        Q_EMIT DatabaseEvents::instance().showHerd({});
        showPage(1);
        // The field is settled before the save, so that the pick of the value afterwards is the
        // one step that asks for the new list.
        choose(pane.cboSearch, "Status");
        // A save, which waits for the read aside to end.
        exec("UPDATE tree SET notes = ? WHERE id = ?", {QStringLiteral("saved %1").arg(++saved), ash});
        choose(pane.cboBreed, c.status);
        // Every read has ended and anything it hands back has arrived.
        ASSERT_TRUE(workerThreads::waitForDone(60000));
        // The end of the worker threads is not enough, since a result they hand back may still
        // wait in the event queue. Delivering the queue, then giving the event loop one turn, lets
        // a late result do its damage before the list is compared.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0);

        QStringList inFile;
        auto rs = dataConnect::GetRecordset(
            herdConnection(), QStringLiteral("SELECT id FROM tree NOT INDEXED %1 ORDER BY name, id").arg(c.condition));
        for (; rs && !rs->eof(); rs->moveNext()) inFile << dataConnect::GetFieldString(rs.get(), QStringLiteral("id"));
        EXPECT_EQ(model->ids(), inFile);
        // The text up to the first space is the count, which must agree with the rows. A stale
        // read that changed the label but not the list would be caught here.
        EXPECT_EQ(pane.lblResultsFound->text().section(QLatin1Char(' '), 0, 0), QString::number(inFile.size()));
    }
}

TEST_F(FilterLists, ContactFieldsOfferContactNamesAndCompareTheirIds)
{
    // Inserts "Zoe" before "ann" so that neither the order of ids nor a sort by character code
    // gives the expected rows. Only a sort that ignores case puts "ann" first.
    exec("INSERT INTO contacts (name) VALUES ('Zoe')");
    const QString zoe = QString::number(herdConnection().lastInsertId());
    exec("INSERT INTO contacts (name) VALUES ('ann')");
    const QString ann = QString::number(herdConnection().lastInsertId());
    // A contact without a name, referred to by Gale, must not appear as a blank row. Gale's owner
    // id 777 belongs to none of the contacts added here and must not add a row either.
    exec("INSERT INTO contacts (name) VALUES ('')");
    const QString nameless = QString::number(herdConnection().lastInsertId());
    exec("UPDATE tree SET breederId = ?, ownerId = ? WHERE name = 'Ash'", {zoe, ann});
    exec("UPDATE tree SET breederId = ?, ownerId = ? WHERE name = 'Cole'", {ann, zoe});
    exec("UPDATE tree SET breederId = ?, ownerId = '777' WHERE name = 'Gale'", {nameless});

    choose(window->searchPane().cboBreed, "All Records");
    struct Case {
        QString field;
        QString pick;
        Names names;
    };
    const Case cases[] = {
        {"Breeder Name", "Zoe", {"Ash"}},
        {"Breeder Name", "ann", {"Cole"}},
        {"Owner Name", "Zoe", {"Cole"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field + " " + c.pick).toStdString());
        choose(window->searchPane().cboSearch2, c.field);
        EXPECT_FALSE(window->searchPane().optContains[1]->isVisible());  // contacts are compared by id
        EXPECT_TRUE(window->searchPane().optContains[0]->isChecked());
        open(window->searchPane().cboBreed2);
        EXPECT_EQ(rowsOf(window->searchPane().cboBreed2), (Names{"ann", "Zoe"}));
        // The tags carry the contact ids in the same order as the names. They are what the
        // condition compares, as the animals store ids: picking "Zoe" as breeder finds Ash, and
        // picking her as owner finds Cole.
        EXPECT_EQ(tagsOf(window->searchPane().cboBreed2), (Names{ann, zoe}));
        choose(window->searchPane().cboBreed2, c.pick);
        EXPECT_EQ(listed(), c.names);
        EXPECT_EQ(keptSelection(), c.names);
    }
    // Back on an ordinary text field the "contains" choice must return, with "is" still the one
    // selected.
    choose(window->searchPane().cboSearch2, "Breed");
    EXPECT_TRUE(window->searchPane().optContains[1]->isVisible());
    EXPECT_TRUE(window->searchPane().optContains[0]->isChecked());
}

TEST_F(FilterLists, ValueListsRefillWhenOpenedNotWhenThePointerPasses)
{
    choose(window->searchPane().cboSearch, "Breed");
    open(window->searchPane().cboBreed);
    ASSERT_EQ(rowsOf(window->searchPane().cboBreed), (Names{"abyssinian", "Rex", "Satin"}));
    // Saved after the list was filled, so the list is now one breed short. That makes it visible
    // when a refill takes place.
    animal("Kit", {{"breed", "Teddy"}});

    // Sends both boxes the event of a pointer entering them. The first must keep its three old
    // rows and the second, never opened, must stay empty. The opening that follows brings in
    // "Teddy".
    for (ComboBox* box : {window->searchPane().cboBreed, window->searchPane().cboBreed2}) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(box, &enter);
    }
    EXPECT_EQ(rowsOf(window->searchPane().cboBreed), (Names{"abyssinian", "Rex", "Satin"}));
    EXPECT_EQ(window->searchPane().cboBreed2->count(), 0);

    open(window->searchPane().cboBreed);
    EXPECT_EQ(rowsOf(window->searchPane().cboBreed), (Names{"abyssinian", "Rex", "Satin", "Teddy"}));
}

TEST_F(FilterLists, SecondValuesUnderMyStockComeFromMyStock)
{
    choose(window->searchPane().cboSearch2, "Date of birth");
    open(window->searchPane().cboBreed2);
    EXPECT_TRUE(window->animalSection().lblHelp->text().startsWith("Tip: To filter by year born select Contains and enter the year.\n"));

    // Kit, stored as deceased, is the one animal with the breed "Teddy" and does not belong to the
    // own stock. The breed is therefore missing while the first value is "My Cavies" and offered
    // under "All Records".
    animal("Kit", {{"breed", "Teddy"}, {"deceased", "True"}});
    choose(window->searchPane().cboSearch2, "Breed");
    open(window->searchPane().cboBreed2);  // the first value is "My Cavies"
    EXPECT_EQ(rowsOf(window->searchPane().cboBreed2), (Names{"abyssinian", "Rex", "Satin"}));
    choose(window->searchPane().cboBreed, "All Records");
    // The field is chosen again because picking a status clears the second condition. Without this
    // the box opened next would have no field to list values for.
    choose(window->searchPane().cboSearch2, "Breed");
    open(window->searchPane().cboBreed2);
    EXPECT_EQ(rowsOf(window->searchPane().cboBreed2), (Names{"abyssinian", "Rex", "Satin", "Teddy"}));
}

// Opening the field list is enough to empty the results and put the prompt into the value box,
// even if nothing is picked. An empty field also disables "is", "contains" and the second value,
// whereas "is not" stays enabled in both cases.
TEST_F(FilterLists, PressingTheFieldListPromptsForAValueAndSetsTheSecondCondition)
{
    ASSERT_FALSE(listed().isEmpty());
    struct Case {
        QString field;
        bool enabled;
    };
    for (const Case& c : {Case{"", false}, Case{"Breed", true}}) {
        SCOPED_TRACE(c.field.toStdString());
        window->searchPane().cboSearch->setEditText(c.field);
        // The list is opened and closed without a choice, so whatever changes is the work of the
        // opening and not of a pick.
        window->searchPane().cboSearch->showPopup();
        window->searchPane().cboSearch->hidePopup();
        EXPECT_TRUE(listed().isEmpty());
        EXPECT_EQ(window->searchPane().cboBreed->currentText(), "Click to select  > >");
        EXPECT_EQ(window->searchPane().optContains[0]->isEnabled(), c.enabled);
        EXPECT_EQ(window->searchPane().optContains[1]->isEnabled(), c.enabled);
        EXPECT_EQ(window->searchPane().cboBreed2->isEnabled(), c.enabled);
        EXPECT_TRUE(window->searchPane().optContains[2]->isEnabled());
    }
    choose(window->searchPane().cboSearch, "Breed");
    EXPECT_TRUE(listed().isEmpty());  // no animal has the prompt for a breed
    choose(window->searchPane().cboBreed, "Rex");
    EXPECT_EQ(listed(), (Names{"Ash", "Cole", "Hope"}));
}

// ------------------------------------------------------------------ query

class FilterSearch : public FilterPane {};

TEST_F(FilterSearch, EveryStatusSelectsItsAnimals)
{
    struct Case {
        QString status;
        bool tickBefore;
        Names names;       // in list order; sorted for the sale and purchase tables
        bool boxShown;
        bool tickAfter;
    };
    // The pairs with and without the tick show which statuses heed it. "Age > 12 Months" gives
    // five animals, but just Ash and Finn when ticked. "Purchased Stock" still lists Cole, who is
    // not own stock, and hides the box while leaving the tick as it was. "Sold Stock", "Not My
    // Stock" and "Deceased Stock" clear the tick.
    const Case cases[] = {
        {"My Cavies", false, myStock, false, false},
        {"My Cavies", true, myStock, false, true},
        {"All Records", true, everyone, false, false},
        {"Age < 12 Months", false, {"Bree"}, true, false},
        {"Age > 12 Months", false, {"Ash", "Cole", "Dove", "Finn", "Hope"}, true, false},  // not without a birth date
        {"Age > 12 Months", true, {"Ash", "Finn"}, true, true},
        {"Leased", false, {"Ash"}, true, false},
        {"Retired", true, {"Bree"}, true, true},
        {"For Sale", true, {"Ash", "Cole"}, true, true},  // Ash twice for sale, listed once; never restricted
        {"Sold Stock", true, {"Ash", "Cole", "Hope"}, true, false},
        {"Not My Stock", true, {"Cole"}, true, false},
        {"Deceased Stock", true, {"Dove", "Emmy", "Finn"}, true, false},  // also without a birth date
        {"Purchased Stock", true, {"Bree", "Cole"}, false, true},
        {"Has a photo (stored)", false, {"Bree"}, true, false},
        {"Orphan Record", false, {"Cole"}, true, false},
        {"Orphan Record", true, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.status + (c.tickBefore ? " ticked" : "")).toStdString());
        // The tick comes before the status, since choosing the status may read it, clear it or
        // hide its box. Set afterwards, it would overwrite the state checked below.
        setTick(c.tickBefore);
        choose(window->searchPane().cboBreed, c.status);
        // For statuses named after sales or purchases the order of rows is left open and both
        // sides are compared sorted. For the others the order is part of the check.
        const bool table = c.status.contains("Sale") || c.status.contains("Sold") || c.status.contains("Purchased");
        EXPECT_EQ(table ? sorted(listed()) : listed(), c.names);
        if (c.status != "Has a photo (stored)") {
            EXPECT_EQ(keptSelection(), c.names);
        }
        EXPECT_EQ(window->searchPane().optCStock->isVisible(), c.boxShown);
        EXPECT_EQ(window->searchPane().picHeart->isVisible(), c.boxShown);
        EXPECT_EQ(window->searchPane().optCStock->isChecked(), c.tickAfter);
        EXPECT_FALSE(window->searchPane().lblResultsFound->text().startsWith("Searching"));
        if (c.status == "All Records") {
            EXPECT_TRUE(window->searchPane().searchSQLWhere.text.isEmpty());
        }
    }
    // After all these choices the status list must still have its 13 rows, neither emptied nor
    // doubled.
    EXPECT_EQ(window->searchPane().cboBreed->count(), 13);
}

TEST_F(FilterSearch, SecondConditionNarrowsEveryFirstCondition)
{
    struct Case {
        QString status;
        QString field2;
        int option;     // 0 is, 1 contains (typed), 2 is not
        QString value2;
        Names names;    // sorted
    };
    // "BL" finds the colour "Black", so "contains" ignores case. For "is not", an animal without a
    // colour depends on the first condition. Cole has none: he is listed under "All Records", yet
    // drops out under "Age > 12 Months", where Ash, Cole, Dove, Finn and Hope are reduced to Dove,
    // Finn and Hope.
    const Case cases[] = {
        {"For Sale", "Breed", 0, "Rex", {"Ash", "Cole"}},
        {"For Sale", "Breed", 0, "Satin", {}},
        {"Sold Stock", "Breed", 0, "Rex", {"Ash", "Cole", "Hope"}},
        {"Sold Stock", "Colour", 1, "BL", {"Ash"}},
        {"Purchased Stock", "Breed", 0, "Satin", {"Bree"}},
        {"Purchased Stock", "Breed", 2, "Satin", {"Cole"}},
        {"All Records", "Colour", 2, "Black", {"Bree", "Cole", "Dove", "Emmy", "Finn", "Gale", "Hope"}},
        {"Age > 12 Months", "Colour", 2, "Black", {"Dove", "Finn", "Hope"}},  // no colour at all fails here
        {"My Cavies", "Breed", 1, "a", {"Bree", "Gale"}},
        {"Deceased Stock", "Breed", 0, "Satin", {"Dove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.status + " / " + c.field2 + " / " + c.value2).toStdString());
        // The order matters: a status clears the second condition, and "contains" empties the
        // second value. So the status comes first, then the field, then the option, and the value
        // last.
        choose(window->searchPane().cboBreed, c.status);
        choose(window->searchPane().cboSearch2, c.field2);
        chooseOption(c.option);
        if (c.option == 1) {
            EXPECT_EQ(window->searchPane().cboBreed2->count(), 0);
            EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "");
            EXPECT_EQ(window->searchPane().cboBreed2->lineEdit()->placeholderText(), "Enter text here");
            type(window->searchPane().cboBreed2, c.value2);
        } else {
            choose(window->searchPane().cboBreed2, c.value2);
        }
        EXPECT_EQ(sorted(listed()), c.names);
        EXPECT_EQ(keptSelection(), c.names);
        EXPECT_EQ(window->searchPane().cboBreed->currentText(), c.status);
    }
}

TEST_F(FilterSearch, TypedValuesMatchOnlyThemselves)
{
    // Stored as the program stores text: "%" as "-chr37-".
    for (const char* cage : {"50%", "500", "50 x", "5_0", "5x0", "150%"}) {
        // Both the cage and the animal's name hold the stored form, "50-chr37-" for "50%". The
        // expected names below are written in the readable form.
        const QString stored = validate::rma(QString::fromLatin1(cage));
        animal(QStringLiteral("Cage ") + stored, {{"cage", stored}});
    }
    animal("Born", {{"dob", "2019-05-03"}});
    animal("Autumn", {{"dob", "2019-11-20"}});
    animal("Late", {{"dob", "2020-01-09"}});

    struct Case {
        QString field2;
        int option;
        QString typed;
        Names names;
    };
    // In an SQL LIKE pattern "%" and "_" are wildcards, and the cages are chosen to expose that.
    // As a pattern, "50%" would also find "500" and "50 x", and "5_0" would find "500" and "5x0".
    // Under "contains", "150%" is a true match for "50%"; under "is" it is not.
    const Case cases[] = {
        {"Cage", 1, "50%", {"Cage 150%", "Cage 50%"}},
        {"Cage", 1, "5_0", {"Cage 5_0"}},
        {"Cage", 0, "50%", {"Cage 50%"}},
        {"Date of birth", 1, "2019", {"Autumn", "Born"}},  // not completed to a listed date
        {"Date of birth", 1, "2019-05", {"Born"}},
    };
    choose(window->searchPane().cboBreed, "All Records");
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field2 + " / " + c.typed).toStdString());
        choose(window->searchPane().cboSearch2, c.field2);
        // Passing through "contains" first gives each case an empty value list, so the opening
        // below has to fill it anew and rows of the case before cannot linger.
        chooseOption(1);  // empties the value list
        chooseOption(c.option);
        open(window->searchPane().cboBreed2);  // the stored values offered while typing
        type(window->searchPane().cboBreed2, c.typed);
        // With the stored dates on offer, an editable box could complete "2019" to "2019-05-03"
        // and the search would then find one animal instead of two. The text has to stay as typed.
        EXPECT_EQ(window->searchPane().cboBreed2->currentText(), c.typed);
        EXPECT_EQ(listed(), c.names);
        EXPECT_EQ(keptSelection(), c.names);
    }

    // A first value picked from its list, with the percent sign in it.
    choose(window->searchPane().cboSearch, "Cage");
    choose(window->searchPane().cboBreed, "50%");
    EXPECT_EQ(listed(), (Names{"Cage 50%"}));
    ASSERT_EQ(window->searchPane().searchSQLWhere.values.size(), 1);  // the value is bound, in stored form
    EXPECT_EQ(window->searchPane().searchSQLWhere.values[0].toString(), "50-chr37-");
}

TEST_F(FilterSearch, ContainsPromptsForTextAndIsTakesThePromptAway)
{
    // Follows the second value box through "is", "contains", "is" and "contains" again. The prompt
    // is a placeholder and not text, so it can never be searched for as a value.
    choose(window->searchPane().cboSearch2, "Breed");
    open(window->searchPane().cboBreed2);
    ASSERT_EQ(window->searchPane().cboBreed2->count(), 3);
    chooseOption(1);
    EXPECT_EQ(window->searchPane().cboBreed2->count(), 0);
    EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "");
    EXPECT_EQ(window->searchPane().cboBreed2->lineEdit()->placeholderText(), "Enter text here");
    type(window->searchPane().cboBreed2, "Sat");
    EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "Sat");
    // Dove is a Satin as well, but the first condition is still "My Cavies", which leaves Bree.
    EXPECT_EQ(listed(), (Names{"Bree"}));

    // Going back to "is" drops the typed text together with the prompt, because part of a word
    // such as "Sat" would match no breed exactly.
    chooseOption(0);
    EXPECT_EQ(window->searchPane().cboBreed2->count(), 0);  // the rows come back only when the list opens
    EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "");
    EXPECT_EQ(window->searchPane().cboBreed2->lineEdit()->placeholderText(), "");

    chooseOption(1);
    type(window->searchPane().cboBreed2, "Rex");
    open(window->searchPane().cboBreed2);  // the prompt goes; the typed text stays
    EXPECT_EQ(window->searchPane().cboBreed2->lineEdit()->placeholderText(), "");
    EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "Rex");
}

TEST_F(FilterSearch, TheMyStockBoxRefillsWithTheSecondConditionKept)
{
    choose(window->searchPane().cboBreed, "Sold Stock");  // unticks
    choose(window->searchPane().cboSearch2, "Breed");
    choose(window->searchPane().cboBreed2, "Rex");
    EXPECT_EQ(sorted(listed()), (Names{"Ash", "Cole", "Hope"}));

    choose(window->searchPane().cboBreed, "Age > 12 Months");  // clears the second condition
    EXPECT_EQ(window->searchPane().cboSearch2->currentText(), "");
    EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "");
    EXPECT_EQ(listed(), (Names{"Ash", "Cole", "Dove", "Finn", "Hope"}));
    choose(window->searchPane().cboSearch2, "Breed");
    choose(window->searchPane().cboBreed2, "Rex");
    EXPECT_EQ(listed(), (Names{"Ash", "Cole", "Hope"}));
    // Ticking the box must search again with both conditions. Had the breed been lost, the result
    // would be Ash and Finn, the own animals over twelve months; with "Rex" kept it is Ash alone.
    // Unticking has to bring all three back.
    setTick(true);
    EXPECT_EQ(listed(), (Names{"Ash"}));
    setTick(false);
    EXPECT_EQ(listed(), (Names{"Ash", "Cole", "Hope"}));
}

TEST_F(FilterSearch, RunningTheFourListsWarnsOfAnEmptyFirstValue)
{
    // Collects the texts of the messages shown, so the warning can be compared and no dialog waits
    // for an answer.
    ScriptedMessages msgs;
    window->searchPane().cboBreed->setEditText(QString());
    // Called directly with the first value empty, the search must warn once. The second call has a
    // field and a value, so it adds no message, and it runs although the second condition is
    // empty.
    window->searchPane().GetBreed2List();
    ASSERT_EQ(msgs.texts(), (QStringList{"Fill all four lists for advanced search or click Reset and just use just "
                                         "the top two lists."}));
    window->searchPane().cboSearch->setEditText(QStringLiteral("Breed"));
    window->searchPane().cboBreed->setEditText(QStringLiteral("Satin"));
    window->searchPane().GetBreed2List();
    EXPECT_EQ(msgs.texts().size(), 1);
    EXPECT_EQ(listed(), (Names{"Bree", "Dove"}));
}

// ------------------------------------------------------------------ reset

class SearchReset : public FilterPane {};

TEST_F(SearchReset, TheResetButtonRestoresTheStartingFilter)
{
    struct Case {
        QString name;
        bool contains;  // second value typed under "contains", else picked under "is"
    };
    // Both ways of entering the second value lead to the same single animal, since "Rex" contains
    // "e". They differ in what the value box holds when the reset comes: three listed breeds, or
    // typed text and no rows.
    for (const Case& c : {Case{"picked", false}, Case{"typed", true}}) {
        SCOPED_TRACE(c.name.toStdString());
        setTick(true);
        choose(window->searchPane().cboBreed, "Leased");
        choose(window->searchPane().cboSearch2, "Breed");
        if (c.contains) {
            chooseOption(1);
            type(window->searchPane().cboBreed2, "e");
        } else {
            choose(window->searchPane().cboBreed2, "Rex");
        }
        ASSERT_EQ(listed(), (Names{"Ash"}));
        // Makes Ash current, so that the empty id after the reset proves that something was
        // cleared.
        window->SetCurrentAnimal(ash);
        ASSERT_EQ(publicVar.A->id, ash);

        // Released away from the button, the press still resets.
        QTest::mousePress(window->searchPane().btnReset, Qt::LeftButton);
        QTest::mouseRelease(window->searchPane().btnReset, Qt::LeftButton, {}, QPoint(-40, 90));

        EXPECT_EQ(window->searchPane().cboSearch->currentText(), "Status");
        EXPECT_EQ(window->searchPane().cboBreed->currentText(), "My Cavies");
        EXPECT_EQ(window->searchPane().cboSearch2->currentText(), "");
        EXPECT_EQ(window->searchPane().cboBreed2->currentText(), "");
        EXPECT_EQ(window->searchPane().cboBreed2->count(), c.contains ? 0 : 3);  // the rows stay as they were
        EXPECT_TRUE(window->searchPane().optContains[0]->isChecked());
        EXPECT_FALSE(window->searchPane().optCStock->isVisible());
        EXPECT_FALSE(window->searchPane().picHeart->isVisible());
        EXPECT_TRUE(window->searchPane().optCStock->isChecked());
        EXPECT_EQ(listed(), myStock);
        EXPECT_EQ(window->searchPane().searchSQLWhere.text, QStringLiteral("WHERE ") + lists::myStockCondition);
        // "No animal" is an object with an empty id, not a null pointer. The pointer is asserted
        // first because the next line reads through it.
        ASSERT_TRUE(publicVar.A);
        EXPECT_TRUE(publicVar.A->id.isEmpty());
    }

    // The hidden tick still counts for the next status.
    choose(window->searchPane().cboBreed, "Age > 12 Months");
    EXPECT_TRUE(window->searchPane().optCStock->isVisible());
    EXPECT_TRUE(window->searchPane().optCStock->isChecked());
    EXPECT_EQ(listed(), (Names{"Ash", "Finn"}));
}

// Coming back to the page must have the same effect as the button. The second field is left chosen
// without a value, which does not narrow the list: both Satin animals are still there before the
// pages are switched.
TEST_F(SearchReset, ChoosingTheFiltersPageResets)
{
    choose(window->searchPane().cboSearch, "Breed");
    choose(window->searchPane().cboBreed, "Satin");
    choose(window->searchPane().cboSearch2, "Colour");
    ASSERT_EQ(listed(), (Names{"Bree", "Dove"}));
    window->SetCurrentAnimal(ash);

    showPage(0);
    showPage(1);

    EXPECT_EQ(window->searchPane().cboSearch->currentText(), "Status");
    EXPECT_EQ(window->searchPane().cboBreed->currentText(), "My Cavies");
    EXPECT_EQ(window->searchPane().cboSearch2->currentText(), "");
    EXPECT_EQ(listed(), myStock);
    EXPECT_TRUE(publicVar.A->id.isEmpty());
    // The reset leaves no row chosen that a later pick could not change.
    choose(window->searchPane().cboSearch, "Status");
    choose(window->searchPane().cboBreed, "Not My Stock");
    EXPECT_EQ(listed(), (Names{"Cole"}));
}

// Both roads of the reset (its button, a return to the Filters page) leave
// no animal current, and the window shows none: the Individual page holds
// no heading and no line of an animal (no empty coefficient, "COI:  (-1
// generations)"), and the line under the sections the filters' summary, not
// an empty animal's record number (" - Record #").
TEST_F(SearchReset, AResetShowsNoAnimalWhereTheCurrentOneStood)
{
    const struct {
        const char* road;
        std::function<void()> reset;
    } roads[] = {
        {"the reset button", [this] { QTest::mouseClick(window->searchPane().btnReset, Qt::LeftButton); }},
        {"the Filters page chosen again",
         [this] {
             // The tabs are clicked with the mouse at the centre of their rectangles, the Simple
             // page first and then the Filters page, so the reset is reached the way a user
             // reaches it.
             QTabBar* tabs = window->searchPane().tabSearch->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
         }},
    };
    AnimalSection& section = window->animalSection();
    RecordList* list = window->searchPane().lstSearch;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Each road starts from the own stock with Ash in the first row. For the second road that
        // state is what the first reset left behind.
        ASSERT_EQ(listed(), myStock);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model->index(0, 0)).center());
        ASSERT_EQ(publicVar.A->id, ash);
        // These checks establish that the page and the line below it do show Ash. Without them,
        // the empty texts expected after the reset would also pass if nothing had ever been shown.
        ASSERT_TRUE(section.lblIndividual->toPlainText().contains(QStringLiteral("COI: ")));
        ASSERT_TRUE(window->lblSubjectAnimal->text().startsWith(QStringLiteral("Ash - Record #")));

        road.reset();

        EXPECT_TRUE(publicVar.A->id.isEmpty());
        EXPECT_EQ(section.grpIndividual->title(), QString());
        EXPECT_EQ(section.lblIndividual->toPlainText(), QString());
        EXPECT_EQ(window->lblSubjectAnimal->text(),
                  QStringLiteral("Search Result: 4 records found where Status is \"My Cavies\""));
    }
}

// A filter's list comes in the order of titles, or of names: type-ahead
// finds its row there by halving the list, and reads no page of names when
// no row starts with the letter or the first one lies far down.
TEST_F(FilterLists, TypeAheadInAFiltersListReadsNoPageOfNames)
{
    // Adds 2000 animals, "Herd 0000" to "Herd 1999", with one shared prefix and outside the own
    // stock. Together with Zed and with Cole, who is there already, "Not My Stock" has 2002 rows.
    exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
         "INSERT INTO tree (name, prefix, owner) SELECT printf('Herd %04d', i), 'Ostrevane', 'False' FROM n");
    animal("Zed", {{"prefix", "Westwind"}, {"owner", "False"}});
    RecordList* list = window->searchPane().lstSearch;
    struct Case {
        bool titles;
        char lands;  // the letter typed after one that starts nothing
        const char* shown;
    };
    // Zed is the last row in both orders: "Westwind" comes after "Ostrevane", and "Zed" after
    // "Herd". The letter typed therefore has to reach row 2001, the far end of the list, where
    // reading page by page would cost most.
    for (const Case& c : {Case{true, 'w', "Westwind Zed"}, Case{false, 'z', "Zed"}}) {
        SCOPED_TRACE(c.shown);
        window->searchPane().chkShowPrefix->setChecked(c.titles);
        // The status is picked again after the titles change, so that the list is filled in the
        // order the case is about.
        choose(window->searchPane().cboSearch, "Status");
        choose(window->searchPane().cboBreed, "Not My Stock");
        ASSERT_EQ(list->rowCount(), 2002);
        // An empty search string makes Qt forget the letters typed so far. The current row is
        // cleared too, since one left over from the case before would look like a find for "x".
        list->keyboardSearch(QString());
        list->selectionModel()->clearCurrentIndex();
        // The rows on screen are read as the list shows.
        (void)model->shownName(0);
        QCoreApplication::processEvents();
        // The count is taken after the visible rows have been read, so that the pages needed for
        // painting are not charged to the search.
        const int pagesBefore = model->pagesRead();

        QTest::keyClick(list, 'x');
        EXPECT_FALSE(list->currentIndex().isValid());
        EXPECT_EQ(model->pagesRead(), pagesBefore) << "the names of the list were read";

        // Forgets the "x". Otherwise the next key, typed right after it, would continue the same
        // search as "xw" or "xz" and find nothing.
        list->keyboardSearch(QString());
        QTest::keyClick(list, c.lands);
        ASSERT_TRUE(list->currentIndex().isValid());
        EXPECT_EQ(list->currentIndex().row(), 2001);
        EXPECT_EQ(model->shownName(list->currentIndex().row()), c.shown);
        // One further page is allowed, because showing the row it lands on may need the names
        // there. More than that would mean the names were read along the way.
        EXPECT_LE(model->pagesRead(), pagesBefore + 1) << "the names of the list were read";
    }
}

} // namespace
