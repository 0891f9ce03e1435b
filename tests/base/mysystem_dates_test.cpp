// Dates: parsing and SQL dates, display texts, ages and date bounds.

#include "base/mysystem_dates.h"

#include "base/language.h"
#include "base/datesettings.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using mysystem::Date;

namespace {

// The locales cover three field orders: day first (enGB, deDE), month first (enUS) and year first
// (svSE, ltLT). deDE also differs from enGB in its separator and its two-digit year.
const QLocale enGB(QLocale::English, QLocale::UnitedKingdom);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);
const QLocale svSE(QLocale::Swedish, QLocale::Sweden);
const QLocale ltLT(QLocale::Lithuanian, QLocale::Lithuania);

// Builds a local time, midnight unless a time is given, which is also what the parsing functions
// are expected to return for a text without a time.
QDateTime dt(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

QString str(const char* text)
{
    return QString::fromUtf8(text);
}

// Each test starts with no settings, no language file and the flag cleared,
// and gets back what it found.
class DatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda copies dates_ anew on each call, so a test can change or drop the settings
        // halfway and the next call sees it. It holds this, which is why TearDown must replace it
        // before the fixture is destroyed.
        dateSettings::setSource([this] { return dates_; });
        baseVar().dictLanguage.reset();
        baseVar().addLanguage = false;
        baseVar().USDateFormat = false;
    }
    void TearDown() override { dateSettings::setSource({}); }

    // The breeder's settings that dates depend on, as an open database gives them.
    dateSettings::Values& settings(bool showMonths = false)
    {
        // The fields are an empty country, the choice between the two age forms, and lifeYears =
        // 15. The returned reference points into dates_, so it must not be used after
        // noSettings().
        dates_ = dateSettings::Values{QString(), showMonths, 15};
        return *dates_;
    }
    // Leaves the optional empty, which is how the code under test sees that no database is open.
    void noSettings() { dates_.reset(); }

    // Members are built before SetUp and destroyed after TearDown, so the guard exists before
    // SetUp clears the shared variables and outlives every change a test makes to them.
    BaseVarGuard guard;
    // Tests run as day-first English unless they set another guard. Those inner guards sit in
    // blocks or loop bodies, so enGB is back once the scope closes, and later lines often rely on
    // that.
    LocaleGuard locale{enGB};
    std::optional<dateSettings::Values> dates_;
};

// ---------------------------------------------------------- parsing and SQL dates

TEST_F(DatesTest, CDateReadsTheLocaleFormsOnly)
{
    struct Case {
        QLocale locale;
        const char* text;
        QDate expected;   // invalid: no date
    };
    // The same text can change its meaning or lose it with the locale: "31/03/2001" is a date in
    // enGB but not in enUS, and "2024-03-05" reads in svSE but not in enGB. Two-digit years fall
    // in two centuries, 24 giving 2024 and 87 giving 1987.
    const Case cases[] = {
        {enGB, "31/03/2001", QDate(2001, 3, 31)},
        {enGB, "5/3/2024", QDate(2024, 3, 5)},
        {enGB, " 05/03/2024 ", QDate(2024, 3, 5)},
        {enGB, "Tuesday, 5 March 2024", QDate(2024, 3, 5)},
        {enGB, "5 Mar 2024", QDate(2024, 3, 5)},
        {enGB, "31/02/2024", QDate()},
        {enGB, "29/02/2024", QDate(2024, 2, 29)},
        {enGB, "29/02/2023", QDate()},
        {enGB, "", QDate()},
        {enGB, "abc", QDate()},
        {enGB, "2024-03-05", QDate()},
        {enUS, "31/03/2001", QDate()},
        {enUS, "3/31/2001", QDate(2001, 3, 31)},
        {enUS, "3/5/24", QDate(2024, 3, 5)},
        {enUS, "3/5/87", QDate(1987, 3, 5)},
        {enUS, "Tuesday, March 5, 2024", QDate(2024, 3, 5)},
        {deDE, "05.03.24", QDate(2024, 3, 5)},
        {deDE, "5.3.2024", QDate(2024, 3, 5)},
        {deDE, "05/03/2024", QDate(2024, 3, 5)},   // the program's own display form
        {svSE, "2024-03-05", QDate(2024, 3, 5)},
        {svSE, "2024-13-45", QDate()},
        {svSE, "05/03/2024", QDate()},
    };
    for (const Case& c : cases) {
        // The guard has to be in place before CDate runs, because CDate takes no locale argument
        // and reads by the current default.
        LocaleGuard l(c.locale);
        const Date d = mysystem::CDate(str(c.text));
        SCOPED_TRACE((c.locale.name() + QStringLiteral(" ") + str(c.text)).toStdString());
        if (!c.expected.isValid()) {
            EXPECT_FALSE(d.has_value());
            continue;
        }
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->date(), c.expected);
        // A date without a time comes back as local midnight, so it compares equal to what dt()
        // builds.
        EXPECT_EQ(d->time(), QTime(0, 0));
        EXPECT_EQ(d->timeSpec(), Qt::LocalTime);
    }
}

