// An animal's full siblings: the same father and the same mother, by name,
// numbered, each with the user's sex word.

#include "engine/describe/animaltexts.h"

#include "data/publicvar.h"
#include "data/user.h"

#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

class AnimalSiblingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        publicVar.U = std::make_shared<User>();
        publicVar.U->male = QStringLiteral("Dog");
        publicVar.U->female = QStringLiteral("Bitch");
    }
    QString add(const QString& prefix, const QString& name, const QString& sex, const QString& father,
                const QString& mother)
    {
        db.exec(QStringLiteral("INSERT INTO tree (prefix, name, sex, fatherId, motherId) VALUES (?, ?, ?, ?, ?)"),
                {prefix, name, sex, father, mother});
        return QString::number(db.connection().lastInsertId());
    }
    static QString siblingsOf(const QString& id)
    {
        Animal animal;
        animal.setAnimal(id, true);
        return animalText::getSiblings(animal);
    }

    PublicVarGuard guard;
    TestDatabase db;
};

TEST_F(AnimalSiblingsTest, ListsTheLitterByNameWithTheSexWords)
{
    const QString rex = add(QString(), QStringLiteral("Rex"), QStringLiteral("male"), QString(), QString());
    const QString queen = add(QString(), QStringLiteral("Queen"), QStringLiteral("female"), QString(), QString());
    const QString bella = add(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female"), rex, queen);
    add(QString(), QStringLiteral("Arno"), QStringLiteral("MALE"), rex, queen);
    add(QString(), QStringLiteral("Half"), QStringLiteral("male"), rex, QString()); // half sibling
    const QString stray = add(QString(), QStringLiteral("Stray"), QStringLiteral("female"), QString(), QString());

    struct Case {
        QString id;
        QString expected;
    };
    const Case cases[] = {
        {bella, QStringLiteral("\n1. Arno Dog\n2. Oak Bella Bitch\n")},
        {stray, QStringLiteral("\n1. Stray Bitch\n")}, // not every parentless animal
        {QStringLiteral("999"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(siblingsOf(c.id), c.expected);
    }
}

} // namespace
