#include "widgets/controls/recordlist.h"
#include "widgets/controls/recordlistmodel.h"
#include "widgets/controls/recordrowsource.h"
#include "support/warningcollector.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {


QStringList columnTexts(const RecordList& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row) texts.append(list.cell(row, column));
    return texts;
}

QPoint headingPoint(RecordList& list, int column)
{
    QHeaderView* heading = list.header();
    return {heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2, heading->height() / 2};
}

// A shown list of three visible columns and a few rows.
class RecordListShown : public ::testing::Test {
protected:
    void SetUp() override
    {
        list_.setColumnCount(4);
        list_.setHeadings({"id", "Name", "Breed", "Notes"});
        list_.setColumnWidthsText("0,100,100,100");
        for (int row = 0; row < 5; ++row)
            list_.addRow({QString::number(row + 1), QStringLiteral("Name %1").arg(row), "Rex", "note"});
        list_.resize(500, 300);
        list_.show();
        QApplication::processEvents();
    }

    RecordList list_;
};

} // namespace

TEST(RecordListModel, PassesTheModelTesterThroughEveryChange)
{
    WarningCollector collector;
    RecordListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    model.setColumnCount(3);
    model.setHeadings({"id", "Date", "Name"});
    for (int row = 0; row < 20; ++row)
        model.appendRow({QString::number(row), QStringLiteral("2024-01-%1").arg(20 - row, 2, 10, QLatin1Char('0')),
                         QStringLiteral("name %1").arg(row % 7)});
    model.setText(3, 2, "changed");
    model.setBold(4, 1, true);
    model.setTextColor(5, 1, Qt::red);
    model.setIcon(6, 0, QIcon());
    model.setRowBackground(7, Qt::yellow);
    model.setTag(8, 42);
    model.removeRow(0);
    model.removeRows(5, 3);
    model.sort(1, Qt::AscendingOrder);
    model.sort(2, Qt::DescendingOrder);
    model.setColumnCount(5);
    model.setColumnCount(2);
    model.setRows({{"a", "b"}, {"c"}, {"d", "e", "f"}});
    model.clear();

    EXPECT_TRUE(collector.warnings().isEmpty()) << collector.warnings().join('\n').toStdString();
}

TEST(RecordListModel, PassesTheModelTesterWithRowsFromASource)
{
    // Rows whose cells are written on first use, through every change.
    class Rows : public RecordRowSource {
    public:
        int rowCount() const override { return 12; }
        QStringList cells(int row) const override
        {
            return {QString::number(row), QStringLiteral("name %1").arg(row % 5), QStringLiteral("x"), QStringLiteral("cut")};
        }
    };
    WarningCollector collector;
    RecordListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    model.setColumnCount(3);
    model.setRows(std::make_shared<Rows>());
    model.setText(4, 1, "changed");
    model.setBold(5, 2, true);
    model.removeRows(1, 2);
    model.sort(1, Qt::DescendingOrder);
    model.setColumnCount(2);
    model.setRows(std::make_shared<Rows>());
    model.setRows(std::shared_ptr<const RecordRowSource>());
    model.setRows(std::make_shared<Rows>());
    model.clear();

    EXPECT_TRUE(collector.warnings().isEmpty()) << collector.warnings().join('\n').toStdString();
}

