/*
 * Pins down how amounts, percentages, small numbers and truth values are turned into text and
 * back. Each test walks a table of inputs and compares the result with the exact expected text or
 * value. Money patterns from getMoneyFormat are checked twice, first as plain text and then by
 * passing them to numberformat::format. The locale matters for the separators, so tests of German
 * output either pass the locale or hold a LocaleGuard during the call.
 */
#include "base/mysystem_numbers.h"

#include "base/numberformat.h"
#include "support/locale_guard.h"

#include <QLocale>
#include <QVariant>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// The two locales swap their separators: 1234.5 is written 1,234.50 in the first and 1.234,50 in
// the second.
const QLocale english(QLocale::English, QLocale::UnitedKingdom);
const QLocale german(QLocale::German, QLocale::Germany);

// Zero and text that does not begin with a number both give an empty string. Amounts below one
// lose the zero before the point, so 0.5 gives ".50", and thousands are not grouped.
TEST(MysystemNumbers, MoneyFormat)
{
    struct Case {
        QString amount;
        QString expected;
    };
    const std::vector<Case> cases{
        {"0", ""},
        {"abc", ""},
        {"", ""},
        {"\u00A312", ""},  // does not begin with a number
        {"12.5", "12.50"},
        {"0.5", ".50"},
        {"1234.5", "1234.50"},
        {"12.345", "12.35"},
        {"-3", "-3.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.toStdString());
        EXPECT_EQ(mysystem::moneyFormat(c.amount).toStdString(), c.expected.toStdString());
    }
}

// The check for zero reads the text with a decimal point, while the output follows the locale.
// "12,5" is read as 12 by that check, so it passes and is written as "12,50".
TEST(MysystemNumbers, MoneyFormatReadsAndWritesTheLocale)
{
    LocaleGuard guard(german);
    EXPECT_EQ(mysystem::moneyFormat(QStringLiteral("12,5")), QStringLiteral("12,50"));
    EXPECT_EQ(mysystem::moneyFormat(QStringLiteral("0,5")), QString());  // plain reading is 0
}

// Country names are matched ignoring case, and a name not in the list, or an empty one, gets the
// dollar pattern. In a pattern the backslash marks the next character as plain text, so a sign of
// several letters needs one before each.
TEST(MysystemNumbers, GetMoneyFormatByCountry)
{
    struct Case {
        QString country;
        QString expected;
    };
    const QString euro = QStringLiteral("\\\u20AC###.###.00");
    const QString dollar = QStringLiteral("\\$###,###.00");
    const std::vector<Case> cases{
        {"united kingdom", "\\\u00A3###,###0.00"},
        {"United Kingdom", "\\\u00A3###,###0.00"},
        {"Germany", euro},
        {"IRELAND", euro},
        {"Spain", euro},
        {"India", "\\\u20B9###.###.00"},
        {"South Africa", "\\R###,###.00"},
        {"Zimbabwe", "\\Z\\$###,###.00"},
        {"Indonesia", "\\R\\p###,###.00"},
        {"Philippines", "\\\u20B1###,###.00"},
        {"Switzerland", "\\C\\H\\F###,###.00"},
        {"Trinidad", "\\T\\T\\$###,###.00"},
        {"Moldova", "\\M\\L\\D###,###.00"},
        {"Denmark", dollar},
        {"United States", dollar},
        {"Australia", dollar},
        {"", dollar},
        {"United Kingdom ", dollar},  // the name must match whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.toStdString());
        EXPECT_EQ(mysystem::getMoneyFormat(c.country).toStdString(), c.expected.toStdString());
    }
}

TEST(MysystemNumbers, MoneyTextsOfEachPatternKind)
{
    struct Case {
        QString country;
        double amount;
        QLocale locale;
        QString expected;
    };
    const std::vector<Case> cases{
        {"United Kingdom", 0.5, english, "\u00A30.50"},
        {"United Kingdom", 1234.5, english, "\u00A31,234.50"},
        {"United Kingdom", 1234567, english, "\u00A31,234,567.00"},
        {"Germany", 0.5, english, "\u20AC.50"},
        {"Germany", 1234.5, english, "\u20AC1,234.50"},
        {"Germany", 1234.5, german, "\u20AC1.234,50"},
        {"India", 1234567.25, english, "\u20B91,234,567.25"},
        {"United States", 0.5, english, "$.50"},
        {"United States", 1234.5, english, "$1,234.50"},
        {"Switzerland", 99.999, english, "CHF100.00"},
        {"Zimbabwe", 12, english, "Z$12.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.country).arg(c.amount).arg(c.locale.name()).toStdString());
        const QString text = numberformat::format(c.amount, mysystem::getMoneyFormat(c.country), c.locale);
        EXPECT_EQ(text.toStdString(), c.expected.toStdString());
    }
}

// A currency sign in front is skipped, with or without a blank after it, and a minus sign is kept.
// Text without a usable number gives 0, so the result alone cannot tell "abc" from a real zero.
TEST(MysystemNumbers, MakeNumeric)
{
    struct Case {
        QString text;
        double expected;
    };
    const std::vector<Case> cases{
        {"", 0},
        {"\u00A312.50", 12.5},
        {"12.50", 12.5},
        {"12.", 12},
        {"12abc", 0},  // the digits go with the first non-numeric beginning
        {"CHF12", 12},  // a sign of several letters keeps the digits
        {"kr 5.25", 5.25},
        {"Rp1.5", 1.5},
        {"$ 7", 7},
        {"-12.5", -12.5},
        {".5", 0.5},
        {"\u00A3", 0},
        {"7", 7},
        {"abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_DOUBLE_EQ(mysystem::makeNumeric(c.text), c.expected);
    }
}

// The range is 0 to 99. Exact tens stand alone, other numbers above twenty are joined with a
// hyphen, and both sides of the range give a fixed text.
TEST(MysystemNumbers, NumberToText)
{
    struct Case {
        int number;
        QString expected;
    };
    const std::vector<Case> cases{
        {0, "zero"},       {9, "nine"},           {10, "ten"},      {13, "thirteen"},
        {19, "nineteen"},  {20, "twenty"},        {21, "twenty-one"}, {40, "forty"},
        {58, "fifty-eight"}, {99, "ninety-nine"}, {100, "Out of range"}, {-1, "Out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(mysystem::NumberToText(c.number).toStdString(), c.expected.toStdString());
    }
}

// The fraction is multiplied by 100 and written with at least two whole digits, so 0.0625 becomes
// 6.25 and then "06.250%". The text is used only when the coefficient is 0, and if both come to
// zero the result is empty. Infinity gives "Error".
TEST(MysystemNumbers, FormatCoiAsPercentage)
{
    struct Case {
        double coefficient;
        QString text;
        QString expected;
    };
    const std::vector<Case> cases{
        {0.0625, "", "06.250%"},
        {0.125, "", "12.500%"},
        {1, "", "100.000%"},
        {0, "0.25", "25.000%"},
        {0, "", ""},
        {0, "0", ""},
        {0, "abc", ""},
        {0.07, "", "07.000%"},
        {0.1, "", "10.000%"},
        {0.0999996, "", "10.000%"},  // rounds up past 10 with the "0#.000" pattern
        {-0.0625, "", "-06.250%"},
        {0.5, "0.25", "50.000%"},   // the coefficient wins over the text
        {std::numeric_limits<double>::infinity(), "", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.coefficient).arg(c.text).toStdString());
        EXPECT_EQ(mysystem::formatCoiAsPercentage(c.coefficient, c.text).toStdString(), c.expected.toStdString());
    }

    // Set only after the loop, because the rows above expect a decimal point and would fail under
    // the German locale.
    LocaleGuard guard(german);
    EXPECT_EQ(mysystem::formatCoiAsPercentage(0.0625, QString()), QStringLiteral("06,250%"));
}

// The words true and false are read ignoring case, and other text counts by its number: "2.5" is
// true, "0.0" is false. Text that is neither, "nan" and an empty variant all give false.
TEST(MysystemNumbers, CBool)
{
    struct Case {
        QVariant value;
        bool expected;
    };
    const std::vector<Case> cases{
        {QVariant(true), true},
        {QVariant(false), false},
        {QVariant(QStringLiteral("True")), true},
        {QVariant(QStringLiteral("False")), false},
        {QVariant(QStringLiteral("TRUE")), true},
        {QVariant(QStringLiteral("false")), false},
        {QVariant(QString()), false},
        {QVariant(QStringLiteral("yes")), false},
        {QVariant(QStringLiteral("1")), true},
        {QVariant(QStringLiteral("-1")), true},
        {QVariant(QStringLiteral("0")), false},
        {QVariant(QStringLiteral("0.0")), false},
        {QVariant(QStringLiteral("2.5")), true},
        {QVariant(QStringLiteral("nan")), false},
        {QVariant(0), false},
        {QVariant(-1), true},
        {QVariant(3.0), true},
        {QVariant(), false},
    };
    for (const Case& c : cases) {
        // The type number is part of the trace because the integer 0 and the text "0" would
        // otherwise look the same in a failure.
        SCOPED_TRACE(c.value.toString().toStdString() + " / " + std::to_string(c.value.typeId()));
        EXPECT_EQ(mysystem::CBool(c.value), c.expected);
    }
}

TEST(MysystemNumbers, IntegerAndTextFlags)
{
    EXPECT_FALSE(mysystem::intToBool(0));
    EXPECT_TRUE(mysystem::intToBool(1));
    EXPECT_TRUE(mysystem::intToBool(-1));

    // Only the word "true" counts here, in any letter case. The text "1" gives 0, although CBool
    // takes it as true, so the two cannot replace each other.
    EXPECT_EQ(mysystem::strBoolToInt(QStringLiteral("TRUE")), 1);
    EXPECT_EQ(mysystem::strBoolToInt(QStringLiteral("true")), 1);
    EXPECT_EQ(mysystem::strBoolToInt(QStringLiteral("True")), 1);
    EXPECT_EQ(mysystem::strBoolToInt(QStringLiteral("yes")), 0);
    EXPECT_EQ(mysystem::strBoolToInt(QString()), 0);
    EXPECT_EQ(mysystem::strBoolToInt(QStringLiteral("1")), 0);

    EXPECT_EQ(mysystem::GetCheckboxString(true), QStringLiteral("True"));
    EXPECT_EQ(mysystem::GetCheckboxString(false), QStringLiteral("False"));
}

// The result is one of two fixed words even for empty text or an empty variant, which give
// "False". For the values listed here it agrees with CBool.
TEST(MysystemNumbers, GetBooleanString)
{
    struct Case {
        QVariant value;
        QString expected;
    };
    const std::vector<Case> cases{
        {QVariant(-1), "True"},
        {QVariant(QStringLiteral("-1")), "True"},
        {QVariant(0), "False"},
        {QVariant(true), "True"},
        {QVariant(false), "False"},
        {QVariant(QStringLiteral("True")), "True"},
        {QVariant(QStringLiteral("False")), "False"},
        {QVariant(QString()), "False"},
        {QVariant(), "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(mysystem::getBooleanString(c.value), c.expected);
    }
}

} // namespace
