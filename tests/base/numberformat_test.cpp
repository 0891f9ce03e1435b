#include "base/numberformat.h"

#include "support/locale_guard.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct FormatCase {
    double value;
    QString pattern;
    QString expected;
};

void expectAll(const std::vector<FormatCase>& cases, const QLocale& locale)
{
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2").arg(c.value, 0, 'g', 17).arg(c.pattern).toStdString());
        EXPECT_EQ(numberformat::format(c.value, c.pattern, locale).toStdString(), c.expected.toStdString());
    }
}

TEST(NumberFormat, DigitPlaceholdersAndRounding)
{
    expectAll({
                  {0.5, "###.00", ".50"},        // no integer digit below 1 without a 0
                  {0, "###.00", ".00"},
                  {12.5, "###.00", "12.50"},
                  {1234.5, "###.00", "1234.50"},  // no grouping asked for
                  {123456, "#", "123456"},       // integer digits beyond the placeholders in full
                  {0, "###", ""},
                  {6.25, "0#.000", "06.250"},    // from the leftmost 0 on every digit is shown
                  {6.25, "##.000", "6.250"},
                  {12.5, "##.000", "12.500"},
                  {100, "##.000", "100.000"},
                  {5, "#.##", "5"},              // no fraction digit left: no separator
                  {5.1, "#.##", "5.1"},
                  {5.1, "#.0#", "5.1"},
                  {5, "#.0#", "5.0"},
                  {2.345, "0.00", "2.35"},       // rounds the decimal digits, half away from zero
                  {0.125, "0.00", "0.13"},
                  {9.995, "0.00", "10.00"},      // carry into the integer digits
                  {99.9996, "0#.000", "100.000"},
                  {7.000000000000001, "0#.000", "07.000"},
                  {0.4, "#", ""},
                  {0.6, "#", "1"},
              },
              QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(NumberFormat, GroupingAndPoints)
{
    expectAll({
                  {0.5, "###,###0.00", "0.50"},
                  {1234567.891, "###,###0.00", "1,234,567.89"},
                  {999.999, "###,###0.00", "1,000.00"},
                  {123, "###,###.00", "123.00"},
                  {1e15, "###,###.00", "1,000,000,000,000,000.00"},
                  // Only the last point separates the fraction; an earlier one groups.
                  {1234.5, "###.###.00", "1,234.50"},
                  {1234567, "###.###.00", "1,234,567.00"},
                  {0.5, "###.###.00", ".50"},
                  {12.5, "#,##0.0,0", "12.50"},  // a comma in the fraction is ignored
              },
              QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(NumberFormat, SeparatorsFollowTheLocale)
{
    expectAll({
                  {1234.5, "###.###.00", "1.234,50"},
                  {1234.5, "###,###.00", "1.234,50"},
                  {0.5, "###.00", ",50"},
                  {6.25, "0#.000", "06,250"},
              },
              QLocale(QLocale::German, QLocale::Germany));
}

TEST(NumberFormat, LiteralsSignsAndEscapes)
{
    expectAll({
                  {1234.5, "\\\u00A3###,###0.00", "\u00A31,234.50"},
                  {12, "\\Z\\$###,###.00", "Z$12.00"},
                  {12, "\\0\\#0", "0#12"},          // escaped placeholders are text
                  {3, "0 kg.", "3 kg."},             // placeholders after the number part are text
                  {3, "0\\", "3"},                   // a lone trailing backslash is dropped
                  {12.5, "0.0%", "12.5%"},
                  {-6.25, "0#.000", "-06.250"},
                  {-1234.5, "\\$###,###.00", "-$1,234.50"},
                  {-0.001, "0.00", "0.00"},          // no minus in front of nothing but zeros
                  {5.4, "abc", "abc5"},              // no placeholders: the rounded number after the text
              },
              QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(NumberFormat, DefaultLocaleAndNonFiniteValues)
{
    {
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(numberformat::format(12.5, QStringLiteral("###.00")), QStringLiteral("12,50"));
    }
    EXPECT_EQ(numberformat::format(12.5, QStringLiteral("###.00")), QStringLiteral("12.50"));
    EXPECT_EQ(numberformat::format(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0.00")), QString());
    EXPECT_EQ(numberformat::format(std::numeric_limits<double>::infinity(), QStringLiteral("0.00")), QString());
}

} // namespace
