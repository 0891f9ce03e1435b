// The inbreeding calculator's stored coefficients, averages, toolbar runs and
// outputs, and its list's painting, clicks and hover text.
#include "calculatorfixture.h"

#include "base/validate.h"
#include "widgets/coinamedelegate.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Drives the inbreeding calculator's window against a small herd, A to G, and compares what the
// window shows with what the herd's database holds. A test writes its columns first, then opens
// the window and presses toolbar items, because the list shows stored values as they stood at its
// last fill. Update runs compute on a worker and write to the same records, so tests that stop or
// close a run connect to the signals of inbreeding1 before they call update. Lists are compared by
// name, by cell or by whole row, and the outputs are caught by replacing the window's output
// functions.
class CalculatorLists : public CalculatorFixture {
protected:
    // Cuts the description at its first line break; a text without a break comes back whole.
    QString firstLine(frmCalculator* window) const
    {
        return window->lblDescription->text().section(QLatin1Char('\n'), 0, 0);
    }
};

TEST_F(CalculatorLists, UpdateAllStoresEveryCoefficientAndListsThemHighestFirst)
{
    frmCalculator* window = open();
    update(window, "Update All");
    // Expected texts as the database holds them, fractions and not percentages: 0.375 for G is
    // what the list later shows as 37.500%.
    const struct {
        const char* name;
        const char* coi;
    } stored[] = {{"A", "0"}, {"B", "0"}, {"C", "0"}, {"D", "0"}, {"E", "0.25"}, {"F", "0.25"}, {"G", "0.375"}};
    for (const auto& s : stored) EXPECT_EQ(herd.storedCoi(s.name), QLatin1String(s.coi)) << s.name;
    // Three names are compared and no more, since A to D share the value 0 and their order among
    // themselves is not part of this test.
    EXPECT_EQ(names(window->lstCoefficient).mid(0, 3), (QStringList{"G", "E", "F"}));
    // The average takes in the zeros: (0.25 + 0.25 + 0.375) / 7 = 0.125. After a run it stands on
    // the second line of the description; after a press of btnAll it is the first line.
    EXPECT_EQ(window->lblDescription->text().section(QLatin1Char('\n'), 1, 1),
              QStringLiteral("Average inbreeding coefficient: 12.500%"));

    press(window, "btnAll");
    EXPECT_EQ(names(window->lstCoefficient).mid(0, 3), (QStringList{"G", "E", "F"}));
    EXPECT_EQ(firstLine(window), QStringLiteral("Average inbreeding coefficient: 12.500%"));
    EXPECT_EQ(window->lstCoefficient->cell(0, CoiResultsModel::Coefficient), QStringLiteral("37.500%"));
    EXPECT_EQ(window->lstCoefficient->cell(0, CoiResultsModel::GenerationsFound), QStringLiteral("3"));
    EXPECT_EQ(window->lstCoefficient->cell(0, CoiResultsModel::Sex), QStringLiteral("Buck"));
    // Row 6 is the last of seven and holds one of the four zeros. The database keeps "0" while the
    // cell stays blank, so a blank cell does not tell zero from never calculated.
    EXPECT_EQ(window->lstCoefficient->cell(6, CoiResultsModel::Coefficient), QString()) << "0 shows empty";
    // The heading's arrow has to agree with the order the rows came in, or the next click on the
    // heading would seem to sort the wrong way.
    EXPECT_EQ(window->lstCoefficient->header()->sortIndicatorSection(), int(CoiResultsModel::Coefficient));
    EXPECT_EQ(window->lstCoefficient->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(CalculatorLists, TheOrderChoiceOrdersTheStoredList)
{
    setColumn("E", "coi", QStringLiteral("0.25"));
    setColumn("G", "coi", QStringLiteral("0.375"));
    // An empty text is a third state beside a number and NULL: highest first, B comes after G and
    // E but before the animals with NULL.
    setColumn("B", "coi", QStringLiteral(""));
    // Ordered by the stored name, not by the name with its prefix.
    setColumn("A", "prefix", QStringLiteral("Zz"));
    frmCalculator* window = open();
    const struct {
        const char* order;
        QStringList first;
    } cases[] = {
        {"COI (lowest)", {"A", "C", "D", "F"}},  // never calculated (NULL) first, in the database's order
        {"COI (highest)", {"G", "E", "B"}},
        {"Name", {"A", "B", "C", "D", "E", "F", "G"}},
        {"DOB", {"A", "B", "C", "D", "E", "F", "G"}},
        {"Sex", {"B", "D", "F", "A", "C", "E", "G"}},
    };
    // One window goes through the orders in turn, so each case also shows that the choice before
    // it leaves nothing behind. The trace names the order in a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        window->cboOrder->setCurrentText(QLatin1String(c.order));
        EXPECT_EQ(names(window->lstCoefficient).mid(0, int(c.first.size())), c.first);
    }
    // The last case leaves the list ordered by sex, females first, so A is looked up instead of
    // assumed at row 0. It is found by its bare name, while its cell carries the prefix as well.
    const qsizetype a = names(window->lstCoefficient).indexOf(QStringLiteral("A"));
    EXPECT_EQ(window->lstCoefficient->cell(int(a), CoiResultsModel::Name), QStringLiteral("Zz A"));
}

TEST_F(CalculatorLists, MyStockStaysChosenThroughAnOrderChange)
{
    // Each animal gets explicit values in the three columns, so that membership of the stock hangs
    // on the owner flags set next and not on what the fixture stored.
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
        setColumn(name, "deceased", QStringLiteral("False"));
        setColumn(name, "sold", QStringLiteral("False"));
        setColumn(name, "owner", QStringLiteral("False"));
    }
    setColumn("C", "owner", QStringLiteral("True"));
    setColumn("E", "owner", QStringLiteral("True"));
    setColumn("E", "coi", QStringLiteral("0.25"));
    frmCalculator* window = open();
    press(window, "My Stock");
    // The window opens with the highest coefficient first, so E with 0.25 precedes C, which has no
    // value.
    EXPECT_EQ(names(window->lstCoefficient), (QStringList{"E", "C"}));
    // C has no coefficient yet still counts in the divisor: 0.25 / 2 = 0.125. Leaving it out would
    // give 25.000%.
    EXPECT_EQ(firstLine(window), QStringLiteral("Average inbreeding coefficient: 12.500%"));
    window->cboOrder->setCurrentText(QStringLiteral("Name"));
    // Still two rows: a new order refills the list that is showing and does not fall back to the
    // whole herd.
    EXPECT_EQ(names(window->lstCoefficient), (QStringList{"C", "E"}));
    press(window, "btnAll");
    EXPECT_EQ(window->lstCoefficient->rowCount(), 7);

    // No animal in the stock: the stored layout without rows.
    setColumn("C", "owner", QStringLiteral("False"));
    setColumn("E", "owner", QStringLiteral("False"));
    press(window, "My Stock");
    EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
    // With no rows there is nothing to average, so the description is this one sentence and has no
    // average line.
    EXPECT_EQ(window->lblDescription->text(), QStringLiteral("List of coefficients saved for my stock."));
}

