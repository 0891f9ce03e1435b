// The Expenditure page: fiscal years, categories, colours, the totals label
// and the finance CSV file, driven through the real main window.
#include "financefixture.h"

#include "base/money.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "support/locale_guard.h"
#include "support/scriptedchooser.h"
#include "support/urlcatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Rows go straight into the table by SQL, so the page learns of them only when it next fills its
// list. Each test either inserts before showPage or calls FillExpenditureList after its inserts.
class FinanceExpenditure : public FinanceSectionFixture {
protected:
    // Returns the new row's id as text, the form in which column 0 of the list gives it, so ids
    // compare directly with column(list(), 0). Amounts are passed as text, expense before income,
    // and a row normally fills just one of the two.
    QString entry(const QString& date, const QString& expense, const QString& income, const QString& nameId = {},
                  const QString& category = QStringLiteral("Feed"), const QString& details = {})
    {
        return insert(QStringLiteral("INSERT INTO expenditure (nameId, expense_date, expense, income, category, details) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {nameId, date, expense, income, validate::rma(category), validate::rma(details)});
    }
    RecordList* list() const { return finance().lstExpenditure; }
    QString totals() const { return finance().lblFinanceTotals->text(); }
    // The colour is read from the label's palette, so the tests see a colour set through the
    // WindowText role.
    QColor totalsColour() const { return finance().lblFinanceTotals->palette().color(QPalette::WindowText); }
};

// The chosen year is the one in which the fiscal year ends. "June 30" with 2020 runs from
// 2019-07-01 to 2020-06-30, both days included, so 2019-06-30 and 2020-07-01 stay out. "December
// 31" gives the plain calendar year.
TEST_F(FinanceExpenditure, AFiscalYearListsTheDaysUpToItsEnd)
{
    // The days stand in pairs on both sides of a boundary, such as 2020-04-05 and 2020-04-06, so a
    // range that is off by one day at either end changes a list. They are inserted oldest first,
    // while the page lists the newest first.
    const QStringList days = {"2019-06-30", "2019-07-01", "2020-04-05", "2020-04-06", "2020-06-30",
                              "2020-07-01", "2021-04-05", "2021-04-06"};
    for (const QString& day : days) entry(day, QStringLiteral("1"), QString());
    showPage(Expenditure);
    const struct {
        const char* end;
        const char* year;
        QStringList listed; // newest first
    } cases[] = {
        {"June 30", "2020", {"2020-06-30", "2020-04-06", "2020-04-05", "2019-07-01"}},
        {"April 5", "2021", {"2021-04-05", "2020-07-01", "2020-06-30", "2020-04-06"}},
        {"December 31", "2019", {"2019-07-01", "2019-06-30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        finance().cboYearExpend->setCurrentText(QString::fromLatin1(c.year));
        finance().cboYearFiscal->setCurrentText(QString::fromLatin1(c.end));
        finance().cboFinanceOptions->setCurrentIndex(1);
        // From the second case on, the option box already stands at 1 and setting it again changes
        // nothing. The direct call makes sure the list is read again for the new year and end.
        finance().FillExpenditureList(1);
        EXPECT_EQ(column(list(), 1), c.listed);
        EXPECT_TRUE(finance().cboYearFiscal->isVisibleTo(window));
    }
    // The last case left the year box at 2019, and the start is worked out from that year: a year
    // ending on 2019-06-30 begins on 2018-07-01.
    EXPECT_EQ(finance().getFinancialStartDate(QStringLiteral("June 30")), QStringLiteral("2018-07-01"));
    // A fiscal view without a start lists nothing, under totals of nothing.
    finance().cboYearFiscal->setEditable(true);
    // The box had to be made editable first, since a fixed combo box takes only text found among
    // its items. "Someday" would have been ignored and "December 31" kept.
    finance().cboYearFiscal->setCurrentText(QStringLiteral("Someday"));
    finance().FillExpenditureList(1);
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_TRUE(totals().endsWith(QStringLiteral("Total: -$.00")));
}

// Each total is income less expenses over the listed rows alone. For option 0 that is 12.50 - (1 +
// 40 + 5) = -33.50. Option 4 adds the 2 and the 7 of the two entries that option 0 leaves out,
// which makes -42.50. Option 3 lists the entries that belong to no animal.
TEST_F(FinanceExpenditure, OptionsAndCategoriesChooseTheRowsAndTheTotalsFollow)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("Oak"));
    const QString feed = entry(daysAgo(10), QStringLiteral("40"), QString(), bella);
    const QString general = entry(daysAgo(20), QStringLiteral("5"), QString(), QString(), QStringLiteral("Vet"));
    const QString named = entry(daysAgo(30), QString(), QStringLiteral("12.50"), QStringLiteral("General Expenses"),
                                QStringLiteral("General Expenses"));
    // Exactly one year before the fixed today, 2023-06-15. Option 0 already leaves this day out,
    // while it does list tomorrow's entry.
    const QString yearAgo = entry(now.date().addYears(-1).toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("7"), {});
    const QString tomorrow = entry(daysAgo(-1), QStringLiteral("1"), QString(), bella);
    // An entry without a date appears in none of the cases. Its 99 would show in a total at once
    // if it were counted.
    entry(QString(), QStringLiteral("99"), QString());
    // No calendar date, but not empty either, so options 3 and 4 list it. Read as text,
    // "2024-13-45" comes after "2024-06-16", which puts it above tomorrow's entry.
    const QString broken = entry(QStringLiteral("2024-13-45"), QStringLiteral("2"), QString());
    showPage(Expenditure);
    // The category "General Expenses" filters nothing: under option 4 it gives the same six rows
    // as an empty category, Feed and Vet entries among them. "Vet" narrows the list to its one
    // entry.
    const struct {
        int option;
        const char* category;
        QStringList ids;
        const char* total;
    } cases[] = {
        {0, "", {tomorrow, feed, general, named}, "Total: -$33.50"},
        {4, "", {broken, tomorrow, feed, general, named, yearAgo}, "Total: -$42.50"},
        {3, "", {broken, general, named, yearAgo}, "Total: -$1.50"},
        {4, "Vet", {general}, "Total: -$5.00"},
        {4, "General Expenses", {broken, tomorrow, feed, general, named, yearAgo}, "Total: -$42.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The category list fills as it opens.
        Q_EMIT finance().cboCategory->mouseDown(0, 0);
        finance().cboCategory->setCurrentText(QString::fromLatin1(c.category));
        // A fixed combo box ignores text it doesn't hold. Without this check a case could run
        // under the category of the case before it.
        ASSERT_EQ(finance().cboCategory->currentText(), QString::fromLatin1(c.category));
        finance().FillExpenditureList(c.option);
        EXPECT_EQ(column(list(), 0), c.ids);
        EXPECT_TRUE(totals().endsWith(QString::fromLatin1(c.total))) << totals().toStdString();
    }
    // With an animal chosen, option -1 lists that animal's entries alone, the one dated tomorrow
    // included.
    window->SetCurrentAnimal(bella);
    finance().FillExpenditureList(-1);
    EXPECT_EQ(column(list(), 0), (QStringList{tomorrow, feed}));
    // This page writes the prefix in brackets after the name, unlike the Sold list, which puts it
    // in front ("Oak Kid").
    EXPECT_EQ(list()->cell(0, 3), QStringLiteral("Bella (Oak)"));
}

// Row 0 is Bella's expense and row 1 the one without an animal, because the newer day comes first.
// Column 3 is the name, 6 the expense and 7 the income.
TEST_F(FinanceExpenditure, ExpensesAreRedWhiteWhenSelectedAndGeneralNamesGreen)
{
    const QString bella = animal(QStringLiteral("Bella"));
    entry(daysAgo(1), QStringLiteral("3"), QString(), bella);
    entry(daysAgo(2), QStringLiteral("4"), QString());
    showPage(Expenditure);
    ASSERT_EQ(list()->rowCount(), 2);
    // An entry with no nameId still gets a name in the list, and the green below is the colour of
    // that name.
    EXPECT_EQ(list()->cell(1, 3), QStringLiteral("General Expense"));
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    const QColor green(0, 128, 0);
    const struct {
        int row;
        int column;
        bool selected;
        // An empty value means that the list sets no colour of its own for the cell. This holds
        // for an animal's name and for the income column of a row without income.
        std::optional<QColor> colour;
    } cases[] = {
        {0, 6, false, red}, {0, 6, true, white}, {1, 3, false, green}, {1, 3, true, green},
        {0, 3, false, std::nullopt}, {0, 7, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list()->columnTextColour(c.row, c.column, c.selected), c.colour) << c.row << " " << c.column;
}

TEST_F(FinanceExpenditure, TheTotalsAddToTheCentInBlueWhenAheadElseRed)
{
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    // The last case needs whole cents. As doubles, 0.10 three times adds up to slightly more than
    // 0.30, and the total would count as ahead. In cents it is 30 - 30 = 0, which is not ahead, so
    // it takes the minus sign and the red, just as the empty list does.
    const struct {
        QStringList incomes;
        QStringList expenses;
        const char* text;
        QColor colour;
    } cases[] = {
        {{"150"}, {"100"}, "Income: $150.00\nExpenses: $100.00\n--------\nTotal: $50.00", blue},
        {{"100"}, {"150"}, "Income: $100.00\nExpenses: $150.00\n--------\nTotal: -$50.00", red},
        {{}, {}, "Income: $.00\nExpenses: $.00\n--------\nTotal: -$.00", red},
        {{"0.10", "0.10", "0.10"}, {"0.30"}, "Income: $.30\nExpenses: $.30\n--------\nTotal: -$.00", red},
    };
    showPage(Expenditure);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The page stays open through all cases. Each case empties the table, adds its own rows
        // and fills the list again, so no amount carries over into the next total.
        ASSERT_TRUE(herdConnection().exec(QStringLiteral("DELETE FROM expenditure")));
        for (const QString& income : c.incomes) entry(daysAgo(3), QString(), income);
        for (const QString& expense : c.expenses) entry(daysAgo(3), expense, QString());
        finance().FillExpenditureList(4);
        EXPECT_EQ(totals(), QString::fromUtf8(c.text));
        EXPECT_EQ(totalsColour(), c.colour);
    }
}

// Stored amounts use a point whatever the locale. Under German rules the point separates
// thousands, so reading "12.50" by the locale would not give twelve and a half.
TEST_F(FinanceExpenditure, StoredAmountsSumWithTheirPointInACommaLocale)
{
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    entry(daysAgo(3), QString(), QStringLiteral("12.50"));
    showPage(Expenditure);
    finance().FillExpenditureList(4);
    // The expected text is built from 1250 whole cents and the format of the country set in SetUp,
    // so it doesn't depend on reading the stored text.
    const QString amount = Money::fromCents(1250).shown(mysystem::getMoneyFormat(QStringLiteral("United States")));
    EXPECT_EQ(list()->cell(0, 7), amount);
    // The cell and the total read the same amount.
    EXPECT_EQ(totals().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Income: ") + list()->cell(0, 7));
    // Section 3 is the label's fourth line, after the income, the expenses and the dashes. With no
    // expense stored, the total equals the income.
    EXPECT_EQ(totals().section(QLatin1Char('\n'), 3, 3), QStringLiteral("Total: ") + list()->cell(0, 7));
}

// Only fields that contain a comma are quoted: the details "Hay, 10 bales" and the amount
// "$1,000.00". "$20.00" and "$.00" stand bare. The rows keep the list's order, newest first.
TEST_F(FinanceExpenditure, TheCsvFileHoldsTheListedRowsQuotedWhereNeeded)
{
    entry(QStringLiteral("2024-06-01"), QStringLiteral("1000"), QString(), QString(), QStringLiteral("Feed"),
          QStringLiteral("Hay, 10 bales"));
    entry(QStringLiteral("2024-05-01"), QString(), QStringLiteral("20"), QString(), QStringLiteral("Sales"),
          QStringLiteral("Eggs"));
    showPage(Expenditure);
    finance().FillExpenditureList(4);
    // The chosen name has no extension and the export adds ".csv". The file is looked for under
    // the longer name below.
    const QString chosen = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("money"));
    const ScriptedChooser chooser([&chosen](const QString&, const QString&, const QString&) { return chosen; });
    UrlCatcher desktop;
    finance().exportFinanceCSV();
    QFile file(chosen + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds dates in the short form. They are built with the same conversion here, so the
    // test doesn't rest on one date format.
    const QString june = mysystem::convSqlToShortDate(QStringLiteral("2024-06-01"));
    const QString may = mysystem::convSqlToShortDate(QStringLiteral("2024-05-01"));
    // The file was opened without text mode, so its bytes are compared as written: lines end in a
    // bare line feed, the last one included.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("DATE,NAME,CATEGORY,DETAILS,EXPENSE,INCOME\n") + june +
                  QStringLiteral(",General Expense,Feed,\"Hay, 10 bales\",\"$1,000.00\",$.00\n") + may +
                  QStringLiteral(",General Expense,Sales,Eggs,$.00,$20.00\n"));
    ASSERT_EQ(desktop.urls.size(), 1);
    // After writing, the export hands the finished file to the desktop exactly once.
    EXPECT_EQ(desktop.urls.first().toLocalFile(), chosen + QStringLiteral(".csv"));
}

TEST_F(FinanceExpenditure, AFailedCsvWriteIsReportedAndLeavesNoFile)
{
    entry(QStringLiteral("2024-06-01"), QStringLiteral("1"), QString());
    showPage(Expenditure);
    // Nothing creates the folder "missing", so the file can't be opened for writing. The chooser's
    // lambda holds this string by reference, which lets the test change its answer later.
    QString chosen = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("missing/money.csv"));
    const ScriptedChooser chooser([&chosen](const QString&, const QString&, const QString&) { return chosen; });
    UrlCatcher desktop;
    ScriptedMessages messages;
    finance().exportFinanceCSV();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.texts().first().contains(chosen));
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_TRUE(desktop.urls.isEmpty());
    // Cancelled: nothing written, nothing said.
    chosen.clear();
    // The cleared string makes the same chooser return an empty path, which the export takes as a
    // cancel. The count below stays at 1, the message from the failed write.
    finance().exportFinanceCSV();
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