TEST_F(DatesTest, ConvSqlToDateTimeReadsOnlyTheStoredForm)
{
    EXPECT_EQ(mysystem::convSqlToDateTime(QStringLiteral("2024-02-29 23:05:09")), dt(2024, 2, 29, 23, 5, 9));
    // Each text breaks the stored form in one way: a 29 February outside a leap year, no time,
    // hour 24, a T between the parts, a display date, and nothing at all.
    for (const char* text : {"2023-02-29 10:00:00", "2024-01-01", "2024-01-01 24:00:00", "2024-01-01T10:00:00",
                             "01/01/2024 10:00:00", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(mysystem::convSqlToDateTime(QString::fromUtf8(text)));
    }
}

TEST_F(DatesTest, IsDateAcceptsRealDatesOnly)
{
    // Mended: the SQL shape alone no longer counts.
    EXPECT_TRUE(mysystem::IsDate(QStringLiteral("2024-03-05")));
    EXPECT_TRUE(mysystem::IsDate(QStringLiteral("2024-02-29")));
    EXPECT_FALSE(mysystem::IsDate(QStringLiteral("2024-13-45")));
    EXPECT_FALSE(mysystem::IsDate(QStringLiteral("abcd-efghi")));
    EXPECT_FALSE(mysystem::IsDate(QStringLiteral("2023-02-29")));
    EXPECT_FALSE(mysystem::IsDate(QString()));
    EXPECT_FALSE(mysystem::IsDate(QStringLiteral("soon")));
    EXPECT_TRUE(mysystem::IsDate(QStringLiteral("31/03/2001")));
    {
        LocaleGuard l(enUS);
        EXPECT_FALSE(mysystem::IsDate(QStringLiteral("31/03/2001")));
        EXPECT_TRUE(mysystem::IsDate(QStringLiteral("3/31/2001")));
        // The SQL form counts in each locale tried, while the slash form above follows the locale.
        // CDate is stricter and refuses the SQL form in enGB and enUS.
        EXPECT_TRUE(mysystem::IsDate(QStringLiteral("2024-03-05")));
    }
}

TEST_F(DatesTest, DateAddShiftsTheChosenField)
{
    struct Case {
        const char* interval;
        qint64 count;
        QDateTime base;
        QDateTime expected;   // invalid: no date
    };
    // Interval letters are trimmed and taken in either case; "m" means months and "n" minutes. A
    // day that the target month lacks spills over instead of being clipped: 31 January 2023 plus a
    // month is day 31 of a 28-day February, three too many, so 3 March. The same rule turns 29
    // February 2024 plus a year into 1 March 2025. Unknown intervals, the empty one included, give
    // no date.
    const Case cases[] = {
        {"d", 1, dt(2024, 3, 5), dt(2024, 3, 6)},
        {" D ", 30, dt(2024, 3, 5), dt(2024, 4, 4)},
        {"d", -5, dt(2024, 3, 5, 14, 30), dt(2024, 2, 29, 14, 30)},
        {"m", 1, dt(2023, 1, 31), dt(2023, 3, 3)},   // 31 February carries into March
        {"m", 1, dt(2024, 1, 31), dt(2024, 3, 2)},   // leap year
        {"m", -1, dt(2023, 3, 31), dt(2023, 3, 3)},
        {"M", 13, dt(2023, 5, 15, 8, 0), dt(2024, 6, 15, 8, 0)},
        {"m", -12, dt(2024, 3, 5), dt(2023, 3, 5)},
        {"yyyy", 1, dt(2024, 2, 29), dt(2025, 3, 1)},
        {"YYYY", -2, dt(2024, 3, 5), dt(2022, 3, 5)},
        {"h", 25, dt(2024, 3, 5, 10, 0), dt(2024, 3, 6, 11, 0)},
        {"n", -1, dt(2024, 3, 1, 0, 0), dt(2024, 2, 29, 23, 59)},
        {"s", 3600, dt(2024, 3, 5, 23, 30), dt(2024, 3, 6, 0, 30)},
        {"s", -86401, dt(2024, 3, 5, 0, 0, 0), dt(2024, 3, 3, 23, 59, 59)},
        {"w", 1, dt(2024, 3, 5), QDateTime()},
        {"month", 1, dt(2024, 3, 5), QDateTime()},
        {"", 1, dt(2024, 3, 5), QDateTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " " + std::to_string(c.count));
        // DateAdd changes the QDateTime it is given, so it works on a copy and c.base stays
        // available for the comparisons below.
        QDateTime base = c.base;
        const Date result = mysystem::DateAdd(str(c.interval), c.count, base);
        if (!c.expected.isValid()) {
            EXPECT_FALSE(result.has_value());
            EXPECT_EQ(base, c.base);   // left unchanged
            continue;
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
        EXPECT_EQ(base, c.expected);   // shifted in place
    }
}

TEST_F(DatesTest, DateAddShiftsAGivenDateValueInPlaceSoCallsAddUp)
{
    // The clock is read once and kept, so the expected dates are all counted from the same moment
    // as range.
    const QDateTime today = QDateTime::currentDateTime();
    QDateTime range = today;
    const Date first = mysystem::DateAdd(QStringLiteral("d"), -93, range);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->date(), today.date().addDays(-93));
    // range already stands at -93 days from the first call, so adding 124 lands 31 days after
    // today. Code that wants two independent bounds has to pass two separate bases.
    const Date last = mysystem::DateAdd(QStringLiteral("d"), 124, range);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->date(), today.date().addDays(31));
    EXPECT_EQ(range.date(), today.date().addDays(31));
    EXPECT_EQ(range.time(), today.time());

    // An optional date is shifted in place in the same way. An empty one yields no date and stays
    // empty rather than starting from today.
    Date optional = dt(2024, 3, 5);
    EXPECT_EQ(mysystem::DateAdd(QStringLiteral("d"), 2, optional), dt(2024, 3, 7));
    EXPECT_EQ(optional, dt(2024, 3, 7));
    Date none;
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("d"), 2, none).has_value());
    EXPECT_FALSE(none.has_value());
}

