// The For Sale page's animals marked for sale: which flags mark an animal,
// which of its sale records the row shows, and the order of the rows, the
// same whether the file holds the index of the flag or not.
#include "data/lists/finance.h"

#include "listfixture.h"

#include <QDate>

#include <algorithm>

namespace {

class ForSaleList : public ListFixture {
protected:
    // "animal id:sale id" of each row, top to bottom.
    QStringList rows()
    {
        QStringList shown;
        for (const lists::finance::ForSale& row :
             lists::finance::forSale(connection(), lists::finance::ForSaleFilter::MarkedForSale, QDate()))
            shown << row.animalId + QLatin1Char(':') + row.saleId;
        return shown;
    }
};

TEST_F(ForSaleList, TheAnimalsMarkedForSaleAndNotSoldInTheTablesOrder)
{
    const QVariant null;
    const struct {
        qint64 id;
        QVariant forSale;
        QVariant sold;
        bool listed;
    } animals[] = {
        {40, "True", "False", true},  {7, "True", null, true},     {25, "True", "", true},
        {3, "True", "True", false},   {12, "True", "true", true},  {30, "true", "False", false},
        {5, "TRUE", "False", false},  {18, " True", "False", false}, {9, "False", "False", false},
        {21, "", "False", false},     {33, null, null, false},     {2, "True", "Yes", true},
        {50, "Yes", "False", false},
    };
    QStringList expected;
    for (const auto& animal : animals) {
        insert("tree", {{"id", animal.id}, {"name", QStringLiteral("A%1").arg(animal.id)}, {"forSale", animal.forSale},
                        {"Sold", animal.sold}});
        if (animal.listed) expected << QString::number(animal.id);
    }
    // Two sale records for 7: the row shows its first; 25's has no number.
    const QString first = insert("soldstock", {{"nameId", "7"}, {"Price", "20"}});
    insert("soldstock", {{"nameId", "7"}, {"Price", "30"}});
    const QString onlyOne = insert("soldstock", {{"nameId", "25"}, {"Price", "15"}});
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    for (QString& row : expected)
        row += QLatin1Char(':') + (row == QLatin1String("7") ? first : row == QLatin1String("25") ? onlyOne : QString());

    const QStringList withIndex = rows();
    EXPECT_EQ(withIndex, expected);
    ASSERT_TRUE(database.exec(QStringLiteral("DROP INDEX tree_forSale")));
    EXPECT_EQ(rows(), withIndex);
}

} // namespace