// Filled again, the stored list shows the rows it showed, whatever the
// heading's sort did to them meanwhile; a write to the file, or other words
// for the sexes, show in the next fill.
TEST_F(CalculatorLists, AStoredListFilledAgainShowsItsRowsAndFollowsAWrite)
{
    setColumn("E", "coi", QStringLiteral("0.25"));
    setColumn("G", "coi", QStringLiteral("0.375"));
    frmCalculator* window = open();
    // Joins each row's cells into one text, so that a single comparison covers both the order of
    // the rows and their contents.
    const auto rows = [window] {
        QStringList all;
        for (int row = 0; row < window->lstCoefficient->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < CoiResultsModel::ColumnCount; ++column)
                cells << window->lstCoefficient->cell(row, column);
            all << cells.join(QLatin1Char('|'));
        }
        return all;
    };
    press(window, "btnAll");
    const QStringList first = rows();
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(names(window->lstCoefficient).mid(0, 2), (QStringList{"G", "E"}));
    // Sorts the view without touching the file, from G, E and the rest to A through G.
    window->lstCoefficient->sortByColumn(CoiResultsModel::Name, Qt::AscendingOrder);
    // Guards the next check: had the sort changed nothing, an equal list after the refill would
    // prove nothing.
    ASSERT_NE(rows(), first);
    press(window, "btnAll");
    EXPECT_EQ(rows(), first);
    // (0.25 + 0.375) / 7 = 0.08929, with the five animals without a value counted as zero. The
    // whole part is padded to two digits, hence 08.929%.
    EXPECT_EQ(firstLine(window), QStringLiteral("Average inbreeding coefficient: 08.929%"));

    // Written behind the open window's back; the next press has to read the file again and not
    // show rows it kept.
    setColumn("A", "coi", QStringLiteral("0.5"));
    press(window, "btnAll");
    EXPECT_EQ(names(window->lstCoefficient).mid(0, 3), (QStringList{"A", "G", "E"}));
    EXPECT_EQ(window->lstCoefficient->cell(0, CoiResultsModel::Coefficient), QStringLiteral("50.000%"));
    // The new value joins the sum: (0.5 + 0.25 + 0.375) / 7 = 0.16071.
    EXPECT_EQ(firstLine(window), QStringLiteral("Average inbreeding coefficient: 16.071%"));

    // No record changes here, only the word for a male. Rows kept from an earlier fill would still
    // say Buck, so the fill has to notice the settings as well as the file.
    settings->male = QStringLiteral("Ram");
    press(window, "btnAll");
    EXPECT_EQ(window->lstCoefficient->cell(0, CoiResultsModel::Sex), QStringLiteral("Ram"));
}

