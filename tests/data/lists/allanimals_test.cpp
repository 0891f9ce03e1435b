// Every animal of the file, for the export of all records.
#include "data/lists/allanimals.h"

#include "data/db/errorlog.h"
#include "support/insertrow.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AllAnimals : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};

// Ids in id order, whatever order the rows were added in and their names.
TEST_F(AllAnimals, EveryAnimalInIdOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> herd;  // id, name, as added
        QStringList ids;
    };
    const Case cases[] = {
        {"an empty herd", {}, {}},
        {"one animal", {{4, "Solo"}}, {"4"}},
        {"added out of order", {{12, "Alpha"}, {3, "Zed"}, {100, "Mid"}, {7, ""}}, {"3", "7", "12", "100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(database.exec(QStringLiteral("DELETE FROM tree")));
        for (const auto& [id, name] : c.herd) {
            ASSERT_FALSE(insertRow(database.connection(), QStringLiteral("tree"),
                                   std::vector<std::pair<const char*, QVariant>>{{"id", id},
                                                                                 {"name", QString::fromLatin1(name)}})
                             .isEmpty());
        }
        EXPECT_EQ(lists::allAnimalIds(database.connection()), c.ids);
    }
}

TEST_F(AllAnimals, ARefusedReadIsLoggedAndGivesNoAnimals)
{
    ASSERT_TRUE(database.exec(QStringLiteral("ALTER TABLE tree RENAME TO tree_gone")));
    EXPECT_TRUE(lists::allAnimalIds(database.connection()).isEmpty());
    const QString log = QString::fromUtf8(testfiles::readFile(Error::logFilePath()));
    EXPECT_TRUE(log.contains(QLatin1String("lists.allAnimalIds"))) << log.toStdString();
}

} // namespace
