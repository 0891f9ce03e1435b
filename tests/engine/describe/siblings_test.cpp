// An animal's full siblings: the same father and the same mother, by name,
// numbered, each with the bracketed initial of the user's sex word.

#include "engine/describe/animaltexts.h"

#include "describefixture.h"

namespace {

class AnimalSiblingsTest : public DescribeFixture {
protected:
    QString siblingsOf(const QString& id) const
    {
        Animal animal;
        animal.setAnimal(db.shared().operator*(), User(), id, true, nullptr);
        return animalText::getSiblings(herd(), false, animal);
    }
};

TEST_F(AnimalSiblingsTest, ListsTheLitterByNameWithTheSexLabels)
{
    const QString rex = add(QStringLiteral("Rex"), QStringLiteral("male"));
    const QString queen = add(QStringLiteral("Queen"), QStringLiteral("female"));
    const QString bella = add(QStringLiteral("Bella"), QStringLiteral("female"), rex, queen);
    add(QStringLiteral("Max"), QStringLiteral("MALE"), rex, queen);
    const QString oak = add(QStringLiteral("Aster"), QStringLiteral("female"), rex, queen,
                            {{QStringLiteral("prefix"), QStringLiteral("Oak")}});
    // Half siblings by Rex: one with an empty dam id, one with none at all.
    const QString half = add(QStringLiteral("Half"), QStringLiteral("male"), rex);
    const QString nully = add(QStringLiteral("Nully"), QStringLiteral("undefined"), rex);
    db.exec(QStringLiteral("UPDATE tree SET motherId = NULL WHERE id = ?"), {nully});
    add(QStringLiteral("Blank"), QString(), rex);
    const QString stray = add(QStringLiteral("Stray"), QStringLiteral("female"));
    // Only the dam recorded: an empty sire id and a missing one alike; a
    // sibling by another sire is no full sibling.
    const QString dora = add(QStringLiteral("Dora"), QStringLiteral("female"), QString(), queen);
    const QString nullSire = add(QStringLiteral("Cid"), QStringLiteral("male"), QString(), queen);
    db.exec(QStringLiteral("UPDATE tree SET fatherId = NULL WHERE id = ?"), {nullSire});
    add(QStringLiteral("Dora"), QStringLiteral("male"), QString(), queen);

    struct Case {
        const char* what;
        QString id;
        QString expected;
    };
    const Case cases[] = {
        {"both parents, title names", bella, QStringLiteral("\n1. Oak Aster (F)\n2. Bella (F)\n3. Max (M)\n")},
        {"the same list from a sibling", oak, QStringLiteral("\n1. Oak Aster (F)\n2. Bella (F)\n3. Max (M)\n")},
        {"one parent, a missing id as empty",
         half, QStringLiteral("\n1. Blank Undefined\n2. Half (M)\n3. Nully Undefined\n")},
        {"only the dam, equal names in the order entered",
         dora, QStringLiteral("\n1. Cid (M)\n2. Dora (F)\n3. Dora (M)\n")},
        {"no parents: the animal alone", stray, QStringLiteral("\n1. Stray (F)\n")},
        {"no such animal", QStringLiteral("999"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(siblingsOf(c.id), c.expected);
    }
}

} // namespace
