#include "base/wordwrap.h"

#include "base/validate.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(WordWrap, BreaksAfterBlanksWithinTheLineBudget)
{
    struct Case {
        const char* what;
        QString text;
        int lineLength;
        QString expected;
    };
    const std::vector<Case> cases{
        {"empty text", QString(), 10, QStringLiteral("\n")},
        {"one long word stays whole", QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 10,
         QStringLiteral("abcdefghijklmnopqrstuvwxyz\n")},
        {"text ending in a line end", QStringLiteral("abc\n"), 10, QStringLiteral("abc\n\n")},
        {"five words", QStringLiteral("one two three four five"), 10,
         QStringLiteral("one two \nthree four \nfive\n")},
        {"last word may reach lineLength + 1", QStringLiteral("abcdefgh ij"), 10,
         QStringLiteral("abcdefgh ij\n")},
        {"last word one longer moves", QStringLiteral("abcdefgh ijk"), 10, QStringLiteral("abcdefgh \nijk\n")},
        {"inner word reaching lineLength + 1 before its blank moves", QStringLiteral("abcdefgh ij k"), 10,
         QStringLiteral("abcdefgh \nij k\n")},
        {"inner word fitting with its blank stays", QStringLiteral("abcdefg ij k"), 10,
         QStringLiteral("abcdefg ij \nk\n")},
        {"a line end ends the line", QStringLiteral("one\ntwo three"), 10, QStringLiteral("one\ntwo three\n")},
        {"a paragraph that fits is taken whole", QStringLiteral("ab cd\nef gh ij klm"), 10,
         QStringLiteral("ab cd\nef gh ij \nklm\n")},
        {"a line end that does not fit waits for its line", QStringLiteral("one two three\nfour"), 10,
         QStringLiteral("one two \nthree\nfour\n")},
        {"runs of blanks are kept", QStringLiteral("a   b"), 10, QStringLiteral("a   b\n")},
        {"other white space is no break point", QStringLiteral("abc\tdefghij\tkl mn"), 10,
         QStringLiteral("abc\tdefghij\tkl \nmn\n")},
        {"a last word too long gets its own line", QStringLiteral("ab abcdefghijklmno"), 10,
         QStringLiteral("ab \nabcdefghijklmno\n")},
        {"an inner word too long gets its own line", QStringLiteral("ab abcdefghijklmno cd"), 10,
         QStringLiteral("ab \nabcdefghijklmno \ncd\n")},
        {"a too long word ending at a line end", QStringLiteral("ab abcdefghijklmno\ncd ef"), 10,
         QStringLiteral("ab \nabcdefghijklmno\ncd ef\n")},
        {"non-Latin letters count one each", QStringLiteral("ÄÖÜ éèê ßøå"), 7,
         QStringLiteral("ÄÖÜ éèê \nßøå\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(validate::WordWrap(c.text, c.lineLength), c.expected);
    }
}

TEST(WordWrap, LosesNoTextAndEndsEveryLineWithinTheBudget)
{
    const QString text = QStringLiteral(
        "The quick brown fox jumps over the lazy dog.\nA second  paragraph with  doubled blanks and "
        "a supercalifragilisticexpialidocious word, then more words to fill several lines.\n\nThe end");
    for (const int lineLength : {1, 5, 10, 20, 70, 110}) {
        SCOPED_TRACE(lineLength);
        const QString wrapped = validate::WordWrap(text, lineLength);
        ASSERT_TRUE(wrapped.endsWith(QLatin1Char('\n')));
        // Removing the breaks the wrap added gives the text back.
        EXPECT_EQ(QString(wrapped).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            if (!line.trimmed().contains(QLatin1Char(' '))) continue;  // a single word may be longer
            EXPECT_LE(line.size(), lineLength + 1) << line.toStdString();
        }
    }
}

TEST(AgeInDays, CountsWholeCalendarDays)
{
    const QDate june1(2023, 6, 1);
    const QDate july1(2023, 7, 1);
    struct Case {
        const char* what;
        std::optional<QDateTime> start;
        std::optional<QDateTime> end;
        double expected;
    };
    const std::vector<Case> cases{
        {"one month", QDateTime(june1, QTime(12, 0)), QDateTime(july1, QTime(12, 0)), 30.0},
        {"swapped", QDateTime(july1, QTime(12, 0)), QDateTime(june1, QTime(12, 0)), -30.0},
        {"same day", QDateTime(june1, QTime(1, 0)), QDateTime(june1, QTime(23, 0)), 0.0},
        {"times of day play no part", QDateTime(june1, QTime(23, 0)), QDateTime(june1.addDays(1), QTime(1, 0)),
         1.0},
        {"no start", std::nullopt, QDateTime(july1, QTime(0, 0)), 0.0},
        {"an invalid start counts as none", QDateTime(), QDateTime(july1, QTime(0, 0)), 0.0},
        {"no end counts to today", QDateTime(QDate::currentDate().addDays(-40), QTime(23, 59)), std::nullopt,
         40.0},
        {"across a leap day", QDateTime(QDate(2024, 2, 28), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
         2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(validate::GetAgeInDays(c.start, c.end), c.expected);
    }
}

TEST(AgeInDays, DaylightSavingChangesDoNotMakeFractionalDays)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    // The clocks go forward on 26 March 2023 and back on 29 October 2023.
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(QDateTime(QDate(2023, 3, 25), QTime(0, 0), berlin),
                                            QDateTime(QDate(2023, 3, 27), QTime(0, 0), berlin)),
                     2.0);
    EXPECT_DOUBLE_EQ(validate::GetAgeInDays(QDateTime(QDate(2023, 10, 28), QTime(0, 0), berlin),
                                            QDateTime(QDate(2023, 10, 30), QTime(0, 0), berlin)),
                     2.0);
}

} // namespace
