/*
 * Checks the inbreeding calculation of one subject against several partners, from the engine call
 * through the sorted results model to the window where subject and partners are chosen. Family
 * builds a small herd in a test database, and the calculation tests pass its connection, settings
 * and stop flag straight to multiPartnerCoi::CalculateMulti, then compare the rows and the
 * returned label. The list tests fill a CoiResultsModel by hand or from stored values to pin its
 * ordering. The window tests drive frmMultiCOI with mouse clicks, while Calculator supplies the
 * hooks and counts the calls. Family empties the global publicVar.A, so a test that needs a
 * current animal sets it after building its Family.
 */
#include "widgets/coiresultsview.h"
#include "engine/pedigree/coiresultslist.h"
#include "windows/frmmulticoi.h"

#include "widgets/publicvar.h"
#include "widgets/controls/recordlist.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/pedigree/pedigreefixture.h"
#include "support/testdatabase.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Founders F1 (male) and F2 (female); their children Sub (male), Sis and Sis2
// (full sisters); M2 an unrelated female, whose daughter by F1 is Half.
// Out (female) is unrelated to everybody.
struct Family {
    // The order matters: the animals must exist before setSex can look up their ids, and before
    // the UPDATE over the whole table can reach them.
    Family()
    {
        // Each entry is name, sire, dam and date of birth, later ones left out where unknown. Sub
        // with Sis is a full-sibling mating (0.25), Sub with Half shares only F1 (0.125), and Sub
        // with Out shares nobody (0).
        fixture.add({{"F1"}, {"F2"}, {"M2"}, {"Sub", "F1", "F2", "2020-01-01"}, {"Sis", "F1", "F2", "2020-02-03"},
                     {"Sis2", "F1", "F2"}, {"Half", "F1", "M2", "2021-05-06"}, {"Out"}, {"Other"}});
        // The spelling of the sexes varies between animals and is stored as written. The result
        // rows and name colours treat "Male" and "male" alike, but the window's partner list
        // compares the stored text, so F1 and Sub count as different there.
        setSex("F1", "Male");
        setSex("F2", "female");
        setSex("M2", "FEMALE");
        setSex("Sub", "male");
        for (const char* name : {"Sis", "Sis2", "Half", "Out"}) setSex(name, "female");
        setSex("Other", "unknown");
        // With no WHERE clause this reaches all nine animals, so each passes the window's "My
        // Dogs" filter (owned, living, unsold) until a test changes one of them.
        fixture.database.exec(QStringLiteral("UPDATE tree SET breed = 'Collie', deceased = 'False', sold = 'False', "
                                             "owner = 'True'"));
        // These words come back in the results: a male partner's Sex cell reads "Dog", a female's
        // "Bitch", and the window's filter label reads "My Dogs". Changing them here breaks those
        // expectations.
        settings.male = QStringLiteral("Dog");
        settings.female = QStringLiteral("Bitch");
        settings.animalType = QStringLiteral("Dogs");
        publicVar.A.reset();
    }
    // The herd the calculator hands its window: this file with these settings.
    std::shared_ptr<Herd> herd() const
    {
        // Each call makes a new Herd over the same shared database but with its own copy of the
        // settings, so a later change to the settings member does not reach a herd already handed
        // out.
        return std::make_shared<Herd>(fixture.database.shared(), std::make_shared<User>(settings),
                                      HerdFolders::under(fixture.database.folder()));
    }
    void setSex(const char* name, const char* sex)
    {
        fixture.database.exec(QStringLiteral("UPDATE tree SET sex = ? WHERE id = ?"),
                              {QString::fromUtf8(sex), fixture.id(name)});
    }
    QString id(const char* name) const { return fixture.id(name); }

    // Members are built from top to bottom and destroyed in reverse, so the guard is in place
    // before the constructor body resets publicVar.A and is the last to go.
    PublicVarGuard guard;
    PedigreeFixture fixture;
    User settings;
    std::atomic<bool> stop{false};
};

