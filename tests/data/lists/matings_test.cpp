// The records the Matings page lists, read without the window: which
// records each option lists and in which order, the odd dates a file may
// hold, and each record's texts decoded.
#include "data/lists/matings.h"

#include "breedingfixture.h"

namespace {

using lists::matings::Filter;
using lists::matings::Mating;
using lists::matings::Request;

class MatingsList : public BreedingListFixture {
protected:
    QString mating(const QString& father, const QString& mother, const QVariant& mated,
                   const QVariant& born = QString())
    {
        return row("breeding", {{"fatherId", father}, {"motherId", mother}, {"mated", mated}, {"born", born}});
    }

    QStringList ids(const Request& request)
    {
        QStringList listed;
        for (const Mating& mating : lists::matings::matings(connection(), request)) listed << mating.id;
        return listed;
    }
};

TEST_F(MatingsList, EachFilterListsItsRecordsInOrderAndLogsTheRecordsItCannotShow)
{
    const QString sireOfDuke = row("tree", {{"name", "Old"}, {"sex", "male"}});
    const QString mum = row("tree", {{"name", "Mum"}, {"sex", "female"}});
    const QString duke = row("tree", {{"name", "Duke"}, {"sex", "male"}, {"DOB", "2023-05-01"}, {"motherId", mum}});
    const QString daisy = row("tree", {{"name", "Daisy"}, {"sex", "female"}});
    const QString other = row("tree", {{"name", "Other"}, {"sex", "female"}});

    const QString withDaisy = mating(duke, daisy, "2024-03-01", "2024-05-05");
    const QString swapped = mating(daisy, duke, "2023-07-01");
    const QString dukesLitter = mating(QString(), mum, "2023-02-22", "2023-05-01 08:30:00");
    const QString unknownFather = mating(QString(), other, "2023-02-20", "2023-04-28");
    const QString old = mating(sireOfDuke, other, "2020-01-01");
    mating(duke, daisy, QString(), "2024-01-01"); // no date mated: never listed
    mating(duke, daisy, QVariant(), "2024-01-02");
    const QString withTime = mating(QString(), other, "2024-02-10 13:45:10");
    const QString shownForm = mating(QString(), other, "15/08/2023"); // a date in display form
    const QString shownBefore = mating(QString(), other, "20/05/2023"); // one before the last twelve months
    const QString impossible = mating(QString(), other, "2024-02-31");
    const QString brokenBirth = mating(QString(), other, "2024-01-10", "2024-02-30");

    struct Case {
        const char* what;
        Filter filter;
        QString animal;
        QString mate;
        QString year;
        QStringList ids;
        QStringList logged; // the records whose error the fill logs
    };
    const Case cases[] = {
        {"the last twelve months", Filter::LastTwelveMonths, {}, {}, {},
         {withDaisy, withTime, brokenBirth, swapped, shownForm}, {impossible, brokenBirth}},
        {"year mated", Filter::YearMated, {}, {}, "2023",
         {swapped, dukesLitter, unknownFather, shownBefore, shownForm}, {}},
        {"year mated: this year's", Filter::YearMated, {}, {}, "2024", {withDaisy, withTime, brokenBirth},
         {brokenBirth}},
        {"year mated: no year", Filter::YearMated, {}, {}, "0", {}, {}},
        {"year mated: a text", Filter::YearMated, {}, {}, "twenty", {}, {}},
        {"year born, by the date born", Filter::YearBorn, {}, {}, "2023", {dukesLitter, unknownFather}, {}},
        {"year born: an unreadable birth is of no year", Filter::YearBorn, {}, {}, "2024", {withDaisy}, {}},
        {"as a parent, either role", Filter::Parent, duke, {}, {}, {withDaisy, swapped}, {}},
        {"as a parent: no animal", Filter::Parent, {}, {}, {}, {}, {}},
        {"all", Filter::All, {}, {}, {},
         {withDaisy, withTime, brokenBirth, swapped, dukesLitter, unknownFather, old, shownBefore, shownForm},
         {impossible, brokenBirth}},
        {"with the mate, either way round", Filter::Mate, duke, daisy, {}, {withDaisy, swapped}, {}},
        {"with the mate: the mate first", Filter::Mate, daisy, duke, {}, {withDaisy, swapped}, {}},
        {"with the mate: no animal", Filter::Mate, {}, daisy, {}, {}, {}},
        {"none", Filter::None, duke, daisy, "2024", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Error::clearLog();
        Request request;
        request.filter = c.filter;
        request.animalId = c.animal;
        request.mateId = c.mate;
        request.yearText = c.year;
        request.now = now;
        EXPECT_EQ(ids(request), c.ids);
        EXPECT_EQ(loggedIds(QStringLiteral("Matings: Mating record error - Record Id: ")), c.logged);
    }
}

TEST_F(MatingsList, TheOffspringFilterFindsTheLitterByTheDayBornAndTheKnownParents)
{
    const QString sire = row("tree", {{"name", "Sire"}, {"sex", "male"}});
    const QString dam = row("tree", {{"name", "Dam"}, {"sex", "female"}});
    const QString other = row("tree", {{"name", "Other"}, {"sex", "female"}});
    const QString litter = mating(sire, dam, "2024-03-01 00:00:00", "2024-05-03 00:00:00");
    const QString bySire = mating(sire, other, "2024-03-02", "2024-05-03");
    mating(sire, dam, "2024-03-03", "2024-05-04"); // another day
    mating(QString(), other, "2024-03-04", "2024-05-03"); // no parent in common

    struct Case {
        const char* what;
        QString father;
        QString mother;
        QString born;
        QStringList ids;
    };
    const Case cases[] = {
        {"both parents known: a litter of either", sire, dam, "2024-05-03", {bySire, litter}},
        {"the mother alone", QString(), dam, "2024-05-03", {litter}},
        {"the father alone", sire, QString(), "2024-05-03", {bySire, litter}},
        {"no parent known", QString(), QString(), "2024-05-03", {}},
        {"no date born", sire, dam, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request request;
        request.filter = Filter::Offspring;
        request.animalId = QStringLiteral("1000");
        request.fatherId = c.father;
        request.motherId = c.mother;
        request.birthDate = c.born;
        request.now = now;
        EXPECT_EQ(ids(request), c.ids);
    }
}

TEST_F(MatingsList, ClutchesLogAnUnreadableDateLaidButNotAnUnreadableHatch)
{
    const QString hen = row("tree", {{"name", "Hetty"}, {"sex", "female"}});
    const QString waiting = mating(QString(), hen, "2024-03-01");
    const QString hatched = mating(QString(), hen, "2024-02-29", "2024-03-22");
    const QString broken = mating(QString(), hen, "2024-02-31");
    const QString oddHatch = mating(QString(), hen, "2024-01-05", "2024-02-30");
    Request request;
    request.filter = Filter::All;
    request.clutches = true;
    request.now = now;
    EXPECT_EQ(ids(request), (QStringList{waiting, hatched, oddHatch}));
    EXPECT_EQ(loggedIds(QStringLiteral("Clutches: Clutch record error - Record Id: ")), QStringList{broken});
    EXPECT_EQ(loggedIds(QStringLiteral("Mating record error - Record Id: ")), QStringList());
}

TEST_F(MatingsList, ARecordCarriesItsTextsDecodedAndItsParentsNamesAndTheMothersState)
{
    const QString father = row("tree", {{"name", stored("Rex's")}, {"prefix", "Oak"}, {"sex", "male"}});
    const QString mother =
        row("tree", {{"name", "Bella"}, {"suffix", "II"}, {"sex", "female"}, {"sold", "TRUE"}, {"deceased", "true"}});
    const QString known = row("breeding", {{"fatherId", father},
                                           {"motherId", mother},
                                           {"mated", "2024-02-10 13:45:10"},
                                           {"born", "2024-04-13 08:00:00"},
                                           {"unsuccessful", "False"},
                                           {"numBoars", "3"},
                                           {"numSows", "2"},
                                           {"undefined", stored("a'b")},
                                           {"stillBorn", "1"},
                                           {"numInfertile", "0"},
                                           {"notes", stored("Owner's note")}});
    const QString outside = row("breeding", {{"fatherId", ""},
                                             {"motherId", "999"},
                                             {"Boar", stored("O'Brien's Boy")},
                                             {"Sow", "Gone"},
                                             {"mated", "2024-01-05"},
                                             {"unsuccessful", "True"}});
    Request request;
    request.filter = Filter::All;
    request.now = now;
    const std::vector<Mating> matings = lists::matings::matings(connection(), request);
    ASSERT_EQ(matings.size(), 2u);

    Mating first;
    first.id = known;
    first.fatherId = father;
    first.motherId = mother;
    first.mated = QStringLiteral("2024-02-10");
    first.born = QStringLiteral("2024-04-13");
    first.unsuccessful = QStringLiteral("False");
    first.numBoars = QStringLiteral("3");
    first.numSows = QStringLiteral("2");
    first.undefined = QStringLiteral("a'b");
    first.stillBorn = QStringLiteral("1");
    first.numInfertile = QStringLiteral("0");
    first.notes = QStringLiteral("Owner's note");
    first.father = {"Oak", "Rex's", "", true};
    first.mother = {"", "Bella", "II", true};
    first.motherSold = true;
    first.motherDeceased = true;
    EXPECT_EQ(matings[0], first);

    Mating second;
    second.id = outside;
    second.motherId = QStringLiteral("999");
    second.boar = QStringLiteral("O'Brien's Boy");
    second.sow = QStringLiteral("Gone");
    second.mated = QStringLiteral("2024-01-05");
    second.unsuccessful = QStringLiteral("True");
    EXPECT_EQ(matings[1], second) << "no animal has the mother's id";
}

TEST_F(MatingsList, ARefusedQueryIsLoggedUnderTheFillsName)
{
    ASSERT_TRUE(connection().exec(QStringLiteral("DROP TABLE breeding")));
    for (const bool clutches : {false, true}) {
        Request request;
        request.filter = Filter::All;
        request.clutches = clutches;
        EXPECT_TRUE(lists::matings::matings(connection(), request).empty());
        EXPECT_TRUE(logText().contains(clutches ? QStringLiteral("frmTree.fillHatchList: ")
                                                : QStringLiteral("frmTree.fillMatingList: ")))
            << logText().toStdString();
    }
}

} // namespace