// Every cell of every row, by the row's name.
QHash<QString, QStringList> rowsByName(const RecordList* list)
{
    QHash<QString, QStringList> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < CoiResultsModel::ColumnCount; ++column) cells << list->cell(row, column);
        // A second row of the same name would replace the first, so callers need unique names; the
        // size check after the call shows that none was lost.
        rows.insert(list->cell(row, CoiResultsModel::Name), cells);
    }
    return rows;
}

// Clicks the heading of the column until the list is sorted by it in the order.
void sortByHeading(RecordList* list, int column, Qt::SortOrder order)
{
    QHeaderView* header = list->header();
    // A point in the viewport's coordinates, so the middle of the column follows any horizontal
    // scrolling. A click near an edge could be taken for a resize of the column.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    // The order is tested before each click, so a list already sorted as wanted is left alone. One
    // click moves the sort to the column and a second turns it round; a third means the heading
    // did not respond.
    for (int click = 0; click < 3; ++click) {
        if (header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order) return;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }
    // FAIL returns from this helper alone; the calling test goes on to its own checks.
    FAIL() << "the heading did not sort by column " << column;
}

// The rows' texts are made as they show: through every sort by a heading
// each row shows its own record's texts, a compared mating appended to the
// stored list among them.
TEST_F(CalculatorLists, EachRowKeepsItsTextsThroughTheHeadingsSorts)
{
    setColumn("B", "coi", QStringLiteral("0.0625"));
    setColumn("E", "coi", QStringLiteral("0.25"));
    setColumn("G", "coi", QStringLiteral("0.375"));
    const char* const breeds[][2] = {{"A", "rex"},       {"B", "Lop"},  {"C", "dutch"},  {"D", "Angora"},
                                     {"E", "Himalayan"}, {"F", "mini"}, {"G", "Belgian"}};
    for (const auto& breed : breeds) setColumn(breed[0], "breed", QString::fromLatin1(breed[1]));
    frmCalculator* window = open();
    press(window, "btnAll");
    RecordList* list = window->lstCoefficient;
    // Put straight into the model, with no animal behind it: its id, birth date and generations
    // are blank, yet it has a coefficient to sort by.
    window->coiResults.appendRow({{"", "Mating", "Cross", "Buck", "", "", "50.000%", ""}, {}, 0.5, {}, false});
    const QHash<QString, QStringList> texts = rowsByName(list);
    // Seven animals and the mating, each under its own name.
    ASSERT_EQ(texts.size(), 8);
    // Spells out the order of the columns for one full row. The Dob text is taken from the row
    // itself, so the following check asks that it is not blank.
    EXPECT_EQ(texts.value("G"),
              (QStringList{id("G"), "G", "Belgian", "Buck", "2016-01-01", texts.value("G").at(CoiResultsModel::Dob),
                           "37.500%", "3"}));
    EXPECT_FALSE(texts.value("G").at(CoiResultsModel::Dob).isEmpty());
    EXPECT_EQ(texts.value("A").at(CoiResultsModel::Coefficient), QString()) << "no value shows empty";
    EXPECT_EQ(texts.value("D").at(CoiResultsModel::Sex), QStringLiteral("Doe"));

    // The breeds mix upper and lower case to show that case does not count: dutch sorts between
    // Cross and Himalayan. Rows without a coefficient come last in both directions, so those two
    // lists stop after four names. A blank birth date sorts as the earliest, which puts the mating
    // first ascending and last descending.
    const struct {
        int column;
        QStringList ascending;  // the first rows when ascending
        QStringList descending;
    } cases[] = {
        {CoiResultsModel::Name, {"A", "B", "C", "D", "E", "F", "G", "Mating"}, {"Mating", "G", "F", "E", "D", "C", "B", "A"}},
        {CoiResultsModel::Breed, {"D", "G", "Mating", "C", "E", "B", "F", "A"}, {"A", "F", "B", "E", "C", "Mating", "G", "D"}},
        {CoiResultsModel::Coefficient, {"B", "E", "G", "Mating"}, {"Mating", "G", "E", "B"}},
        {CoiResultsModel::Dob, {"Mating", "A", "B", "C", "D", "E", "F", "G"}, {"G", "F", "E", "D", "C", "B", "A", "Mating"}},
    };
    // The sorts follow one another on the same list without a refill, so a text that slipped to
    // another row in one sort would show in a later one.
    for (const auto& c : cases) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            SCOPED_TRACE(testing::Message() << "column " << c.column << " order " << order);
            sortByHeading(list, c.column, order);
            const QStringList& first = order == Qt::AscendingOrder ? c.ascending : c.descending;
            EXPECT_EQ(column(list, CoiResultsModel::Name).mid(0, int(first.size())), first);
            // Goes through every row, also those beyond the names compared above, and looks up the
            // texts taken before the first sort by the name now shown.
            for (int row = 0; row < list->rowCount(); ++row) {
                const QString name = list->cell(row, CoiResultsModel::Name);
                QStringList cells;
                for (int at = 0; at < CoiResultsModel::ColumnCount; ++at) cells << list->cell(row, at);
                EXPECT_EQ(cells, texts.value(name)) << name.toStdString();
                // The tag has to move with the texts: an animal's row keeps its id, the mating's
                // row an empty tag. A row with the right texts and a wrong tag would stand for
                // another animal.
                EXPECT_EQ(list->rowTag(row).toString(), name == "Mating" ? QString() : id(name.toLatin1().constData()));
            }
        }
    }
}

