// Label templates filled with one animal's data: variables in any letter
// case, lines whose variables all came out empty left out, and the animal's
// data never taken for template text.

#include "engine/describe/templatevariables.h"

#include "base/validate.h"

#include "describefixture.h"

namespace {

// The constructor runs again for each test. add returns the new animal's id, and its third and
// fourth arguments take the sire's and the dam's ids, so parents must be added before their young.
// The expected texts also rely on what an animal lacks.
class TemplateVariablesTest : public DescribeFixture {
protected:
    TemplateVariablesTest()
    {
        const QString max = add(QStringLiteral("Max"), QStringLiteral("male"));
        const QString queen = add(QStringLiteral("Queen"), QStringLiteral("female"));
        // Bella has a dam but no sire, so [father] comes out empty and [commonAncestors] drops its
        // line. A microchip or suffix added here would change expected texts below.
        bella = add(QStringLiteral("Bella"), QStringLiteral("female"), QString(), queen,
                    {{QStringLiteral("colour"), QStringLiteral("Black")},
                     {QStringLiteral("tag"), QStringLiteral("ABC123")},
                     {QStringLiteral("customField3"), QStringLiteral("Blue eyes")},
                     {QStringLiteral("neutered"), QStringLiteral("False")}});
        brother = add(QStringLiteral("Brother"), QStringLiteral("male"), max, queen,
                      {{QStringLiteral("prefix"), QStringLiteral("Oak")}});
        const QString sister = add(QStringLiteral("Sister"), QStringLiteral("female"), max, queen);
        // Brother and Sister share both parents: (1/2)^3 through Max plus (1/2)^3 through Queen
        // makes 0.25, shown as 25.000%. A stored coi is needed for the line to appear; Brother has
        // none and loses it.
        inbred = add(QStringLiteral("Inbred"), QStringLiteral("female"), brother, sister,
                     {{QStringLiteral("coi"), QStringLiteral("0.25")}});
        noted = add(QStringLiteral("Noted"), QStringLiteral("female"), {}, {},
                    {{QStringLiteral("notes"), validate::rma(QStringLiteral("Call me [name] [] /* a") + QChar(0xE000) +
                                                             QStringLiteral("b"))}});
        sexless = add(QStringLiteral("Sexless"), QString());

        insert(QStringLiteral("purchases"), {{QStringLiteral("nameId"), bella},
                                             {QStringLiteral("DatePurchased"), QStringLiteral("2023-06-01")},
                                             {QStringLiteral("purchasedFrom"), validate::rma(QStringLiteral("Ann Smith"))},
                                             {QStringLiteral("Price"), QStringLiteral("150")}});
        // These go in oldest first and are expected newest first, so the order of insertion alone
        // would not pass.
        const QStringList treatments[] = {
            {QStringLiteral("2024-02-01"), QStringLiteral("Worming"), QStringLiteral("Health"), QStringLiteral("no")},
            {QStringLiteral("2024-03-05"), QStringLiteral("Rabies"), QStringLiteral("Vaccination"), QStringLiteral("yes")},
        };
        for (const QStringList& t : treatments) {
            insert(QStringLiteral("vaccinations"),
                   {{QStringLiteral("nameId"), bella}, {QStringLiteral("duedate"), t[0]},
                    {QStringLiteral("vaccination"), t[1]}, {QStringLiteral("category"), t[2]},
                    {QStringLiteral("done"), t[3]}});
        }
    }

