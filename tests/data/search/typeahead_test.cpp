#include "data/search/typeahead.h"

#include "base/validate.h"
#include "data/db/dataconnect.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Names whose shown start differs from their stored one or from their
// letters' case in ways a look-up by the stored text could miss: escapes
// (apostrophes stored as backticks, "-chr" tokens), letters whose case
// folding several characters share (the Kelvin sign), letters outside the
// basic plane, titles with spaces and empty parts before their first letter.
class TypeAheadLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct Animal {
            QVariant name, prefix, suffix;
        };
        const std::vector<Animal> animals{
            {"Cinnabar", QVariant(), QVariant()},
            {"cinder", "", ""},
            {"CINQ", "Oak", "Jr"},
            {"O'Hara", QVariant(), QVariant()},
            {"o'neil", QVariant(), QVariant()},
            {"Back\\slash", QVariant(), QVariant()},
            {"\\Lead", QVariant(), QVariant()},
            {"-chr92-raw", QVariant(), QVariant()},  // a token as typed: shown as the character it stands for
            {"\u212Aelvin", QVariant(), QVariant()},  // KELVIN SIGN
            {"kelp", QVariant(), QVariant()},
            {"\u00c9lan", QVariant(), QVariant()},
            {"\u00e9lise", QVariant(), QVariant()},
            {"\U00010400ese", QVariant(), QVariant()},  // DESERET CAPITAL LONG I
            {"\U00010428ase", QVariant(), QVariant()},  // its small letter
            {" Spaced", QVariant(), QVariant()},
            {"Ash", " \t", ""},
            {QVariant(), QVariant(), "Sole"},
            {"Zed", "cin", QVariant()},
            {"9 Lives", QVariant(), QVariant()},
            {QVariant(), QVariant(), QVariant()},
        };
        for (const Animal& a : animals) {
            const auto stored = [](const QVariant& v) { return v.isNull() ? v : QVariant(validate::rma(v.toString())); };
            ASSERT_TRUE(db_.exec(QStringLiteral("INSERT INTO tree (name, prefix, suffix) VALUES (?, ?, ?)"),
                                 {stored(a.name), stored(a.prefix), stored(a.suffix)}));
        }
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(db_.exec(QStringLiteral("INSERT INTO tree (name) VALUES (?)"), {QStringLiteral("Herd %1").arg(i)}));
    }

    // Every animal's shown name (or title) tested in turn: what the look-up must give.
    std::vector<qint64> everyRowTested(const QString& typed, bool titles)
    {
        std::vector<qint64> ids;
        for (auto rs = dataConnect::GetRecordset(db_.connection(), QStringLiteral("SELECT id, name, prefix, suffix FROM tree"));
             rs && !rs->eof(); rs->moveNext()) {
            const auto field = [&](const char* column) {
                return lists::shownFromStored(dataConnect::GetFieldString(rs.get(), QLatin1String(column), true));
            };
            const QString shown = titles ? (field("prefix") + QLatin1Char(' ') + field("name") + QLatin1Char(' ')
                                            + field("suffix"))
                                               .trimmed()
                                         : field("name");
            if (shown.startsWith(typed, Qt::CaseInsensitive))
                ids.push_back(dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true).toLongLong());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    TestDatabase db_;
};

TEST_F(TypeAheadLookup, FindsEveryAnimalShownStartingWithTheLettersAndNoOther)
{
    const char* const typed[] = {"c",      "Cin",  "CINN", "cinq", "o'",   "O'H",  "'",     "\\",   "\\l",  "-",
                                 "-chr",   "k",    "KE",   "\u212A", "\u00e9", "\u00c9LI", "\U00010428", "\U00010400E",
                                 " ",      "s",    "a",    "Oak c", "z",    "9",    "9 l",  "x",    "Herd 1", "h"};
    for (const bool titles : {false, true}) {
        for (const char* text : typed) {
            const QString letters = QString::fromUtf8(text);
            SCOPED_TRACE(letters.toStdString() + (titles ? " (titles)" : ""));
            std::optional<std::vector<qint64>> found = lists::animalsShownStartingWith(db_.connection(), letters, titles);
            ASSERT_TRUE(found.has_value());
            std::sort(found->begin(), found->end());
            EXPECT_EQ(*found, everyRowTested(letters, titles));
        }
    }
}

TEST_F(TypeAheadLookup, AClosedFileGivesNone)
{
    db::Connection closed;
    EXPECT_FALSE(lists::animalsShownStartingWith(closed, QStringLiteral("c"), false).has_value());
}

} // namespace