// The run's hand-back shows the rows a fill of the stored list shows.
TEST_F(CalculatorLists, TheRunsListIsTheStoredListFilledAfterIt)
{
    setColumn("B", "breed", QStringLiteral("Lop"));
    frmCalculator* window = open();
    update(window, "Update All");
    const auto rows = [window] {
        QStringList all;
        for (int row = 0; row < window->lstCoefficient->rowCount(); ++row) {
            // The row's tag leads the joined text, so two lists that look alike but point to
            // different animals do not compare equal.
            QStringList cells{window->lstCoefficient->rowTag(row).toString()};
            for (int column = 0; column < CoiResultsModel::ColumnCount; ++column)
                cells << window->lstCoefficient->cell(row, column);
            all << cells.join(QLatin1Char('|'));
        }
        return all;
    };
    const QStringList handedBack = rows();
    ASSERT_EQ(handedBack.size(), 7);
    // Reads the list anew from the stored values; up to here the window showed what the run itself
    // handed over.
    press(window, "btnAll");
    EXPECT_EQ(rows(), handedBack);
}

TEST_F(CalculatorLists, AveragesByYearOfBirth)
{
    const struct {
        const char* name;
        const char* dob;
        const char* coi;
    } animals[] = {{"A", "2020-01-01", "0.25"}, {"B", "2020-06-01", "0"}, {"C", "2021-01-01", "0.125"}};
    // Leaves three animals, so that each year's average can be worked out by hand.
    herd.database.exec(QStringLiteral("DELETE FROM tree WHERE name NOT IN ('A', 'B', 'C')"));
    for (const auto& a : animals) {
        setColumn(a.name, "DOB", QLatin1String(a.dob));
        setColumn(a.name, "coi", QLatin1String(a.coi));
    }
    frmCalculator* window = open();
    press(window, "Average");
    EXPECT_EQ(window->lstCoefficient->headings(),
              (QStringList{"Year Born", "Average (All Records)", "Average (My Breeding)"}));
    EXPECT_EQ(column(window->lstCoefficient, 0), (QStringList{"2020", "2021"}));
    // 2020 holds A and B, (0.25 + 0) / 2 = 0.125; 2021 holds C alone with 0.125. B's stored zero
    // counts as a value.
    EXPECT_EQ(column(window->lstCoefficient, 1), (QStringList{"12.500%", "12.500%"}));
    EXPECT_EQ(column(window->lstCoefficient, 2), (QStringList{"", ""}));
    // Averaged over the animals and not over the years: (0.25 + 0 + 0.125) / 3 = 0.125.
    EXPECT_EQ(window->lblDescription->text(), QStringLiteral("Average COI of all records: 12.500%"));
    // The order choice applies to lists of animals, so it is hidden beside the table of years and
    // comes back with the stored list.
    EXPECT_FALSE(window->cboOrder->isVisible());
    press(window, "btnAll");
    EXPECT_TRUE(window->cboOrder->isVisible());
}

