// The Ancestors view of the Descendants page, driven through the real window:
// the rows a load lists, the user's opening and closing of rows, a record
// saved a moment ago, and the look of the rows.
#include "windows/mainwindow/animalsection.h"

#include "base/namecolours.h"
#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/ancestorsview.h"
#include "widgets/controls/picturebutton.h"
#include "support/screenshots.h"
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/darkpalette.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// DescendantsTab is a value of the tab strip; AncestorsView is an index into the optDescendantView
// buttons. showAncestors needs both to reach the view.
enum { DescendantsTab = 3, AncestorsView = 2 };

// Column 0 exactly as listed: three spaces per generation, so six before "[2 Sire]". The father's
// side stands above an animal and the mother's side below.
const QStringList parentsRows{"      [2 Sire] F", "   [1] S", "      [2 Dam] M"};
// F's parents close in around him as generation 3, with nine spaces. M is still closed, so nothing
// is added around her.
const QStringList fatherOpenedRows{"         [3 Sire] FF", "      [2 Sire] F", "         [3 Dam] FM", "   [1] S",
                                   "      [2 Dam] M"};

class AncestorsPage : public MainWindowFixture {
protected:
    // The base SetUp comes first because the lines after it use window. Sire and Dam are set here
    // because the expected rows and heading spell them out.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        window->resize(1024, 768);
        openDatabase();
        herdSettings().father = QStringLiteral("Sire");
        herdSettings().mother = QStringLiteral("Dam");
    }

    AnimalSection& section() { return window->animalSection(); }
    familyTreeview* view() { return section().familyTreeview1; }
    RecordList* list() { return view()->lstFamilyTree(); }
    QAbstractItemModel* model() { return list()->model(); }

    // The new row's id comes back as text, ready to pass as fatherId or motherId of a later call,
    // so parents must be added before their children. A gtest ASSERT cannot stand in a function
    // that returns a value, hence EXPECT_TRUE.
    QString add(const QString& name, const QString& sex, const QString& fatherId = {}, const QString& motherId = {})
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, sex, fatherId, motherId) VALUES (?, ?, ?, ?)"),
                                          {name, sex, fatherId, motherId}));
        return QString::number(herdConnection().lastInsertId());
    }
    // S with F and M, F's parents FF and FM, and FF's father FFF.
    QString addFamily()
    {
        const QString grandsire =
            add(QStringLiteral("FF"), QStringLiteral("male"), add(QStringLiteral("FFF"), QStringLiteral("male")));
        const QString father = add(QStringLiteral("F"), QStringLiteral("male"), grandsire,
                                   add(QStringLiteral("FM"), QStringLiteral("female")));
        return add(QStringLiteral("S"), QStringLiteral("male"), father, add(QStringLiteral("M"), QStringLiteral("female")));
    }
    // Also serves to start over: tests call it again for the same subject and then expect the rows
    // closed.
    void showAncestors(const QString& id)
    {
        window->SetCurrentAnimal(id);
        section().tabstripIndividual->setValue(DescendantsTab);
        window->refreshTab();
        QTest::mouseClick(section().optDescendantView.at(AncestorsView), Qt::LeftButton);
    }

    // Leading spaces are kept, so a comparison with rows() checks the indentation as well as the
    // order.
    QStringList rows()
    {
        QStringList texts;
        for (int row = 0; row < list()->rowCount(); ++row) texts << list()->cell(row, 0);
        return texts;
    }
    // Matching "] " plus the name keeps F apart from FF: "[3 Sire] FF" ends with "] FF", not "]
    // F". A name that is not listed gives an invalid index.
    QModelIndex rowOf(const QString& name)
    {
        for (int row = 0; row < list()->rowCount(); ++row)
            if (list()->cell(row, 0).endsWith(QStringLiteral("] ") + name)) return model()->index(row, 0);
        return {};
    }
    // Indexes are made without a parent, so each generation is looked up as a top-level row. Texts
    // are trimmed here, unlike in rows(), and run from top to bottom.
    QStringList expandedRows()
    {
        QStringList open;
        for (int row = 0; row < list()->rowCount(); ++row)
            if (list()->isExpanded(model()->index(row, 0))) open << list()->cell(row, 0).trimmed();
        return open;
    }
    // A click on the row's mark, as the user opens or closes it.
    void clickMark(const QModelIndex& index)
    {
        // The cell's rectangle begins right of the indentation, where the tree draws its mark.
        // With a left edge of 20 and an indentation of 20, the click lands at x = 10. The row must
        // be listed and in sight, as otherwise the rectangle is empty.
        const QRect cell = list()->visualRect(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() - list()->indentation() / 2, cell.center().y()));
    }
};

