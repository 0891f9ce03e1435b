// The subject and partner lists of the multi-partner inbreeding window: which
// animals each offers, in name order.
#include "data/lists/coicandidates.h"

#include "base/validate.h"
#include "support/animalrow.h"
#include "support/insertrow.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class CoiCandidates : public ::testing::Test {
protected:
    void SetUp() override
    {
        struct Animal {
            const char* name;
            const char* sex;
            bool own;
            const char* deceased;
            const char* sold;
            const char* groups;  // as the user wrote them
        };
        const Animal herd[] = {
            {"Gus", "male", true, "False", "False", "(AxB),"},
            {"Ash", "male", true, "False", "False", ""},
            {"Bea", "female", true, "False", "False", "(Show team),"},
            {"Cal", "male", true, "True", "False", ""},
            {"Dot", "Female", true, "False", "True", ""},
            {"Eve", "female", false, "False", "False", "(Sale),"},
            {"Fay", "female", true, "False", "False", "(A_B),"},
            {"Hal", "", true, "False", "False", ""},
            {"Kit", "female", true, "False", "False", "(Ben's),(Sale),"},
            {"\xC3\x89va", "female", true, "False", "False", "(\xC3\x89levage),"},
        };
        for (const Animal& animal : herd) {
            AnimalRow row;
            row.name = QString::fromUtf8(animal.name);
            row.sex = QString::fromLatin1(animal.sex);
            row.owner = animal.own ? QStringLiteral("True") : QStringLiteral("False");
            row.deceased = QString::fromLatin1(animal.deceased);
            row.sold = QString::fromLatin1(animal.sold);
            row.grouped = validate::rma(QString::fromUtf8(animal.groups));
            const QString id = insertAnimalRow(database.connection(), row);
            ASSERT_FALSE(id.isEmpty());
            names[id] = row.name;
        }
        // An animal whose sex was never stored is in no list.
        ASSERT_FALSE(insertRow(database.connection(), QStringLiteral("tree"),
                               std::vector<std::pair<const char*, QVariant>>{{"name", QStringLiteral("Nil")},
                                                                             {"owner", QStringLiteral("True")},
                                                                             {"deceased", QStringLiteral("False")},
                                                                             {"sold", QStringLiteral("False")}})
                         .isEmpty());
    }

    QStringList offered(const lists::CoiCandidateFilter& filter)
    {
        QStringList shown;
        for (const QString& id : lists::coiCandidates(database.connection(), filter)) shown << names.value(id, id);
        return shown;
    }

    BaseVarGuard guard;
    TestDatabase database;
    QMap<QString, QString> names;
};

TEST_F(CoiCandidates, EachFilterOffersItsAnimalsByName)
{
    const QString eva = QString::fromUtf8("\xC3\x89va");
    struct Case {
        const char* name;
        lists::CoiCandidateFilter filter;
        QStringList names;
    };
    const Case cases[] = {
        {"subject list, all records: every animal with a sex",
         {false, QString(), QString()},
         {"Ash", "Bea", "Cal", "Dot", "Eve", "Fay", "Gus", "Kit", eva}},
        {"subject list, my stock: alive, not sold, own",
         {true, QString(), QString()},
         {"Ash", "Bea", "Fay", "Gus", "Kit", eva}},
        {"partners of a male, my stock: an empty sex differs too",
         {true, QStringLiteral("male"), QString()},
         {"Bea", "Fay", "Hal", "Kit", eva}},
        {"partners of a male, all records: another letter case is another sex",
         {false, QStringLiteral("male"), QString()},
         {"Bea", "Dot", "Eve", "Fay", "Hal", "Kit", eva}},
        {"partners of a female", {false, QStringLiteral("female"), QString()}, {"Ash", "Cal", "Dot", "Gus", "Hal"}},
        {"a group found anywhere in the groups", {false, QStringLiteral("male"), QStringLiteral("Show")}, {"Bea"}},
        {"a group in another letter case", {true, QStringLiteral("male"), QStringLiteral("sale")}, {"Kit"}},
        {"a group with an apostrophe", {true, QStringLiteral("male"), QStringLiteral("(Ben's)")}, {"Kit"}},
        {"a group in another alphabet's case",
         {true, QStringLiteral("male"), QString::fromUtf8("\xC3\xA9levage")},
         {eva}},
        // "(AxB)" would match "A_B" and every group "%" if they were wildcards.
        {"an underscore is no wildcard", {false, QString(), QStringLiteral("A_B")}, {"Fay"}},
        {"nor a percent sign", {false, QString(), QStringLiteral("%")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offered(c.filter), c.names);
    }
}

} // namespace