// Returns one column's texts from the top row down, so comparing the list checks the order of the
// rows as well as their content.
QStringList column(const CoiResultsModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts << model.cell(row, column);
    return texts;
}

TEST(MultiPartnerCalculation, RowsOfAMaleSubjectWithThreePartners)
{
    Family family;
    inbreedingold engine;
    CoiResultsModel model;
    // A leftover total from an earlier run. It must neither enter the average nor survive the run,
    // which is why 0 is expected below.
    engine.totalCoefficient = 3;
    // The partners go in with the lowest coefficient first, so the order of the rows checked below
    // can only come from sorting.
    const auto label = multiPartnerCoi::CalculateMulti(engine, model, family.fixture.connection(), family.settings,
                                                       family.id("Sub"),
                                                       {family.id("Out"), family.id("Half"), family.id("Sis")}, 5,
                                                       family.stop);

    // Highest first, each named subject "  (x)  " partner.
    EXPECT_EQ(column(model, CoiResultsModel::Name),
              QStringList({"Sub  (x)  Sis", "Sub  (x)  Half", "Sub  (x)  Out"}));
    EXPECT_EQ(column(model, CoiResultsModel::Coefficient), QStringList({"25.000%", "12.500%", "0%"}));
    EXPECT_EQ(column(model, CoiResultsModel::Sex), QStringList({"Bitch", "Bitch", "Bitch"}));
    EXPECT_EQ(column(model, CoiResultsModel::Breed), QStringList({"Collie", "Collie", "Collie"}));
    // SqlDob is compared exactly as the ISO text stored, while Dob, the form for display, is only
    // checked for being filled. Out has no date of birth, so both are empty for her.
    EXPECT_EQ(column(model, CoiResultsModel::SqlDob), QStringList({"2020-02-03", "2021-05-06", ""}));
    EXPECT_FALSE(model.cell(0, CoiResultsModel::Dob).isEmpty());
    EXPECT_TRUE(model.cell(2, CoiResultsModel::Dob).isEmpty());
    // A calculated pairing is not a stored animal: its row carries no id and no tag, and TagRole
    // gives an invalid QVariant rather than an empty string. Rows from showResults, tested further
    // down, do carry the id as their tag.
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(model.cell(row, CoiResultsModel::Id).isEmpty());
        EXPECT_TRUE(model.cell(row, CoiResultsModel::GenerationsFound).isEmpty());
        EXPECT_TRUE(model.row(row).tag.isEmpty());
        EXPECT_FALSE(model.data(model.index(row, 0), CoiResultsModel::TagRole).isValid());
    }
    EXPECT_EQ(engine.totalCoefficient, 0);
    // (0.25 + 0.125 + 0) / 3, the unrelated partner counted.
    ASSERT_TRUE(label.has_value());
    EXPECT_EQ(*label, QStringLiteral("Average inbreeding coefficient: 12.500%"));
}

// The names, sexes and coefficients come from the herd handed in, whatever
// file the program has open besides.
TEST(MultiPartnerCalculation, ReadsTheHandedHerd)
{
    Family family;
    // Another file open beside it: the same ids, other names, no parents,
    // the subject female.
    TestDatabase programs;
    // The ids are those of the family, so a lookup in the wrong file would find a row and show
    // "Stranger" with no parents, instead of failing in a way that might go unnoticed.
    for (const char* name : {"F1", "F2", "M2", "Sub", "Sis", "Sis2", "Half", "Out", "Other"})
        programs.exec("INSERT INTO tree (id, name, sex) VALUES (?, ?, 'female')",
                      {family.id(name).toInt(), QStringLiteral("Stranger")});
    inbreedingold engine;
    CoiResultsModel model;
    const auto label = multiPartnerCoi::CalculateMulti(engine, model, family.fixture.connection(), family.settings,
                                                       family.id("Sub"), {family.id("Half"), family.id("Sis")}, 5,
                                                       family.stop);
    EXPECT_EQ(column(model, CoiResultsModel::Name), QStringList({"Sub  (x)  Sis", "Sub  (x)  Half"}));
    EXPECT_EQ(column(model, CoiResultsModel::Coefficient), QStringList({"25.000%", "12.500%"}));
    EXPECT_EQ(column(model, CoiResultsModel::Breed), QStringList({"Collie", "Collie"}));
    // The label is a std::optional, and comparing it with a plain string is true only if it holds
    // a value, so no separate has_value check is needed. The number is (0.25 + 0.125) / 2 =
    // 0.1875.
    EXPECT_EQ(label, QStringLiteral("Average inbreeding coefficient: 18.750%"));
}