TEST_F(DatesTest, DateAddReadsATextBaseWithoutTouchingIt)
{
    const QString text = QStringLiteral("05/03/2024");
    // A text base is read by the current locale: day first makes this 5 March, so ten days later
    // is 15 March. Under enUS below the same text is 3 May and gives 13 May.
    EXPECT_EQ(mysystem::DateAdd(QStringLiteral("d"), 10, text), dt(2024, 3, 15));
    EXPECT_EQ(text, QStringLiteral("05/03/2024"));
    EXPECT_EQ(mysystem::DateAdd(QStringLiteral("m"), 1, QStringLiteral("31/01/2023")), dt(2023, 3, 3));
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("d"), 1, QStringLiteral("not a date")).has_value());
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("d"), 1, QString()).has_value());
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("x"), 1, text).has_value());
    {
        LocaleGuard l(enUS);
        EXPECT_EQ(mysystem::DateAdd(QStringLiteral("d"), 10, text), dt(2024, 5, 13));
    }
}

TEST_F(DatesTest, DateAddRefusesCountsBeyondTheCalendar)
{
    QDateTime base = dt(2024, 3, 5);
    // 2^40 does not fit in 32 bits, and cutting it down would leave 0, which would look like a
    // successful shift by nothing. The count must be refused before it is narrowed.
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("m"), qint64(1) << 40, base).has_value());
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("s"), std::numeric_limits<qint64>::max(), base).has_value());
    EXPECT_FALSE(mysystem::DateAdd(QStringLiteral("d"), std::numeric_limits<qint64>::min(), base).has_value());
    // After three refusals the base is still the original date, so a failed call leaves no partial
    // shift behind.
    EXPECT_EQ(base, dt(2024, 3, 5));
}

TEST_F(DatesTest, PartsOfADate)
{
    const Date d = dt(2024, 3, 5, 14, 30);
    EXPECT_EQ(mysystem::Year(d), 2024);
    EXPECT_EQ(mysystem::Month(d), 3);
    EXPECT_EQ(mysystem::Day(d), 5);
    // Without a date the year is 0 but the month and day are -1, so callers cannot test all three
    // parts against one value.
    const Date none;
    EXPECT_EQ(mysystem::Year(none), 0);
    EXPECT_EQ(mysystem::Month(none), -1);
    EXPECT_EQ(mysystem::Day(none), -1);
    // This optional does hold a value, an invalid QDateTime, so has_value() alone would let it
    // through. It must give the same results as an empty one.
    const Date invalid = QDateTime();
    EXPECT_EQ(mysystem::Year(invalid), 0);
    EXPECT_EQ(mysystem::Month(invalid), -1);
    EXPECT_EQ(mysystem::Day(invalid), -1);
}

TEST_F(DatesTest, ConvSqlToDate)
{
    EXPECT_EQ(mysystem::convSqlToDate(QStringLiteral("2024-03-05")), dt(2024, 3, 5));
    // The time is dropped and the result is midnight, unlike convSqlToDateTime, which insists on a
    // time and keeps it.
    EXPECT_EQ(mysystem::convSqlToDate(QStringLiteral("2024-03-05 14:30:00")), dt(2024, 3, 5));
    EXPECT_FALSE(mysystem::convSqlToDate(QString()).has_value());
    EXPECT_FALSE(mysystem::convSqlToDate(QStringLiteral("2024-13-45")).has_value());
    EXPECT_FALSE(mysystem::convSqlToDate(QStringLiteral("abcd-efghi")).has_value());
    // A text that is not in SQL form is tried as a display date of the current locale, so this
    // reads as 5 March here.
    EXPECT_EQ(mysystem::convSqlToDate(QStringLiteral("05/03/2024")), dt(2024, 3, 5));
    // Only the first ten characters are looked at: "Tuesday, 5".
    EXPECT_FALSE(mysystem::convSqlToDate(QStringLiteral("Tuesday, 5 March 2024")).has_value());
    {
        LocaleGuard l(enUS);
        EXPECT_EQ(mysystem::convSqlToDate(QStringLiteral("3/5/2024")), dt(2024, 3, 5));
        EXPECT_EQ(mysystem::convSqlToDate(QStringLiteral("2024-03-05")), dt(2024, 3, 5));
    }
}