// ---- Runs ----

TEST_F(CalculatorLists, TheSixControlsStayLockedThroughAnUpdate)
{
    frmCalculator* window = open();
    int reports = 0;
    // With the window as context the check runs on the window's thread, where reading the controls
    // is allowed, even though the worker sends the report.
    QObject::connect(&window->inbreeding1, &inbreedingold::progress, window, [&] {
        ++reports;
        // The enabled state is read as a property because the list holds plain QObjects; widgets
        // and actions both carry a property of that name.
        for (QObject* control : window->lockableControls())
            EXPECT_FALSE(control->property("enabled").toBool()) << control->objectName().toStdString();
        EXPECT_TRUE(item(window, "Compare")->isEnabled());
    });
    update(window, "Update New");
    // Without a report the checks in the connection would never have run and the test would pass
    // empty.
    EXPECT_GT(reports, 0);
    for (QObject* control : window->lockableControls()) EXPECT_TRUE(control->property("enabled").toBool());
}

TEST_F(CalculatorLists, StopEndsTheRunKeepingTheValuesWrittenBefore)
{
    frmCalculator* window = open();
    // Stop as pressed at the first report, before the worker goes on.
    QObject::connect(&window->inbreeding1, &inbreedingold::progress, window,
                     [window] { window->inbreeding1.requestStop(); }, Qt::DirectConnection);
    // The direct connection above runs in the thread that sends the report, so the stop is set
    // before the worker computes further. Queued, it would wait for the window's event loop while
    // the run went on, and the count of five would not be certain.
    update(window, "Update All");
    EXPECT_EQ(window->lblDescription->text(),
              QStringLiteral("Stopped: the coefficients of 5 of 7 animals were stored; run Update All again to finish."));
    EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
    // The five oldest were done when Stop came.
    EXPECT_EQ(herd.storedCoi("E"), QStringLiteral("0.25"));
    EXPECT_EQ(herd.storedCoi("A"), QStringLiteral("0"));
    // G is among the two youngest, which the run had not reached, so it still has no value.
    EXPECT_EQ(herd.storedCoi("G"), QString());
    EXPECT_TRUE(window->cmdCalculateCOI->isEnabled());
}

// A Stop that comes while the run reads the records, before the first is
// computed: the window tells the Stop, and lists none of the values stored
// before as the run's.
TEST_F(CalculatorLists, AStopBeforeTheFirstRecordIsToldAsAStop)
{
    // Gives each animal a value no run would compute for this herd, so a record that was written
    // can be told from one that was not.
    herd.database.exec("UPDATE tree SET coi = '0.5'");
    frmCalculator* window = open();
    QObject::connect(&window->inbreeding1, &inbreedingold::runStarted, window,
                     [window] { window->inbreeding1.requestStop(); }, Qt::DirectConnection);
    // The direct connection sets the stop while runStarted is being sent, hence before the first
    // record is computed and with a count of 0 of 7.
    update(window, "Update All");
    EXPECT_EQ(window->lblDescription->text(),
              QStringLiteral("Stopped: the coefficients of 0 of 7 animals were stored; run Update All again to finish."));
    EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
    EXPECT_EQ(herd.storedCoi("A"), QStringLiteral("0.5")) << "nothing was written";
    EXPECT_TRUE(window->cmdCalculateCOI->isEnabled());
}

TEST_F(CalculatorLists, ClosingDuringARunEndsItAndTheWindowGoesAfterward)
{
    // A QPointer turns null when the window is destroyed, which makes the deletion visible at the
    // end of the test.
    QPointer<frmCalculator> window = open();
    // The window closes at the first report; the worker waits for that.
    frmCalculator* closing = window;
    // Two hops: the direct connection keeps the lambda on the worker's thread, and the blocking
    // call hands close() to the window's thread and waits for it. The blocking call needs two
    // threads; from the window's own thread it would deadlock.
    QObject::connect(&window->inbreeding1, &inbreedingold::progress, window, [closing] {
        QMetaObject::invokeMethod(closing, [closing] { closing->close(); }, Qt::BlockingQueuedConnection);
    }, Qt::DirectConnection);
    update(window, "Update All");
    // Lets the pending deletion happen; until then the pointer may still be set although the
    // window is closed.
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(frmCalculator::existing(), nullptr);
    EXPECT_EQ(herd.storedCoi("G"), QString()) << "the run stopped";
}

