#include "data/search/sortedseek.h"

#include "base/validate.h"
#include "data/search/typeahead.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Animal {
    QVariant prefix, name, suffix;
};

// A list as the search pane fills it, in the database's order of titles or
// of names, and every row's shown text asked in turn: what the seek must find.
class SortedSeekTest : public ::testing::Test {
protected:
    void add(const std::vector<Animal>& animals)
    {
        const auto stored = [](const QVariant& v) { return v.isNull() ? v : QVariant(validate::rma(v.toString())); };
        for (const Animal& a : animals) {
            ASSERT_TRUE(db_.exec(QStringLiteral("INSERT INTO tree (prefix, name, suffix) VALUES (?, ?, ?)"),
                                 {stored(a.prefix), stored(a.name), stored(a.suffix)}));
        }
    }

    using Shown = lists::SortedRowsOfIds::Shown;

    void listIn(Shown order)
    {
        ids_.clear();
        shown_.clear();
        order_ = order;
        db::Statement rows = db_.connection().prepare(
            QStringLiteral("SELECT id, prefix, name, suffix FROM tree ORDER BY %1, id")
                .arg(order == Shown::Titles ? QStringLiteral("prefix, name") : QStringLiteral("name")));
        while (rows.step() == db::Statement::Step::Row) {
            ids_.push_back(rows.integer(0));
            shown_ << (order == Shown::Titles ? lists::titleOfStored(rows.text(1), rows.text(2), rows.text(3))
                                              : lists::shownFromStored(rows.text(2)));
        }
    }
    void listInTitleOrder() { listIn(Shown::Titles); }

    int everyRowAsked(const QString& typed, int from) const
    {
        for (int row = from; row < int(shown_.size()); ++row) {
            if (shown_.at(row).startsWith(typed, Qt::CaseInsensitive)) return row;
        }
        return -1;
    }

    // The seek over the list's rows read from the file, counting the rows read.
    std::optional<int> seek(const QString& typed, int from, int* reads = nullptr)
    {
        lists::SortedRowsOfIds rows(db_.connection(), ids_, order_);
        int count = 0;
        const lists::SortedRowReader read = [&](int row) {
            ++count;
            return rows(row);
        };
        const int end = int(ids_.size());
        const std::optional<int> found = order_ == Shown::Titles ? lists::firstTitleRow(read, from, end, typed)
                                                                 : lists::firstNameRow(read, from, end, typed);
        if (reads) *reads = count;
        return found;
    }

    TestDatabase db_;
    std::vector<qint64> ids_;
    QStringList shown_;
    Shown order_ = Shown::Titles;
};

// Titles whose start differs from their stored parts' order in the ways a
// seek by stored prefix and name could miss: blank and spaced prefixes and
// names, escapes (apostrophes stored as backticks), letter case, a prefix
// that is a word of another, a name that ends where the suffix goes on, a
// name with a space in it.
TEST_F(SortedSeekTest, FindsTheFirstRowFromAnyRowShowingTheLettersAtItsStart)
{
    std::vector<Animal> animals{
        {QVariant(), "Cinnabar", QVariant()},
        {"", "cinder", ""},
        {"Oak", "CINQ", "Jr"},
        {"oak", "Cinder Belle", QVariant()},
        {"Oak", "Cin", "Jr"},
        {"Oak", "Cin", QVariant()},
        {"Oak", QVariant(), "Sole"},
        {"Oak", "", "Sole"},
        {"Oak ", "Spare", QVariant()},
        {" Oak", "Led", QVariant()},
        {" \t", "Ash", ""},
        {QVariant(), QVariant(), "Sole"},
        {QVariant(), " Spaced", QVariant()},
        {"O'Connell's", "Pride", QVariant()},
        {QVariant(), "O'Hara", QVariant()},
        {"GR CH", "Ember", QVariant()},
        {"GR", "Chance", QVariant()},
        {"GRAND", "Chance", QVariant()},
        {"cin", "Zed", QVariant()},
        {"Cinq", "Ash", QVariant()},
        {"\u00c9lan", "Rose", QVariant()},
        {QVariant(), "\u00e9lise", QVariant()},
        {"\u212Aelvin", "Lake", QVariant()},  // KELVIN SIGN
        {QVariant(), "kelp", QVariant()},
        {"Zed", QVariant(), QVariant()},
        {QVariant(), QVariant(), QVariant()},
    };
    for (int i = 0; i < 60; ++i) animals.push_back({"Ostrevane", QStringLiteral("Herd %1").arg(i), QVariant()});
    for (int i = 0; i < 30; ++i) animals.push_back({QVariant(), QStringLiteral("Mead %1").arg(i), QVariant()});
    for (int i = 0; i < 30; ++i) animals.push_back({"Westwind", QStringLiteral("Cin %1").arg(i), "x"});
    add(animals);

    const char* const typed[] = {"c",     "Cin",    "CINN",  "cind",  "Oak",   "oak c",  "Oak Cin", "OAK CIN J",
                                 "Oak Cin Jr", "Oak Cinder B", "Oak ", "Oak  ", "Oak  S", "Oak S", "Oak  Spare",
                                 "Oak L", "a", "ash", "S", "sole",  "sp",    "o'",     "O'C",    "o'connell's p",
                                 "GR",    "GR C",   "GR CH", "GR CH E", "GRA", "cin z", "cinq", "\u00e9", "\u00c9LI",
                                 "k",     "KE",     "\u212A", "ze",   "z",    "x",      "Ostrevane", "ostrevane h",
                                 "Ostrevane Herd 5", "Ostrevane Herd 59", "Ostrevanex", "m", "Mead 2", "W",
                                 "westwind cin 1", "Westwind Cin 29 x", "Westwind Cin 29 y", " ", " Oak", "\t"};
    for (const Shown order : {Shown::Titles, Shown::Names}) {
        listIn(order);
        for (const char* text : typed) {
            const QString letters = QString::fromUtf8(text);
            for (int from = 0; from < int(ids_.size()); from += 3) {
                SCOPED_TRACE(letters.toStdString() + " from row " + std::to_string(from)
                             + (order == Shown::Titles ? " (titles)" : " (names)"));
                const std::optional<int> found = seek(letters, from);
                ASSERT_TRUE(found.has_value());
                ASSERT_EQ(*found, everyRowAsked(letters, from));
            }
        }
    }
}