TEST_F(DatesTest, ConvDisplayDateToSql)
{
    struct Case {
        QLocale locale;
        const char* text;
        const char* expected;
    };
    // Text already in SQL form is checked and passed on, with its time if it has one. Display
    // dates go by the locale and come out with a four-digit year and two-digit month and day, so
    // "5/3/2024" becomes "2024-03-05" and year 987 keeps its leading zero. Whatever is no real
    // date gives an empty text, not an error.
    const Case cases[] = {
        {enGB, "2024-03-05", "2024-03-05"},
        {enGB, "2024-03-05 14:30:00", "2024-03-05 14:30:00"},
        {enGB, "2024-13-45", ""},   // mended: not a real date
        {enGB, "abcd-ef-gh", ""},   // mended
        {enGB, "2023-02-29", ""},
        {enGB, "", ""},
        {enGB, "nonsense", ""},
        {enGB, "31/03/2001", "2001-03-31"},
        {enGB, "5/3/2024", "2024-03-05"},
        {enGB, "05/03/0987", "0987-03-05"},
        {enUS, "31/03/2001", ""},
        {enUS, "3/31/2001", "2001-03-31"},
        {enUS, "3/5/24", "2024-03-05"},
        {deDE, "05.03.24", "2024-03-05"},
        {svSE, "2024-03-05", "2024-03-05"},
    };
    for (const Case& c : cases) {
        LocaleGuard l(c.locale);
        EXPECT_EQ(mysystem::convDisplayDateToSql(str(c.text)), str(c.expected))
            << qPrintable(c.locale.name()) << " " << c.text;
    }
}

TEST_F(DatesTest, CheckUSDateFormat)
{
    {
        // Despite its name, the flag stays down for the United States, in either letter case, and
        // goes up for another country on a machine whose locale does not read dates day first.
        LocaleGuard l(enUS);
        mysystem::checkUSDateFormat(QStringLiteral("united states"));
        EXPECT_FALSE(baseVar().USDateFormat);
        mysystem::checkUSDateFormat(QStringLiteral("United States"));
        EXPECT_FALSE(baseVar().USDateFormat);
        mysystem::checkUSDateFormat(QStringLiteral("Canada"));
        EXPECT_TRUE(baseVar().USDateFormat);
    }
    // A day-first locale never clears the flag.
    mysystem::checkUSDateFormat(QStringLiteral("United Kingdom"));
    EXPECT_TRUE(baseVar().USDateFormat);

    // The flag has to be lowered by hand, since the call above left it raised. Only then does the
    // next check show that a day-first locale does not raise it either.
    baseVar().USDateFormat = false;
    mysystem::checkUSDateFormat(QStringLiteral("United Kingdom"));
    EXPECT_FALSE(baseVar().USDateFormat);
    {
        LocaleGuard l(deDE);
        mysystem::checkUSDateFormat(QStringLiteral("Germany"));
        EXPECT_FALSE(baseVar().USDateFormat);
    }
    {
        LocaleGuard l(svSE);   // year-first: 31/03/2001 does not read either
        mysystem::checkUSDateFormat(QStringLiteral("Sweden"));
        EXPECT_TRUE(baseVar().USDateFormat);
    }
}

