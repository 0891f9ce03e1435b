// Show results and awards texts as the windows read them: the checks of a
// result before it is stored, and the stored texts read back as typed.
#include "data/records/showresults.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "support/locale_guard.h"
#include "base/basevar.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using showresults::ShowResult;

class ShowResults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
    }
    QString insert(const QString& sql, const QVariantList& values)
    {
        database.exec(sql, values);
        return QString::number(database.connection().lastInsertId());
    }

    BaseVarGuard guard;
    QTemporaryDir folder;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
};

const QString noAnimal = QStringLiteral("Please choose a name from the Search list first");
const QString noDate = QStringLiteral("Please enter the show date in the same date format as your Operating System "
                                      "Settings.\nUse yyyy-mm-dd if your local date format causes errors.");
const QString noShow = QStringLiteral("Please choose a show or enter one in the box.");

ShowResult result(const char* animalId, const char* date, const char* show)
{
    return {.animalId = QString::fromLatin1(animalId),
            .show = QString::fromLatin1(show),
            .date = QString::fromLatin1(date),
            .className = {}, .entries = {}, .judge = {}, .place = {}, .points = {}, .awards = {}};
}

TEST_F(ShowResults, EveryMissingPartIsOneProblemInTheOrderAnimalDateShow)
{
    const struct {
        const char* what;
        ShowResult result;
        QStringList expected;
    } cases[] = {
        {"complete", result("4", "2024-03-09", "County Fair"), {}},
        {"nothing", result("", "", ""), {noAnimal, noDate, noShow}},
        {"an id of blanks is no animal", result("  ", "2024-03-09", "County Fair"), {noAnimal}},
        {"no date", result("4", "", "County Fair"), {noDate}},
        {"a text that is no date", result("4", "soon", "County Fair"), {noDate}},
        {"a day the calendar lacks", result("4", "2024-02-30", "County Fair"), {noDate}},
        {"no show", result("4", "2024-03-09", ""), {noShow}},
        {"neither animal nor show", result("", "2024-03-09", ""), {noAnimal, noShow}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(showresults::problems(example.result), example.expected) << example.what;
}

TEST_F(ShowResults, AStoredResultReadsBackAsTypedItsIdsAndDateAsStored)
{
    const ShowResult typed{.animalId = QStringLiteral("7"),
                           .show = QStringLiteral("Royal's Show"),
                           .date = QStringLiteral("2019-03-09"),
                           .className = QStringLiteral("Open/Novice"),
                           .entries = QStringLiteral("12?"),
                           .judge = QStringLiteral("Mrs O'Hara"),
                           .place = QStringLiteral("1/2"),
                           .points = QStringLiteral("5*"),
                           .awards = QStringLiteral("Best <Junior>")};
    const showresults::Outcome added = showresults::addShowResult(database.connection(), User(), typed);
    ASSERT_TRUE(added.written()) << added.error.toStdString();

    // Earlier versions left some texts as typed: they read back the same.
    const QString older = insert(QStringLiteral("INSERT INTO shows (nameId, show, showDate, class, competitorNum, "
                                                "judge, place, points, awards) VALUES ('7', 'Royal`s Show', "
                                                "'2019-03-09', 'Open/Novice', '12?', 'Mrs O`Hara', '1/2', '5*', ?)"),
                                 {validate::rma(QStringLiteral("Best <Junior>"))});

    for (const QString& id : {QString::number(added.id), older}) {
        SCOPED_TRACE(id.toStdString());
        const std::optional<ShowResult> read = showresults::read(database.connection(), id);
        ASSERT_TRUE(read.has_value());
        const auto fields = [](const ShowResult& r) {
            return QStringList{r.animalId, r.show,  r.date,   r.className, r.entries,
                               r.judge,    r.place, r.points, r.awards};
        };
        EXPECT_EQ(fields(*read), fields(typed));
    }
    EXPECT_FALSE(showresults::read(database.connection(), QStringLiteral("999")).has_value());
}

TEST_F(ShowResults, AnAnimalsAwardsReadBackAsTyped)
{
    const QString bella = insert(QStringLiteral("INSERT INTO tree (name, notes) VALUES ('Bella', ?)"),
                                 {validate::rma(QStringLiteral("Rex's 1st <Best>"))});
    const QString rex = insert(QStringLiteral("INSERT INTO tree (name) VALUES ('Rex')"), {});
    EXPECT_EQ(showresults::readAwards(database.connection(), bella), QStringLiteral("Rex's 1st <Best>"));
    EXPECT_EQ(showresults::readAwards(database.connection(), rex), QString()) << "no notes stored";
    EXPECT_FALSE(showresults::readAwards(database.connection(), QStringLiteral("999")).has_value());
}

// A refused read shows nothing and is written to the error log.
TEST_F(ShowResults, ARefusedReadIsNoneAndLogged)
{
    database.exec(QStringLiteral("DROP TABLE shows"));
    database.exec(QStringLiteral("ALTER TABLE tree RENAME TO treeGone"));
    const auto log = [] { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); };
    EXPECT_FALSE(showresults::read(database.connection(), QStringLiteral("1")).has_value());
    EXPECT_TRUE(log().contains(QLatin1String("showresults.read"))) << log().toStdString();
    Error::clearLog();
    EXPECT_FALSE(showresults::readAwards(database.connection(), QStringLiteral("1")).has_value());
    EXPECT_TRUE(log().contains(QLatin1String("showresults.readAwards"))) << log().toStdString();
}

} // namespace