// A registry's list: the seek reads a few rows for each stretch it halves,
// where asking each row in turn reads the list up to the first match.
TEST_F(SortedSeekTest, ReadsAFewRowsOfALongListWhereverTheFirstMatchLies)
{
    ASSERT_TRUE(db_.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999) "
        "INSERT INTO tree (prefix, name) SELECT CASE WHEN i % 10 = 0 THEN 'Ashcombe' WHEN i % 10 = 1 THEN NULL "
        "ELSE 'Ostrevane' END, printf('Herd %04d', i) FROM n")));
    add({{"Westwind", "Cinder", QVariant()}, {QVariant(), "Xeno", QVariant()}, {"Yewtree", "Cinnabar", "Jr"}});
    // Long names sharing their first letters: the typed ones beyond them
    // still narrow the stretch.
    ASSERT_TRUE(db_.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499) "
        "INSERT INTO tree (prefix, name) SELECT 'Westwind', printf('Cinnamon A%03d', i) FROM n")));
    add({{"Westwind", "Cinnamon Swirl", QVariant()}});
    struct Case {
        const char* typed;
        int from;
    };
    for (const Case& c : {Case{"x", 0}, Case{"W", 0}, Case{"Yewtree Cin", 0}, Case{"Ostrevane Herd 5999", 0},
                          Case{"Ostrevane Herd 0002", 5000}, Case{"Ash", 3000}, Case{"q", 0}, Case{"Herd 5991", 10},
                          Case{"westwind cinnamon swirl", 0}, Case{"cinnamon swirl", 0}, Case{"Cinnamon A4", 100}}) {
        for (const Shown order : {Shown::Titles, Shown::Names}) {
            SCOPED_TRACE(std::string(c.typed) + (order == Shown::Titles ? " (titles)" : " (names)"));
            listIn(order);
            const QString letters = QString::fromUtf8(c.typed);
            int reads = 0;
            const std::optional<int> found = seek(letters, c.from, &reads);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, everyRowAsked(letters, c.from));
            EXPECT_LE(reads, 120) << "rows read";
        }
    }
}

// A row whose animal is gone meanwhile cannot be placed in the order: the
// seek says so, for the caller to look the letters up another way.
TEST_F(SortedSeekTest, ARowThatCannotBeReadEndsTheSeekUnanswered)
{
    add({{"Ashcombe", "Amber", QVariant()}, {"Ostrevane", "Cinder", QVariant()}, {"Westwind", "Ember", QVariant()}});
    listInTitleOrder();
    ASSERT_TRUE(db_.exec(QStringLiteral("DELETE FROM tree WHERE name = 'Cinder'")));
    EXPECT_FALSE(seek(QStringLiteral("W"), 0).has_value());
}

} // namespace
