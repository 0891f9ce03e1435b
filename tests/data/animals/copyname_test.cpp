// The name a copy of an animal takes: the first "name(n)" no animal has,
// compared as the similar-name check compares names.

#include "data/animals/copyname.h"


#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

class CopyNameTest : public ::testing::Test {
protected:
    // Names in their stored form, each with a prefix to show it plays no part.
    void store(const QStringList& storedNames)
    {
        db.exec(QStringLiteral("DELETE FROM tree"));
        for (const QString& name : storedNames)
            db.exec(QStringLiteral("INSERT INTO tree (prefix, name) VALUES ('Ch.', ?)"), {name});
    }

    BaseVarGuard guard;
    TestDatabase db;
};

TEST_F(CopyNameTest, TheFirstNumberNoAnimalHasWhateverTheLetterCase)
{
    struct Case {
        const char* why;
        QStringList stored;
        QString name;
        QString expected;
    };
    const std::vector<Case> cases{
        {"the plain name is taken first", {"Rex"}, "Rex", "Rex(1)"},
        {"letter case ignored", {"Rex", "REX(1)"}, "Rex", "Rex(2)"},
        {"beyond ASCII too", {"Émile", "ÉMILE(1)"}, "Émile", "Émile(2)"},
        {"a gap is filled", {"Rex", "Rex(1)", "Rex(3)"}, "Rex", "Rex(2)"},
        {"past a long run", {"Rex", "Rex(1)", "Rex(2)", "Rex(3)", "Rex(4)", "Rex(5)", "Rex(6)", "Rex(7)",
                             "Rex(8)", "Rex(9)", "Rex(10)"}, "Rex", "Rex(11)"},
        {"other shapes are other names", {"Rex", "Rex(01)", "Rex(1)(2)", "Rex (1)", "Rex(x)", "Rex()"}, "Rex", "Rex(1)"},
        {"another name's copies do not count", {"Rex", "Rexa(1)", "T-Rex(1)"}, "Rex", "Rex(1)"},
        {"a free plain name stays", {"Rex(1)"}, "Rex", "Rex"},
        {"stored forms on both sides", {"O`Hara -chr38- Co", "o`hara -chr38- co(1)"}, "O'Hara & Co", "O'Hara & Co(2)"},
        {"LIKE wildcards are plain letters", {"A_b", "AXb(1)", "A%b(2)"}, "A_b", "A_b(1)"},
        {"an empty name finds nothing", {"", "(1)"}, "", ""},
        {"a first letter that lowers to a plain one", {"Kate", "\u212Aate(1)", "KATE(2)"}, "kate", "kate(3)"},
        {"a dotted capital I", {"Ivy", "\u0130vy", "\u0130vy(1)", "IVY(1)"}, "\u0130vy", "\u0130vy(2)"},
        {"names stored as numbers", {"7", "7(1)", "7.5"}, "7", "7(2)"},
        {"names beginning beyond ASCII", {"Éa", "éA(1)", "Ea(2)"}, "éa", "éa(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store(c.stored);
        EXPECT_EQ(animalRecord::copyName(db.connection(), c.name), c.expected);
    }
}

TEST_F(CopyNameTest, NothingWithoutADatabase)
{
    db::Connection closed;
    EXPECT_EQ(animalRecord::copyName(closed, QStringLiteral("Rex")), std::nullopt);
}

} // namespace
