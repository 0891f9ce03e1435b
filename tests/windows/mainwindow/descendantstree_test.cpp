// The Tree view of the Descendants page, driven through the real window.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"

#include "base/darkmode.h"
#include "base/namecolours.h"
#include "data/lineage/descendantsmodel.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/descendantstreeview.h"
#include "support/screenshots.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/darkpalette.h"
#include "support/wcag.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These are positions in the window's own tab strip, option buttons and combo boxes, so reordering
// any of those controls breaks the tests here. The flag position 8 goes with customName8 and
// customField8: it is the entry that reads "Hips" once SetUp has named that field.
constexpr int descendantsTab = 3;
constexpr int treeView = 1;
constexpr int nameOption = 1;
constexpr int sexOption = 6;
constexpr int hipsField = 8;

// Puts animals straight into the herd database and then works the page through its own controls,
// so what a test reads back has passed through the query, the model and the view. Rows written
// after showTree stay unseen until something makes the model rebuild, which is why most tests
// finish their data first and only then show the tree.
class DescendantsTreePage : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // The field is named before any tree is shown, because both the flag list and the
        // bracketed row text, such as "[Hips: A1]", take the label from this setting.
        herdSettings().customName8 = QStringLiteral("Hips");
    }

    AnimalSection& section() { return window->animalSection(); }
    DescendantsTreeview* tree() { return section().DescendantsTreeview1; }
    const lineage::DescendantsModel& model() { return tree()->model(); }
    // Asks the model anew at each call instead of keeping an index, since a QModelIndex does not
    // survive a model reset and most tests here cause at least one.
    QModelIndex root() { return model().index(0, 0); }

    // Inserts the animal first and links its parents with a second statement, returning the id as
    // text so that it can be passed straight on as a parent of the next animal. The check is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    QString add(const QString& name, const QString& father = {}, const QString& mother = {})
    {
        const QString id = QString::number(addAnimal(name));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"),
                                          {father, mother, id}));
        return id;
    }
    // The column name is spliced into the statement, as SQL placeholders can stand for values but
    // not for identifiers; pass only literal column names. The value and the id are bound.
    void set(const QString& id, const QString& column, const QString& value)
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET %1 = ? WHERE id = ?").arg(column), {value, id}));
    }
    // The animal is selected before its tab is refreshed, and the Tree button is clicked last,
    // once the Descendants page is up. The click goes through the real button, so the page's own
    // handler does the switching.
    void showTree(const QString& id)
    {
        window->SetCurrentAnimal(id);
        section().tabstripIndividual->setValue(descendantsTab);
        window->refreshTab();
        QTest::mouseClick(section().optDescendantView.at(treeView), Qt::LeftButton);
    }
    // The user opens the flag list and picks a field.
    void chooseFlag(int field)
    {
        // Opening the list comes first because it is empty until then: choosing position 8 in an
        // empty combo box would select nothing.
        tree()->cboDescendantsFlag->showPopup();
        tree()->cboDescendantsFlag->setCurrentIndex(field);
        tree()->cboDescendantsFlag->hidePopup();
    }
};

TEST_F(DescendantsTreePage, ChoosingAFlagShowsNamesWithTheFlaggedFieldInItsColour)
{
    const QString s = add(QStringLiteral("S"));
    set(s, QStringLiteral("customField8"), QStringLiteral("A1"));
    set(s, QStringLiteral("sex"), QStringLiteral("male"));
    showTree(s);
    // Starting from the sex option gives the flag something to change: choosing it must also move
    // the option to the name, and those two changes could each cause a rebuild of their own.
    tree()->cboDescendantsOptions->setCurrentIndex(sexOption);
    ASSERT_EQ(root().data().toString(), QStringLiteral("   S [male]"));

    // The spy is attached after the tree is built and the option set, so it counts just the resets
    // that the flag causes.
    QSignalSpy rebuilt(&model(), &QAbstractItemModel::modelReset);
    chooseFlag(hipsField);
    EXPECT_EQ(tree()->cboDescendantsOptions->currentIndex(), nameOption);
    EXPECT_EQ(rebuilt.count(), 1) << "one rebuild for the flag and the option together";
    EXPECT_EQ(root().data().toString(), QStringLiteral("   S [Hips: A1]*"));
    // The expected colour is looked up by the field's display name, not by its column, and for the
    // palette the tree has now, so the check holds on a light or a dark desktop.
    EXPECT_EQ(root().data(Qt::ForegroundRole).value<QColor>(),
              displayGraphics::getNameColor(QStringLiteral("Hips"), false, darkmode::isDark(tree()->palette())));
}