TEST(RecordListModel, KeepsCellsTagsAndStylesPerRow)
{
    RecordListModel model;
    model.setColumnCount(3);
    model.appendRow({"1", "Ash"});
    model.appendRow({"2", "Bree", "Rex", "cut off"});

    EXPECT_EQ(model.text(0, 2), QString()); // short rows read as empty cells
    EXPECT_EQ(model.text(1, 2), "Rex");
    EXPECT_EQ(model.text(1, 3), QString());

    model.setText(0, 2, "Satin");
    model.setTag(1, QStringLiteral("tag"));
    model.setBold(1, 1, true);
    model.setTextColor(1, 2, QColor(Qt::blue));
    model.setRowBackground(0, QColor(Qt::yellow));

    EXPECT_EQ(model.text(0, 2), "Satin");
    EXPECT_EQ(model.tag(1).toString(), "tag");
    EXPECT_FALSE(model.tag(0).isValid());
    EXPECT_TRUE(qvariant_cast<QFont>(model.index(1, 1).data(Qt::FontRole)).bold());
    EXPECT_FALSE(model.index(1, 2).data(Qt::FontRole).isValid());
    EXPECT_EQ(qvariant_cast<QColor>(model.index(1, 2).data(Qt::ForegroundRole)), QColor(Qt::blue));
    EXPECT_EQ(qvariant_cast<QColor>(model.index(0, 1).data(Qt::BackgroundRole)), QColor(Qt::yellow));
    EXPECT_FALSE(model.index(1, 1).data(Qt::BackgroundRole).isValid());

    // Narrowing cuts cells; widening again does not bring them back.
    model.setColumnCount(1);
    model.setColumnCount(3);
    EXPECT_EQ(model.text(1, 1), QString());
    EXPECT_EQ(model.text(1, 0), "2");
}

TEST(RecordListWidths, AppliesTextsAndReadsThemBack)
{
    struct Case {
        const char* widths;
        int listWidth;
        // Expected widths; -1 marks the one column that takes what is left,
        // -2 and -3 two columns that share it (the second gets the remainder).
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"0,80,*", 400, {0, 80, -1}},
        {"0,80,*", 700, {0, 80, -1}},
        {"100,0,*,60", 500, {100, 0, -1, 60}},
        {"0,50,*,*", 451, {0, 50, -2, -3}},
        {"30,40,50,60", 300, {30, 40, 50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths);
        SCOPED_TRACE(c.listWidth);
        RecordList list;
        list.setColumnCount(static_cast<int>(c.expected.size()));
        list.resize(c.listWidth, 200);
        list.show();
        QApplication::processEvents();
        list.setColumnWidthsText(QString::fromLatin1(c.widths));

        const int viewport = list.viewport()->width();
        int fixed = 0;
        for (const int width : c.expected) fixed += std::max(width, 0);
        const int left = viewport - fixed;
        QString expected;
        for (const int width : c.expected) {
            const int value = width == -1 ? left : width == -2 ? left / 2 : width == -3 ? left - left / 2 : width;
            expected += QString::number(value) + ',';
        }
        EXPECT_EQ(list.actualColumnWidthsText(), expected);
        for (int column = 0; column < list.columnCount(); ++column)
            EXPECT_EQ(list.isColumnHidden(column), c.expected[static_cast<size_t>(column)] == 0) << column;

        // The actual widths, applied again, give the same widths.
        const QString actual = list.actualColumnWidthsText();
        RecordList copy;
        copy.setColumnCount(list.columnCount());
        copy.resize(c.listWidth, 200);
        copy.show();
        copy.setColumnWidthsText(actual);
        EXPECT_EQ(copy.actualColumnWidthsText(), actual);
    }
}

TEST(RecordListWidths, SharedColumnFollowsTheListWidth)
{
    RecordList list;
    list.setColumnCount(3);
    list.resize(400, 200);
    list.show();
    list.setColumnWidthsText("0,80,*");
    const int before = list.columnWidth(2);

    list.resize(650, 200);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(2), before + 250);
    EXPECT_EQ(list.columnWidth(1), 80);
    EXPECT_TRUE(list.isColumnHidden(0));

    // A percentage follows the width too; the share takes the rest.
    list.setColumnWidthsText("0,50%,*");
    const int viewport = list.viewport()->width();
    EXPECT_EQ(list.columnWidth(1), viewport / 2);
    EXPECT_EQ(list.columnWidth(2), viewport - viewport / 2);
}

TEST(RecordListWidths, MissingValuesLeaveColumnsAsTheyAre)
{
    RecordList list;
    list.setColumnCount(4);
    list.resize(600, 200);
    list.show();
    list.setColumnWidthsText("10,20,0,40");
    list.setColumnWidthsText("50,,");
    EXPECT_EQ(list.actualColumnWidthsText(), "50,20,0,40,");

    // A number for a hidden column shows it again.
    list.setColumnWidthsText("50,20,70");
    EXPECT_EQ(list.actualColumnWidthsText(), "50,20,70,40,");
    EXPECT_FALSE(list.isColumnHidden(2));
}

