// The inbreeding calculator driven through its controls: a test mating's
// coefficient with its common ancestors, the relationship of two animals,
// and how the window opens.
#include "calculatorfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// One expected row of the ancestor list, held as the text its cells show. The comparison is by
// string, so a contribution needs its padding: "3.125%" would not match "03.125%".
struct PathRow {
    const char* ancestor;
    const char* sireGen;
    const char* damGen;
    const char* contribution;
};

// Compares the ancestor list with hand-written rows. Both helpers turn a row into the same
// one-line text and sort the lines, so the row order is ignored but a missing or repeated row
// still shows. The figures rest on this family: C and D are children of A and B, E and F of C and
// D, and G of E and F.
class CalculatorMating : public CalculatorFixture {
protected:
    // The rows as "name sire-gen dam-gen contribution own", sorted.
    QStringList pathRows(const RecordList* list) const
    {
        QStringList rows;
        // Column 0 holds the id and is left out, since the expected rows know animals by name. The
        // brackets keep an empty own coefficient visible, as "[]".
        for (int row = 0; row < list->rowCount(); ++row)
            rows << QStringLiteral("%1 %2 %3 %4 [%5]")
                        .arg(list->cell(row, 1), list->cell(row, 2), list->cell(row, 3), list->cell(row, 4),
                             list->cell(row, 5));
        rows.sort();
        return rows;
    }
    static QStringList expected(const std::vector<PathRow>& paths)
    {
        QStringList rows;
        // The brackets stay empty because the ancestors used with this helper, A to D, are not
        // inbred. One with a coefficient of its own needs a check that reads column 5 directly.
        for (const PathRow& path : paths)
            rows << QStringLiteral("%1 %2 %3 %4 []").arg(QLatin1String(path.ancestor), QLatin1String(path.sireGen),
                                                         QLatin1String(path.damGen), QLatin1String(path.contribution));
        rows.sort();
        return rows;
    }
};

TEST_F(CalculatorMating, InbreedingListsTheCommonAncestorsBehindTheFigure)
{
    struct Case {
        const char* first;
        const char* second;
        const char* figureLine;
        const char* summary;
        // One entry is one path, not one animal. With E x F, A is listed twice, reached through C
        // on the sire's side and D on the dam's, and the other way round. The summary counts
        // animals, hence 4 ancestors beside 6 rows.
        std::vector<PathRow> rows;
    };
    // With an ancestor that is not inbred, a path gives one half to the power of sire generation
    // plus dam generation less one. For C x D, A and B stand at 2 and 2, so each gives 12.5%,
    // together 25%. For E x F, C and D give 12.5% each, and the four paths to A and B at 3 and 3
    // give 3.125% each, together 37.5%.
    const Case cases[] = {
        {"C", "D", "Inbreeding Coefficient: 25.000% (2 generations)",
         "2 common ancestors found in the first 10 generations",
         {{"A", "2", "2", "12.500%"}, {"B", "2", "2", "12.500%"}}},
        {"E", "F", "Inbreeding Coefficient: 37.500% (3 generations)",
         "4 common ancestors found in the first 10 generations",
         {{"C", "2", "2", "12.500%"},
          {"D", "2", "2", "12.500%"},
          {"A", "3", "3", "03.125%"},
          {"A", "3", "3", "03.125%"},
          {"B", "3", "3", "03.125%"},
          {"B", "3", "3", "03.125%"}}},
        {"A", "D", "Inbreeding Coefficient: 25.000% (2 generations)",
         "1 common ancestors found in the first 10 generations", {{"A", "1", "2", "25.000%"}}},
        // One animal: its own coefficient and its own depth, from either field.
        {"E", "", "Inbreeding Coefficient: 25.000% (2 generations)",
         "2 common ancestors found in the first 10 generations",
         {{"A", "2", "2", "12.500%"}, {"B", "2", "2", "12.500%"}}},
        {"", "F", "Inbreeding Coefficient: 25.000% (2 generations)",
         "2 common ancestors found in the first 10 generations",
         {{"A", "2", "2", "12.500%"}, {"B", "2", "2", "12.500%"}}},
        {"G", "", "Inbreeding Coefficient: 37.500% (3 generations)",
         "4 common ancestors found in the first 10 generations",
         {{"C", "2", "2", "12.500%"},
          {"D", "2", "2", "12.500%"},
          {"A", "3", "3", "03.125%"},
          {"A", "3", "3", "03.125%"},
          {"B", "3", "3", "03.125%"},
          {"B", "3", "3", "03.125%"}}},
        // Unrelated: no figure between ": " and " (".
        {"A", "B", "Inbreeding Coefficient:  (1 generations)", "0 common ancestors found in the first 10 generations",
         {}},
    };
    // The main window's current animal has no say in the depth shown.
    makeCurrent("A");
    // One window serves the whole table, so a case also shows that nothing is left over from the
    // one before. The last case expects an empty list right after one with six rows.
    frmCalculator* window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " x " + c.second);
        choose(window, c.first, c.second);
        QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
        const QStringList lines = window->lblDescription->text().split(QLatin1Char('\n'));
        // Ends the test if the text has another shape, because the checks below read the lines by
        // index.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QLatin1String(c.figureLine));
        EXPECT_EQ(lines[1], QLatin1String(c.summary));
        EXPECT_EQ(lines[2], QStringLiteral("Select a row to view individual calculation"));
        EXPECT_EQ(pathRows(window->lstCoefficient), expected(c.rows));
        // Largest contribution first, by number.
        const QStringList contributions = column(window->lstCoefficient, 4);
        EXPECT_TRUE(std::is_sorted(contributions.cbegin(), contributions.cend(),
                                   [](const QString& a, const QString& b) { return a.toDouble() > b.toDouble(); }));
        EXPECT_EQ(window->lstCoefficient->headings().mid(0, 6),
                  (QStringList{"Id", "Common Ancestor", "Sire gen", "Dam gen", "Contribution", "Own COI"}));
        // A button left disabled would swallow the click of the next case.
        EXPECT_TRUE(window->cmdCalculateCOI->isEnabled());
        EXPECT_TRUE(window->cboGenerations->isVisible());
    }
}

