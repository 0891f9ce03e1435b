// An animal's COI text, which also stores its coefficient, and its latest
// treatments.

#include "engine/describe/animaltexts.h"

#include "base/validate.h"
#include "data/db/afterreaders.h"
#include "data/db/database.h"

#include "describefixture.h"


namespace {

class SingleTextsTest : public DescribeFixture {
protected:
    // Loads afresh at each call, so the animal carries whatever coefficient the row holds at that
    // moment.
    Animal loaded(const QString& id)
    {
        Animal animal;
        animal.setAnimal(db.connection(), User(), id, true, nullptr);
        return animal;
    }
    // What the file holds once the writes put off (a coefficient put right
    // as an animal shows) are in it.
    QString storedCoi(const QString& id)
    {
        db::afterReaders::writeHeld(db.connection());
        db::Statement query = db.connection().prepare(QStringLiteral("SELECT coi FROM tree WHERE id = ?"));
        EXPECT_TRUE(query.bindAll({id}));
        EXPECT_EQ(query.step(), db::Statement::Step::Row);
        return query.isNull(0) ? QStringLiteral("NULL") : query.text(0);
    }
    // The rows written to the file, those written aside for its connection included.
    qint64 totalChanges()
    {
        // The held writes go in before the count is read; otherwise a write still waiting would be
        // missed now and charged to a later step.
        db::afterReaders::writeHeld(db.connection());
        return db.connection().changeStamp().changes;
    }
};

TEST_F(SingleTextsTest, CoiTextGivesThePercentageAndDepthAndStoresTheCoefficientOnce)
{
    const QString sire = add(QStringLiteral("Sire"), QStringLiteral("male"));
    const QString dam = add(QStringLiteral("Dam"), QStringLiteral("female"));
    const QString brother = add(QStringLiteral("Brother"), QStringLiteral("male"), sire, dam);
    const QString sister = add(QStringLiteral("Sister"), QStringLiteral("female"), sire, dam);
    const QString inbred = add(QStringLiteral("Inbred"), QStringLiteral("female"), brother, sister);

    struct Case {
        const char* what;
        QString id;
        QString text;
        QString stored;
    };
    // The order matters. The inbred animal comes first, and her brother and sire must still have
    // no stored value when their turn comes, so working out her coefficient must not store those
    // of her ancestors. A result of zero is stored as 0, which tells it apart from one not yet
    // worked out.
    const Case cases[] = {
        {"full-sib mating", inbred, QStringLiteral("25.000% (2 generations)"), QStringLiteral("0.25")},
        {"unrelated parents: 0% over one generation", brother, QStringLiteral("0% (1 generation)"),
         QStringLiteral("0")},
        {"a founder: zero stored, 0%", sire, QStringLiteral("0% (0 generations)"), QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Animal animal = loaded(c.id);
        EXPECT_EQ(storedCoi(c.id), QStringLiteral("NULL"));
        EXPECT_EQ(animalText::getCOI(herd(), false, animal), c.text);
        EXPECT_EQ(storedCoi(c.id), c.stored);

        // Asked again, the same value is not written again.
        const qint64 before = totalChanges();
        // The animal is loaded again so that it carries the value stored by the first call. The
        // text must be the same, and the count below must not move.
        EXPECT_EQ(animalText::getCOI(herd(), false, loaded(c.id)), c.text);
        EXPECT_EQ(totalChanges(), before);
    }
}

TEST_F(SingleTextsTest, TreatmentsGiveTheLatestLinesFirst)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    const QString other = add(QStringLiteral("Other"), QStringLiteral("male"));
    // Rows from this helper differ in animal, date and name alone. The name passes through
    // validate::rma on its way in, and the expected last line shows the apostrophe of "Kennel's
    // cough" in the text that comes out.
    const auto treatment = [&](const QString& nameId, const QString& due, const QString& name) {
        insert(QStringLiteral("vaccinations"), {{QStringLiteral("nameId"), nameId},
                                                {QStringLiteral("duedate"), due},
                                                {QStringLiteral("vaccination"), validate::rma(name)},
                                                {QStringLiteral("category"), QStringLiteral("Health")},
                                                {QStringLiteral("done"), QStringLiteral("no")}});
    };
    // Twelve rows: ten dated in February, one undated, and the latest in March.
    for (int day = 10; day >= 1; --day)
        treatment(rex, QStringLiteral("2024-02-%1").arg(day, 2, 10, QLatin1Char('0')), QStringLiteral("Worming"));
    treatment(rex, QString(), QStringLiteral("Kennel's cough"));
    // The latest date is inserted after all of Rex's other rows, so the order of entry can't
    // produce the expected first line.
    insert(QStringLiteral("vaccinations"), {{QStringLiteral("nameId"), rex},
                                            {QStringLiteral("duedate"), QStringLiteral("2024-03-05")},
                                            {QStringLiteral("vaccination"), QStringLiteral("Rabies")},
                                            {QStringLiteral("category"), QStringLiteral("Vaccination")},
                                            {QStringLiteral("done"), QStringLiteral("yes")}});
    // This date is later than any of Rex's, so the row would head his list if the animal's id were
    // not respected.
    treatment(other, QStringLiteral("2025-01-01"), QStringLiteral("Not Rex's"));

    struct Case {
        int count;
        int lines;
        QString last;
    };
    // The list runs from 5 March back through 10 February to 1 February, then the undated row. Ten
    // lines are March and nine February days, ending on the 2nd; three lines end on the 9th. A
    // count of -1 means no limit, and 100 is more than there is, so both give all twelve. Dates
    // are stored year first and shown day first.
    const Case cases[] = {
        {10, 10, QStringLiteral("02/02/2024\tWorming\tHealth [no]")},
        {3, 3, QStringLiteral("09/02/2024\tWorming\tHealth [no]")},
        {-1, 12, QStringLiteral("\tKennel's cough\tHealth [no]")},  // an undated row comes last, without a date
        {100, 12, QStringLiteral("\tKennel's cough\tHealth [no]")},
    };
    const Animal animal = loaded(rex);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const QString text = animalText::getTreatments(herd(), false, animal, c.count);
        ASSERT_TRUE(text.endsWith(QLatin1Char('\n')));
        // The closing line break is cut off first, or the split would add an empty last line and
        // the count would be one too high.
        const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
        // Stops the test on a mismatch, because first() and last() below need a list that isn't
        // empty.
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.first(), QStringLiteral("05/03/2024\tRabies\tVaccination [yes]"));
        EXPECT_EQ(lines.last(), c.last);
    }
    // Zero asks for no lines and gives an empty text, unlike -1, which asks for all of them.
    EXPECT_EQ(animalText::getTreatments(herd(), false, animal, 0), QString());
    // With no treatments at all the text is empty, without even a line break.
    EXPECT_EQ(animalText::getTreatments(herd(), false, loaded(add(QStringLiteral("Untreated"), QStringLiteral("male"))), 10),
              QString());
}

} // namespace
