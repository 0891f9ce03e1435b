// The Table view of the Descendants page, driven through the real window.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "../../engine/pdf/pdftools.h"
#include "data/animals/animal.h"
#include "data/lineage/generationlistmodel.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "support/darkpalette.h"
#include "support/screenshots.h"
#include "support/scriptedmessages.h"
#include "support/urlcatcher.h"
#include "support/wcag.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/uxsplitter.h"
#include "widgets/descendantstable.h"
#include "windows/mainwindow/mainwindowfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Puts small families into the database, shows them on the Descendants page and compares the ten
// generation lists, the hidden list of unique descendants, the label, the colours and the layout
// with what the family should give. Most tests go through add() or addFamily() first and then
// showTable(), which chooses the animal, opens the page and loads it; rows added after that need
// another load. Clicks and keys then go to the real lists. The sex colours and the current animal
// live in publicVar, which the table shares with the rest of the program.
constexpr int descendantsTab = 3;
constexpr int tableView = 0;

// The sex colours expected in light windows. They are written out here because publicVar's own
// pair is expected only in dark windows.
const QColor lightMale(0, 0, 255);
const QColor lightFemale(128, 0, 128);

class DescendantsTablePage : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // These words head the parents in the label under the lists, as in "Sire: C1   x   Dam:
        // Mate".
        herdSettings().father = QStringLiteral("Sire");
        herdSettings().mother = QStringLiteral("Dam");
    }

    AnimalSection& section() { return window->animalSection(); }
    DescendantsTable* table() { return section().DescendantsTable1; }
    RecordList* list(int index) { return table()->lstDescendants(index); }

    // Parents are given by id and so must be added before their children. The sex is male unless
    // stated, which matters for the colour a row gets.
    QString add(const QString& name, const QString& father = {}, const QString& mother = {},
                const QString& sex = QStringLiteral("male"))
    {
        const QString id = QString::number(addAnimal(name));
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ?, sex = ? WHERE id = ?"),
                                          {father, mother, sex, id}));
        return id;
    }
    // S with C1 (male) and C2 (female); C1 and Mate with G1 and G2.
    void addFamily()
    {
        // Seen from S there are four descendants: C1, C2, G1 and G2. Mate is a parent in the
        // family but descends from nobody in it, so she belongs in no list and in no count.
        s = add(QStringLiteral("S"));
        mate = add(QStringLiteral("Mate"), {}, {}, QStringLiteral("female"));
        c1 = add(QStringLiteral("C1"), s);
        c2 = add(QStringLiteral("C2"), s, {}, QStringLiteral("female"));
        g1 = add(QStringLiteral("G1"), c1, mate);
        g2 = add(QStringLiteral("G2"), c1, mate, QStringLiteral("female"));
    }
    // The animal is chosen before the page is opened and refreshed, so the load is for that
    // animal. Calling it again for the same animal loads afresh and clears the selections, which
    // the click tests use. The view button is clicked only when another view is on.
    void showTable(const QString& id)
    {
        window->SetCurrentAnimal(id);
        section().tabstripIndividual->setValue(descendantsTab);
        window->refreshTab();
        if (!section().optDescendantView.at(tableView)->isChecked())
            QTest::mouseClick(section().optDescendantView.at(tableView), Qt::LeftButton);
        ASSERT_TRUE(table()->isVisible());
    }
    QStringList texts(int index)
    {
        QStringList shown;
        for (int row = 0; row < list(index)->rowCount(); ++row) shown << list(index)->cell(row, 0);
        return shown;
    }
    // The colour the model gives the row itself. A row without one gives an invalid colour, not
    // the list's text colour.
    QColor colour(int index, int row)
    {
        return list(index)->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }
    // The row of `list` whose text holds `name`; -1 when none.
    int rowOf(int index, const QString& name)
    {
        // Names are found by their start, after the indent is trimmed. The added space keeps "G1"
        // from matching a "G10". If an animal is listed twice, its first row is taken.
        const QStringList shown = texts(index);
        for (int row = 0; row < shown.size(); ++row)
            if (shown.at(row).trimmed().startsWith(name + QLatin1Char(' '))) return row;
        return -1;
    }
    void click(int index, int row)
    {
        RecordList* clicked = list(index);
        // A row scrolled out of sight has its rectangle outside the viewport, and a click there
        // would miss it.
        clicked->scrollTo(clicked->model()->index(row, 0));
        const QRect place = clicked->visualRect(clicked->model()->index(row, 0));
        QTest::mouseClick(clicked->viewport(), Qt::LeftButton, {}, place.center());
    }
    // The selected row of each list, -1 for none.
    std::vector<int> selections()
    {
        std::vector<int> rows;
        for (int index = 0; index < DescendantsTable::listCount; ++index) rows.push_back(list(index)->listIndex());
        return rows;
    }
    QString label() { return table()->lblDescendantHelp()->text(); }
    QStringList uniqueNames()
    {
        QStringList names;
        for (int row = 0; row < table()->lstUnique()->rowCount(); ++row) names << table()->lstUnique()->cell(row, 0);
        return names;
    }

    QString s, mate, c1, c2, g1, g2;
    // Being a member, it is in place before SetUp and through the whole test, the PDF test
    // included, which expects that nothing was shown.
    ScriptedMessages messages;
};