TEST_F(CalculatorMating, TheRowsAddUpToTheFigure)
{
    frmCalculator* window = open();
    choose(window, "E", "F");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    double sum = 0;
    for (const QString& text : column(window->lstCoefficient, 4)) sum += text.chopped(1).toDouble();
    EXPECT_DOUBLE_EQ(sum, 37.5);
}

TEST_F(CalculatorMating, AnInbredAncestorShowsItsOwnCoefficient)
{
    // H of G x F: F is G's dam, so F is a common ancestor with a coefficient of its own.
    herd.add({{"H", "G", "F", "2017-01-01"}});
    frmCalculator* window = open();
    // H is entered alone, so the mating examined is that of its parents G and F. F's own 25% comes
    // from its parents C and D being full siblings.
    choose(window, "H", "");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    const QStringList ancestors = column(window->lstCoefficient, 1);
    const qsizetype at = ancestors.indexOf(QStringLiteral("F"));
    // indexOf gives -1 when F is not listed, which must not reach cell as a row number.
    ASSERT_GE(at, 0);
    EXPECT_EQ(window->lstCoefficient->cell(int(at), 5), QStringLiteral("25.000%"));
}

TEST_F(CalculatorMating, GenerationsBeyondTenSearchTenAndListOnce)
{
    frmCalculator* window = open();
    choose(window, "E", "F");
    // Setting the edit text allows a number outside the choices of 4 to 10, and the window
    // recalculates on the change without a click.
    window->cboGenerations->setEditText(QStringLiteral("12"));
    EXPECT_EQ(window->cboGenerations->currentText(), QStringLiteral("10"));
    // Writing "10" ran no second calculation: its summary would name 10.
    EXPECT_EQ(window->lblDescription->text().split(QLatin1Char('\n')).value(1),
              QStringLiteral("4 common ancestors found in the first 12 generations"));
    // E x F has six paths, none deeper than generation 3, so ten generations find them all. A list
    // filled twice would hold twelve rows.
    EXPECT_EQ(window->lstCoefficient->rowCount(), 6);

    window->cboGenerations->setEditText(QString());
    EXPECT_EQ(window->cboGenerations->currentText(), QStringLiteral("10"));
    EXPECT_EQ(window->lblDescription->text().split(QLatin1Char('\n')).value(1),
              QStringLiteral("4 common ancestors found in the first 10 generations"));
}

TEST_F(CalculatorMating, BothFieldsEmptyListsNothing)
{
    frmCalculator* window = open();
    choose(window, "", "");
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
    EXPECT_EQ(window->lblDescription->text(), QString());
    EXPECT_TRUE(window->cmdCalculateCOI->isEnabled());
    EXPECT_TRUE(window->cmdCalculateRC->isEnabled());
}

