// The animals the Pairs page lists as litters, read without the window: which
// animals each choice lists and in which order, the odd birth dates a file
// may hold, and each animal's texts and parents.
#include "data/lists/litters.h"

#include "breedingfixture.h"

namespace {

using lists::litters::Choice;
using lists::litters::Offspring;
using lists::litters::Request;

class LittersList : public BreedingListFixture {
protected:
    void SetUp() override
    {
        BreedingListFixture::SetUp();
        mia = row("tree", {{"name", "Mia"}, {"sex", "female"}});
        nell = row("tree", {{"name", "Nell"}, {"sex", "female"}});
        max = row("tree", {{"name", "Max"}, {"prefix", "Oak"}, {"sex", "male"}});
    }

    QString child(const char* name, const QVariant& dob, const QString& mother, const QString& father,
                  const char* breeder = "False")
    {
        return row("tree", {{"name", name}, {"DOB", dob}, {"motherId", mother}, {"fatherId", father},
                            {"sex", "male"}, {"breeder", breeder}});
    }

    QStringList names(const Request& request)
    {
        QStringList listed;
        for (const Offspring& animal : lists::litters::offspring(connection(), request)) listed << animal.name.name;
        return listed;
    }

    QString mia, nell, max;
};

TEST_F(LittersList, EachChoiceListsItsAnimalsNewestBirthFirstAndTheBreederBoxNarrowsEveryChoice)
{
    child("A1", "2024-05-01", mia, max, "True");
    child("A2", "2024-05-01", mia, max);
    child("A3", "2024-05-01", nell, max, "TRUE");
    child("A4", "2024-04-01", mia, QString());
    child("Shown", "20/08/2023", nell, max); // a date in display form
    child("ShownBefore", "05/06/2023", nell, max); // one before the last twelve months
    child("Broken", "2024-02-30", nell, max);
    child("Edge", "2023-06-11", nell, max);
    child("Old", "2023-06-10", nell, max);
    child("Undated", QString(), mia, max);
    child("Null", QVariant(), nell, max);

    struct Case {
        const char* what;
        Choice choice;
        QString animal;
        QString mate;
        QString year;
        bool breederOnly;
        QStringList names;
    };
    const Case cases[] = {
        {"a parent's offspring, the undated last", Choice::Parent, mia, {}, {}, false, {"A1", "A2", "A4", "Undated"}},
        {"a father's offspring", Choice::Parent, max, {}, {}, false,
         {"A1", "A2", "A3", "Broken", "Edge", "Old", "Shown", "ShownBefore", "Undated", "Null"}},
        {"a parent: none chosen", Choice::Parent, {}, {}, {}, false, {}},
        {"the last twelve months, from the first whole day", Choice::LastTwelveMonths, {}, {}, {}, false,
         {"A1", "A2", "A3", "A4", "Edge", "Shown"}},
        {"the last twelve months, bred by the breeder", Choice::LastTwelveMonths, {}, {}, {}, true, {"A1", "A3"}},
        {"a year", Choice::Year, {}, {}, "2023", false, {"Edge", "Old", "Shown", "ShownBefore"}},
        {"a year: an unreadable birth is of none", Choice::Year, {}, {}, "2024", false, {"A1", "A2", "A3", "A4"}},
        {"a year no animal has", Choice::Year, {}, {}, "1999", false, {}},
        {"a text that is no year", Choice::Year, {}, {}, "2023 ", false, {}},
        {"the dam with her mate", Choice::Mate, mia, max, {}, false, {"A1", "A2", "Undated"}},
        {"the sire with his mate", Choice::Mate, max, mia, {}, false, {"A1", "A2", "Undated"}},
        {"the pair, bred by the breeder", Choice::Mate, max, mia, {}, true, {"A1"}},
        {"a pair: no animal", Choice::Mate, {}, mia, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request request;
        request.choice = c.choice;
        request.animalId = c.animal;
        request.mateId = c.mate;
        request.yearText = c.year;
        request.breederOnly = c.breederOnly;
        request.now = now;
        EXPECT_EQ(names(request), c.names);
    }
}

TEST_F(LittersList, AnAnimalCarriesItsNamesSexBirthAndWhatItsAgeIsComposedOf)
{
    const QString dam = row("tree", {{"name", stored("Mia's")}, {"prefix", stored("O'Hara")}, {"suffix", "II"},
                                     {"sex", "female"}});
    const QString pup = row("tree", {{"name", stored("Pup's")},
                                     {"prefix", "Oak"},
                                     {"sex", "Female"},
                                     {"DOB", "2024-05-01"},
                                     {"motherId", dam},
                                     {"fatherId", "999"},
                                     {"deceased", "True"},
                                     {"dateDeceased", "2024-05-20"},
                                     {"deceasedReason", stored("Owner's cat")},
                                     {"birthEstimate", "False"}});
    Request request;
    request.choice = Choice::Parent;
    request.animalId = dam;
    request.now = now;
    const std::vector<Offspring> offspring = lists::litters::offspring(connection(), request);
    ASSERT_EQ(offspring.size(), 1u);
    const Offspring& animal = offspring[0];
    EXPECT_EQ(animal.id, pup);
    EXPECT_EQ(animal.name, (lists::breeding::StoredName{"Oak", "Pup's", "", true}));
    EXPECT_EQ(animal.sex, QStringLiteral("Female"));
    EXPECT_EQ(animal.dob, QStringLiteral("2024-05-01"));
    EXPECT_EQ(animal.mother, (lists::breeding::StoredName{"O'Hara", "Mia's", "II", true}));
    EXPECT_EQ(animal.father, lists::breeding::StoredName{}) << "no animal has the father's id";
    EXPECT_EQ(animal.ageFacts.deceased, QStringLiteral("True"));
    EXPECT_EQ(animal.ageFacts.dateDeceased, mysystem::Date(QDateTime(QDate(2024, 5, 20), QTime(0, 0))));
    EXPECT_EQ(animal.ageFacts.deceasedReason, QStringLiteral("Owner's cat"));
    EXPECT_EQ(animal.ageFacts.DOB, mysystem::Date(QDateTime(QDate(2024, 5, 1), QTime(0, 0))));
    EXPECT_EQ(animal.ageFacts.birthEstimate, QStringLiteral("False"));
}

TEST_F(LittersList, ARefusedQueryIsLoggedUnderTheFillsName)
{
    ASSERT_TRUE(connection().exec(QStringLiteral("DROP TABLE tree"))) << connection().lastError().toStdString();
    Request request;
    request.choice = Choice::LastTwelveMonths;
    request.now = now;
    EXPECT_TRUE(lists::litters::offspring(connection(), request).empty());
    EXPECT_TRUE(logText().contains(QStringLiteral("frmTree.fillLitterList: "))) << logText().toStdString();
}

} // namespace