TEST(MultiPartnerCalculation, LabelAndRowsByCase)
{
    // A label of std::nullopt means that the run returns no text at all, which differs from
    // returning the heading without a number. Coefficients and sexes are listed in the order of
    // the sorted rows, not of the partners.
    struct Case {
        const char* what;
        const char* subject;
        std::vector<const char*> partners;
        bool stopRaised;
        std::optional<QString> label;
        QStringList coefficients;
        QStringList sexes;
    };
    // Worked values: Sis with her brother Sub and with her sire F1 gives 0.25 each, so the average
    // is 25%. Other paired with itself gives 0.5 and with Sub 0, again 25% on average. When the
    // average is zero the label ends after the colon, though the rows still show "0%".
    const std::vector<Case> cases{
        {"two partners 0.25 and 0.125", "Sub", {"Sis", "Half"}, false,
         QStringLiteral("Average inbreeding coefficient: 18.750%"), {"25.000%", "12.500%"}, {"Bitch", "Bitch"}},
        {"two unrelated partners", "Sub", {"Out", "M2"}, false, QStringLiteral("Average inbreeding coefficient: "),
         {"0%", "0%"}, {"Bitch", "Bitch"}},
        {"one partner leaves the label", "Sub", {"Sis"}, false, std::nullopt, {"25.000%"}, {"Bitch"}},
        {"female subject, partners are the sires", "Sis", {"Sub", "F1"}, false,
         QStringLiteral("Average inbreeding coefficient: 25.000%"), {"25.000%", "25.000%"}, {"Dog", "Dog"}},
        {"subject of another sex, partner of another sex", "Other", {"Other", "Sub"}, false,
         QStringLiteral("Average inbreeding coefficient: 25.000%"), {"50.000%", "0%"}, {"Undefined", "Dog"}},
        {"partner without a record", "Sub", {"4711"}, false, std::nullopt, {"0%"}, {"Undefined"}},
        {"stop left raised by an earlier run", "Sub", {"Sis", "Half"}, true,
         QStringLiteral("Average inbreeding coefficient: 18.750%"), {"25.000%", "12.500%"}, {"Bitch", "Bitch"}},
    };
    for (const Case& c : cases) {
        // A new Family for each case gives it its own database and stop flag, so nothing carries
        // over from the case before.
        Family family;
        family.stop = c.stopRaised;
        inbreedingold engine;
        CoiResultsModel model;
        QStringList partners;
        for (const char* p : c.partners) partners << family.id(p);
        const auto label = multiPartnerCoi::CalculateMulti(engine, model, family.fixture.connection(), family.settings,
                                                           family.id(c.subject), partners, 5, family.stop);
        EXPECT_EQ(label, c.label) << c.what;
        EXPECT_EQ(column(model, CoiResultsModel::Coefficient), c.coefficients) << c.what;
        EXPECT_EQ(column(model, CoiResultsModel::Sex), c.sexes) << c.what;
        EXPECT_FALSE(family.stop) << c.what << ": the run lowers the flag";
    }
}