TEST_F(DescendantsTablePage, ListsTheFamilyInSexColoursUnderGenerationHeadingsWithTheCount)
{
    addFamily();
    showTable(s);
    // The subject is indented by two spaces and descendants by five. After the name comes ">>"
    // when the animal has descendants of its own and ">|" when the line ends with it: S and C1
    // have children here, C2 has none.
    EXPECT_EQ(texts(0), QStringList{QStringLiteral("  S  >>")});
    EXPECT_EQ(texts(1), (QStringList{"     C1  >>", "     C2  >|"}));
    EXPECT_EQ(texts(2), (QStringList{"     G1  >|", "     G2  >|"}));
    EXPECT_EQ(colour(1, 0), lightMale);
    EXPECT_EQ(colour(1, 1), lightFemale);
    EXPECT_EQ(list(0)->headings(), QStringList{" Subject"});
    for (int index = 1; index < DescendantsTable::listCount; ++index) {
        EXPECT_EQ(list(index)->headings(), QStringList{QStringLiteral(" Generation %1").arg(index)});
        EXPECT_TRUE(list(index)->isVisible()) << "shown also when empty: " << index;
        EXPECT_EQ(list(index)->toolTip(), QStringLiteral(">>  Bloodline continues\n>|   End of bloodline"));
    }
    EXPECT_TRUE(table()->uxSplitDescendants()->isVisible());
    EXPECT_EQ(label(), QStringLiteral("4 unique descendants found. \nSelect generation rows to highlight ancestral line"));
    // The unique list is filled although it is not shown in this view. The names the PDF test
    // expects are the same four.
    EXPECT_FALSE(table()->lstUnique()->isVisible());
    EXPECT_EQ(uniqueNames(), (QStringList{"C1", "C2", "G1", "G2"}));
    // The 10 here is not the depth of this family, which fills only three lists.
    EXPECT_EQ(table()->lstUnique()->headings(), QStringList{"4 descendants found  in 10 generations. "});
    // The ids stand in the same order as the names in the unique list.
    EXPECT_EQ(table()->arrDescendants(), (QStringList{c1, c2, g1, g2}));

    // Dark windows: the program's own colours for the sexes.
    const QPalette light = window->palette();
    // The colours are set before the palette because the palette change alone must recolour the
    // rows; nothing is loaded again in between.
    publicVar.FontM = QColor(120, 170, 255);
    publicVar.FontF = QColor(255, 140, 220);
    window->setPalette(darkPalette(light));
    EXPECT_EQ(colour(1, 0), publicVar.FontM);
    EXPECT_EQ(colour(1, 1), publicVar.FontF);
    window->setPalette(light);
    // publicVar still holds the dark pair here, so in light windows the rows must take the fixed
    // blue and not FontM.
    EXPECT_EQ(colour(1, 0), lightMale);
}