TEST_F(CalculatorLists, ClosingTheCalculatorClosesTheComparison)
{
    frmCalculator* window = open();
    press(window, "Compare");
    ASSERT_NE(frmMultiCOI::instance(), nullptr);
    EXPECT_TRUE(frmMultiCOI::instance()->isVisible());
    window->close();
    settle();
    // Either outcome will do: the comparison may be destroyed or merely hidden.
    EXPECT_TRUE(frmMultiCOI::instance() == nullptr || !frmMultiCOI::instance()->isVisible());
}

TEST_F(CalculatorLists, OutputsGetTheirTitles)
{
    frmCalculator* window = open();
    // Each replaced function records its titles here, so nothing is written or printed. The
    // lambdas hold references to these lists, which therefore have to outlive the presses below.
    QStringList exported, pdfs, pdfFiles, printed;
    window->outputs.exportCsv = [&](const QString& title, RecordList* list) {
        EXPECT_EQ(list, window->lstCoefficient);
        exported << title;
    };
    window->outputs.pdfList = [&](RecordList*, const QString& title, const QString& fileTitle) {
        pdfs << title;
        pdfFiles << fileTitle;
        return QString();
    };
    window->outputs.printList = [&](lpListboxPrinter& printer, RecordList*, const QString& title) {
        EXPECT_EQ(&printer, window->lpListboxPrinter1);
        printed << title;
    };
    const QString listed = window->lblDescription->text();
    // The title of the first PDF is built from this text, line break included, so its form is
    // checked first.
    ASSERT_EQ(listed.count(QLatin1Char('\n')), 1) << "two lines";
    press(window, "Pdf");
    press(window, "Export");
    press(window, "Print");
    choose(window, "C", "D");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    const QString mating = window->lblDescription->text();
    press(window, "Pdf");
    // Chooses C alone without calculating again, so the description still shows the mating's
    // result; the title's ending follows the fields and not the description.
    choose(window, "C", "");
    press(window, "Pdf");

    // The ending depends on the fields: none chosen leaves the place of the name blank, a pair
    // gives "C / D" with the words for a test mating, and one animal gives its name alone.
    EXPECT_EQ(pdfs, (QStringList{listed + QStringLiteral("(Wright's Formula) -  "),
                                 mating + QStringLiteral(" (test mating using Wright's formula) - C / D"),
                                 mating + QStringLiteral("(Wright's Formula) - C ")}));
    // The file is named as the other lists' files, never after the result text.
    EXPECT_EQ(pdfFiles, (QStringList{QStringLiteral("Inbreeding Coefficients"),
                                     QStringLiteral("Inbreeding Coefficients - C / D"),
                                     QStringLiteral("Inbreeding Coefficients - C")}));
    EXPECT_EQ(exported, QStringList{QStringLiteral("COI")});
    // The part after the dash is not fixed here; the test asks for the known beginning and for
    // something after it.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].startsWith(QStringLiteral("Inbreeding Coefficients - ")));
    EXPECT_GT(printed[0].size(), QStringLiteral("Inbreeding Coefficients - ").size());
}

TEST_F(CalculatorLists, ThePdfIsWrittenIntoTheAnimalsFolderAndIsValid)
{
    makeCurrent("C");
    frmCalculator* window = open();
    choose(window, "C", "D");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    QString shown;
    // Catches the path in place of opening the document; the file itself is really written.
    window->outputs.showPdf = [&](const QString& path) { shown = path; };
    const QStringList resultLines = window->lblDescription->text().split(QLatin1Char('\n'));
    // A result of several lines is what makes the file's name worth checking: the name must not be
    // taken from this text.
    ASSERT_GT(resultLines.size(), 1);
    press(window, "Pdf");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(QFileInfo(shown).absolutePath().startsWith(openHerd->folders().documents));
    const QString file = QFileInfo(shown).fileName();
    // The mating reads "C / D", and a slash would split the name into folders. It is replaced by
    // its character code, 47, which gives "C -chr47- D".
    EXPECT_FALSE(file.contains(QLatin1Char('/')));
    // Named after what it holds and the mating, as read: only "/" is coded.
    EXPECT_EQ(file, QStringLiteral("Inbreeding Coefficients - C -chr47- D.pdf"));
    // The check needs the qpdf program on the machine. If it cannot be started, waitForFinished
    // returns false and the test fails there.
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), shown});
    ASSERT_TRUE(qpdf.waitForFinished(30000));
    // qpdf ends with 0 when it finds neither errors nor warnings; otherwise its output goes into
    // the failure's message.
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
}

