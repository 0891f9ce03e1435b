// The export window's list model hands out its animals in one pass, as the
// tags of its rows give them, and a reset leaves a list handed out whole.
#include "windows/export/exportlistmodel.h"

#include <QAbstractItemModelTester>
#include <QByteArrayView>

#include <gtest/gtest.h>

#include <array>

namespace {

// Makes one batch for the model, with the id both as the row's tag and as its first cell: "12"
// gives the tag 12 and the cells 12 and Animal 12.
lists::ExportTable rowsOf(const QStringList& ids)
{
    lists::ExportTable table;
    table.reset(2);
    for (const QString& id : ids) {
        const QByteArray stored = id.toUtf8();
        const QByteArray name = "Animal " + stored;
        // The cells are views into stored and name, so both must be named variables that live
        // until appendRow returns.
        const std::array<QByteArrayView, 2> cells{QByteArrayView(stored), QByteArrayView(name)};
        table.appendRow(id, cells);
    }
    return table;
}

// Reads the tags through the model's own data(), row by row, as a second way to the answer that
// ids() gives at once.
QStringList tagsOf(const ExportListModel& model)
{
    QStringList tags;
    for (int row = 0; row < model.rowCount(); ++row) tags << model.index(row, 0).data(Qt::UserRole).toString();
    return tags;
}

TEST(ExportListModel, ItsAnimalsAreTheTagsOfItsRowsInRowOrder)
{
    ExportListModel model;
    // Checks the model at each change it signals; in Fatal mode a broken rule of the item model
    // ends the run at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.reset({QStringLiteral("Id"), QStringLiteral("Name")});
    model.appendRows(rowsOf({QStringLiteral("12"), QStringLiteral("3")}));
    model.appendRows(rowsOf({QStringLiteral("40"), QStringLiteral("7"), QStringLiteral("9")}));
    EXPECT_EQ(model.ids(), tagsOf(model));
    EXPECT_EQ(model.ids(), (QStringList{"12", "3", "40", "7", "9"}));

    // Against the five rows 12, 3, 40, 7, 9: rows 3, 0, 1 give 7, 12, 3, and of -1, 4, 5, 2 only 4
    // and 2 exist, giving 9 and 40.
    const struct {
        const char* what;
        QList<int> rows;
        QStringList ids;
    } cases[] = {
        {"in the order given", {3, 0, 1}, {"7", "12", "3"}},
        {"rows outside the list give none", {-1, 4, 5, 2}, {"9", "40"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.idsOf(c.rows), c.ids);
    }
}

TEST(ExportListModel, AResetEmptiesTheListAndLeavesAListHandedOutWhole)
{
    ExportListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.reset({QStringLiteral("Id"), QStringLiteral("Name")});
    model.appendRows(rowsOf({QStringLiteral("5"), QStringLiteral("6")}));
    const QStringList handedOut = model.ids();
    model.reset({QStringLiteral("Id"), QStringLiteral("Name")});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.ids().isEmpty());
    EXPECT_EQ(handedOut, (QStringList{"5", "6"}));
    // Filling the model again is the step that would show a list still tied to the model's
    // storage.
    model.appendRows(rowsOf({QStringLiteral("8")}));
    EXPECT_EQ(model.ids(), QStringList{"8"});
    EXPECT_EQ(handedOut, (QStringList{"5", "6"})) << "what the list shows next does not reach it";
}

} // namespace