TEST_F(CalculatorMating, RelationshipOfTwoAnimals)
{
    struct Case {
        const char* first;
        const char* second;
        const char* description;
    };
    // The figures equal twice the coefficient of a mating of the two, divided by the square root
    // of the product of (1 + own coefficient) for both. C with D is 2 x 0.25 = 50%. E and F are
    // each inbred at 25%, so they come to 2 x 0.375 / 1.25 = 60%. An unrelated pair leaves the
    // figure blank.
    const Case cases[] = {
        {"C", "C", "Relationship Coefficient: 100.000%"},
        {"A", "C", "Relationship Coefficient: 50.000%"},
        {"C", "D", "Relationship Coefficient: 50.000%"},
        {"E", "F", "Relationship Coefficient: 60.000%"},
        {"G", "G", "Relationship Coefficient: 100.000%"},
        {"A", "B", "Relationship Coefficient: "},
    };
    frmCalculator* window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " with " + c.second);
        choose(window, c.first, c.second);
        QTest::mouseClick(window->cmdCalculateRC, Qt::LeftButton);
        EXPECT_EQ(window->lblDescription->text(), QLatin1String(c.description));
        EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
        EXPECT_EQ(window->mode, QStringLiteral("rc"));
        EXPECT_TRUE(window->cmdCalculateRC->isEnabled());
    }
    // The generations choice repeats the relationship, not the test mating.
    choose(window, "E", "F");
    // E and F share their ancestors within three generations, so a search of five still gives 60%.
    // A test mating run by mistake would change the text and fill the list.
    window->cboGenerations->setCurrentText(QStringLiteral("5"));
    EXPECT_EQ(window->lblDescription->text(), QStringLiteral("Relationship Coefficient: 60.000%"));
    EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
}

TEST_F(CalculatorMating, RelationshipWithAnUnknownFieldSaysWhy)
{
    const char* const message = "You must select two names to calculate a relationship coefficient";
    frmCalculator* window = open();
    for (const char* unknown : {"Unknown", "UNKNOWN", ""}) {
        SCOPED_TRACE(unknown);
        choose(window, "C", "");
        // The name comes with the id of a real animal, so the refusal must rest on the name. Going
        // by the id would yield the 50% of C with D.
        if (*unknown) choose(window->picName_2, unknown, id("D"));
        QTest::mouseClick(window->cmdCalculateRC, Qt::LeftButton);
        expectedMessages << QLatin1String(message);
        EXPECT_EQ(window->lblDescription->text(), QString());
        EXPECT_TRUE(window->cmdCalculateRC->isEnabled());
    }
}

TEST_F(CalculatorMating, AnUnknownSecondFieldCountsAsNotChosen)
{
    frmCalculator* window = open();
    choose(window, "E", "");
    // D's id sits behind the name here too. If it were used, E x D would come to 37.5%: 25%
    // through D at 2 and 1, and 6.25% each through A and B at 3 and 2.
    choose(window->picName_2, "Unknown", id("D"));
    QTest::mouseClick(window->cmdCalculateCOI, Qt::LeftButton);
    EXPECT_TRUE(window->lblDescription->text().startsWith(
        QStringLiteral("Inbreeding Coefficient: 25.000% (2 generations)")));
}

// ---- Opening ----