TEST_F(DatesTest, MakeSqlDateTime)
{
    struct Case {
        const char* time;
        const char* expected;
    };
    // The part after the separator is minutes, not a fraction of an hour: "9.5 pm" is 9:05, then
    // 21:05. At 12 the am and pm rules differ, 12.15 am giving 00:15 and 12:15 pm staying 12:15.
    // "24:00" becomes 00:00 of the same date, not the next day. An hour without minutes, as in "7
    // pm", gives an empty text, while an empty time leaves the date and its trailing space.
    const Case cases[] = {
        {"2.30 pm", "2024-03-05 14:30:00"},
        {"12.15 am", "2024-03-05 00:15:00"},
        {"12:15 pm", "2024-03-05 12:15:00"},
        {"24:00", "2024-03-05 00:00:00"},
        {"9-5", "2024-03-05 09:05:00"},
        {"9-05", "2024-03-05 09:05:00"},
        {"10.30 Uhr", "2024-03-05 10:30:00"},
        {"11:45 PM", "2024-03-05 23:45:00"},
        {"9.5 pm", "2024-03-05 21:05:00"},  // padded after the words go, so it sorts
        {"14:30", "2024-03-05 14:30:00"},
        {"7 pm", ""},
        {"", "2024-03-05 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mysystem::makeSqlDateTime(QStringLiteral("2024-03-05"), str(c.time)), str(c.expected))
            << c.time;
    }
    // Rows sort in time order by the result.
    EXPECT_LT(mysystem::makeSqlDateTime(QStringLiteral("2024-03-05"), QStringLiteral("9-5")),
              mysystem::makeSqlDateTime(QStringLiteral("2024-03-05"), QStringLiteral("2.30 pm")));
}

// ---------------------------------------------------------- display texts

TEST_F(DatesTest, CShortDateFollowsTheProbeRule)
{
    // A missing date and an invalid one both show as an empty text.
    EXPECT_EQ(mysystem::cShortDate(Date()), QString());
    EXPECT_EQ(mysystem::cShortDate(QDateTime()), QString());

    struct Case {
        QLocale locale;
        QDateTime date;
        const char* expected;   // nullptr: exactly the platform short date text
    };
    // Day-first locales get day/month/year with slashes and the full year, even where the locale
    // itself writes dots and two digits, as deDE does. The year is not padded, so 987 stays three
    // digits. The other locales keep the platform's own short form.
    const Case cases[] = {
        {enGB, dt(2024, 3, 5), "05/03/2024"},
        {enGB, dt(2024, 12, 25, 18, 45), "25/12/2024"},
        {enGB, dt(987, 3, 5), "05/03/987"},
        {deDE, dt(2024, 3, 5), "05/03/2024"},   // the locale writes 05.03.24
        {deDE, dt(987, 3, 5), "05/03/987"},
        {enUS, dt(2024, 3, 5), "3/5/24"},
        {enUS, dt(987, 3, 5), nullptr},
        {svSE, dt(2024, 3, 5), "2024-03-05"},
        {svSE, dt(987, 3, 5), nullptr},
        {ltLT, dt(2024, 3, 5), nullptr},
    };
    for (const Case& c : cases) {
        LocaleGuard l(c.locale);
        // Where no text is given, the expectation is taken from the locale itself, so the test
        // does not fix a pattern that belongs to the platform.
        const QString expected =
            c.expected ? str(c.expected) : c.locale.toString(c.date.date(), QLocale::ShortFormat);
        EXPECT_EQ(mysystem::cShortDate(c.date), expected)
            << qPrintable(c.locale.name()) << " " << qPrintable(c.date.toString(Qt::ISODate));
        // Month-first and year-first locales: exactly the platform's text.
        if (c.locale != enGB && c.locale != deDE) {
            EXPECT_EQ(mysystem::cShortDate(c.date), c.locale.toString(c.date.date(), QLocale::ShortFormat));
        }
    }
}

TEST_F(DatesTest, DisplayDatesReadBack)
{
    // Both 5 and 3 could be a month, so a mix-up of the order would not fail to parse; it would
    // come back as 2024-05-03 and be caught by the comparison.
    for (const QLocale& locale : {enGB, enUS, deDE, svSE, ltLT}) {
        LocaleGuard l(locale);
        const QString shown = mysystem::cShortDate(dt(2024, 3, 5));
        EXPECT_EQ(mysystem::convDisplayDateToSql(shown), QStringLiteral("2024-03-05"))
            << qPrintable(locale.name()) << " " << qPrintable(shown);
        EXPECT_TRUE(mysystem::IsDate(shown));
    }
}

TEST_F(DatesTest, ConvSqlToShortDate)
{
    EXPECT_EQ(mysystem::convSqlToShortDate(QString()), QString());
    EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("2024-03-05")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("05/03/2024")), QStringLiteral("05/03/2024"));
    // A text that is no date is handed back as it came, so the user still sees what is stored. A
    // full SQL date with a time is different and gives an empty text on the next line.
    EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("2024-13-45")), QStringLiteral("2024-13-45"));
    EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("2024-03-05 14:30:00")), QString());
    EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("0987-03-05")), QStringLiteral("05/03/987"));
    {
        LocaleGuard l(enUS);
        EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("2024-03-05")), QStringLiteral("3/5/24"));
    }
    {
        LocaleGuard l(svSE);
        EXPECT_EQ(mysystem::convSqlToShortDate(QStringLiteral("2024-03-05")), QStringLiteral("2024-03-05"));
    }
}

