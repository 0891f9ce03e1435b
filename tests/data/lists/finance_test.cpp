// The Finance section's lists: which rows each filter and date window keeps.
// Only a real "yyyy-mm-dd" day passes a window; impossible days, dates in
// display form, empty and missing dates do not.
#include "data/lists/finance.h"

#include "listfixture.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace lists::finance;

class FinanceLists : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        const QVariant null;
        insert("tree", {{"id", 1}, {"name", "Ann"}});
        insert("tree", {{"id", 2}, {"name", "Bob"}});
        insert("tree", {{"id", 3}, {"name", "Cat"}});
        insert("tree", {{"id", 4}, {"name", "Dot"}, {"fatherId", "2"}, {"motherId", "3"}});

        for (const auto& [id, animal, day] : {std::tuple<int, const char*, QVariant>{10, "1", "2024-03-05"},
                                              {11, "2", "2024-02-30"},
                                              {12, "1", "2023-05-31"},
                                              {13, "3", "05/03/2024"},
                                              {14, "4", null},
                                              {15, "2", "2024-06-01 09:00:00"},
                                              {16, "1", "0000-01-01"}})
            insert("purchases", {{"id", id}, {"nameId", animal}, {"DatePurchased", day}});

        for (const auto& [id, animal, sold, forSale] :
             {std::tuple<int, const char*, QVariant, QVariant>{20, "1", "2024-03-10", null},
              {21, "4", "2024-03-31", null},
              {22, "4", "", null},
              {23, "99", "2024-03-15", null}, // no such animal
              {24, " 2", "2024-04-01", null},
              {25, "2.0", "2024-03-02", "2024-07-01"},
              {26, "1", "2024-02-30", "2024-05-01"}})
            insert("soldstock", {{"id", id}, {"nameId", animal}, {"DateSold", sold}, {"DateForSale", forSale}});

        for (const auto& [id, product, animal, day] :
             {std::tuple<int, QString, const char*, const char*>{30, "Milk", "1", "2024-01-10"},
              {31, "Milk", "2", "2023-12-31"},
              {32, validate::rma(QStringLiteral("Goat's milk")), "1", "2024-05-05"},
              {33, "Milk", "1", "2024-13-01"},
              {34, "milk", "1", "2024-02-02"}})
            insert("produce", {{"id", id}, {"product", product}, {"nameId", animal}, {"produceDate", day}});

        for (const auto& [id, day, animal, category] :
             {std::tuple<int, QVariant, QVariant, QString>{40, "2024-01-01", "1", "Food"},
              {41, "2024-01-02", "", "Food"},
              {42, "2024-01-03", "General Expenses", validate::rma(QStringLiteral("Vet's"))},
              {43, "", "1", "Food"}, // no date: never listed
              {44, "2023-01-01", null, "Food"},
              {45, "2024-02-30", "2", "Food"}})
            insert("expenditure", {{"id", id}, {"expense_date", day}, {"nameId", animal}, {"category", category}});

        for (const auto& [id, day, father, mother, received] :
             {std::tuple<int, const char*, QVariant, QVariant, QVariant>{50, "2024-01-01", "2", "3", "yes"},
              {51, "2024-02-01", "2", null, "No"},
              {52, "2023-01-01", null, "3", null},
              {53, "2024-02-30", null, null, " no "},
              {54, "2024-03-01", null, null, "x"}})
            insert("waiting", {{"id", id}, {"appliedDate", day}, {"father", father}, {"mother", mother},
                               {"received", received}});
    }

    template <typename Rows, typename IdOf>
    static QStringList idsOf(const Rows& rows, IdOf idOf)
    {
        QStringList ids;
        for (const auto& row : rows) ids << idOf(row);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    QStringList purchases(PurchaseFilter filter, const DateWindow& window, const QString& animal = {})
    {
        return idsOf(lists::finance::purchases(connection(), filter, window, animal),
                     [](const Purchase& row) { return row.id; });
    }
    QStringList sales(SoldFilter filter, const DateWindow& window, const QString& animal = {})
    {
        const auto shared = std::shared_ptr<db::Connection>(&connection(), [](db::Connection*) {});
        const Sales listed = lists::finance::sales(shared, filter, window, animal);
        return idsOf(listed.entries, [&listed](const Sale& row) { return listed.texts.stored(row.texts, Sales::Id); });
    }
    QStringList produce(const QString& product, const DateWindow& window, bool animalOnly = false,
                        const QString& animal = {})
    {
        const ProduceEntries listed = lists::finance::produce(connection(), product, window, animalOnly, animal);
        return idsOf(listed.entries, [&listed](const ProduceEntry& row) {
            return listed.texts.stored(row.texts, ProduceEntries::Id);
        });
    }
    QStringList expenditure(ExpenditureFilter filter, const DateWindow& window, const QString& animal = {},
                            const QString& category = {})
    {
        const Expenditures listed = lists::finance::expenditure(connection(), filter, window, animal, category);
        return idsOf(listed.entries, [&listed](const Expenditure& row) {
            return listed.texts.stored(row.texts, Expenditures::Id);
        });
    }
    QStringList waiting(WaitingFilter filter, const DateWindow& window, const QString& animal = {})
    {
        return idsOf(lists::finance::waiting(connection(), filter, window, animal),
                     [](const Waiting& row) { return row.id; });
    }
};