// ---- The list ----

TEST_F(CalculatorLists, ARowClickFillsTheFieldOfItsSexAndBackReturnsToThePlace)
{
    // Enough founders to scroll.
    for (int n = 0; n < 60; ++n)
        herd.database.exec(QStringLiteral("INSERT INTO tree (name, sex, coi) VALUES (?, 'male', '0')"),
                           {QStringLiteral("Z%1").arg(n, 2, 10, QLatin1Char('0'))});
    // F and E share the highest value, and in a tie the list puts E first, so F stands at row 1.
    setColumn("F", "coi", QStringLiteral("0.25"));
    setColumn("E", "coi", QStringLiteral("0.25"));
    frmCalculator* window = open();
    RecordList* list = window->lstCoefficient;
    ASSERT_GT(list->rowCount(), 60);

    // Scrolls first, because visualRect gives viewport coordinates and a click on a row out of
    // view would miss it.
    const auto clickRow = [list](int row) {
        list->scrollTo(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 1)).center());
    };
    // F is female: the second field; the first keeps what it held.
    choose(window, "A", "");
    clickRow(1);
    EXPECT_EQ(window->picName_2->txtId->text(), id("F"));
    EXPECT_EQ(window->picName_1->txtId->text(), id("A"));
    EXPECT_TRUE(window->cvsBack->isVisible());
    EXPECT_TRUE(firstLine(window).startsWith(QStringLiteral("Inbreeding Coefficient: 25.000%")));

    // Lowest first puts the five animals without a value on top, then the sixty founders with 0,
    // then E and F. Half-way down the list therefore lies among the founders, which are male.
    window->cboOrder->setCurrentText(QStringLiteral("COI (lowest)"));
    // Lets the view lay out its new rows before the scroll bar's range is read.
    QCoreApplication::processEvents();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const int scrolled = list->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    // Takes whichever row lies at the top of the view now, so nothing has to scroll to reach it.
    const int row = list->indexAt(QPoint(5, 5)).row();
    const QString clicked = list->rowTag(row).toString();
    // Clicks directly and not through clickRow, whose scrollTo could move the list and change the
    // position under test.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 1)).center());
    EXPECT_EQ(window->savedScrollPosition, scrolled);
    EXPECT_EQ(window->picName_1->txtId->text(), clicked) << "a male goes into the first field";

    QTest::mousePress(window->cvsBack, Qt::LeftButton);
    QTest::mouseRelease(window->cvsBack, Qt::LeftButton);
    EXPECT_FALSE(window->cvsBack->isVisible());
    // The list has to hold the same model again, and stand at the place saved by the click.
    EXPECT_EQ(list->externalModel(), &window->coiResults);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(list->toolTip(), QStringLiteral("Select to view individual calculation"));
}

TEST_F(CalculatorLists, TheFormulaShowsOverTheRightQuarterOnly)
{
    makeCurrent("E");
    frmCalculator* window = open();
    RecordList* list = window->lstCoefficient;
    // Sends the move straight to the viewport, without a button pressed, so the result does not
    // depend on the real pointer.
    const auto moveTo = [list](int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), list->viewport()->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
    };
    moveTo(10);
    EXPECT_EQ(list->toolTip(), QStringLiteral("Select a row to view individual calculation"));
    // Stands in for the state after a row was clicked: with Back visible the hover text follows
    // the pointer's place and no longer invites a selection.
    window->cvsBack->show();
    const double quarter = 0.75 * list->viewport()->width();
    // Rounds down to a whole pixel. A width of 400 gives 300 exactly; a width of 402 gives 301.5
    // and so 301, still left of the border.
    const int at = int(quarter);
    moveTo(at);
    // The border itself can be hit only when the width divides by four; there the formula is not
    // yet shown.
    if (at == quarter) {
        EXPECT_EQ(list->toolTip(), QString()) << "exactly three quarters";
    }
    moveTo(at + 1);
    EXPECT_EQ(list->toolTip(), frmCalculator::formulaText());
    EXPECT_EQ(list->toolTip().split(QLatin1Char('\n')).size(), 5);
    // Back to the left after the formula was shown: the text has to be cleared and not merely left
    // unset.
    moveTo(at - 1);
    EXPECT_EQ(list->toolTip(), QString());
}