TEST_F(DatesTest, DateToStringBaseStyles)
{
    // The second argument picks the date style and the third the time style; 4 leaves that part
    // out, so 4 and 4 together give an empty text. Time style 0 shows hours and minutes, and 1
    // adds the seconds.
    const QDateTime d = dt(2024, 3, 5, 14, 30, 15);
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 0, 4), QStringLiteral("05/03/2024"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 1, 4), QStringLiteral("5 Mar 2024"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 2, 4), QStringLiteral("Tuesday, 5 March 2024"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 3, 4), QStringLiteral("Tuesday, 5 March 2024"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 4, 0), QStringLiteral("14:30"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 4, 1), QStringLiteral("14:30:15"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 0, 0), QStringLiteral("05/03/2024 14:30"));
    EXPECT_EQ(shortDateFix::DateToStringBase(d, 4, 4), QString());
    // Styles outside 0 to 4 and an invalid date throw std::invalid_argument, unlike cShortDate,
    // which answers an invalid date with an empty text.
    EXPECT_THROW(shortDateFix::DateToStringBase(d, 5, 4), std::invalid_argument);
    EXPECT_THROW(shortDateFix::DateToStringBase(d, 0, -1), std::invalid_argument);
    EXPECT_THROW(shortDateFix::DateToStringBase(QDateTime(), 0, 4), std::invalid_argument);
    // The wall-clock fields as they stand, whatever the time zone.
    const QDateTime utc(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(shortDateFix::DateToStringBase(utc, 0, 0), QStringLiteral("05/03/2024 23:30"));
    {
        LocaleGuard l(enUS);
        EXPECT_EQ(shortDateFix::DateToStringBase(d, 0, 4), QStringLiteral("3/5/24"));
        EXPECT_EQ(shortDateFix::DateToStringBase(d, 1, 4), QStringLiteral("Mar 5, 2024"));
        EXPECT_EQ(shortDateFix::DateToStringBase(d, 3, 4), QStringLiteral("Tuesday, March 5, 2024"));
    }
    {
        // No weekday left in the medium style of a locale that writes it last.
        LocaleGuard l(ltLT);
        const QString medium = shortDateFix::DateToStringBase(d, 1, 4);
        // Qt counts weekdays from Monday as 1, so 2 is Tuesday, the weekday of 5 March 2024. The
        // check on the comma below makes sure that the separator went along with the name.
        EXPECT_FALSE(medium.contains(ltLT.dayName(2))) << qPrintable(medium);
        EXPECT_TRUE(medium.startsWith(QStringLiteral("2024"))) << qPrintable(medium);
        EXPECT_FALSE(medium.endsWith(QLatin1Char(','))) << qPrintable(medium);
    }
}

TEST_F(DatesTest, LongAndShortDateWorking)
{
    const QDateTime d = dt(2024, 3, 5);
    EXPECT_EQ(shortDateFix::LongDateWorking(d), QStringLiteral("Tuesday, 5 March 2024"));
    EXPECT_THROW(shortDateFix::LongDateWorking(QDateTime()), std::invalid_argument);

    LocaleGuard l(deDE);
    const QString platform = QStringLiteral("05.03.24");
    // Before a database is open.
    EXPECT_EQ(shortDateFix::ShortDateWorking(d), platform);
    // user refers to the settings that the source lambda reads, so each new country applies to the
    // next call. With the locale still deDE, the country alone decides between the
    // DateToStringBase text for "sweden", in lower case too, and the platform text for "Germany".
    dateSettings::Values& user = settings();
    user.country = QStringLiteral("sweden");
    EXPECT_EQ(shortDateFix::ShortDateWorking(d), shortDateFix::DateToStringBase(d, 0, 4));
    user.country = QStringLiteral("Germany");
    EXPECT_EQ(shortDateFix::ShortDateWorking(d), platform);
    // No error escapes.
    user.country = QStringLiteral("Finland");
    // DateToStringBase and LongDateWorking throw for an invalid date, but this function returns an
    // empty text, so its callers need no handler.
    EXPECT_EQ(shortDateFix::ShortDateWorking(QDateTime()), QString());
}

TEST_F(DatesTest, WeekdayAndMonthNames)
{
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Days are numbered from Sunday as 1, not from Monday as QDate::dayOfWeek() does, so a Qt
    // weekday number cannot be passed in unchanged.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(mysystem::extendDay(QString::number(i + 1)), str(days[i]));
    // The argument must be exactly one digit from 1 to 7. A leading space or zero is not forgiven,
    // and a day name is not passed through.
    for (const char* other : {"0", "8", "Monday", "", " 1", "01"})
        EXPECT_EQ(mysystem::extendDay(str(other)), QString()) << other;

    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(mysystem::getMonth(i + 1), str(months[i]));
    EXPECT_EQ(mysystem::getMonth(0), QString());
    EXPECT_EQ(mysystem::getMonth(13), QString());
    EXPECT_EQ(mysystem::getMonth(-1), QString());
}

// ---------------------------------------------------------- ages and bounds