TEST_F(AncestorsPage, TheSubjectStandsBetweenItsFatherAndMotherUnderTheHeading)
{
    showAncestors(addFamily());
    ASSERT_TRUE(view()->isVisible());
    EXPECT_EQ(list()->objectName(), QStringLiteral("lstFamilyTree"));
    EXPECT_EQ(list()->headings(), QStringList{QStringLiteral("Family of S  [ Generation#  Sire/Dam ] Name")});
    EXPECT_EQ(rows(), parentsRows);
    EXPECT_TRUE(expandedRows().isEmpty()) << "the subject's own opening is the program's: it shows closed";
    // Row 1 is S, between F in row 0 and M in row 2; the row's tag carries the animal's id.
    EXPECT_EQ(list()->rowTag(1).toString(), publicVar.A->id);
    // The count follows the deepest generation listed: 2 with the parents showing, 3 once F's
    // parents appear.
    EXPECT_EQ(view()->genAncestorsCount, 2);
    EXPECT_EQ(view()->indentLevel, 2);
    EXPECT_FALSE(view()->firstRun);
}

TEST_F(AncestorsPage, OpeningTheFatherListsHisParentsAroundHimAndTheyShowClosed)
{
    showAncestors(addFamily());
    // Created after the load, so that only resets caused by the opening are counted.
    QSignalSpy loads(model(), &QAbstractItemModel::modelReset);
    clickMark(rowOf(QStringLiteral("F")));
    EXPECT_EQ(rows(), fatherOpenedRows);
    EXPECT_EQ(expandedRows(), QStringList{QStringLiteral("[2 Sire] F")});
    EXPECT_EQ(loads.count(), 0) << "an opening adds rows, it does not reload";
    EXPECT_EQ(view()->genAncestorsCount, 3);

    // Called directly, because a row flagged ItemNeverHasChildren has no mark to click.
    list()->expand(rowOf(QStringLiteral("M")));
    EXPECT_EQ(rows(), fatherOpenedRows) << "M has no recorded parent: her row does not open";
    EXPECT_TRUE(rowOf(QStringLiteral("M")).flags() & Qt::ItemNeverHasChildren);

    clickMark(rowOf(QStringLiteral("FF")));
    // FF has a father but no mother on record, so "nil" holds her place below him.
    EXPECT_EQ(rows().mid(0, 3), (QStringList{"            [4 Sire] FFF", "         [3 Sire] FF", "nil"}));
    EXPECT_EQ(expandedRows(), (QStringList{"[3 Sire] FF", "[2 Sire] F"}));
}

// Closing any row, by its mark or by the keyboard, lists the subject and its
// parents afresh, once.
TEST_F(AncestorsPage, ClosingAnyRowReloadsOnce)
{
    const QString subject = addFamily();
    const struct {
        const char* what;
        QStringList opened;
        const char* closed;
        bool byKeyboard;
    } cases[] = {{"the father by his mark", {"F"}, "F", false},
                 {"a grandsire by his mark", {"F", "FF"}, "FF", false},
                 {"the father by the Left key", {"F"}, "F", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showAncestors(subject);
        // Each row is looked up just before its click because openings move the rows: F goes from
        // row 0 to row 1 when FF appears above him. FF is not listed until F is open, so the order
        // in opened matters.
        for (const QString& name : c.opened) clickMark(rowOf(name));
        // Guards the step below: a click on the mark of a closed row would open it instead.
        ASSERT_TRUE(list()->isExpanded(rowOf(QString::fromUtf8(c.closed))));
        // Starts after the openings, so the count of 1 belongs to the closing alone.
        QSignalSpy loads(model(), &QAbstractItemModel::modelReset);
        const QModelIndex closed = rowOf(QString::fromUtf8(c.closed));
        if (c.byKeyboard) {
            // The Left key goes to the focused list and closes its current row, so both must be
            // set before the key is sent.
            list()->setFocus();
            list()->setCurrentIndex(closed);
            QTest::keyClick(list(), Qt::Key_Left);
        } else {
            clickMark(closed);
        }
        EXPECT_EQ(loads.count(), 1);
        // Closing FF leaves the same three rows although F was still open: seven rows shrink to
        // three, not to five.
        EXPECT_EQ(rows(), parentsRows);
        EXPECT_TRUE(expandedRows().isEmpty());
    }
}

TEST_F(AncestorsPage, AnAnimalSavedAMomentAgoShowsAtOnce)
{
    const QString subject = add(QStringLiteral("S"), QStringLiteral("male"));
    showAncestors(subject);
    // With neither parent recorded there are no "nil" rows; one appears only once the other parent
    // is known, as after the update below.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("   [1] S")});
    EXPECT_TRUE(view()->firstRun) << "no parents: the subject's own opening stopped early";

    const QString dam = add(QStringLiteral("New Dam"), QStringLiteral("female"));
    // Written straight to the database without choosing the animal again, so refreshTab alone has
    // to bring in the new dam.
    ASSERT_TRUE(herdConnection().exec(QStringLiteral("UPDATE tree SET motherId = ? WHERE id = ?"), {dam, subject}));
    window->refreshTab();
    EXPECT_EQ(rows(), (QStringList{"nil", "   [1] S", "      [2 Dam] New Dam"}));
}

TEST_F(AncestorsPage, TheSubjectIsRedUntilSelectedThenWhite)
{
    showAncestors(addFamily());
    const QModelIndex subject = rowOf(QStringLiteral("S"));
    const auto pixels = [this, &subject] {
        list()->viewport()->repaint();
        const QImage shot = list()->viewport()->grab(list()->visualRect(subject)).toImage();
        struct {
            int red = 0;
            int white = 0;
        } counted;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The limits leave room for smoothed letter edges: (230, 40, 40) counts as red,
                // while a pale (255, 120, 120) counts as neither.
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++counted.red;
                if (c.red() > 240 && c.green() > 240 && c.blue() > 240) ++counted.white;
            }
        }
        return counted;
    };
    // Only red is checked here, since a white background would add white pixels whatever the text
    // colour.
    const auto unselected = pixels();
    EXPECT_GT(unselected.red, 0);

    list()->setListIndex(subject.row());
    const auto selected = pixels();
    EXPECT_EQ(selected.red, 0);
    EXPECT_GT(selected.white, 0);
}