TEST_F(DescendantsTablePage, WithoutACurrentAnimalOrItsNameEverythingStaysHidden)
{
    addFamily();
    showTable(s);
    const QString heading = table()->lstUnique()->headings().value(0);
    // isVisibleTo(table()) asks whether the list itself was hidden. Plain isVisible() would also
    // be false just because something around the table is hidden.
    const auto expectEmpty = [this, &heading] {
        for (int index = 0; index < DescendantsTable::listCount; ++index) {
            EXPECT_FALSE(list(index)->isVisibleTo(table())) << index;
            EXPECT_EQ(list(index)->rowCount(), 0) << index;
        }
        EXPECT_FALSE(table()->uxSplitDescendants()->isVisibleTo(table()));
        EXPECT_EQ(label(), QString());
        EXPECT_EQ(table()->lstUnique()->rowCount(), 0);
        EXPECT_EQ(table()->lstUnique()->headings().value(0), heading) << "the last load's heading stays";
        EXPECT_EQ(list(3)->headings(), QStringList{" Generation 3"});
    };
    // The table is loaded directly from here on. showTable() would choose the animal again and
    // undo the missing name.
    publicVar.A->name.clear();
    table()->loadDescendantsTable();
    expectEmpty();
    // Now there is no current animal at all, so the load has to cope with an empty pointer as well
    // as with an empty name.
    publicVar.A.reset();
    table()->loadDescendantsTable();
    expectEmpty();
}

TEST_F(DescendantsTablePage, NamesShowWholeAndAnotherAnimalsLoadHoldsOnlyItsOwn)
{
    addFamily();
    // The line runs S, C1, G1, Max, then the last animal, so these two stand in generations 3 and
    // 4. Brackets, percent sign and ampersand must come out as typed.
    const QString max = add(QStringLiteral("Max [UK]"), g1);
    add(QStringLiteral("100%male &hFF"), max, {}, QStringLiteral("female"));
    showTable(s);
    EXPECT_EQ(texts(3), QStringList{"     Max [UK]  >>"});
    EXPECT_EQ(texts(4), QStringList{"     100%male &hFF  >|"});
    // Her name contains "male" but her sex is female: the colour has to come from the record, not
    // from the text of the row.
    EXPECT_EQ(colour(4, 0), lightFemale);
    // The four of the family and the two added here.
    EXPECT_EQ(uniqueNames().size(), 6);

    // C2 has no children, so whatever the load for S had put into the other lists and the unique
    // list must be gone.
    showTable(c2);
    EXPECT_EQ(texts(0), QStringList{"  C2  >|"});
    EXPECT_EQ(colour(0, 0), lightFemale);
    EXPECT_EQ(uniqueNames(), QStringList{});
    EXPECT_TRUE(label().startsWith(QStringLiteral("0 unique descendants found. ")));
}

TEST_F(DescendantsTablePage, ViewSiblingsGroupsEachFamilyUnderItsParentAndKeepsTheCount)
{
    addFamily();
    showTable(s);
    const QStringList unique = uniqueNames();

    table()->chkViewSiblings()->click();
    EXPECT_EQ(texts(0), QStringList{"  S  >>"});
    // Each family gets two rows of its own ahead of it, an empty one and the parent in brackets.
    // The first child therefore moves from row 0 to row 2; the subject's list gets no such rows.
    EXPECT_EQ(texts(1), (QStringList{"", "(S)", "     C1  >>", "     C2  >|"}));
    EXPECT_EQ(texts(2), (QStringList{"", "(C1)", "     G1  >|", "     G2  >|"}));
    EXPECT_EQ(uniqueNames(), unique);
    EXPECT_TRUE(label().startsWith(QStringLiteral("4 unique descendants found. ")));
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        // Rows 2 and 3 are a male and a female in both generations, so equal colours show that the
        // family and not the sex decides.
        const QColor family = colour(index, 2);
        EXPECT_TRUE(family.isValid());
        EXPECT_EQ(colour(index, 3), family) << "one colour for the family, whatever the sex";
        for (const int row : {0, 1}) {
            // The two heading rows carry neither a colour nor an animal's id in their tag.
            EXPECT_FALSE(list(index)->model()->index(row, 0).data(Qt::ForegroundRole).isValid());
            EXPECT_EQ(list(index)->rowTag(row).toString(), QString());
        }
    }

    // A second click has to bring back the plain lists, with no heading rows left behind.
    table()->chkViewSiblings()->click();
    EXPECT_EQ(texts(1), (QStringList{"     C1  >>", "     C2  >|"}));
    EXPECT_EQ(uniqueNames(), unique);
}