TEST_F(DatesTest, GetAgeDayCountForm)
{
    settings();
    struct Case {
        int days;
        bool yearsOnly;
        const char* expected;
    };
    // A year counts as 365 days without regard to leap years, and weeks come from what is left:
    // 403 - 365 = 38 days, five weeks, with the last 3 days dropped because the span is above 365.
    // So 729 days is 1 year 52 weeks. The year and week parts keep a trailing space, which the
    // expected texts include. For -10 the floors are -1 year and -2 weeks, and the remainder is -3
    // days.
    const Case cases[] = {
        {1, false, "1 day"},
        {2, false, "2 days"},
        {7, false, "1 week "},
        {10, false, "1 week 3 days"},
        {14, false, "2 weeks "},
        {364, false, "52 weeks "},
        {365, false, "1 year "},
        {366, false, "1 year "},   // the day is left out above 365
        {403, false, "1 year 5 weeks "},
        {729, false, "1 year 52 weeks "},
        {730, false, "2 years "},
        {10, true, "0"},
        {364, true, "0"},
        {365, true, "1"},
        {729, true, "1"},
        {730, true, "2"},
        // Not expected by the callers: floor for years and weeks, signed remainders.
        {-10, false, "-1 years -2 weeks -3 days"},
    };
    const QDateTime birth = dt(2020, 1, 1, 8, 0);
    for (const Case& c : cases) {
        // The extra hour shows that calendar days are counted, not elapsed time: in the -10 case
        // the span is an hour short of ten days and still counts as -10.
        const QDateTime end = birth.addDays(c.days).addSecs(3600);
        EXPECT_EQ(mysystem::getAge(birth, end, c.yearsOnly), str(c.expected)) << c.days << " " << c.yearsOnly;
    }
    // The same day at another time of day: 0 days.
    EXPECT_EQ(mysystem::getAge(birth, dt(2020, 1, 1, 20, 0), false), QString());
    EXPECT_EQ(mysystem::getAge(birth, dt(2020, 1, 1, 20, 0), true), QStringLiteral("0"));
    // A missing first date counts 0 days.
    EXPECT_EQ(mysystem::getAge(Date(), dt(2020, 1, 1), false), QString());
    EXPECT_EQ(mysystem::getAge(Date(), dt(2020, 1, 1), true), QStringLiteral("0"));
    // A missing second date is now.
    const QDateTime tenDaysAgo = QDateTime::currentDateTime().addDays(-10);
    EXPECT_EQ(mysystem::getAge(tenDaysAgo, Date(), false), QStringLiteral("1 week 3 days"));
}

TEST_F(DatesTest, GetAgeBirth)
{
    settings();
    const QDateTime moment = dt(2024, 3, 5, 10, 0, 0);
    EXPECT_EQ(mysystem::getAge(moment, moment, false), QStringLiteral("Birth"));
    // Equal moments win over the years-only request, so a caller asking for years can get a word
    // instead of a number.
    EXPECT_EQ(mysystem::getAge(moment, moment, true), QStringLiteral("Birth"));
    // One second of difference is enough to lose "Birth", so the comparison includes the time and
    // not just the date.
    EXPECT_NE(mysystem::getAge(moment.addSecs(-1), moment, false), QStringLiteral("Birth"));
    settings(true);
    EXPECT_EQ(mysystem::getAge(moment, moment, false), QStringLiteral("Birth"));
    EXPECT_NE(mysystem::getAge(moment.addSecs(-1), moment, false), QStringLiteral("Birth"));
}

TEST_F(DatesTest, GetAgeMonthsForm)
{
    settings(true);
    struct Case {
        QDateTime first;
        QDateTime second;
        bool yearsOnly;
        const char* expected;
    };
    // Whole months are counted first and the remaining days split into weeks: from 5 January to 20
    // March is 2 months to 5 March, then 15 days, 2 weeks 1 day. From 5 January 2022 to 7 February
    // 2024 the last 2 days are dropped, as the span is above 365 days. Unlike the day-count form,
    // these texts have no trailing space.
    const Case cases[] = {
        {dt(2023, 5, 1), dt(2023, 5, 2), false, "1 day"},
        {dt(2023, 5, 1), dt(2023, 5, 8), false, "1 week"},
        {dt(2023, 5, 1), dt(2023, 5, 9), false, "1 week 1 day"},
        {dt(2023, 5, 1), dt(2023, 5, 15), false, "2 weeks"},
        {dt(2023, 1, 5), dt(2023, 3, 20), false, "2 months 2 weeks 1 day"},
        {dt(2022, 1, 5), dt(2024, 2, 7), false, "2 years 1 month"},
        {dt(2022, 1, 5), dt(2024, 2, 7), true, "2"},
        {dt(2023, 1, 5), dt(2023, 3, 20), true, "0"},
        {dt(2023, 1, 31), dt(2023, 3, 1), false, "1 month 1 day"},
        {dt(2023, 1, 1), dt(2024, 1, 1), false, "1 year"},
        {dt(2024, 1, 1), dt(2024, 12, 31), false, "11 months 4 weeks 2 days"},   // 365 days: kept
        {dt(2023, 1, 5, 12, 0), dt(2023, 1, 6, 6, 0), false, "1 day"},   // calendar days count
        {dt(2023, 5, 1, 12, 0), dt(2023, 5, 1, 13, 0), false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mysystem::getAge(c.first, c.second, c.yearsOnly), str(c.expected))
            << qPrintable(c.first.toString(Qt::ISODate)) << " " << qPrintable(c.second.toString(Qt::ISODate));
    }
    // Without a first date this form gives an empty text even for years only, where the day-count
    // form gives 0.
    EXPECT_EQ(mysystem::getAge(Date(), dt(2024, 1, 1), false), QString());
    EXPECT_EQ(mysystem::getAge(Date(), dt(2024, 1, 1), true), QString());
}