TEST_F(AncestorsPage, ADarkDesktopGivesEachGenerationItsDarkColour)
{
    showAncestors(addFamily());
    // Finds the row anew on each call, so no index is held across the palette change.
    const auto colourOf = [this](const char* name) {
        return rowOf(QString::fromUtf8(name)).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(colourOf("F"), displayGraphics::getNameColor(QStringLiteral("two"), false, false));
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(dark);
    // Same key as before, with only the last argument turned to true for the dark palette. F and M
    // share generation 2 and so one colour, while the subject keeps its red.
    EXPECT_EQ(colourOf("F"), displayGraphics::getNameColor(QStringLiteral("two"), false, true));
    EXPECT_EQ(colourOf("M"), colourOf("F"));
    EXPECT_EQ(colourOf("S"), QColor(255, 0, 0));
}

TEST_F(AncestorsPage, TheListOverhangsItsViewAtEverySizeUnderTheRefreshButton)
{
    showAncestors(addFamily());
    for (const QSize size : {QSize(1024, 768), QSize(1200, 900)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        // The list starts 2 pixels above the view and is 8 taller, so it reaches 6 past the
        // bottom: a view 200 high gives a list from -2 to 206.
        EXPECT_EQ(list()->geometry(), QRect(0, -2, view()->width(), view()->height() + 8)) << size.width();
        PictureButton* refresh = section().btnRefreshDictionary;
        ASSERT_TRUE(refresh->isVisible());
        // childAt returns the topmost child at that point, so a list stacked over the button would
        // be returned instead.
        EXPECT_EQ(view()->childAt(refresh->geometry().center()), refresh) << "above the list";
    }
}

// A few generations opened, light and dark, for a person to look at.
TEST_F(AncestorsPage, Screenshots)
{
    const QString ggs = add(QStringLiteral("Ch Oakridge Thunder"), QStringLiteral("male"));
    const QString gs = add(QStringLiteral("Oakridge Storm"), QStringLiteral("male"), ggs,
                           add(QStringLiteral("Willow of Oakridge"), QStringLiteral("female")));
    const QString gd = add(QStringLiteral("Bramble Rose"), QStringLiteral("female"), {},
                           add(QStringLiteral("Heather Bell"), QStringLiteral("female")));
    const QString sire = add(QStringLiteral("Oakridge Gale"), QStringLiteral("male"), gs, gd);
    const QString dam = add(QStringLiteral("Misty Morning"), QStringLiteral("female"),
                            add(QStringLiteral("Highfield Duke"), QStringLiteral("male")),
                            add(QStringLiteral("Highfield Daisy"), QStringLiteral("")));
    const QString subject = add(QStringLiteral("Oakridge Breeze"), QStringLiteral("female"), sire, dam);
    const QPalette light = window->palette();
    const QPalette dark = darkPalette(light);
    for (const bool isDark : {false, true}) {
        window->setPalette(isDark ? dark : light);
        // The second pass needs the rows closed again, because the same clicks would close any
        // left open.
        showAncestors(subject);
        // Oakridge Gale must come before Oakridge Storm and Bramble Rose, whose rows exist only
        // once his is open.
        for (const char* name : {"Oakridge Gale", "Oakridge Storm", "Bramble Rose", "Misty Morning"})
            clickMark(rowOf(QString::fromUtf8(name)));
        // A selected ancestor in one picture, the selected subject in the other.
        list()->setListIndex(rowOf(isDark ? QStringLiteral("Oakridge Breeze") : QStringLiteral("Oakridge Storm")).row());
        screenshots::saveScreen(QStringLiteral("ancestors-%1").arg(isDark ? "dark" : "light"));
    }
    // Three rows to begin with, and two more for each of the four openings: 3 + 4 x 2 = 11.
    // Bramble Rose's unrecorded father counts as a "nil" row.
    EXPECT_EQ(list()->rowCount(), 11);
}

} // namespace
