// The proposed tag numbers: the running number after the last animal's tag,
// the generated number and its decimal raise, and the two reads of the
// stored tags they stand on.

#include "data/animals/tagnumbers.h"

#include "base/validate.h"

#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using tagNumbers::RegNumberSource;

tagNumbers::TakenTest takenFrom(std::set<QString> tags)
{
    return [tags = std::move(tags)](const QString& tag) { return tags.count(tag) > 0; };
}

tagNumbers::TakenTest takenRun(const QString& first, int count)
{
    std::set<QString> tags;
    QString tag = first;
    for (int i = 0; i < count; ++i, tag = tagNumbers::incrementedDigits(tag)) tags.insert(tag);
    return takenFrom(std::move(tags));
}

RegNumberSource oak(const QString& name = QStringLiteral("Bella"))
{
    return {.stud = QStringLiteral("Oak"), .animalType = QStringLiteral("Dog"), .name = name,
            .prefix = QStringLiteral("Oak"), .suffix = QStringLiteral("Jr")};
}

// A source whose first candidate has 21 digits: 128021 68 103 97 107 114 50.
RegNumberSource longCodes()
{
    RegNumberSource source = oak();
    source.stud = QString::fromUtf8("\U0001F415");
    return source;
}

TEST(TagNumbers, NextRecordTagContinuesTheLastTag)
{
    const LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    struct Case {
        QString lastTag;
        std::set<QString> taken;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        // A number as a whole: the next number no animal has.
        {"12", {}, "13"},
        {"12", {"13"}, "14"},
        {"12", {"13", "14"}, "15"},
        {"007", {}, "8"},
        {"12.7", {}, "13"},
        {"-3", {}, "-2"},
        {"-3", {"-2", "-1"}, "0"},
        {"-0.5", {}, "0"},
        // Words: the last numeric word, without a look at the stored tags.
        {"Litter 3 pup 12", {}, "Litter 3 pup 13"},
        {"Litter 3 pup 12", {"Litter 3 pup 13"}, "Litter 3 pup 13"},
        {"12 B 2", {}, "12 B 3"},
        {"7 A", {}, "8 A"},
        {"AB  5", {}, "AB  6"},
        {"pup 2.9 of 4x", {}, "pup 3 of 4x"},
        {" 5 A", {}, " 6 A"},
        // No number to continue: nothing is proposed.
        {"", {}, std::nullopt},
        {"T1200", {}, std::nullopt},
        {"AB CD", {}, std::nullopt},
        {"nan", {}, std::nullopt},
        // Beyond the whole numbers.
        {"99999999999999999999", {}, std::nullopt},
        {"pup 1e30", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastTag.toStdString());
        EXPECT_EQ(tagNumbers::nextRecordTag(c.lastTag, takenFrom(c.taken)), c.expected);
    }
}

TEST(TagNumbers, GeneratedTagJoinsTheCodesAndSkipsTakenTags)
{
    struct Case {
        RegNumberSource source;
        int second;
        tagNumbers::TakenTest taken;
        QString expected;
    };
    const auto none = takenFrom({});
    const Case cases[] = {
        {oak(), 23, none, "79681039710711450"},
        {oak(), 27, none, "79681039710711450"}, // the same tens digit
        {oak(), 23, takenFrom({"79681039710711450"}), "79681039710711451"},
        {oak(), 23, takenRun("79681039710711450", 3), "79681039710711453"},
        {oak(), 5, none, "79681039710711453"}, // below ten: the only digit
        {oak(), 0, none, "79681039710711448"},
        {oak(), 59, none, "79681039710711453"},
        // Only the last letter of the name counts.
        {oak("Stella"), 23, none, "79681039710711450"},
        {oak("Bellb"), 23, none, "79681039810711450"},
        {oak(QString::fromUtf8("Zoë")), 23, none, "796810323510711450"},
        // An empty text counts as a blank.
        {{.animalType = "Dog", .name = "Bella"}, 23, none, "326810397323250"},
        // Beyond any 64-bit number, raised as a decimal text with carry.
        {longCodes(), 23, none, "128021681039710711450"},
        {longCodes(), 23, takenRun("128021681039710711450", 10), "128021681039710711460"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(tagNumbers::generateRegNumber(c.source, c.second, c.taken), c.expected);
    }
}

TEST(TagNumbers, IncrementedDigitsCarryToAnyLength)
{
    const std::pair<QString, QString> cases[] = {
        {"0", "1"},
        {"9", "10"},
        {"199", "200"},
        {"007", "008"},
        {"128021681039710711459", "128021681039710711460"},
        {"999999999999999999999", "1000000000000000000000"},
    };
    for (const auto& [digits, expected] : cases) EXPECT_EQ(tagNumbers::incrementedDigits(digits), expected);
}

class StoredTagsTest : public ::testing::Test {
protected:
    void addWithId(int id, const QVariant& tag)
    {
        db.exec(QStringLiteral("INSERT INTO tree (id, name, tag) VALUES (?, 'x', ?)"), {id, tag});
    }

    BaseVarGuard guard;
    TestDatabase db;
};

TEST_F(StoredTagsTest, TheLastAnimalIsTheOneWithTheHighestId)
{
    EXPECT_EQ(tagNumbers::lastAnimalTag(db.connection()), std::nullopt);
    addWithId(5, QStringLiteral("12"));
    addWithId(3, QStringLiteral("40"));
    EXPECT_EQ(tagNumbers::lastAnimalTag(db.connection()), QStringLiteral("12"));
    addWithId(9, validate::rma(QStringLiteral("Bob's 4")));
    EXPECT_EQ(tagNumbers::lastAnimalTag(db.connection()), QStringLiteral("Bob's 4"));
    addWithId(10, QVariant());
    EXPECT_EQ(tagNumbers::lastAnimalTag(db.connection()), QString());
}

TEST_F(StoredTagsTest, ATagIsTakenOnlyByAnExactStoredMatch)
{
    addWithId(1, QStringLiteral("13"));
    addWithId(2, QStringLiteral("0014"));
    EXPECT_TRUE(tagNumbers::isStoredTag(db.connection(), QStringLiteral("13")));
    EXPECT_FALSE(tagNumbers::isStoredTag(db.connection(), QStringLiteral("14")));
    EXPECT_FALSE(tagNumbers::isStoredTag(db.connection(), QStringLiteral("13 ")));
    // The running number after 12 steps over the stored 13.
    const auto isTaken = [this](const QString& tag) { return tagNumbers::isStoredTag(db.connection(), tag); };
    EXPECT_EQ(tagNumbers::nextRecordTag(QStringLiteral("12"), isTaken), QStringLiteral("14"));
}

} // namespace