TEST_F(RecordListShown, HeadingClickSortsByTheKeyColumn)
{
    list_.clearRows();
    list_.setColumnCount(3);
    list_.setHeadings({"id", "SQLDate", "Date"});
    list_.setColumnWidthsText("40,0,120");
    list_.addRow({"1", "2024-02-01", "01/02/2024"});
    list_.addRow({"2", "2023-12-25", "25/12/2023"});
    list_.addRow({"3", "2024-01-15", "15/01/2024"});
    list_.setSortKeyColumn(2, 1);

    QStringList orderAtPress;
    int pressedColumn = -1;
    QObject::connect(&list_, &RecordList::headerPressed, [&](int column) {
        pressedColumn = column;
        orderAtPress = columnTexts(list_, 0);
    });

    QTest::mouseClick(list_.header()->viewport(), Qt::LeftButton, {}, headingPoint(list_, 2));
    EXPECT_EQ(pressedColumn, 2);
    EXPECT_EQ(orderAtPress, QStringList({"1", "2", "3"})); // told before the rows move
    EXPECT_EQ(columnTexts(list_, 0), QStringList({"2", "3", "1"}));
    EXPECT_EQ(list_.sortedColumn(), 2);

    QTest::mouseClick(list_.header()->viewport(), Qt::LeftButton, {}, headingPoint(list_, 2));
    EXPECT_EQ(columnTexts(list_, 0), QStringList({"1", "3", "2"}));

    // Without a key column the shown text decides (day first here).
    list_.setSortKeyColumn(2, -1);
    list_.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(columnTexts(list_, 0), QStringList({"1", "3", "2"}));
    list_.sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(columnTexts(list_, 0), QStringList({"2", "3", "1"}));
}

TEST_F(RecordListShown, TextSortIgnoresCaseAndKeepsTheSelectedRecord)
{
    list_.setRows({{"1", "beta"}, {"2", "Alpha"}, {"3", "alpha2"}, {"4", "Beta"}, {"5", "ALPHA"}});
    list_.setListIndex(3); // "Beta"
    QSignalSpy changes(&list_, &RecordList::change);

    list_.sortByColumn(1, Qt::AscendingOrder);
    // Equal texts keep their order.
    EXPECT_EQ(columnTexts(list_, 1), QStringList({"Alpha", "ALPHA", "alpha2", "beta", "Beta"}));
    EXPECT_EQ(list_.cell(list_.listIndex(), 0), "4");
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(RecordListShown, ChangeIsRaisedOncePerSelectionChange)
{
    QSignalSpy changes(&list_, &RecordList::change);

    list_.setListIndex(1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list_.listIndex(), 1);
    list_.setListIndex(1);
    EXPECT_EQ(changes.count(), 1);
    list_.setListIndex(3);
    EXPECT_EQ(changes.count(), 2);

    const QRect rowZero = list_.visualRect(list_.listModel()->index(0, 1));
    QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, rowZero.center());
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(list_.listIndex(), 0);
    QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, rowZero.center());
    EXPECT_EQ(changes.count(), 3);

    list_.setListIndex(-1);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(list_.listIndex(), -1);
    list_.setListIndex(-1);
    EXPECT_EQ(changes.count(), 4);

    list_.setListIndex(2);
    list_.clearRows();
    EXPECT_EQ(changes.count(), 6);
    EXPECT_EQ(list_.listIndex(), -1);
    list_.clearRows();
    EXPECT_EQ(changes.count(), 6);
}