TEST_F(CalculatorLists, NamesInTheColourOfTheirSexWithTheHeartAfterTheStock)
{
    const QPalette light(Qt::black, Qt::white);
    // A selected name is white whatever its sex. Unselected, male and female have a colour in any
    // letter case, and another sex yields no colour of its own.
    const struct {
        const char* sex;
        bool selected;
        std::optional<QColor> colour;
    } cases[] = {
        {"male", false, QColor(0, 0, 255)},   {"Female", false, QColor(128, 0, 128)},
        {"male", true, QColor(Qt::white)},    {"female", true, QColor(Qt::white)},
        {"undefined", false, std::nullopt},   {"", true, QColor(Qt::white)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoiNameDelegate::nameColour(QLatin1String(c.sex), c.selected, light), c.colour) << c.sex;
    // Colours unlike the fixed blue and purple, so the dark palette's result can have come from
    // nowhere but these two settings.
    publicVar.FontM = QColor(100, 150, 255);
    publicVar.FontF = QColor(230, 120, 230);
    const QPalette dark(Qt::white, QColor(30, 30, 30));
    EXPECT_EQ(CoiNameDelegate::nameColour(QStringLiteral("male"), false, dark), publicVar.FontM);
    EXPECT_EQ(CoiNameDelegate::nameColour(QStringLiteral("female"), false, dark), publicVar.FontF);

    // C alone becomes stock, neither dead nor sold, so the heart's role can be checked both set
    // and not set.
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) setColumn(name, "owner", QStringLiteral("False"));
    setColumn("C", "owner", QStringLiteral("True"));
    setColumn("C", "deceased", QStringLiteral("False"));
    setColumn("C", "sold", QStringLiteral("False"));
    frmCalculator* window = open();
    window->cboOrder->setCurrentText(QStringLiteral("Name"));
    RecordList* list = window->lstCoefficient;
    EXPECT_NE(dynamic_cast<CoiNameDelegate*>(list->itemDelegateForColumn(CoiResultsModel::Name)), nullptr);
    // Reads the roles the delegate paints from. The list is ordered by name, so rows 0, 1 and 2
    // are A, B and C.
    const auto role = [list](int row, int r) { return list->model()->index(row, CoiResultsModel::Name).data(r); };
    EXPECT_EQ(role(0, CoiResultsModel::SexRole).toString(), QStringLiteral("male"));
    EXPECT_EQ(role(1, CoiResultsModel::SexRole).toString(), QStringLiteral("female"));
    EXPECT_TRUE(role(2, CoiResultsModel::MyStockRole).toBool()) << "C";
    EXPECT_FALSE(role(0, CoiResultsModel::MyStockRole).toBool());

    // The painted name: blue for A, purple for B.
    window->show();
    // The picture may have more pixels than the viewport has units on a scaled screen, so the
    // search below converts each position.
    const QImage picture = list->viewport()->grab().toImage();
    // Looks for one pixel of exactly this colour within the name's cell. Smoothed edges blend with
    // the background, so a single full-strength pixel is enough.
    const auto holds = [&picture, list](int row, const QColor& colour) {
        const QRect cell = list->visualRect(list->model()->index(row, CoiResultsModel::Name));
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (picture.pixelColor(x * picture.width() / list->viewport()->width(),
                                       y * picture.height() / list->viewport()->height()) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(holds(0, QColor(0, 0, 255)));
    EXPECT_TRUE(holds(1, QColor(128, 0, 128)));
    // The counter-check: A's cell must not hold B's colour, or the search would prove little.
    EXPECT_FALSE(holds(0, QColor(128, 0, 128)));
}

TEST_F(CalculatorLists, ToolbarDispatchesOnNamesNotCaptions)
{
    frmCalculator* window = open();
    QAction* all = item(window, "btnAll");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), QStringLiteral("All"));
    // Its caption is that of a real item while its name is unknown to the toolbar; the window owns
    // the action and deletes it.
    auto* stranger = new QAction(QStringLiteral("Average"), window);
    stranger->setObjectName(QStringLiteral("Something"));
    // Empties the list first, so that a heading found afterwards can come only from the action
    // being tested.
    window->lstCoefficient->setExternalModel(nullptr);
    window->Toolbar11_Action(stranger);
    EXPECT_NE(window->lstCoefficient->headings().value(0), QStringLiteral("Year Born"));
    // The reverse case: a meaningless caption with a known name, in capitals to show that letter
    // case does not matter.
    auto* upper = new QAction(QStringLiteral("x"), window);
    upper->setObjectName(QStringLiteral("AVERAGE"));
    window->Toolbar11_Action(upper);
    EXPECT_EQ(window->lstCoefficient->headings().value(0), QStringLiteral("Year Born"));
}

} // namespace