TEST(MultiPartnerCalculation, AStopDuringTheRunEndsItAfterTheCurrentPartner)
{
    Family family;
    inbreedingold engine;
    CoiResultsModel model;
    // Stop is pressed while the first partner's row is being shown.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&family] { family.stop = true; });
    const auto label = multiPartnerCoi::CalculateMulti(engine, model, family.fixture.connection(), family.settings,
                                                       family.id("Sub"),
                                                       {family.id("Sis"), family.id("Half"), family.id("Out")}, 5,
                                                       family.stop);
    EXPECT_EQ(label, QStringLiteral("Operation interrupted"));
    // The row finished before the stop is kept; only the partners after it are left out.
    EXPECT_EQ(column(model, CoiResultsModel::Coefficient), QStringList{QStringLiteral("25.000%")});
}

TEST(MultiPartnerCalculation, NewRowsAreSortedInAmongKeptRows)
{
    Family family;
    inbreedingold engine;
    CoiResultsModel model;
    // The first braces hold the cells in column order, with the name second and the coefficient's
    // text seventh. The 0.3 beside them is the number the row is sorted by, so text and number
    // have to be kept in step by hand.
    model.appendRow({{"", "kept high", "", "", "", "", "30.000%", ""}, {}, 0.3, {}, false});
    model.appendRow({{"", "kept low", "", "", "", "", "01.000%", ""}, {}, 0.01, {}, false});
    const auto label = multiPartnerCoi::CalculateMulti(engine, model, family.fixture.connection(), family.settings,
                                                       family.id("Sub"),
                                                       {family.id("Half"), family.id("Out")}, 5, family.stop);
    // By number the order is 0.3, 0.125, 0.01, 0, so the new rows land on both sides of "kept
    // low". Appending them in a block, before or after the kept rows, would fail here. The average
    // is (0.125 + 0) / 2 = 0.0625.
    EXPECT_EQ(column(model, CoiResultsModel::Name),
              QStringList({"kept high", "Sub  (x)  Half", "kept low", "Sub  (x)  Out"}));
    // The average covers this run's partners only.
    EXPECT_EQ(label, QStringLiteral("Average inbreeding coefficient: 06.250%"));
}

TEST(CoiResultsList, CoefficientColumnSortsByNumber)
{
    CoiResultsModel model;
    // As text "100.000%" sorts below "25.000%"; by number it is the highest.
    model.appendRow({{"", "quarter", "", "", "", "", "25.000%", ""}, {}, 0.25, {}, false});
    model.appendRow({{"", "whole", "", "", "", "", "100.000%", ""}, {}, 1.0, {}, false});
    // A row without a number, as opposed to one with 0. It stays last in both sort directions, so
    // reversing the order is not simply turning the list upside down.
    model.appendRow({{"", "none", "", "", "", "", "", ""}, {}, std::nullopt, {}, false});
    model.appendRow({{"", "small", "", "", "", "", "06.250%", ""}, {}, 0.0625, {}, false});

    struct Case {
        Qt::SortOrder order;
        QStringList names;
    };
    for (const Case& c : {Case{Qt::DescendingOrder, {"whole", "quarter", "small", "none"}},
                          Case{Qt::AscendingOrder, {"small", "quarter", "whole", "none"}}}) {
        model.sort(CoiResultsModel::Coefficient, c.order);
        EXPECT_EQ(column(model, CoiResultsModel::Name), c.names) << int(c.order);
    }
}

