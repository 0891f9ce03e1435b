// Template variables that insert whole descriptions: the details blocks and
// the life story come in as they are written, and nothing inside them is
// taken for template text.

#include "engine/describe/templatevariables.h"

#include "base/validate.h"
#include "engine/describe/animaltexts.h"
#include "engine/describe/details.h"

#include "describefixture.h"

namespace {

class DescribedVariablesTest : public DescribeFixture {
protected:
    DescribedVariablesTest()
    {
        noted = add(QStringLiteral("Noted"), QStringLiteral("female"), {}, {},
                    {{QStringLiteral("colour"), QStringLiteral("Black")},
                     {QStringLiteral("breed"), QStringLiteral("Collie")},
                     {QStringLiteral("notes"), validate::rma(QStringLiteral("Ask for [name] []\nline two /*"))}});
    }

    QString noted;
};

TEST_F(DescribedVariablesTest, DescriptionsComeInAsWritten)
{
    Animal animal;
    animal.setAnimal(db.connection(), User(), noted, true, nullptr);
    const QString full = animalText::getNotes(herd(), true, animal, true);
    const QString basic = animalText::getNotes(herd(), true, animal, false);
    ASSERT_TRUE(full.contains(QStringLiteral("Ask for [name] []\nline two /*")));
    ASSERT_TRUE(basic.contains(QStringLiteral("Colour: Black")));

    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        // The blocks begin with a line break, so their lines stand under the
        // label; no line of theirs is dropped for the "[]" a note holds.
        {"all details", QStringLiteral("[name]\n[all details]"), QStringLiteral("Noted\n") + full + QLatin1Char('\n')},
        {"basic details", QStringLiteral("[name]\n[basic details]"),
         QStringLiteral("Noted\n") + basic + QLatin1Char('\n')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataConnect::replaceVariables(herd(), true, c.text, noted, false), c.expected) << c.what;
}

TEST_F(DescribedVariablesTest, TheStoryIsInsertedWhole)
{
    const QString text = dataConnect::replaceVariables(herd(), true, QStringLiteral("[name]\n[story]"), noted, false);
    ASSERT_TRUE(text.startsWith(QStringLiteral("Noted\n")));
    const QString story = text.mid(6);
    EXPECT_TRUE(story.contains(QStringLiteral("Noted"))) << story.toStdString();
    EXPECT_TRUE(story.contains(QStringLiteral("collie"), Qt::CaseInsensitive)) << story.toStdString();
    // The note, "[]" and "/*" included, stays as the breeder wrote it.
    EXPECT_TRUE(story.contains(QStringLiteral("Ask for [name] []\nline two /*"))) << story.toStdString();
    EXPECT_FALSE(story.contains(describe::emptyMarker));
    EXPECT_FALSE(story.contains(describe::keepMarker));
}

} // namespace