    QString bella, brother, inbred, noted, sexless;
};

TEST_F(TemplateVariablesTest, FillsTemplatesLineByLine)
{
    struct Case {
        const char* what;
        // The id 999 belongs to no animal: [name] and [tag] then stay as written, while the
        // [colour] line is dropped and [neutered] still gives no.
        QString id;
        // A trailing line feed opens one more, empty line: "[name]\n" counts as two lines and
        // gives "Bella\n\n". An empty text gives nothing at all.
        QString text;
        QString expected;
    };
    // Each kept line ends with a line feed, even the last. A line whose variables all come out
    // empty is dropped unless it is the first, so the cases about dropping start with a plain x
    // line: "x\n[coi]" gives "x\n" for Brother, while "Sire: [father]" alone stays as "Sire: \n".
    const Case cases[] = {
        {"blanks around empty variables stay", bella, "[prefix] [name] [suffix]\nSire: [father]", " Bella \n"},
        {"the first line always stays", bella, "Sire: [father]", "Sire: \n"},
        {"names ignore letter case", bella, "[Colour]\n[color]\n[COLOUR]", "Black\nBlack\nBlack\n"},
        {"other bracketed text stays", bella, "[soldPrice] [ name ] [name", "[soldPrice] [ name ] [name\n"},
        {"nested brackets: the innermost", bella, "[[name]]", "[Bella]\n"},
        {"a value of several lines ends with an empty line", bella, "Treatments: [treatments]",
         "Treatments: 05/03/2024\tRabies\tVaccination [yes]\n01/02/2024\tWorming\tHealth [no]\n\n"},
        {"common ancestors with both parents: kept empty", brother, "x\n[commonAncestors]", "x\n\n"},
        {"common ancestors without a sire: dropped", bella, "x\n[commonAncestors]", "x\n"},
        {"no stored COI: dropped", brother, "x\n[coi]", "x\n"},
        {"a stored COI: computed afresh", inbred, "x\n[coi]", "x\n25.000% (2 generations)\n"},
        {"CRLF and CR become LF", bella, "[name]\r\nColour: [colour]\rTag: [tag]\r\n",
         "Bella\nColour: Black\nTag: ABC123\n\n"},
        {"data is plain text", noted, "x\nNote: [notes]", "x\nNote: Call me [name] [] /* ab\n"},
        {"the purchase record", bella, "x\n[purchaseDate] from [purchasedFrom]", "x\n2023-06-01 from Ann Smith\n"},
        {"no purchase record", brother, "x\n[purchaseDate]\n[purchasedFrom]", "x\n"},
        {"a typed [] drops its line unless /* keeps it", bella, "x\nempty []\nkept [] /*", "x\nkept  \n"},
        {"a typed /* keeps its line and goes", bella, "[name]/*\n/*[microchip]", "Bella\n\n"},
        {"an empty and a filled variable on one line", bella, "x\n[microchip][colour]", "x\nBlack\n"},
        {"a variable written twice", bella, "[name] and [NAME]", "Bella and Bella\n"},
        {"a trailing line feed gives one more", bella, "[name]\n", "Bella\n\n"},
        {"column variables", bella, "[customField3]|[purchasePrice]|[tag]|[registration]|[sex]",
         "Blue eyes||ABC123|ABC123|Female\n"},
        {"parent titles and neutered", bella, "x\n[parenttitle] [parenttitleshort] [neutered]", "x\nDam (D) no\n"},
        {"never dropped, even empty", sexless, "x\n[neutered]\n[parenttitle]|\n[parenttitleshort]|",
         "x\nno\n|\n()|\n"},
        {"an unknown id: columns stay as written", QStringLiteral("999"), "[name]\n[colour]\n[neutered]\n[tag]",
         "[name]\nno\n[tag]\n"},
        {"an empty text", bella, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dataConnect::replaceVariables(herd(), true, c.text, c.id, false), c.expected);
    }
}

// With both flags the reverse of those above, the template text no longer matters: filled or
// empty, it gives prefix and name, without a line feed at the end. An unknown id gives an empty
// string, not the untouched template.
TEST_F(TemplateVariablesTest, WithTheDesignerClosedGivesTheTitleNameOnly)
{
    struct Case {
        QString id;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {brother, QStringLiteral("[colour]\nanything"), QStringLiteral("Oak Brother")},
        {brother, QString(), QStringLiteral("Oak Brother")},
        {QStringLiteral("999"), QStringLiteral("[name]"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(dataConnect::replaceVariables(herd(), false, c.text, c.id, true), c.expected);
    }
}

// Uses an animal with hardly any data and puts the block on the second line, where an empty
// variable would cost the line. The bar shows that the line survived: a dropped one would leave
// just "x\n" and fail the second check.
TEST_F(TemplateVariablesTest, DetailsBlocksKeepTheirLines)
{
    // Whatever they hold, the details blocks count as filled.
    for (const char* variable : {"[basic details]", "[all details]", "[Basic Details]"}) {
        SCOPED_TRACE(variable);
        const QString text = dataConnect::replaceVariables(
            db.herd(), true, QStringLiteral("x\n%1|").arg(QLatin1String(variable)), sexless, false);
        EXPECT_TRUE(text.startsWith(QStringLiteral("x\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("|\n"))) << text.toStdString();
    }
}

} // namespace