TEST_F(RecordListShown, MultiSelectKeepsSeveralRows)
{
    list_.setMultiSelect(true);
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list_.viewport(), Qt::LeftButton, modifiers,
                          list_.visualRect(list_.listModel()->index(row, 1)).center());
    };
    click(3, {});
    click(1, Qt::ControlModifier);
    EXPECT_EQ(list_.selectedRows(), QList<int>({1, 3}));
    EXPECT_EQ(list_.listIndex(), 1);
    EXPECT_TRUE(list_.isRowSelected(3));
    EXPECT_FALSE(list_.isRowSelected(2));
}

TEST_F(RecordListShown, ClickReportsTheCellAndThePointInIt)
{
    QSignalSpy clicks(&list_, &RecordList::cellClick);
    QSignalSpy downs(&list_, &RecordList::mouseDown);
    int indexAtClick = -2;
    QObject::connect(&list_, &RecordList::cellClick, [&] { indexAtClick = list_.listIndex(); });

    struct Case {
        int row;
        int column;
        QPoint inside;
    };
    for (const Case& c : {Case{1, 2, {7, 3}}, Case{4, 1, {0, 0}}, Case{0, 3, {55, 2}}}) {
        SCOPED_TRACE(c.row);
        clicks.clear();
        const QRect rect = list_.visualRect(list_.listModel()->index(c.row, c.column));
        const QPoint at = rect.topLeft() + c.inside;
        QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(clicks.count(), 1);
        EXPECT_EQ(clicks[0], QList<QVariant>({c.row, c.column, c.inside.x(), c.inside.y()}));
        EXPECT_EQ(indexAtClick, c.row);
        EXPECT_EQ(downs.last(), QList<QVariant>({at.x(), at.y()}));
    }

    // Below the last row, and the right button: a press but no cell click.
    clicks.clear();
    downs.clear();
    QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, QPoint(150, list_.viewport()->height() - 3));
    QTest::mousePress(list_.viewport(), Qt::RightButton, {},
                      list_.visualRect(list_.listModel()->index(2, 1)).center());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(downs.count(), 2);
}

TEST_F(RecordListShown, DoubleClickIsRaised)
{
    QSignalSpy doubles(&list_, &RecordList::doubleClick);
    QTest::mouseDClick(list_.viewport(), Qt::LeftButton, {},
                       list_.visualRect(list_.listModel()->index(2, 1)).center());
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(list_.listIndex(), 2);
}

TEST_F(RecordListShown, ContextMenuOffersTheActionsTheWindowAdds)
{
    QAction* offered = nullptr;
    QPoint askedAt;
    QObject::connect(&list_, &RecordList::constructContextualMenu, [&](QMenu* menu, int x, int y) {
        askedAt = {x, y};
        offered = menu->addAction(QStringLiteral("Create Group"));
    });
    QSignalSpy chosen(&list_, &RecordList::contextualMenuAction);
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });

    const QPoint at(30, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list_.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list_.viewport(), &event);

    EXPECT_EQ(askedAt, at);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(qvariant_cast<QAction*>(chosen[0][0]), offered);
}

TEST_F(RecordListShown, EmptyContextMenuIsNotShown)
{
    bool asked = false;
    QObject::connect(&list_, &RecordList::constructContextualMenu, [&] { asked = true; });
    QSignalSpy chosen(&list_, &RecordList::contextualMenuAction);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list_.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list_.viewport(), &event); // would wait for a choice if it opened a menu
    EXPECT_TRUE(asked);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(RecordListShown, RemovingTheSelectedRowClearsTheSelection)
{
    list_.setListIndex(2);
    QSignalSpy changes(&list_, &RecordList::change);
    list_.removeRow(2);
    EXPECT_EQ(list_.rowCount(), 4);
    EXPECT_EQ(list_.listIndex(), -1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list_.cell(2, 1), "Name 3");
}

TEST_F(RecordListShown, RemovingAnotherRowKeepsTheSelectedRecord)
{
    list_.setListIndex(3);
    QSignalSpy changes(&list_, &RecordList::change);
    list_.removeRow(1);
    EXPECT_EQ(list_.listIndex(), 2);
    EXPECT_EQ(list_.cell(2, 1), "Name 3");
    EXPECT_EQ(changes.count(), 0);
}

