/*
 * Checks the string and list helpers of mysystem against tables of input and expected output.
 * Helpers that turn one string into another share a runner that takes the function by address,
 * while the counting and list tests loop over tables of their own. Each row traces its input, so a
 * failure names the row behind it.
 */
#include "base/mysystem_text.h"

#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <ostream>


namespace {

struct TextCase {
    QString text;
    QString expected;
};

void expectAll(const std::vector<TextCase>& cases, QString (*routine)(const QString&))
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(routine(c.text), c.expected);
    }
}

TEST(MysystemTextHelpers, GetLastWord)
{
    // Only a space separates words: a trailing one leaves an empty last word, and a tab stays
    // inside the word.
    expectAll({{"Bella Rose", "Rose"},
               {"Bella  Rose", "Rose"},
               {"Bella ", ""},
               {"Bella", "Bella"},
               {"Bella\tRose", "Bella\tRose"},
               {"", ""}},
              &mysystem::getLastWord);
}

TEST(MysystemTextHelpers, GetBracketContents)
{
    // Without an opening bracket the contents start at the beginning of the text, so "ab]cd" gives
    // "ab", but without a closing one, or with it ahead of the opening one, the result is empty.
    // Inside, a backtick becomes an apostrophe and -chr47- a slash.
    expectAll({{"Bella(7)[In the garden].jpg", "In the garden"},
               {"[a] and [b]", "a"},
               {"no brackets", ""},
               {"ab]cd", "ab"},
               {"[]", ""},
               {"x]y[z", ""},
               {"[open only", ""},
               {"[Bella`s a-chr47-b]", "Bella's a/b"},
               {"", ""}},
              &mysystem::getBracketContents);
}

TEST(MysystemTextHelpers, TrimUnderslashFromBeginning)
{
    expectAll({{"_photo", "photo"}, {"__photo", "_photo"}, {" _photo", " _photo"}, {"photo_", "photo_"}, {"", ""}},
              &mysystem::trimUnderslashFromBeginning);
}

TEST(MysystemTextHelpers, TrimComma)
{
    // Outer blanks go first, then a single leading comma; the blank that followed that comma
    // stays, so ", Smith" keeps its space.
    expectAll({{", Smith", " Smith"}, {" ,Smith", "Smith"}, {",,Smith", ",Smith"}, {"Smith, ", "Smith,"}, {"", ""}},
              &mysystem::trimComma);
}

TEST(MysystemTextHelpers, CountCommas)
{
    struct Case {
        QString text;
        QString delimiter;
        int count;
    };
    // Matching ignores letter case, so "xXyx" holds three x, and an empty delimiter counts as 0.
    const Case cases[] = {
        {"a,b,,c", ",", 3}, {"", ",", 0},        {"abc", ",", 0},  {"a;b;c", ";", 2},
        {"a\tb", "\t", 1},  {"xXyx", "x", 3},    {"a,b", "", 0},   {"a,b", ",,", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.delimiter.toStdString());
        EXPECT_EQ(mysystem::countCommas(c.text, c.delimiter), c.count);
    }
}

TEST(MysystemTextHelpers, ListsAreSortedWithoutDuplicates)
{
    struct Case {
        QStringList given;
        QStringList expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{"one"}, {"one"}},
        {{"b", "a", "b", "c", "a"}, {"a", "b", "c"}},
        {{"x", "x", "x"}, {"x"}},
        {{"b", "Bella", "a", "BELLA"}, {"a", "b", "BELLA"}},  // the later of equal entries stays
        {{"c", "B", "a", "b", "A", "C"}, {"A", "b", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.join(',').toStdString());
        QStringList first = c.given;
        mysystem::SortAndDeleteDuplicates(first);
        EXPECT_EQ(first, c.expected);

        QStringList second = c.given;
        QStringList& returned = mysystem::removeArrayDuplicates(second);
        // The list is changed in place and handed back by reference, not as a copy.
        EXPECT_EQ(&returned, &second);
        EXPECT_EQ(second, c.expected);
    }
}

} // namespace