TEST_F(CalculatorMating, OpeningPreloadsTheCurrentAnimalIntoTheFieldOfItsSex)
{
    struct Case {
        const char* current;
        const char* sex;
        bool first;
        const char* figureLine;
    };
    // The sex "male", in either letter case, leads to the first field, while "female" and
    // "undefined" both lead to the second. The figures are those of one animal alone, so C, whose
    // parents are unrelated, has none.
    const Case cases[] = {
        {"E", "male", true, "Inbreeding Coefficient: 25.000% (2 generations)"},
        {"F", "female", false, "Inbreeding Coefficient: 25.000% (2 generations)"},
        {"G", "undefined", false, "Inbreeding Coefficient: 37.500% (3 generations)"},
        {"C", "MALE", true, "Inbreeding Coefficient:  (1 generations)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        setColumn(c.current, "sex", QString::fromLatin1(c.sex));
        makeCurrent(c.current);
        frmCalculator* window = open();
        nameChooser* filled = c.first ? window->picName_1 : window->picName_2;
        nameChooser* other = c.first ? window->picName_2 : window->picName_1;
        EXPECT_EQ(filled->txtId->text(), id(c.current));
        EXPECT_EQ(filled->txtName->text(), QLatin1String(c.current));
        EXPECT_TRUE(other->txtId->text().isEmpty());
        EXPECT_EQ(window->lblDescription->text().section(QLatin1Char('\n'), 0, 0), QLatin1String(c.figureLine));
        // The current animal is taken over on opening, so this window has to go before the next
        // case sets another one.
        window->close();
        settle();
    }
}

TEST_F(CalculatorMating, OpeningWithoutACurrentAnimalListsTheStoredCoefficients)
{
    frmCalculator* window = open();
    EXPECT_EQ(window->lstCoefficient->externalModel(), &window->coiResults);
    // One row for each of the animals A to G.
    EXPECT_EQ(window->lstCoefficient->rowCount(), 7);
    EXPECT_TRUE(window->cboOrder->isVisible());
    EXPECT_FALSE(window->cboGenerations->isVisible());
    EXPECT_TRUE(window->lblDescription->text().startsWith(QStringLiteral("Average inbreeding coefficient: ")));
}

TEST_F(CalculatorMating, OpeningSetsUpItsChoicesAndTexts)
{
    frmCalculator* window = open();
    QStringList generations;
    for (int row = 0; row < window->cboGenerations->count(); ++row) generations << window->cboGenerations->itemText(row);
    EXPECT_EQ(generations, (QStringList{"4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(window->cboGenerations->currentText(), QStringLiteral("10"));
    QStringList orders;
    for (int row = 0; row < window->cboOrder->count(); ++row) orders << window->cboOrder->itemText(row);
    EXPECT_EQ(orders, (QStringList{"COI (highest)", "COI (lowest)", "Name", "DOB", "Sex", "Breed"}));
    EXPECT_EQ(window->lblMaleTitle->text(), QStringLiteral("Buck:"));
    EXPECT_EQ(window->lblFemaleTitle->text(), QStringLiteral("Doe:"));
    EXPECT_EQ(window->picName_1->findSex, QStringLiteral("male"));
    EXPECT_EQ(window->picName_2->findSex, QStringLiteral("female"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Inbreeding Calculator"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(1016, 624));
    EXPECT_FALSE(window->cvsBack->isVisible());
    EXPECT_EQ(window->mode, QStringLiteral("coi"));
    EXPECT_TRUE(window->ListContents.isEmpty());
    EXPECT_EQ(window->savedScrollPosition, 0);
    QStringList items;
    // Tests hand some of these names to press, such as btnAll and Average, so renaming an action
    // breaks more than this check.
    for (const QAction* action : window->Toolbar11->actions()) items << action->objectName();
    EXPECT_EQ(items, (QStringList{"btnAll", "My Stock", "Update All", "Update New", "Compare", "Average", "Export",
                                  "Pdf", "Print"}));
}

TEST_F(CalculatorMating, OpeningWithoutADatabaseShowsTheHelpOnly)
{
    openHerd = closedHerd();
    frmCalculator* window = open();
    const QStringList lines = window->lblDescription->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Help"));
    EXPECT_EQ(lines[1], QStringLiteral("To calculate the inbreeding coefficient of offspring resulting from a test "
                                       "mating between two of your rabbits choose a breeding partner from both "
                                       "lists. Click INBREEDING to begin."));
    EXPECT_EQ(window->lstCoefficient->rowCount(), 0);
}

// The help speaks of many animals and of one, each in its own word.
TEST_F(CalculatorMating, TheHelpNamesManyAnimalsAndOneInTheirWords)
{
    openHerd = closedHerd();
    // The stored animal type may be in the plural or the singular. "Cavies" must give "Cavy" for
    // one animal and "Cavy" must give "Cavies" for many, which adding or dropping an s would not
    // achieve.
    const struct {
        const char* stored;
        const char* many;
        const char* one;
    } words[] = {{"rabbits", "rabbits", "rabbit"}, {"Cavy", "Cavies", "Cavy"}, {"Cavies", "Cavies", "Cavy"}};
    for (const auto& word : words) {
        SCOPED_TRACE(word.stored);
        settings->animalType = QString::fromLatin1(word.stored);
        frmCalculator* window = open();
        const QStringList lines = window->lblDescription->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines[1], QStringLiteral("To calculate the inbreeding coefficient of offspring resulting from a test "
                                           "mating between two of your %1 choose a breeding partner from both "
                                           "lists. Click INBREEDING to begin.")
                                .arg(QString::fromLatin1(word.many)));
        EXPECT_EQ(lines[2], QStringLiteral("To calculate the inbreeding coefficient of one %1 leave the other blank or "
                                           "choose UNKNOWN.")
                                .arg(QString::fromLatin1(word.one)));
        window->close();
        settle();
    }
}

TEST_F(CalculatorMating, OnlyTheLastOpenedWindowIsShared)
{
    frmCalculator* first = frmCalculator::showShared(openHerd);
    EXPECT_EQ(frmCalculator::showShared(openHerd), first) << "the menu reaches the open window";
    // A QPointer turns null when its window is destroyed. Comparing the two raw addresses would
    // prove nothing, since the new window could be given the memory of the old one.
    const QPointer<frmCalculator> watched = first;
    frmCalculator* fresh = frmCalculator::showFresh(openHerd);
    settle();
    EXPECT_TRUE(watched.isNull()) << "the toolbar builds a new one";
    EXPECT_EQ(frmCalculator::existing(), fresh);
}

} // namespace