TEST(RecordListLong, FiftyThousandRowsInOneGo)
{
    RecordList list;
    list.setColumnCount(3);
    list.setColumnWidthsText("0,100,*");
    std::vector<QStringList> rows;
    rows.reserve(50000);
    for (int row = 0; row < 50000; ++row)
        rows.push_back({QString::number(row), QStringLiteral("Animal %1").arg(49999 - row, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Rex")});
    list.setRows(std::move(rows));
    list.resize(400, 300);
    list.show();
    QApplication::processEvents();

    EXPECT_EQ(list.rowCount(), 50000);
    EXPECT_EQ(list.cell(49999, 1), "Animal 00000");
    list.setListIndex(49999);
    EXPECT_EQ(list.listIndex(), 49999);
    list.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(list.cell(0, 0), "49999");
    EXPECT_EQ(list.listIndex(), 0); // the selected record moved to the top
    EXPECT_EQ(list.addRow({"x", "y", "z"}), 50000);
}

namespace {

TEST(RecordListFitting, AShownColumnWidensToItsSampleButNeverNarrowsNorShowsAHiddenOne)
{
    RecordList list;
    list.setColumnCount(3);
    list.setColumnWidthsText(QStringLiteral("20,0,400"));
    const QString sample = QStringLiteral("28/12/2024  (00:00)");
    const int text = list.fontMetrics().horizontalAdvance(sample);
    list.widenColumnToFit(0, sample);
    list.widenColumnToFit(1, sample);
    list.widenColumnToFit(2, sample);
    EXPECT_GT(list.columnWidth(0), text);
    EXPECT_TRUE(list.isColumnHidden(1));
    EXPECT_EQ(list.columnWidth(2), 400);
}

TEST(RecordListSorting, RowsMarkedSortedReverseOnTheNextPressAndAListMayRefuseToSort)
{
    for (const bool sorts : {true, false}) {
        SCOPED_TRACE(sorts);
        RecordList list;
        list.setColumnCount(2);
        list.setHeadings({"Name", "Number"});
        list.setColumnWidthsText(QStringLiteral("100,100"));
        list.setRows(std::vector<QStringList>{{"a", "1"}, {"b", "2"}, {"c", "3"}});
        list.markSorted(1, Qt::AscendingOrder);
        list.setHeadingSorts(sorts);
        list.resize(300, 200);
        list.show();
        QApplication::processEvents();
        QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, headingPoint(list, 1));
        QStringList order;
        for (int row = 0; row < list.rowCount(); ++row) order << list.cell(row, 0);
        EXPECT_EQ(order, sorts ? QStringList({"c", "b", "a"}) : QStringList({"a", "b", "c"}));
    }
}

} // namespace

// The picture stands a little after the end of the text of the rows that
// ask for it, and nowhere in the others.
TEST(RecordListPictureAfterText, IsDrawnAfterTheTextOfMarkedRowsOnly)
{
    RecordList list;
    list.setColumnCount(1);
    list.setColumnWidthsText("300");
    const int row = list.addRow({"Oakwood Bramble"});
    QPixmap heart(8, 8);
    heart.fill(Qt::red);
    list.setPictureAfterText(RecordListModel::TagRole, heart);
    list.resize(400, 200);
    list.show();
    QApplication::processEvents();
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    const auto shown = [&](bool marked) {
        list.setRowTag(row, marked);
        return list.viewport()->grab(cell).toImage();
    };
    const QImage marked = shown(true);
    const QImage plain = shown(false);
    int left = marked.width();
    int right = -1;
    for (int x = 0; x < marked.width(); ++x) {
        for (int y = 0; y < marked.height(); ++y) {
            if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    const int textEnd = list.fontMetrics().horizontalAdvance(QStringLiteral("Oakwood Bramble"));
    ASSERT_GE(right, 0) << "the marked row shows the picture";
    EXPECT_GT(left, textEnd + 3) << "after the text, which stands a margin from the cell's edge";
    EXPECT_LT(left, textEnd + 12);
    EXPECT_EQ(right - left + 1, heart.width());
}
