// The characters a name may begin with for its lowered form to begin with a
// plain character: checked against every character there is.

#include "data/animals/caseblindnames.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseBlindNames, EveryCharacterThatLowersToAPlainOneIsAStartOfIt)
{
    int found = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const QString character = QString::fromUcs4(&code, 1);
        const QString lowered = character.toLower();
        if (lowered.isEmpty() || lowered.front().unicode() >= 0x80) continue;
        ++found;
        EXPECT_TRUE(caseBlindNames::startsOf(lowered.front()).contains(character))
            << "U+" << std::hex << static_cast<unsigned>(code);
    }
    EXPECT_EQ(found, 128 + 2) << "the plain characters, the Kelvin sign and the dotted capital I";
}

TEST(CaseBlindNames, OnlyAPlainFirstCharacterNarrowsTheSearch)
{
    const struct {
        const char* lowered;
        bool narrowed;
        int values; // a test value for the numbers, the blobs and each start, two bounds for each start
    } cases[] = {{"kate", true, 2 + 3 * 3}, {"rex", true, 2 + 2 * 3}, {"7", true, 2 + 1 * 3},
                 {"émile", false, 0}, {"", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lowered);
        QVariantList values;
        const auto sql = caseBlindNames::narrowedSelect(QString::fromUtf8(c.lowered), QStringLiteral("id"),
                                                        QStringLiteral("lower(name) = ?"), {QStringLiteral("x")}, values);
        EXPECT_EQ(sql.has_value(), c.narrowed);
        EXPECT_EQ(values.size(), c.values);
        if (sql) { EXPECT_EQ(sql->count(QLatin1Char('?')), c.values); }
    }
}

} // namespace