TEST_F(DescendantsTreePage, TheFlagListShowsRenamedFieldsAndKeepsTheChosenFlag)
{
    const QString s = add(QStringLiteral("S"));
    set(s, QStringLiteral("customField8"), QStringLiteral("A1"));
    showTree(s);
    EXPECT_EQ(tree()->cboDescendantsFlag->count(), 0) << "filled when its list first opens";
    chooseFlag(hipsField);
    ASSERT_EQ(tree()->cboDescendantsFlag->itemText(hipsField), QStringLiteral("Hips"));

    // Renaming the field while the tree is up separates the two readers of the name: the list
    // picks it up on its next opening, while the row keeps "Hips" because the model has not been
    // rebuilt.
    herdSettings().customName8 = QStringLiteral("Hip score");
    QSignalSpy rebuilt(&model(), &QAbstractItemModel::modelReset);
    tree()->cboDescendantsFlag->showPopup();
    EXPECT_EQ(tree()->cboDescendantsFlag->itemText(hipsField), QStringLiteral("Hip score"));
    EXPECT_EQ(tree()->cboDescendantsFlag->currentIndex(), hipsField);
    tree()->cboDescendantsFlag->hidePopup();
    EXPECT_EQ(rebuilt.count(), 0) << "refilling the list rebuilds nothing";
    EXPECT_EQ(root().data().toString(), QStringLiteral("   S [Hips: A1]*"));
}

// Each press rebuilds the model and flips the caption together with the root's state: "v" stands
// for an open root and ">" for a closed one. From "v", the first press gives ">" and a closed
// root, the second "v" and an open one, which makes two resets in all.
TEST_F(DescendantsTreePage, TheExpandButtonPressedTwiceReadsVAgainAfterTwoRebuilds)
{
    const QString s = add(QStringLiteral("S"));
    add(QStringLiteral("Child"), s);
    showTree(s);
    ASSERT_EQ(tree()->btnExpand->text(), QStringLiteral("v"));
    EXPECT_TRUE(tree()->lstDescendantsTree->isExpanded(root()));
    QSignalSpy rebuilt(&model(), &QAbstractItemModel::modelReset);
    const struct {
        const char* caption;
        bool rootOpened;
    } presses[] = {{">", false}, {"v", true}};
    for (const auto& press : presses) {
        QTest::mouseClick(tree()->btnExpand, Qt::LeftButton);
        EXPECT_EQ(tree()->btnExpand->text(), QLatin1String(press.caption));
        EXPECT_EQ(tree()->lstDescendantsTree->isExpanded(root()), press.rootOpened) << press.caption;
    }
    EXPECT_EQ(rebuilt.count(), 2);
}

TEST_F(DescendantsTreePage, TheRefreshPromptStandsInTheHeadingUntilTheNextRebuild)
{
    // The animal type is worded into the prompt, so it is fixed here to make the expected heading
    // "Choose a Dog from the Search list" exact.
    herdSettings().animalType = QStringLiteral("Dog");
    const QString s = add(QStringLiteral("S"));
    showTree(s);
    EXPECT_EQ(tree()->lstDescendantsTree->headings().value(0), QStringLiteral("Descendants of S"));
    QTest::mouseClick(section().btnRefreshDictionary, Qt::LeftButton);
    EXPECT_EQ(tree()->lstDescendantsTree->headings().value(0), QStringLiteral("Choose a Dog from the Search list"));
    EXPECT_EQ(model().rowCount(), 1) << "the rows stay";
    // Changing the option is simply a way to force a rebuild, and the rebuild writes the heading
    // for the animal still shown.
    tree()->cboDescendantsOptions->setCurrentIndex(nameOption);
    EXPECT_EQ(tree()->lstDescendantsTree->headings().value(0), QStringLiteral("Descendants of S"));
}