TEST(CoiResultsList, StoredCoefficientsOrderedByNumberThenName)
{
    PublicVarGuard guard;
    PedigreeFixture fixture{{"Zed"}, {"Amy"}, {"Bob"}, {"Cid"}, {"Dot"}, {"Eve"}};
    // "5e-05" is above "0.125" as text; stored values of equal number are
    // ordered by name; no stored value comes last.
    const std::vector<std::pair<const char*, QVariant>> stored{{"Zed", "0.125"}, {"Amy", "5e-05"},
                                                               {"Bob", "0.125"}, {"Cid", QVariant()},
                                                               {"Dot", ""},      {"Eve", "1"}};
    // The values are bound as text, apart from Cid, who gets a database null. Dot's empty text
    // counts as no value just as the null does.
    for (const auto& [name, coi] : stored)
        fixture.database.exec(QStringLiteral("UPDATE tree SET coi = ? WHERE id = ?"), {coi, fixture.id(name)});

    // The average is the total handed in over the number handed in, 1.25005 / 6 = 0.20834, so
    // records without a value lower it. The total is 1 + 0.125 + 0.125 + 0.00005.
    const CoiResults results = inbreedingold::DisplayCOIResults(fixture.database.connection(), 3, 1.25005, 6);
    EXPECT_EQ(results.description,
              QStringLiteral("Found inbreeding in 3 records\nAverage inbreeding coefficient: 20.834%\n"
                             "Select a row to view individual calculation"));
    CoiResultsModel model;
    model.showResults(fixture.connection(), User(), results);
    ASSERT_EQ(model.rowCount(), 6);
    // Bob comes before Zed, who has the same 0.125, by name, although Zed was added first. Cid and
    // Dot, with no number, follow Amy's 0.00005 and are ordered by name too.
    EXPECT_EQ(column(model, CoiResultsModel::Name), QStringList({"Eve", "Bob", "Zed", "Amy", "Cid", "Dot"}));
    EXPECT_EQ(column(model, CoiResultsModel::Coefficient).mid(0, 3),
              QStringList({"100.000%", "12.500%", "12.500%"}));
    for (int row = 0; row < model.rowCount(); ++row) {
        // The tag must be the animal's id, the value that leads from a row back to its record. The
        // second check goes from the shown name to the id in the fixture, so a tag on the wrong
        // row is noticed.
        EXPECT_EQ(model.row(row).tag, model.cell(row, CoiResultsModel::Id));
        EXPECT_EQ(model.data(model.index(row, 0), CoiResultsModel::TagRole).toString(),
                  fixture.id(model.cell(row, CoiResultsModel::Name)));
    }
}

TEST(CoiResultsList, ShownInARecordListSortedByTheHeading)
{
    CoiResultsModel model;
    model.appendRow({{"", "quarter", "", "", "", "", "25.000%", ""}, {}, 0.25, {}, false});
    model.appendRow({{"", "whole", "", "", "", "", "100.000%", ""}, {}, 1.0, {}, false});
    RecordList list;
    // The model is declared before the list and so is destroyed after it. Showing it also sorts
    // it, highest first: "whole" was appended second but comes out in row 0.
    coiResultsView::formatListAll(model, &list);
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(0, CoiResultsModel::Name), QStringLiteral("whole"));
    EXPECT_EQ(list.headings().at(CoiResultsModel::Coefficient), QStringLiteral("Inbreeding Coefficient"));
    // The id and the ISO date stay in the model as columns of zero width, so their column numbers
    // still count although the user doesn't see them.
    EXPECT_EQ(list.actualColumnWidths().at(CoiResultsModel::Id), 0);
    EXPECT_EQ(list.actualColumnWidths().at(CoiResultsModel::SqlDob), 0);
    list.sortByColumn(CoiResultsModel::Coefficient, Qt::AscendingOrder);
    EXPECT_EQ(list.cell(0, CoiResultsModel::Name), QStringLiteral("quarter"));
}

// A calculator stand-in that records what the window does to it.
struct Calculator {
    inbreedingold engine;
    CoiResultsModel results;
    QString description = QStringLiteral("untouched");
    int disabled = 0;
    int reset = 0;
    int namesCleared = 0;
    // The lambdas hold this and the pointers lead to members, so the Calculator must stay where it
    // is and outlive the window that holds the hooks.
    MultiCoiCalculator hooks()
    {
        MultiCoiCalculator h;
        h.engine = &engine;
        h.results = &results;
        h.disableButtons = [this] { ++disabled; };
        h.resetButtons = [this] { ++reset; };
        h.clearNames = [this] { ++namesCleared; };
        h.setDescription = [this](const QString& text) { description = text; };
        h.generations = [] { return qint64(5); };
        return h;
    }
};

