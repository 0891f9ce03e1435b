// The life story: its sentences, its random wording drawn from the render's
// seeded generator, the COI bands and the repairs of the joined text.

#include "engine/describe/story.h"

#include "describefixture.h"

#include <QRegularExpression>
#include <QSet>

namespace {

using describe::OutputKind;
using describe::Render;
namespace parts = describe::storyParts;

// The wording is random, so the tests pin it down by seed: two renders made with the same seed
// draw the same phrases in the same order. One of them tells a test what the other will say.
class StoryTest : public DescribeFixture {
protected:
    Render seeded(quint32 seed)
    {
        return Render(Render::Source{db.shared(), kinship::engine(db.connection()), user, true}, OutputKind::PlainText, seed);
    }

    // A female without records of her own, for sentences that need no database.
    static Animal bella()
    {
        // The id stays empty, as do age, birth date and parents, so a test sets just the fields
        // its sentence depends on.
        Animal animal;
        animal.name = QStringLiteral("Bella");
        animal.titleName = QStringLiteral("Bella");
        animal.sex = QStringLiteral("female");
        return animal;
    }
};

TEST_F(StoryTest, PronounsFollowTheStoredSexInAnyCase)
{
    struct Case {
        QString sex;
        QStringList plain;        // HeShe, HimHer, HisHer, SonDaughter
        QStringList capitalised;
    };
    const Case cases[] = {
        {QStringLiteral("MALE"), {"he", "him", "his", "son"}, {"He", "Him", "His", "Son"}},
        {QStringLiteral("female"), {"she", "her", "her", "daughter"}, {"She", "Her", "Her", "Daughter"}},
        {QStringLiteral("undefined"), {"it", "it", "it's", "offspring"}, {"It", "It", "It's", "Offspring"}},
        {QString(), {"it", "it", "it's", "offspring"}, {"It", "It", "It's", "Offspring"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex.toStdString());
        Animal animal;
        animal.sex = c.sex;
        for (bool capitalise : {false, true}) {
            // The four words are compared as one list, so their order here has to match the order
            // in the table.
            const QStringList words{parts::HeShe(animal, capitalise), parts::HimHer(animal, capitalise),
                                    parts::HisHer(animal, capitalise), parts::SonDaughter(animal, capitalise)};
            EXPECT_EQ(words, capitalise ? c.capitalised : c.plain);
        }
    }
}

TEST_F(StoryTest, ParentSentenceNamesWhoIsKnown)
{
    struct Case {
        const char* label;
        QString sex, father, mother;
        QString expected;  // %1 stands for the lineage phrase
    };
    // A lineage phrase is drawn when both parents are known. The rows with one parent have fixed
    // wording and name the missing one as Dam or Sire, and with neither parent the sentence is
    // short and fixed as well.
    const Case cases[] = {
        {"both", "male", "Max", "Queen", "He comes from %1, being the son of Max and Queen.\n"},
        {"father only", "female", "Max", {},
         "She comes from an impressive linaege, being the daughter of Max. Her Dam is currently unknown.\n"},
        {"mother only", "female", {}, "Queen",
         "She comes from an impressive linaege, being the daughter of Queen. Her Sire is currently unknown.\n"},
        {"neither", "female", {}, {}, "Her parents are currently unknown.\n"},
        {"neither, sex undefined", "undefined", {}, {}, "It's parents are currently unknown.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Animal animal;
        animal.sex = c.sex;
        animal.father = c.father;
        animal.mother = c.mother;
        // Each draw moves the generator on, so the phrase is taken from a separate render with the
        // same seed. Drawing it from the render under test would leave that one a step ahead and
        // give its sentence another phrase.
        Render twin = seeded(7);
        const QString lineage = parts::getImpressiveFamily(twin);
        Render render = seeded(7);
        // The placeholder is filled in just where the row has one, because QString::arg warns when
        // there is nothing to replace.
        EXPECT_EQ(parts::getParentComment(render, animal), c.expected.contains(QStringLiteral("%1"))
                                                               ? c.expected.arg(lineage)
                                                               : c.expected);
    }
}

TEST_F(StoryTest, AgeSentenceForLivingDeceasedAndUnknownBirth)
{
    struct Case {
        const char* label;
        QString sex, strDOB, age, expected;
    };
    // The word Deceased counts in either field: as the age, or as the birth date text, where it
    // wins over an age of "4 years". An age of one character is treated as unknown, even when a
    // birth date is present.
    const Case cases[] = {
        {"living", "male", "01/02/2020", "3 years 2 weeks",
         "His date of birth is 01/02/2020 making him 3 years 2 weeks old.\n"},
        {"deceased without a birth date", "female", {}, "Deceased", "Her date of birth is  and she has now passed away.\n"},
        {"deceased in the date text", "female", "Deceased", "4 years", "Her date of birth is Deceased and she has now passed away.\n"},
        {"unknown", "female", {}, "Unknown", "Her date of birth is not known, adding a bit of mystery to her life story.\n"},
        {"one-character age", "undefined", "01/02/2020", "5",
         "It's date of birth is not known, adding a bit of mystery to it's life story.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Animal animal;
        animal.sex = c.sex;
        animal.strDOB = c.strDOB;
        animal.age = c.age;
        EXPECT_EQ(parts::getAgeComment(animal), c.expected);
    }
}

TEST_F(StoryTest, OpeningSentenceWithBreedColourAndUnderColour)
{
    struct Case {
        const char* label;
        QString breed, colour, underColour, eggLayer, country;
        QString expected;  // %1 stands for the adjective
    };
    // Breed and colour are put in lower case. The animal type is set for every row but appears
    // just after a breed, as in "labrador dog". The egg layer flag is read in any case, "true" or
    // "True", and replaces the coat wording with the colour alone; the country then decides
    // between Color and Colour.
    const Case cases[] = {
        {"nothing more", {}, {}, {}, {}, {}, "Bella is a female.  "},
        {"breed", "Labrador", {}, {}, {}, {}, "Bella is a female labrador dog.  "},
        {"coat", {}, "Black Tan", {}, {}, {}, "Bella is a female with a %1 black tan coat.  "},
        {"egg layer in the USA", {}, "Blue", {}, "true", "USA", "Bella is a female with %1 blue Color.  "},
        {"egg layer elsewhere", {}, "Blue", {}, "True", "France", "Bella is a female with %1 blue Colour.  "},
        // The under-colour sentence ends its line; the story's repair later
        // removes the line break and full stop after it.
        {"under colour", {}, "Black", "Cream", {}, {},
         "Bella is a female with a %1 black coat She has a Under Color of Cream.\n. "},
    };
    user->animalType = QStringLiteral("Dog");
    // The under-colour is an ordinary custom field found by its name. The odd capitals show that
    // case doesn't matter in the search and that the sentence writes the name its own way, as
    // "Under Color".
    user->customName4 = QStringLiteral("under COLOR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both settings are assigned for every row, empty ones included, so nothing carries over
        // from the row before.
        user->egglayer = c.eggLayer;
        user->country = c.country;
        Animal animal = bella();
        animal.breed = c.breed;
        animal.colour = c.colour;
        animal.customField4 = c.underColour;
        // The adjective is the first thing this sentence draws, so the first draw of a twin render
        // with the same seed predicts it.
        Render twin = seeded(11);
        const QString adjective = parts::getLovely(twin);
        Render render = seeded(11);
        EXPECT_EQ(parts::getBreedColourComment(render, animal),
                  c.expected.contains(QStringLiteral("%1")) ? c.expected.arg(adjective) : c.expected);
    }
}

TEST_F(StoryTest, CustomFieldsAreFoundByNameAndFlagsReadAsWords)
{
    user->customName2 = QStringLiteral("Champion");
    user->customName3 = QStringLiteral("Shown");
    user->customName5 = QStringLiteral("GenoType");
    user->customName9 = QStringLiteral("genotype");  // the lower number wins
    Animal animal = bella();
    // Flags are recognised by the whole value, in any case: "True" becomes an empty word and
    // "false" becomes no. "Trueheart" in field 12 merely begins like one and must come through
    // unchanged.
    animal.customField2 = QStringLiteral("True");
    animal.customField3 = QStringLiteral("false");
    animal.customField5 = QStringLiteral("Aa Bb");
    animal.customField9 = QStringLiteral("cc");
    animal.customField12 = QStringLiteral("Trueheart");  // a field without a name
    Render render = seeded(1);

    // The search ignores case and goes by field number, so field 5 with "Aa Bb" is found before
    // field 9 with "cc", though both names match.
    EXPECT_EQ(parts::findCustomField(render, animal, QStringLiteral("GENOTYPE")), QStringLiteral("Aa Bb"));
    EXPECT_EQ(parts::findCustomField(render, animal, QStringLiteral("Weight class")), QString());
    EXPECT_EQ(parts::findCustomField(render, animal, QString()), QString());  // field 1 has no name and no value
    EXPECT_EQ(parts::getCustomFieldComment(render, animal, QStringLiteral("genotype")),
              QStringLiteral("She has a Genotype of Aa Bb.\n"));
    EXPECT_EQ(parts::getCustomFieldComment(render, animal, QStringLiteral("champion")),
              QStringLiteral("She has a Champion of .\n"));
    // A name that no field has gives no sentence at all, not one with a gap in it.
    EXPECT_EQ(parts::getCustomFieldComment(render, animal, QStringLiteral("Weight class")), QString());
    // Lines follow the field numbers and keep each name as the user wrote it. A field needs a
    // value to get a line but not a name, so field 12 appears with an empty label, while fields 1
    // and 4 are left out.
    EXPECT_EQ(parts::getOtherDetails(render, animal),
              QStringLiteral("\nSome more details about Bella:\nChampion - \nShown - no\nGenoType - Aa Bb\n"
                             "genotype - cc\n - Trueheart\n\n"));
    // After the repair the emptied flag's label runs into the next line.
    EXPECT_EQ(parts::fixFormat(parts::getOtherDetails(render, animal)),
              QStringLiteral("\nSome more details about Bella:\nChampion Shown - no\nGenoType - Aa Bb\n"
                             "genotype - cc\n - Trueheart\n"));
    // The settings still name four fields, but this animal has no values in them, so even the
    // heading is dropped and a single line break is left.
    EXPECT_EQ(parts::getOtherDetails(render, bella()), QStringLiteral("\n"));
}

TEST_F(StoryTest, RepairsRunOnceAndLeaveWordsAlone)
{
    struct Case {
        QString text, expected;
    };
    // Each repair is a single pass that goes on after what it has replaced. In "a...b" the first
    // two stops become one and the third stays, giving "a..b"; three line breaks likewise become
    // two. The last row shows that true and false inside running text are left alone, since flags
    // are turned into words field by field before the text is joined.
    const Case cases[] = {
        {"a..b", "a.b"},
        {"a...b", "a..b"},
        {"a\n\nb", "a\nb"},
        {"a\n\n\nb", "a\n\nb"},
        {"end\n. next", "end next"},
        {"Label - \nnext", "Label next"},
        {"Trueheart is False to no one. TRUE", "Trueheart is False to no one. TRUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(parts::fixFormat(c.text), c.expected);
    }
}

TEST_F(StoryTest, PeopleAndNotesSentences)
{
    Animal animal = bella();
    // Without a name there is no sentence, so these parts add nothing to a story.
    EXPECT_EQ(parts::getBreederComment(animal), QString());
    EXPECT_EQ(parts::getOwnerComment(animal), QString());
    animal.breederName = QStringLiteral("Ann Oak");
    animal.ownerName = QStringLiteral("Tom Fir");
    EXPECT_EQ(parts::getBreederComment(animal), QStringLiteral("Her breeder was Ann Oak.\n"));
    EXPECT_EQ(parts::getOwnerComment(animal), QStringLiteral("At this time her owner is Tom Fir.\n"));

    struct Case {
        QString notes, expected;
    };
    // Notes of a single character count as none and don't bring up the heading. Longer notes are
    // copied as they are, with a line break added, and a line that begins with "False" isn't taken
    // for a flag.
    const Case cases[] = {
        {{}, {}},
        {"x", {}},
        {"Best in show\nFalse start", "Awards and notes:\nBest in show\nFalse start\n"},
    };
    for (const Case& c : cases) {
        animal.notes = c.notes;
        EXPECT_EQ(parts::getAwardsComment(animal), c.expected) << c.notes.toStdString();
    }
}

TEST_F(StoryTest, AnAnimalKnownOnlyByNameSexAndAgeTellsTwoLines)
{
    Animal animal = bella();
    // The age has to be given as Unknown because the fixture leaves it empty.
    animal.age = QStringLiteral("Unknown");
    // The seed makes no difference here: with no colour, no known parents and no coefficient,
    // nothing in this story is drawn at random.
    Render render = seeded(3);
    EXPECT_EQ(describe::story(render, animal),
              QStringLiteral("Bella is a female.  Her date of birth is not known, adding a bit of mystery to her life "
                             "story.\nHer parents are currently unknown.\n"));
}

TEST_F(StoryTest, WholeStoryKeepsNamesAndNotesAndRepairsTheJoins)
{
    // The under-colour has its name on field 1 here, where the test of the opening sentence used
    // field 4: the name finds it, not the number. It therefore turns up twice, in the opening
    // sentence and again among the details.
    user->customName1 = QStringLiteral("Under color");
    user->customName2 = QStringLiteral("Champion");
    Animal animal = bella();
    // Both names contain "True", so the test would fail if flags were replaced in the finished
    // text and not in the field's value.
    animal.name = QStringLiteral("Trueheart");
    animal.titleName = QStringLiteral("Oak Trueheart");
    animal.colour = QStringLiteral("Black");
    animal.customField1 = QStringLiteral("Cream");
    // The flag becomes empty and leaves "Champion - " with two line breaks before the notes. The
    // pair of breaks is reduced to one first, and then the dash goes together with that break,
    // which is why "Awards and notes:" follows on the same line. With these two repairs the other
    // way round a break would remain.
    animal.customField2 = QStringLiteral("TRUE");
    animal.strDOB = QStringLiteral("01/02/2020");
    animal.age = QStringLiteral("4 years");
    // The three stops end up as two, because the repair of double stops covers the whole joined
    // text, notes included.
    animal.notes = QStringLiteral("False alarm...");
    Render twin = seeded(5);
    // Drawn first from the twin, as the adjective is also the first random choice in the whole
    // story.
    const QString adjective = parts::getLovely(twin);
    Render render = seeded(5);
    EXPECT_EQ(describe::story(render, animal),
              QStringLiteral("Oak Trueheart is a female with a %1 black coat She has a Under Color of Cream. Her date "
                             "of birth is 01/02/2020 making her 4 years old.\nHer parents are currently unknown.\n"
                             "Some more details about Oak Trueheart:\nUnder color - Cream\nChampion Awards and notes:\n"
                             "False alarm..\n")
                  .arg(adjective));
}

class StoryCoiTest : public StoryTest {
protected:
    // Grandparents, their son and daughter, and Bella from that full-sib
    // mating: a coefficient of 25% over two generations.
    QString inbredBella(const QString& storedCoi)
    {
        // The stored value is passed in and has no tie to this pedigree, whose real coefficient is
        // 0.25. A test can so make the stored and the computed value disagree and see which of
        // them a sentence follows.
        const QString grandsire = add(QStringLiteral("Old"), QStringLiteral("male"));
        const QString granddam = add(QStringLiteral("Gran"), QStringLiteral("female"));
        const QString max = add(QStringLiteral("Max"), QStringLiteral("male"), grandsire, granddam);
        const QString queen = add(QStringLiteral("Queen"), QStringLiteral("female"), grandsire, granddam);
        return add(QStringLiteral("Bella"), QStringLiteral("female"), max, queen, {{"coi", storedCoi}});
    }

    static QStringList zeroBand()
    {
        // These lists are compared as whole sets with what the story says, so a sentence added,
        // dropped or reworded there has to be changed here as well.
        return {"indicating a mostly outbred genetic background, which is often seen as a marker of robust health.",
                "and has no genetic overlap between her parents, indicating an outbred lineage.",
                "and has parents which are unrelated, resulting in a completely unique genetic makeup.",
                "and has a genetic background which shows no signs of inbreeding, reflecting maximum genetic "
                "diversity.",
                "and comes from a breeding pair with distinct genetic lines, ensuring full genetic variation.",
                "and has a diverse genetic heritage, with no known common ancestors between her parents."};
    }
    static QStringList lowBand()
    {
        // Expected for a stored value of 0.1499, just under the limit of 0.15.
        return {"and comes from parents that are not closely related, leading to a low level of genetic similarity "
                "between them.",
                "indicating an ancestry that includes diverse genetic contributions.",
                "and exhibits a wide variety of genetic traits, indicating low inbreeding.",
                "and has ancestors which are not closely related, leading to a diverse genetic heritage.",
                "and has been bred from a wide and diverse gene pool, reducing the chances of inbreeding depression.",
                "and has a strong and varied genetic makeup."};
    }
    static QStringList highBand()
    {
        // Expected from 0.15 upwards, the limit itself included.
        return {"indicating a uniform genetic makeup, indicating a strong lineage with closely related ancestors.",
                "and comes from a controlled breeding program where related individuals were intentionally bred to "
                "preserve specific traits.",
                "descending from a pure or closely related genetic line, maintaining consistency in its traits.",
                "and has a genetic background which includes closely related ancestors, contributing to a "
                "well-defined family line.",
                "and is part of a breeding strategy aimed at preserving and strengthening specific traits through a "
                "closely related genetic pool.",
                "and comes from a breeding program that focuses on maintaining or enhancing certain qualities through "
                "close breeding."};
    }
};

// The band follows the stored value the animal was loaded with; the text
// names the coefficient computed now. Over many seeds every sentence of the
// band turns up, and no other.
TEST_F(StoryCoiTest, BandFollowsTheStoredCoefficient)
{
    struct Case {
        const char* label;
        QString stored;
        QStringList band;
    };
    // The smallest value isn't zero but still gets the sentences for unrelated parents. 0.1499 and
    // 0.15 stand on either side of the upper limit. The pedigree is the same in every row, so the
    // stored value alone moves the band.
    const Case cases[] = {
        {"too small to show", "0.0000001", zeroBand()},
        {"low", "0.1499", lowBand()},
        {"exactly 15%", "0.15", highBand()},
        {"high", "0.25", highBand()},
    };
    // All rows share this opening, whatever their band, because the percentage comes from the
    // pedigree and not from the row.
    const QString lead = QStringLiteral("Bella has an inbreeding coefficient of 25.000% (2 generations), ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Loaded once: describing stores the new coefficient, and a later
        // load would read that one.
        const Animal bella = seeded(0).animal(inbredBella(c.stored));
        QSet<QString> seen;
        // With six sentences in a band, thirty seeds are enough to meet each of them, and as the
        // seeds are fixed the outcome doesn't vary between runs.
        for (quint32 seed = 0; seed < 30; ++seed) {
            Render render = seeded(seed);
            const QString comment = parts::getCoiComment(render, bella);
            ASSERT_TRUE(comment.startsWith(lead)) << comment.toStdString();
            ASSERT_TRUE(comment.endsWith(QStringLiteral("..\n"))) << comment.toStdString();
            // What follows the opening is the band's sentence with its own full stop, then another
            // stop and a line break. Cutting off two characters leaves the sentence as listed, so
            // "health..\n" becomes "health.". In a whole story the repair makes the two stops one.
            seen.insert(comment.mid(lead.size()).chopped(2));
        }
        // Comparing sets catches both a sentence that didn't turn up and one that belongs to
        // another band.
        EXPECT_EQ(seen, QSet<QString>(c.band.cbegin(), c.band.cend()));
    }
}

TEST_F(StoryCoiTest, NoStoredCoefficientGivesNoSentence)
{
    // The pedigree would give 25%, yet nothing is said, because the stored value decides whether
    // there is a sentence. A stored zero is treated like a missing value, unlike the tiny
    // 0.0000001 in the test of the bands.
    for (const QString& stored : {QStringLiteral("0"), QString()}) {
        const QString id = inbredBella(stored);
        Render render = seeded(1);
        EXPECT_EQ(parts::getCoiComment(render, render.animal(id)), QString()) << stored.toStdString();
    }
}

TEST_F(StoryCoiTest, TheSameSeedTellsTheSameStory)
{
    // The stored value equals the computed one, so the first story leaves the row as it was and
    // later stories load the same animal.
    const QString id = inbredBella(QStringLiteral("0.25"));
    // A colour brings in the random adjective, which adds to the wording that can differ between
    // seeds.
    db.exec(QStringLiteral("UPDATE tree SET colour = 'Red', breed = 'Beagle' WHERE id = ?"), {id});
    auto storyWith = [&](quint32 seed) {
        // The render is new for each story, because a used one would go on drawing from where its
        // generator had stopped.
        Render render = seeded(seed);
        return describe::story(render, render.animal(id));
    };
    const QString first = storyWith(42);
    EXPECT_EQ(storyWith(42), first);
    EXPECT_TRUE(first.contains(QStringLiteral("being the daughter of Max and Queen.\n"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Bella has an inbreeding coefficient of 25.000% (2 generations), ")))
        << first.toStdString();
    QSet<QString> stories;
    for (quint32 seed = 0; seed < 20; ++seed) stories.insert(storyWith(seed));
    // Different seeds may hit on the same wording, so the test asks just for more than one story
    // among the twenty.
    EXPECT_GT(stories.size(), 1);
}

} // namespace