TEST_F(DescendantsTablePage, AClickHighlightsTheLineBackToTheAnimalAndNamesTheParents)
{
    addFamily();
    showTable(s);
    click(2, rowOf(2, QStringLiteral("G1")));
    // G1 is row 0 of list 2, its father C1 row 0 of list 1 and S row 0 of list 0. Lists beyond the
    // clicked one select nothing.
    EXPECT_EQ(selections(), (std::vector<int>{0, 0, 0, -1, -1, -1, -1, -1, -1, -1}));
    // Mate stands in none of the lists, yet the label names her: both parents are named, listed or
    // not.
    EXPECT_EQ(label(), QStringLiteral("G1\nSire: C1   x   Dam: Mate"));
    EXPECT_TRUE(table()->ranDescendantInfo);

    // The subject's own list: its row alone, the other lists as they were.
    showTable(s);
    click(0, 0);
    // The load before this click had cleared the line to G1, hence -1 in the other lists.
    EXPECT_EQ(selections(), (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // Without parents the two headings stay, with nothing after them.
    EXPECT_EQ(label(), QStringLiteral("S\nSire:    x   Dam: "));
}

TEST_F(DescendantsTablePage, TheLineFollowsTheFirstListedParentAndTheKeysMoveLabelAndLineTogether)
{
    addFamily();
    const QString other = add(QStringLiteral("Other"));
    // Both its parents stand in generation 1.
    const QString inbred = add(QStringLiteral("Inbred"), c1, c2);
    // Her father Other does not descend from S, so only C2 can link her to the line.
    const QString g3 = add(QStringLiteral("G3"), other, c2, QStringLiteral("female"));
    showTable(s);
    // Generation 2 runs through the parents in generation 1: first C1's children G1, G2 and
    // Inbred, then C2's children Inbred and G3. Inbred thus has rows 2 and 3. The clicks below
    // count on this order.
    ASSERT_EQ(texts(2), (QStringList{"     G1  >|", "     G2  >|", "     Inbred  >|", "     Inbred  >|",
                                     "     G3  >|"}));

    click(2, 3);
    EXPECT_EQ(selections(), (std::vector<int>{0, 0, 3, -1, -1, -1, -1, -1, -1, -1}))
        << "the parent listed first, C1, though this row stands under C2";
    EXPECT_EQ(label(), QStringLiteral("Inbred\nSire: C1   x   Dam: C2"));

    QTest::keyClick(list(2), Qt::Key_Down);
    // Down moves from row 3 to row 4, G3. Other is in no list, so the line goes through C2, row 1
    // of generation 1.
    EXPECT_EQ(selections(), (std::vector<int>{0, 1, 4, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(label(), QStringLiteral("G3\nSire: Other   x   Dam: C2"));
    QTest::keyClick(list(2), Qt::Key_Home);
    EXPECT_EQ(selections(), (std::vector<int>{0, 0, 0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(label(), QStringLiteral("G1\nSire: C1   x   Dam: Mate"));
    // Inbred counts once although two rows show it: C1, C2, G1, G2, Inbred and G3.
    EXPECT_EQ(table()->arrDescendants().size(), 6);
    EXPECT_NE(inbred, g3);
}

TEST_F(DescendantsTablePage, ASeparatorRowNamesNobodyAndSelectsNothingElse)
{
    addFamily();
    showTable(s);
    table()->chkViewSiblings()->click();
    click(2, 0);
    // Row 0 is the empty row above the family. It can be selected, but it leads back to nobody, so
    // even the subject's list stays without a selection.
    EXPECT_EQ(selections(), (std::vector<int>{-1, -1, 0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(label(), QStringLiteral("\nSire:    x   Dam: "));
    // A family's row after it: the line goes past the heading rows.
    click(2, 2);
    // With the heading rows G1 is row 2 of its list and C1 row 2 of generation 1; the subject's
    // list has no heading rows, so S is still row 0.
    EXPECT_EQ(selections(), (std::vector<int>{0, 2, 2, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(DescendantsTablePage, TheListsShareTheirParentsWidthAndHeightAndFollowAResize)
{
    addFamily();
    window->resize(1024, 700);
    showTable(s);
    // Works out the places from the page's present size, so the same check serves after each
    // resize. The fractions are cut off, not rounded, and have to be cut at the same points as in
    // the layout to agree to the pixel.
    const auto expectLaidOut = [this] {
        // The page's height below the view's top.
        const QWidget* holder = table()->parentWidget();
        const int height = holder->height() - table()->y();
        // Five lists stand side by side, each a fifth of the width. With a page 1000 wide, 978 *
        // 0.2 = 195.6 gives 195, so the five take 975 of the 978.
        const int width = static_cast<int>((holder->width() - 22) * 0.2);
        // A quarter of it for the upper row, three for the lower; on a low
        // page the upper row keeps its designed 162 while that is at most half.
        const int quarter = static_cast<int>((height - 70) * 0.25);
        // For a height of 500 the quarter is 107 and the half 215, so the upper row gets 162. For
        // 300 the half is only 115, and that is used instead. For 900 the quarter, 207, is more
        // than 162 and wins.
        const int upper = std::max(quarter, std::min(162, static_cast<int>((height - 70) * 0.5)));
        // When the quarter is used, both rows are cut separately and may lose a pixel: a height of
        // 771 gives 175 and 525, together 700 of 701. Otherwise the lower row gets exactly what
        // the upper one leaves.
        const int lower = upper == quarter ? static_cast<int>((height - 70) * 0.75) : (height - 70) - upper;
        for (int index = 0; index < DescendantsTable::listCount; ++index) {
            SCOPED_TRACE(index);
            const QRect place = list(index)->geometry();
            EXPECT_EQ(place.width(), width);
            EXPECT_EQ(place.height(), index < 5 ? upper : lower);
            // The first list of each row has no neighbour on its left. A QRect's right() is its
            // last pixel inside, hence the + 1; the same goes for bottom() below.
            if (index % 5) {
                EXPECT_EQ(place.left(), list(index - 1)->geometry().right() + 1) << "edge to edge";
            }
            if (index >= 5) {
                EXPECT_EQ(place.top(), list(index - 5)->geometry().bottom() + 1);
            }
        }
        EXPECT_EQ(list(0)->geometry().topLeft(), QPoint(0, 35));
        EXPECT_EQ(table()->uxSplitDescendants()->y(), list(5)->y() - 5);
        EXPECT_EQ(table()->uxSplitDescendants()->width(), holder->width() - 22);
        // The part of the table that the page really shows, in the page's coordinates. The table
        // may reach beyond the page, but the bottom of the lower row must not.
        const QRect shown = holder->rect().intersected(QRect(table()->mapTo(holder, QPoint(0, 0)), table()->size()));
        EXPECT_GE(shown.bottom(), table()->mapTo(holder, list(9)->geometry().bottomLeft()).y())
            << "the lower row ends on the page";
    };
    expectLaidOut();
    // A 640-line screen: the children's row keeps room for several names.
    window->resize(1024, 600);
    expectLaidOut();
    EXPECT_GE(list(1)->height(), 150);
    window->resize(1024, 800); // the height alone
    expectLaidOut();
    window->resize(1200, 800);
    expectLaidOut();

    uxSplitter* bar = table()->uxSplitDescendants();
    // moveTo() returns the place the bar really took, so asking for too little or too much shows
    // the limit.
    EXPECT_EQ(bar->moveTo(0), 40) << "no higher than 40 below the view's top";
    // The upper lists start at 35 and reach 5 past the bar's top, to 45, where the lower row
    // begins. With the bar at its highest they are 10 high.
    EXPECT_EQ(list(0)->height(), 40 - 35 + 5);
    EXPECT_EQ(bar->moveTo(100000), table()->height() - 20) << "no lower than 20 above its bottom";
    EXPECT_EQ(list(5)->y(), bar->y() + 5) << "the lower row follows the bar";
}

TEST_F(DescendantsTablePage, TabGoesThroughTheListsInTheirOrderThenTheCheckBox)
{
    addFamily();
    showTable(s);
    list(0)->setFocus();
    QStringList order{list(0)->objectName()};
    QWidget* next = list(0);
    // Ten steps from the first list give eleven stops, the ten lists and the check box. The focus
    // chain also holds widgets that Tab passes over, so those that take no focus or are not
    // visible are skipped.
    for (int step = 0; step < 10; ++step) {
        next = next->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isVisible()) next = next->nextInFocusChain();
        order << next->objectName();
    }
    // The order is not that of the numbers: list 3 comes before list 2, and list 4 only after list
    // 9.
    EXPECT_EQ(order, (QStringList{"lstDescendants0", "lstDescendants1", "lstDescendants3", "lstDescendants2",
                                  "lstDescendants5", "lstDescendants6", "lstDescendants7", "lstDescendants8",
                                  "lstDescendants9", "lstDescendants4", "chkViewSiblings"}));
    // The valid numbers are 0 to 9; one past either end gives a null pointer.
    EXPECT_EQ(table()->lstDescendants(10), nullptr);
    EXPECT_EQ(table()->lstDescendants(-1), nullptr);
}

TEST_F(DescendantsTablePage, PdfWritesTheUniqueDescendantsInOneColumn)
{
    addFamily();
    // Checked before anything is written, so the folder made below and the PDF land inside the
    // fixture's folder.
    ASSERT_EQ(herdDocuments(), folder.filePath(QStringLiteral("data/Docfiles")));
    QDir().mkpath(herdDocuments());
    const UrlCatcher desktop;
    showTable(s);
    ASSERT_TRUE(window->recordBar().btnGenericPdf->isVisibleTo(window));
    publicVar.activeTab = QStringLiteral("Descendants");
    window->recordBar().btnGenericPdf->click();

    const QString file = QDir(herdDocuments()).filePath(QStringLiteral("S/Descendants - S.pdf"));
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(pdfTools::sound(file));
    // The last "-" makes pdftotext write to its standard output. With -layout each printed line
    // stays a line, padded with blanks, which is why the lines are trimmed and empty ones dropped.
    const pdfTools::Run text = pdfTools::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    QStringList lines;
    for (const QString& line : text.output.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    // The end of the text is compared, whatever headings stand above. One name to a line shows the
    // single column.
    EXPECT_EQ(lines.mid(lines.size() - 4), (QStringList{"C1", "C2", "G1", "G2"})) << lines.join('|').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A herd's prefix starts every name alike: the cells show the names first,
// so that a list as narrow as the smallest window and the largest text size
// make them still reads each animal apart.
TEST_F(DescendantsTablePage, NamesReadApartAtTheColumnsWidth)
{
    s = add(QStringLiteral("Sire"));
    const QStringList names{QStringLiteral("Bella"), QStringLiteral("Bruno"), QStringLiteral("Bramble")};
    for (const QString& name : names) {
        const QString id = add(name, s);
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET prefix = ? WHERE id = ?"),
                                          {QStringLiteral("Ostrevane"), id}));
    }
    window->resize(1024, 640);
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        window->sldFontSize->setValue(size);
        showTable(s);
        RecordList* generation = list(1);
        ASSERT_EQ(generation->rowCount(), names.size());
        // Qt's styles draw a cell's text inside this margin on both sides. Taking it off twice
        // gives the width the text really has, so elidedText() cuts it as on the screen.
        const int margin = generation->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, generation) + 1;
        QStringList shown;
        for (int row = 0; row < generation->rowCount(); ++row) {
            const QModelIndex cell = generation->model()->index(row, 0);
            const int width = generation->visualRect(cell).width() - 2 * margin;
            ASSERT_GT(width, 0);
            shown << QFontMetrics(generation->font())
                         .elidedText(cell.data().toString(), generation->textElideMode(), width)
                         .trimmed();
        }
        // At the usual size each name shows whole; at the largest, as much
        // of it as fits, never the prefix that all share.
        for (int row = 0; row < names.size(); ++row) {
            // At 11 the name must be followed by its space, so it was not cut. At 16 three letters
            // are asked for, the fewest that tell Bruno from Bramble: "Bru" and "Bra".
            const QString start = size == 11 ? names.at(row) + QLatin1Char(' ') : names.at(row).left(3);
            EXPECT_TRUE(shown.at(row).startsWith(start)) << shown.at(row).toStdString();
        }
        // A set drops equal texts, so it has three entries only if no two rows read the same after
        // the cut.
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), names.size()) << shown.join('|').toStdString();
    }
    // The cell's whole text puts the prefix in brackets after the name. This reads the data, which
    // no column width shortens.
    EXPECT_EQ(texts(1).value(0), QStringLiteral("     Bella (Ostrevane)  >|"));
}

// Every text the lists show, light and dark, with and without families:
// each row's colour on the lists' ground, and the selected row's.
TEST_F(DescendantsTablePage, EveryNameReadsOnItsListLightAndDark)
{
    s = add(QStringLiteral("S"));
    const QString mate = add(QStringLiteral("Mate"), {}, {}, QStringLiteral("female"));
    // The pups are male, female and of no stated sex in turn, so a row without a sex is measured
    // too. Each has a child, which gives generation 2 twelve families to colour in the siblings
    // view.
    for (int litter = 0; litter < 12; ++litter) {
        const QString child = add(QStringLiteral("Pup %1").arg(litter), s, mate,
                                  litter % 3 == 0 ? QStringLiteral("male")
                                                  : (litter % 3 == 1 ? QStringLiteral("female") : QStringLiteral("")));
        add(QStringLiteral("Grandpup %1").arg(litter), child);
    }
    // The colours the program starts with on a light and on a dark desktop.
    const QColor lightM = publicVar.FontM;
    const QColor lightF = publicVar.FontF;
    const QPalette light = window->palette();
    const QPalette dark = darkPalette(light);
    for (const bool isDark : {false, true}) {
        // Palette and colours are both changed before showTable() loads the lists, so the rows are
        // measured with the pair that belongs to the ground.
        window->setPalette(isDark ? dark : light);
        publicVar.FontM = isDark ? QColor(0, 255, 255) : lightM;
        publicVar.FontF = isDark ? QColor(255, 180, 255) : lightF;
        for (const bool siblings : {false, true}) {
            SCOPED_TRACE(std::string(isDark ? "dark" : "light") + (siblings ? ", siblings" : ""));
            showTable(s);
            // The box keeps its state between passes: the dark round starts with it still checked
            // from the light one. It is clicked only when it differs from what the pass needs.
            if (table()->chkViewSiblings()->isChecked() != siblings) table()->chkViewSiblings()->click();
            for (int index = 0; index < DescendantsTable::listCount; ++index) {
                RecordList* shown = list(index);
                const QColor ground = shown->palette().color(QPalette::Base);
                for (int row = 0; row < shown->rowCount(); ++row) {
                    const QVariant own = shown->model()->index(row, 0).data(Qt::ForegroundRole);
                    // Rows without a colour of their own, such as the headings over a family, are
                    // drawn in the list's text colour, so that is what gets measured.
                    const QColor text = own.isValid() ? own.value<QColor>() : shown->palette().color(QPalette::Text);
                    EXPECT_GE(wcag::contrast(text, ground), wcag::textMinimum)
                        << index << "/" << row << ": " << text.name().toStdString() << " on "
                        << ground.name().toStdString();
                }
                // A selected row is measured by the highlight's own pair of colours, the same for
                // the whole list, so once for each list is enough.
                EXPECT_GE(wcag::contrast(shown->palette().color(QPalette::HighlightedText),
                                         shown->palette().color(QPalette::Highlight)),
                          wcag::textMinimum);
            }
        }
    }
    // publicVar is shared by the whole program, so the colours the test found are put back.
    publicVar.FontM = lightM;
    publicVar.FontF = lightF;
    window->setPalette(light);
}

TEST_F(DescendantsTablePage, PicturesOfThreeGenerationsWithAndWithoutSiblings)
{
    s = add(QStringLiteral("Oakwood Bramble"));
    const QStringList mates{add(QStringLiteral("Hazel"), {}, {}, QStringLiteral("female")),
                            add(QStringLiteral("Willow"), {}, {}, QStringLiteral("female"))};
    const QString rowan = add(QStringLiteral("Rowan"));
    for (int litter = 0; litter < 2; ++litter) {
        for (const char* name : {"Acorn", "Bracken", "Clover"}) {
            // The first letter decides the sex: Clover and Daisy are female, Acorn, Bracken and
            // Elder male.
            const QString sex = name[0] == 'C' ? QStringLiteral("female") : QStringLiteral("male");
            const QString child = add(QString::fromLatin1(name) + QStringLiteral(" %1").arg(litter + 1), s,
                                      mates.at(litter), sex);
            if (sex == QLatin1String("female")) {
                // Only each litter's Clover has children. Their father Rowan does not descend from
                // the subject, so their line runs through the mother.
                for (const char* grandchild : {"Daisy", "Elder"})
                    add(QString::fromLatin1(grandchild) + QStringLiteral(" %1").arg(litter + 1), rowan, child, grandchild[0] == 'D' ? QStringLiteral("female") : QStringLiteral("male"));
            }
        }
    }
    // The herd's prefix before the descendants' names, as breeders keep them.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET prefix = 'Ostrevane' WHERE id <> ?"), {s}));
    window->resize(1024, 640);
    showTable(s);
    click(2, 1);
    screenshots::saveScreen(QStringLiteral("descendants-table"));
    table()->chkViewSiblings()->click();
    // The empty row and the parent's row come first here, so row 3 is the animal that stood at row
    // 1 before.
    click(2, 3);
    screenshots::saveScreen(QStringLiteral("descendants-table-siblings"));
    // The largest text size in dark windows: the headings keep their numbers.
    const int usualSize = window->sldFontSize->value();
    const QPalette light = window->palette();
    window->sldFontSize->setValue(16);
    window->setPalette(darkPalette(window->palette()));
    screenshots::saveScreen(QStringLiteral("descendants-table-16-dark"));
    const QString heading = list(9)->headings().value(0);
    // Generation 9 is the last list. Its heading must fit the column even at the largest text
    // size, or its number would be cut off.
    EXPECT_LE(QFontMetrics(list(9)->header()->font()).horizontalAdvance(heading), list(9)->width());
    // Two litters of three, and two grandchildren from each of the two Clovers: 6 + 4.
    EXPECT_EQ(table()->arrDescendants().size(), 10);
    // The same on a larger screen.
    window->resize(1280, 800);
    screenshots::saveScreen(QStringLiteral("descendants-table-16-dark-1280x800"));
    window->setPalette(light);
    // The last picture is taken at the usual size in light windows again, still with the siblings
    // view on.
    window->sldFontSize->setValue(usualSize);
    screenshots::saveScreen(QStringLiteral("descendants-table-siblings-1280x800"));
}

} // namespace
