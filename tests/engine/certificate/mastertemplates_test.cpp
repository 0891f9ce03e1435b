// The master templates: the list's names in the user's language, the names
// that select each template, and the value sets themselves.
#include "engine/certificate/mastertemplates.h"

#include "base/basevar.h"
#include "base/languagedictionary.h"
#include "support/basevarguard.h"

#include <gtest/gtest.h>

namespace {

using certificate::MasterTemplate;
using certificate::MasterTemplateNames;
using certificate::PresetChoice;

// The language dictionary sits in the global baseVar(), so a test sets it there before building
// the names it checks. GoogleTest makes a fresh fixture for each test.
class MasterTemplates : public ::testing::Test {
protected:
    // Puts a new dictionary in place of the current one instead of adding to it; words from an
    // earlier call are gone afterwards.
    void translate(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto dictionary = std::make_shared<LanguageDictionary>();
        for (const auto& [program, user] : entries)
            dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
        baseVar().dictLanguage = dictionary;
    }

    // Held as a member so that it exists before the test body first changes baseVar() and goes
    // after the last change.
    BaseVarGuard guard;
};

// Lets sixteen rows be written as one literal. The separator may not occur inside a row, and empty
// pieces are kept, so a doubled bar would show up as an extra row.
QStringList splitRows(const char* rows)
{
    return QString::fromUtf8(rows).split(QLatin1Char('|'));
}

// Whole lists are compared, so the order of the rows and the three dashed separators count as well
// as the words.
TEST_F(MasterTemplates, TheListNamesSixteenRowsInTheUsersWords)
{
    const struct {
        // Program word first, user's word second. Words without an entry are expected unchanged:
        // the second case translates "Vertical" but still lists "3G (Landscape)". The expected
        // rows carry just the first letter of the word for "generation", in its own case.
        std::vector<std::pair<const char*, const char*>> dictionary;
        const char* rows;
    } cases[] = {
        {{},
         "Basic|Individual|Birth Certificate|Story|-----------------------|3g (Vertical)|3g (Landscape)|3g (Portrait)|"
         "-----------------------|4g (Box)|4g (Landscape)|4g (Portrait)|-----------------------|5g (Box)|"
         "5g (Landscape)|5g (Portrait)"},
        {{{"generation", "Generation"}, {"Vertical", "Senkrecht"}, {"Box", "Kasten"}, {"Basic", "Einfach"}},
         "Einfach|Individual|Birth Certificate|Story|-----------------------|3G (Senkrecht)|3G (Landscape)|"
         "3G (Portrait)|-----------------------|4G (Box)|4G (Landscape)|4G (Portrait)|-----------------------|"
         "5G (Box)|5G (Landscape)|5G (Portrait)"},
        // An empty word for "generation" leaves nothing between digit and blank.
        {{{"generation", ""}},
         "Basic|Individual|Birth Certificate|Story|-----------------------|3 (Vertical)|3 (Landscape)|3 (Portrait)|"
         "-----------------------|4 (Box)|4 (Landscape)|4 (Portrait)|-----------------------|5 (Box)|"
         "5 (Landscape)|5 (Portrait)"},
    };
    for (const auto& c : cases) {
        auto dictionary = std::make_shared<LanguageDictionary>();
        for (const auto& [program, user] : c.dictionary)
            dictionary->insert(QString::fromUtf8(program), QString::fromUtf8(user));
        // A new dictionary for each case keeps "Einfach" from the second out of the third, which
        // expects "Basic" again.
        baseVar().dictLanguage = dictionary;
        EXPECT_EQ(MasterTemplateNames().listRows(), splitRows(c.rows)) << c.rows;
    }
}

// Takes the rows the list itself produces and feeds them back, so the shown text and the lookup
// cannot drift apart unnoticed.
TEST_F(MasterTemplates, EveryListRowSelectsItsTemplateInAnyLanguageAndCase)
{
    using M = MasterTemplate;
    // Indexed by row number. Rows 4, 8 and 12 are the dashed separators and select nothing; row 9,
    // "4g (Box)", gives Basic, the same template as row 0.
    const std::optional<M> expected[] = {M::Basic,
                                         M::Individual,
                                         M::BirthCertificate,
                                         M::Story,
                                         std::nullopt,
                                         M::ThreeGenerationsVertical,
                                         M::ThreeGenerationsLandscape,
                                         M::ThreeGenerationsPortrait,
                                         std::nullopt,
                                         M::Basic,
                                         M::FourGenerationsLandscape,
                                         M::FourGenerationsPortrait,
                                         std::nullopt,
                                         M::FiveGenerationsBox,
                                         M::FiveGenerationsLandscape,
                                         M::FiveGenerationsPortrait};
    // The plain pass has to come first: nothing in the loop takes the translation away again.
    for (const bool translated : {false, true}) {
        if (translated)
            translate({{"generation", "Generation"}, {"Vertical", "Senkrecht"}, {"Landscape", "Quer"},
                       {"Portrait", "Hoch"}, {"Story", "Geschichte"}});
        const MasterTemplateNames names;
        const QStringList rows = names.listRows();
        // An assertion that stops the test, because the loop below reads expected[row] and a
        // seventeenth row would run past its sixteen entries.
        ASSERT_EQ(rows.size(), 16);
        for (int row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(names.masterFor(rows[row]), expected[row]) << rows[row].toStdString();
            // For example "3g (Quer)" is looked up as "3G (QUER)". The dashes have no upper case
            // and must still select nothing.
            EXPECT_EQ(names.masterFor(rows[row].toUpper()), expected[row]) << rows[row].toStdString();
        }
    }
}

// A name that is neither "reset" nor a master counts as a stored template, and that includes the
// empty name and the dashes. "4g (Vertical)" is a master although the list has no such row.
TEST_F(MasterTemplates, ANameSelectsResetAMasterOrAStoredTemplate)
{
    using K = PresetChoice::Kind;
    const struct {
        const char* name;
        K kind;
        // Compared for the Master kind alone; in the Reset and Stored rows Basic merely fills the
        // column.
        MasterTemplate master;
    } cases[] = {
        {"reset", K::Reset, MasterTemplate::Basic},
        {"RESET", K::Reset, MasterTemplate::Basic},
        {"basic", K::Master, MasterTemplate::Basic},
        {"4g (box)", K::Master, MasterTemplate::Basic},
        {"4g (Vertical)", K::Master, MasterTemplate::FourGenerationsVertical},
        {"5G (BOX)", K::Master, MasterTemplate::FiveGenerationsBox},
        {"-----------------------", K::Stored, MasterTemplate::Basic},
        {"", K::Stored, MasterTemplate::Basic},
        {"Bella's layout", K::Stored, MasterTemplate::Basic},
    };
    for (const auto& c : cases) {
        const PresetChoice choice = certificate::choosePreset(QString::fromUtf8(c.name));
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        if (c.kind == K::Master) { EXPECT_EQ(choice.master, c.master) << c.name; }
    }
    EXPECT_TRUE(certificate::masterTemplateByName(QStringLiteral("4g (Box)")).has_value());
    // "reset" is known to choosePreset but is no template, so the plain lookup by name returns
    // nothing for it.
    EXPECT_FALSE(certificate::masterTemplateByName(QStringLiteral("reset")).has_value());
    EXPECT_FALSE(certificate::masterTemplateByName(QStringLiteral("Bella")).has_value());
}

// Counts commas, two to a pair, and so relies on the list ending in one: "10,8," has two and gives
// 1, while "10,8" has one and gives 0.
int pairCount(const QString& positions)
{
    return static_cast<int>(positions.count(QLatin1Char(','))) / 2;
}

TEST_F(MasterTemplates, BasicIsTheLandscapeFourGenerationBoxWithItsFullLayout)
{
    const certificate::TemplateValues basic = certificate::masterTemplateValues(MasterTemplate::Basic);
    EXPECT_EQ(basic.Orientation, 1);
    EXPECT_EQ(basic.overlay, 1);
    EXPECT_EQ(basic.overlayType, QStringLiteral("4g box"));
    EXPECT_EQ(basic.customFontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(basic.customFontSize, 18);
    EXPECT_EQ(basic.customFontColour, QStringLiteral("0,66,66"));
    EXPECT_EQ(basic.otherDetails, QStringLiteral("Pedigree of [name]"));
    EXPECT_EQ(basic.gen4, QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]\n[breed] / [Colour]"));
    EXPECT_EQ(pairCount(basic.objectPositions), 109);
    EXPECT_TRUE(basic.objectPositions.startsWith(QStringLiteral("10,8,998,353,")));
    // The leading comma makes 10 a whole number here; without it the tail of 110 would match too.
    EXPECT_TRUE(basic.objectPositions.endsWith(QStringLiteral(",10,312,643,6,")));
    EXPECT_TRUE(basic.objectPositions.contains(QStringLiteral(",-2147482645,217,")));
    EXPECT_TRUE(basic.signed_.endsWith(QStringLiteral("Signed ") + QString(22, QLatin1Char('.'))));
}

// 109 pairs with 49 parked leaves 60 on the form. The exact length also catches a digit lost
// inside a number, which the pair count would miss.
TEST_F(MasterTemplates, TheDefaultFormParksFortyNinePairsOffThePage)
{
    const certificate::TemplateValues form = certificate::defaultFormValues();
    EXPECT_EQ(form.objectPositions.size(), 905);
    EXPECT_EQ(pairCount(form.objectPositions), 109);
    // The list ends in a comma; without skipping, an empty last entry would be read as one more x.
    const QStringList numbers = form.objectPositions.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int parked = 0;
    // Steps by two to read the first number of each pair; a 4000 in second place does not count as
    // parked.
    for (int i = 0; i < numbers.size(); i += 2) parked += numbers[i] == QLatin1String("4000") ? 1 : 0;
    EXPECT_EQ(parked, 49);
    EXPECT_EQ(form.transparencyLogo, 60);
    EXPECT_EQ(form.background, QStringLiteral("Blue"));
}

// With a dash, picsize holds both sizes and genPicSize is ignored: "120-80" gives 120 and 80, not
// 40. A leading dash is a separator and no minus sign, so "-80" gives 0 and 80. Fractions are cut,
// not rounded (3.9 becomes 3), and text that is no number gives 0.
TEST_F(MasterTemplates, PictureSizesSplitAtTheDash)
{
    const struct {
        const char* picsize;
        const char* genPicSize;
        qint64 picture;
        qint64 generations;
    } cases[] = {{"120-80", "40", 120, 80}, {"120", "40", 120, 40}, {"-80", "40", 0, 80},
                 {"8.5", "3.9", 8, 3},       {"abc", "", 0, 0}};
    for (const auto& c : cases) {
        certificate::TemplateValues values;
        values.picsize = QString::fromUtf8(c.picsize);
        values.genPicSize = QString::fromUtf8(c.genPicSize);
        EXPECT_EQ(values.pictureSize(), c.picture) << c.picsize;
        EXPECT_EQ(values.generationPictureSize(), c.generations) << c.picsize;
    }
}

} // namespace