TEST_F(FinanceLists, EachFilterAndDateWindowKeepsItsRows)
{
    const QDate today(2024, 6, 1);
    const DateWindow all;
    const DateWindow march = DateWindow::between(QDate(2024, 3, 1), QDate(2024, 4, 1));
    struct Case {
        const char* what;
        std::function<QStringList()> listed;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"purchases of the year", [&] { return purchases(PurchaseFilter::Year, DateWindow::ofYear("2024")); },
         {"10", "15"}},
        {"purchases of the last twelve months",
         [&] { return purchases(PurchaseFilter::LastTwelveMonths, DateWindow::lastTwelveMonths(today)); },
         {"10", "15"}},
        {"purchases of a year no date has",
         [&] { return purchases(PurchaseFilter::Year, DateWindow::ofYear("1999")); }, {}},
        {"purchases of a year the combo cannot hold",
         [&] { return purchases(PurchaseFilter::Year, DateWindow::ofYear("24")); }, {}},
        {"purchases of an animal, any date", [&] { return purchases(PurchaseFilter::Animal, all, "1"); },
         {"10", "12", "16"}},
        {"every purchase", [&] { return purchases(PurchaseFilter::All, all); },
         {"10", "11", "12", "13", "14", "15", "16"}},

        {"sales of the herd's animals in a month", [&] { return sales(SoldFilter::Sales, march); },
         {"20", "21", "25"}},
        {"dated sales of the herd's animals", [&] { return sales(SoldFilter::Sales, all); },
         {"20", "21", "24", "25", "26"}},
        {"sales in no window", [&] { return sales(SoldFilter::Sales, DateWindow::nothing()); }, {}},
        {"dated sales of an animal, its id written in other ways",
         [&] { return sales(SoldFilter::Animal, all, "2"); }, {"24", "25"}},
        {"dated sales of an animal", [&] { return sales(SoldFilter::Animal, all, "1"); }, {"20", "26"}},
        {"sales of a father's offspring", [&] { return sales(SoldFilter::Offspring, all, "2"); }, {"21", "22"}},
        {"sales of a mother's offspring", [&] { return sales(SoldFilter::Offspring, all, "3"); }, {"21", "22"}},
        {"sales of no animal's offspring", [&] { return sales(SoldFilter::Offspring, all, ""); }, {}},

        {"animals offered later",
         [&] {
             return idsOf(forSale(connection(), ForSaleFilter::FutureAvailable, today),
                          [](const ForSale& row) { return row.saleId; });
         },
         {"25"}},

        {"produce of a year", [&] { return produce("Milk", DateWindow::ofYear("2024")); }, {"30"}},
        {"produce of an animal, any date", [&] { return produce("Milk", all, true, "1"); }, {"30", "33"}},
        {"produce named with an apostrophe", [&] { return produce("Goat's milk", all); }, {"32"}},
        {"produce in a window", [&] { return produce("Milk", DateWindow::between(QDate(2023, 12, 31), QDate(2024, 1, 10))); },
         {"31"}},

        {"dated expenses", [&] { return expenditure(ExpenditureFilter::All, all); }, {"40", "41", "42", "44", "45"}},
        {"general expenses", [&] { return expenditure(ExpenditureFilter::General, all); }, {"41", "42", "44"}},
        {"an animal's expenses", [&] { return expenditure(ExpenditureFilter::Animal, all, "1"); }, {"40"}},
        {"expenses of a category typed with an apostrophe",
         [&] { return expenditure(ExpenditureFilter::All, all, {}, "Vet's"); }, {"42"}},
        {"general expenses of a category", [&] { return expenditure(ExpenditureFilter::General, all, {}, "Food"); },
         {"41", "44"}},
        {"expenses of a year", [&] { return expenditure(ExpenditureFilter::All, DateWindow::ofYear("2024")); },
         {"40", "41", "42"}},
        {"expenses in no window", [&] { return expenditure(ExpenditureFilter::All, DateWindow::nothing()); }, {}},

        {"waiting for a father's offspring", [&] { return waiting(WaitingFilter::Parent, all, "2"); }, {"50", "51"}},
        {"waiting for a mother's offspring", [&] { return waiting(WaitingFilter::Parent, all, "3"); }, {"50", "52"}},
        {"waiting, received", [&] { return waiting(WaitingFilter::Received, all); }, {"50", "54"}},
        {"waiting, not received", [&] { return waiting(WaitingFilter::NotReceived, all); }, {"51", "52", "53"}},
        {"waiting since a day",
         [&] { return waiting(WaitingFilter::All, DateWindow::lastTwelveMonths(QDate(2024, 6, 1))); },
         {"50", "51", "54"}},
        {"waiting, not received, in a month",
         [&] { return waiting(WaitingFilter::NotReceived, DateWindow::between(QDate(2024, 2, 1), QDate(2024, 3, 1))); },
         {"51"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.listed(), c.expected);
    }
    EXPECT_FALSE(errorLog().contains(QLatin1String("frmTree"))) << errorLog().toStdString();
}

} // namespace