TEST_F(DescendantsTreePage, AChildSavedAMomentAgoShowsAtTheNextRebuild)
{
    const QString s = add(QStringLiteral("S"));
    showTree(s);
    // Makes sure the tree was really built without the child, so that the row found later can only
    // come from the rebuild.
    ASSERT_FALSE(model().hasChildren(root()));
    add(QStringLiteral("Newborn"), s);
    tree()->cboDescendantsOptions->setCurrentIndex(nameOption);
    ASSERT_EQ(model().rowCount(root()), 1);
    EXPECT_EQ(model().index(0, 0, root()).data().toString(), QStringLiteral("   Newborn"));
}

// Every text the tree shows under each colouring option, light and dark:
// each listed row's colour on the list's ground, and the selected row's.
TEST_F(DescendantsTreePage, EveryRowReadsOnTheListLightAndDark)
{
    const QString sire = add(QStringLiteral("Sire"));
    const QStringList colours{"Yellow", "Gold", "Lime", "Cream", "Red", "Sable", "Fawn", "Blue", "Apricot", "Green"};
    // The remainders spread the cases: each of the ten colours falls to four pups, the sexes
    // alternate, and the flagged field is filled for the six pups 0, 7, 14, 21, 28 and 35. Birth
    // dates run in steps of 37 days, from 2020-01-01 to 2023-12-14 for pup 39.
    for (int n = 0; n < 40; ++n) {
        const QString child = add(QStringLiteral("Pup %1").arg(n), sire);
        set(child, QStringLiteral("dob"), QDate(2020, 1, 1).addDays(n * 37).toString(Qt::ISODate));
        set(child, QStringLiteral("colour"), colours.at(n % colours.size()));
        set(child, QStringLiteral("sex"), n % 2 ? QStringLiteral("female") : QStringLiteral("male"));
        if (n % 7 == 0) set(child, QStringLiteral("customField8"), QStringLiteral("A%1").arg(n));
    }
    window->resize(1024, 640);
    showTree(sire);
    const QPalette light = window->palette();
    const QPalette dark = darkPalette(light);
    // These two colours are global and outlive the window, so they are kept here and put back at
    // the end. The checks inside the loops are EXPECTs, which do not leave the test early and so
    // cannot skip the restoring.
    const QColor lightM = publicVar.FontM;
    const QColor lightF = publicVar.FontF;
    constexpr int dateOption = 0;
    constexpr int colourOption = 5;
    for (const bool isDark : {false, true}) {
        publicVar.FontM = isDark ? QColor(0, 255, 255) : lightM;
        publicVar.FontF = isDark ? QColor(255, 180, 255) : lightF;
        window->setPalette(isDark ? dark : light);
        // The -1 is no position in the option list; it marks the pass that chooses the Hips flag
        // instead. It stands last because choosing a flag moves the option to the name by itself.
        for (const int option : {dateOption, colourOption, sexOption, -1}) {
            SCOPED_TRACE(std::string(isDark ? "dark, option " : "light, option ") + std::to_string(option));
            if (option < 0) chooseFlag(hipsField);
            else tree()->cboDescendantsOptions->setCurrentIndex(option);
            RecordList* shown = tree()->lstDescendantsTree;
            const QColor ground = shown->palette().color(QPalette::Base);
            int rows = 0;
            // Walks the model with an explicit stack, pushing the children of each row taken off,
            // so rows under a collapsed parent are checked as well.
            std::vector<QModelIndex> open{root()};
            while (!open.empty()) {
                const QModelIndex row = open.back();
                open.pop_back();
                ++rows;
                const QVariant own = row.data(Qt::ForegroundRole);
                // A row without a colour of its own is drawn in the palette's text colour, so that
                // is the colour to measure.
                const QColor text = own.isValid() ? own.value<QColor>() : shown->palette().color(QPalette::Text);
                EXPECT_GE(wcag::contrast(text, ground), wcag::textMinimum)
                    << row.data().toString().toStdString() << ": " << text.name().toStdString() << " on "
                    << ground.name().toStdString();
                for (int child = 0; child < model().rowCount(row); ++child) open.push_back(model().index(child, 0, row));
            }
            // The sire and his 40 pups. Without this count, a tree that came up empty or partly
            // filled would pass the contrast checks for want of rows.
            EXPECT_EQ(rows, 41);
            EXPECT_GE(wcag::contrast(shown->palette().color(QPalette::HighlightedText),
                                     shown->palette().color(QPalette::Highlight)),
                      wcag::textMinimum);
        }
    }
    publicVar.FontM = lightM;
    publicVar.FontF = lightF;
    window->setPalette(light);
}