TEST_F(DatesTest, GetAgeMonthsFormLeavesDaysOutAboveAYear)
{
    settings(true);
    // 1 year 2 days is a span of 367 days: the days go.
    EXPECT_EQ(mysystem::getAge(dt(2023, 12, 31), dt(2025, 1, 2), false), QStringLiteral("1 year"));
}

TEST_F(DatesTest, GetAgeShowMonthsOption)
{
    // One seven-day span goes through all three states of the settings. Only the trailing space
    // tells the month form from the day-count form here, and without settings there is no age text
    // at all.
    const QDateTime first = dt(2023, 5, 1);
    const QDateTime second = dt(2023, 5, 8);
    settings(true);
    EXPECT_EQ(mysystem::getAge(first, second, false), QStringLiteral("1 week"));
    settings(false);
    EXPECT_EQ(mysystem::getAge(first, second, false), QStringLiteral("1 week "));
    noSettings();
    EXPECT_EQ(mysystem::getAge(first, second, false), QString());
}

TEST_F(DatesTest, LowerAndUpperAge)
{
    settings();
    const Date date = dt(2024, 6, 10, 15, 0);
    // lifeYears is 15 here, so the bounds lie 15 years to either side of the date. They are SQL
    // dates without the time, so 15:00 does not appear.
    EXPECT_EQ(mysystem::getLowerAge(date), QStringLiteral("2009-06-10"));
    EXPECT_EQ(mysystem::getUpperAge(date), QStringLiteral("2039-06-10"));
    EXPECT_EQ(date, dt(2024, 6, 10, 15, 0));   // the date itself is not moved
    dates_->lifeYears = 1;
    // 29 February has no match in 2025 or 2023, so both bounds move on to 1 March, the same carry
    // that DateAdd makes.
    EXPECT_EQ(mysystem::getUpperAge(dt(2024, 2, 29)), QStringLiteral("2025-03-01"));
    EXPECT_EQ(mysystem::getLowerAge(dt(2024, 2, 29)), QStringLiteral("2023-03-01"));
    EXPECT_EQ(mysystem::getLowerAge(Date()), QString());
    EXPECT_EQ(mysystem::getUpperAge(Date()), QString());
    // Without settings no life span is known, so both bounds are empty even though the date is
    // valid. A caller has to allow for that before using them in a query.
    noSettings();
    EXPECT_EQ(mysystem::getLowerAge(date), QString());
    EXPECT_EQ(mysystem::getUpperAge(date), QString());
}

// ========================================================= with a language file

TEST_F(DatesTest, WordsGoThroughTheLanguageFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder must be set before loadLanguageFile() runs, since that call takes no path and
    // looks for Language.csv there.
    baseVar().appDataFolder = folder.path();
    {
        // The inner block destroys the QFile, which flushes and closes it, before the language
        // file is loaded. Without it the loader could find an empty file.
        QFile file(QDir(folder.path()).filePath(QStringLiteral("Language.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each line pairs an English word with its translation. Singular and plural are separate
        // words, so "year" and "weeks" are listed in just the forms that the ages below use.
        file.write("May,Mai\n"
                   "Monday,Montag\n"
                   "Birth,Geburt\n"
                   "year,Jahr\n"
                   "weeks,Wochen\n"
                   "day,Tag\n");
    }
    language::loadLanguageFile();

    EXPECT_EQ(mysystem::getMonth(5), QStringLiteral("Mai"));
    // June is not in the file, so the English word stands. A missing translation does not blank
    // the text.
    EXPECT_EQ(mysystem::getMonth(6), QStringLiteral("June"));
    EXPECT_EQ(mysystem::extendDay(QStringLiteral("2")), QStringLiteral("Montag"));
    EXPECT_EQ(mysystem::extendDay(QStringLiteral("8")), QString());

    settings();
    const QDateTime birth = dt(2020, 1, 1);
    EXPECT_EQ(mysystem::getAge(birth, birth, false), QStringLiteral("Geburt"));
    // 380 days is one year of 365 and 15 more, which is 2 weeks and a day; the day is dropped
    // above 365. Each word is translated on its own, and the trailing space of the day-count form
    // stays.
    EXPECT_EQ(mysystem::getAge(birth, birth.addDays(365 + 15), false), QStringLiteral("1 Jahr 2 Wochen "));
    EXPECT_EQ(mysystem::getAge(birth, birth.addDays(1), false), QStringLiteral("1 Tag"));

}

} // namespace