// Column 1 holds the name and column 0 the id, in the subject list and the partner list alike.
QStringList names(RecordList* list)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row) texts << list->cell(row, 1);
    return texts;
}

// visualRect is in viewport coordinates, so the click goes to the viewport and not to the list
// itself. The row must exist: indexOf gives -1 for a name that isn't listed, which leaves no cell
// to click.
void clickRow(RecordList* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    const QRect rect = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Clicks the tick box itself: the boxes carry no caption, so only the
// indicator takes the click.
void clickBox(QCheckBox* box)
{
    // initFrom copies the box's size and state into the option; without that rectangle the style
    // could not say where the indicator lies.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// Closes the window even when an ASSERT leaves the test early. Declare it after the Family and the
// Calculator: locals are destroyed in reverse order, so the window goes while its hooks and herd
// still exist. It also runs after a test that has closed the window itself.
struct WindowCloser {
    ~WindowCloser() { frmMultiCOI::closeWindow(); }
};

TEST(MultiPartnerWindow, ChooseSubjectAndPartnersThenCalculate)
{
    Family family;
    family.fixture.database.exec(QStringLiteral("UPDATE tree SET sold = 'True' WHERE id = ?"), {family.id("Sis2")});
    ScriptedMessages messages;
    Calculator calculator;
    WindowCloser closer;
    frmMultiCOI* window = frmMultiCOI::showWindow(family.herd(), calculator.hooks());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(frmMultiCOI::showWindow(family.herd(), calculator.hooks()), window) << "one window only";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Choose subject animal and partners"));
    EXPECT_TRUE(window->optCStock(0)->isChecked());
    EXPECT_TRUE(window->optCStock(1)->isChecked());
    EXPECT_EQ(window->lblFilter(0)->text(), QStringLiteral("My Dogs"));

    // No current animal: the owned, living, unsold animals with a sex, by name.
    RecordList* subjects = window->SearchListIndividual();
    RecordList* partners = window->SearchListMulti();
    // Sis2 was marked as sold before the window opened, so eight of the nine animals remain.
    // Sorted by name, Sub is in row 7, which the clicks below rely on.
    EXPECT_EQ(names(subjects), QStringList({"F1", "F2", "Half", "M2", "Other", "Out", "Sis", "Sub"}));
    EXPECT_EQ(partners->rowCount(), 0);
    EXPECT_EQ(subjects->cell(7, 0), family.id("Sub"));

    // Calculate before a subject is chosen.
    QTest::mouseClick(window->cmdDone(), Qt::LeftButton);
    ASSERT_EQ(messages.texts(), QStringList({"Please choose a subject animal first"}));
    // A refused Calculate still runs the hooks in pairs: the buttons are disabled and then reset,
    // so the calculator isn't left locked after the message.
    EXPECT_EQ(calculator.disabled, 1);
    EXPECT_EQ(calculator.reset, 1);
    EXPECT_EQ(calculator.namesCleared, 1);

    // Choosing the subject is what fills the partner list, which was empty until now. Sub drops
    // out of it because his own stored sex equals the subject's.
    clickRow(subjects, 7);
    EXPECT_EQ(window->subjectId, family.id("Sub"));
    EXPECT_EQ(window->subjectSex, QStringLiteral("male"));
    // "Male" differs from "male" as stored, so F1 is offered too.
    EXPECT_EQ(names(partners), QStringList({"F1", "F2", "Half", "M2", "Other", "Out", "Sis"}));

    QTest::mouseClick(window->cmdDone(), Qt::LeftButton);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Please choose one or more partners from the second list"));

    // The partner box unticked: all records, Sis2 (sold) included.
    clickBox(window->optCStock(1));
    EXPECT_EQ(window->lblFilter(1)->text(), QStringLiteral("All Records"));
    EXPECT_TRUE(names(partners).contains(QStringLiteral("Sis2")));
    clickBox(window->optCStock(1));
    EXPECT_EQ(window->lblFilter(1)->text(), QStringLiteral("My Dogs"));
    EXPECT_FALSE(names(partners).contains(QStringLiteral("Sis2")));

    // The plain click starts a new selection and the Ctrl-clicks add to it. Rows are looked up by
    // name each time, since unticking and ticking the box has refilled the list.
    clickRow(partners, names(partners).indexOf(QStringLiteral("Half")));
    clickRow(partners, names(partners).indexOf(QStringLiteral("Sis")), Qt::ControlModifier);
    clickRow(partners, names(partners).indexOf(QStringLiteral("Out")), Qt::ControlModifier);
    EXPECT_EQ(partners->selectedRows().size(), 3);

    // Names coloured by sex: blue for males, purple for females, others as
    // the list has them.
    const auto colourOf = [](RecordList* list, const QStringList& shown, const char* name) {
        return list->model()->data(list->model()->index(shown.indexOf(QString::fromUtf8(name)), 1),
                                   Qt::ForegroundRole);
    };
    EXPECT_EQ(colourOf(subjects, names(subjects), "Sub").value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(colourOf(subjects, names(subjects), "F1").value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(colourOf(partners, names(partners), "Sis").value<QColor>(), QColor(128, 0, 128));
    // Other's sex is neither male nor female, so the model gives no colour of its own and the
    // invalid QVariant leaves the choice to the view.
    EXPECT_FALSE(colourOf(partners, names(partners), "Other").isValid());

    QTest::mouseClick(window->cmdDone(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << "Calculate hides the window";
    // The window is hidden, not destroyed, which is how the next showWindow can bring back the
    // same object with its three partners still selected.
    EXPECT_EQ(frmMultiCOI::instance(), window);
    EXPECT_EQ(column(calculator.results, CoiResultsModel::Name),
              QStringList({"Sub  (x)  Sis", "Sub  (x)  Half", "Sub  (x)  Out"}));
    EXPECT_EQ(calculator.description, QStringLiteral("Average inbreeding coefficient: 12.500%"));
    // One reset for each click on Calculate so far: without a subject, without partners, and the
    // completed run.
    EXPECT_EQ(calculator.reset, 3);

    // Shown again as it was left; a second run answered No starts afresh.
    EXPECT_EQ(frmMultiCOI::showWindow(family.herd(), calculator.hooks()), window);
    EXPECT_EQ(partners->selectedRows().size(), 3);
    clickRow(partners, names(partners).indexOf(QStringLiteral("Sis")));
    // The last selected partner stays selected on a Ctrl-click.
    clickRow(partners, names(partners).indexOf(QStringLiteral("Sis")), Qt::ControlModifier);
    EXPECT_EQ(partners->selectedRows(), QList<int>({int(names(partners).indexOf(QStringLiteral("Sis")))}));
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is still being handled.
    messages.answer(messages::Answer::No);
    QTest::mouseClick(window->cmdDone(), Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("Append to list"));
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Do you want to add to the the list of calculations?"));
    // No has emptied the three rows of the first run, leaving only the pairing just calculated.
    EXPECT_EQ(column(calculator.results, CoiResultsModel::Name), QStringList({"Sub  (x)  Sis"}));

    // Answered Yes, the rows stay and the new ones sort in.
    frmMultiCOI::showWindow(family.herd(), calculator.hooks());
    // A plain click replaces Sis by Half in the selection, so this run adds one row and the Sis
    // row below is the one kept from the run before.
    clickRow(partners, names(partners).indexOf(QStringLiteral("Half")));
    messages.answer(messages::Answer::Yes);
    QTest::mouseClick(window->cmdDone(), Qt::LeftButton);
    EXPECT_EQ(column(calculator.results, CoiResultsModel::Name), QStringList({"Sub  (x)  Sis", "Sub  (x)  Half"}));

    frmMultiCOI::closeWindow();
    // Deferred deletions wait for an event loop, which the test doesn't run, so they are delivered
    // by hand before checking that the instance is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmMultiCOI::instance(), nullptr);
}

TEST(MultiPartnerWindow, CurrentAnimalIsTheSubjectAndFiltersWork)
{
    Family family;
    // Sis no longer passes the stock filter, so finding her in the subject list shows that the
    // current animal gets there without it.
    family.fixture.database.exec(QStringLiteral("UPDATE tree SET owner = 'False' WHERE id = ?"), {family.id("Sis")});
    family.fixture.database.exec(QStringLiteral("UPDATE tree SET grouped = '(Show team),' WHERE id IN (?, ?)"),
                                 {family.id("F1"), family.id("Other")});
    family.fixture.database.exec(QStringLiteral("UPDATE tree SET grouped = '(Sale),' WHERE id = ?"),
                                 {family.id("F2")});
    auto current = std::make_shared<Animal>();
    current->id = family.id("Sis");
    current->titleName = QStringLiteral("Sis");
    // Must come after the Family, whose constructor empties publicVar.A, and before showWindow,
    // which takes its subject from here.
    publicVar.A = current;
    ScriptedMessages messages;
    Calculator calculator;
    WindowCloser closer;
    frmMultiCOI* window = frmMultiCOI::showWindow(family.herd(), calculator.hooks());

    // The subject even though not in the user's stock, selected.
    EXPECT_EQ(names(window->SearchListIndividual()), QStringList({"Sis"}));
    EXPECT_EQ(window->SearchListIndividual()->selectedRows(), QList<int>({0}));
    EXPECT_EQ(window->lblFilter(0)->text(), QStringLiteral("Subject Animal"));
    EXPECT_EQ(window->subjectSex, QStringLiteral("female"));
    // Sis is stored as "female", so those with exactly that text are left out. M2 remains because
    // hers is "FEMALE", and Other because "unknown" differs as well.
    EXPECT_EQ(names(window->SearchListMulti()), QStringList({"F1", "M2", "Other", "Sub"}));

    // The group condition matches the text anywhere in the groups.
    window->cboGroup()->setCurrentText(QStringLiteral("Show"));
    EXPECT_EQ(names(window->SearchListMulti()), QStringList({"F1", "Other"}));
    window->cboGroup()->setCurrentText(QString());

    // The group box offers every group once, with an empty entry last.
    QTest::mouseClick(window->cboGroup(), Qt::LeftButton);
    // Closes the list that the click opened, so that it isn't still up when the next clicks go to
    // other controls. The entries can be read afterwards all the same.
    window->cboGroup()->hidePopup();
    QStringList groups;
    for (int i = 0; i < window->cboGroup()->count(); ++i) groups << window->cboGroup()->itemText(i);
    EXPECT_EQ(groups.last(), QString());
    EXPECT_TRUE(groups.contains(QStringLiteral("(Sale)")));
    EXPECT_TRUE(groups.contains(QStringLiteral("(Show team)")));

    // Toggling the subject's box replaces the single row by the list.
    clickBox(window->optCStock(0));
    EXPECT_EQ(window->lblFilter(0)->text(), QStringLiteral("All Records"));
    // All nine animals, Sis included although she isn't owned: unticked, the box drops the stock
    // filter and the limit to the current animal together.
    EXPECT_EQ(window->SearchListIndividual()->rowCount(), 9);
    EXPECT_TRUE(window->SearchListIndividual()->selectedRows().isEmpty());

    // Clear Selections deselects both lists.
    clickRow(window->SearchListIndividual(), 0);
    // The subject is clicked before the partner because choosing a subject refills the partner
    // list. Both need a selection first, or the empty lists checked after Clear would prove
    // nothing.
    clickRow(window->SearchListMulti(), 0);
    QTest::mouseClick(window->cmdClear(), Qt::LeftButton);
    EXPECT_TRUE(window->SearchListIndividual()->selectedRows().isEmpty());
    EXPECT_TRUE(window->SearchListMulti()->selectedRows().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