// Four generations with flagged animals and the breeder's own stock, light
// and dark, for a person to look at (OSTREVANE_SHOTS under Xvfb).
TEST_F(DescendantsTreePage, PicturesOfFourGenerations)
{
    const QString sire = add(QStringLiteral("Oakwood Bramble"));
    const QString dam = add(QStringLiteral("Hilltop Clover"));
    set(dam, QStringLiteral("sex"), QStringLiteral("female"));
    const QStringList names{"Oakwood Aster", "Oakwood Basil", "Oakwood Cress", "Oakwood Dill"};
    const QStringList grandchildren{"Fennel", "Garlic", "Hyssop"};
    int day = 1;
    for (const QString& name : names) {
        // The birth date uses day and then raises it, so the tests below see the next number.
        // Aster is born on 2019-04-01 and continues with 2 (female), Basil with 3 (flagged A1),
        // Cress with 4 (female, the one without the owner mark) and Dill with 5.
        const QString child = add(name, sire, dam);
        set(child, QStringLiteral("dob"), QStringLiteral("2019-04-%1").arg(day++, 2, 10, QLatin1Char('0')));
        if (day % 2 == 0) set(child, QStringLiteral("sex"), QStringLiteral("female"));
        if (day == 3) set(child, QStringLiteral("customField8"), QStringLiteral("A1"));
        if (day != 4) set(child, QStringLiteral("owner"), QStringLiteral("True"));
        for (const QString& second : grandchildren) {
            // The grandchild takes the parent's second word, as in "Aster Fennel". Its date
            // repeats day as month and as last digit, 2021-02-12 for Aster's young and 2021-05-15
            // for Dill's, which stays a valid date only while day has one digit.
            const QString grandchild = add(name.section(' ', 1) + QLatin1Char(' ') + second, child);
            set(grandchild, QStringLiteral("dob"), QStringLiteral("2021-0%1-1%2").arg(day).arg(day));
            if (second == QLatin1String("Garlic")) {
                set(grandchild, QStringLiteral("customField8"), QStringLiteral("B2"));
                // A child under each Garlic adds the fourth generation, so the sire's line holds 4
                // children, 12 grandchildren and 4 juniors.
                add(second + QStringLiteral(" junior"), grandchild);
            }
        }
    }
    set(sire, QStringLiteral("owner"), QStringLiteral("True"));
    window->resize(1024, 640);
    showTree(sire);
    chooseFlag(hipsField);
    tree()->cboDescendantsOptions->setCurrentIndex(0);
    // Only the end of the text is compared, which leaves room for whatever the chosen option puts
    // before the name.
    ASSERT_TRUE(root().data().toString().endsWith(QStringLiteral("Oakwood Bramble")));

    const QPalette light = window->palette();
    const QPalette dark = darkPalette(light);
    for (const bool isDark : {false, true}) {
        window->setPalette(isDark ? dark : light);
        tree()->lstDescendantsTree->setListIndex(0);
        screenshots::saveScreen(QStringLiteral("descendants-tree-%1").arg(isDark ? "dark" : "light"));
    }
    window->setPalette(light);
    window->resize(1280, 800);
    screenshots::saveScreen(QStringLiteral("descendants-tree-light-1280x800"));
}

} // namespace
