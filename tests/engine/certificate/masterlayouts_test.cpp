// The master templates beside Basic: each one's differences from Basic, and
// the layout each brings, checked against what is known of it (its first
// pairs, the pairs parked off the page, its out-of-range pairs and ranges).
#include "engine/certificate/mastertemplates.h"

#include "engine/charts/positionlist.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using certificate::MasterTemplate;
using certificate::TemplateValues;
using M = MasterTemplate;

// Every value but the picture, by name, as text.
std::map<QString, QString> fields(const TemplateValues& v)
{
    // Numbers and switches go through one decimal conversion, which is why the expected tables
    // write a switch as "0" or "1" and a size as "14".
    const auto n = [](qint64 value) { return QString::number(value); };
    // The keys follow the members' spelling, upper and lower case included, apart from "signed"
    // for signed_, since signed is a C++ keyword. The comparisons in differences() see only what
    // is listed here, so a member added to TemplateValues needs a line here before these tests can
    // notice a change in it.
    return {
        {"Orientation", n(v.Orientation)},
        {"Margin", n(v.Margin)},
        {"fontSize", n(v.fontSize)},
        {"FontName", v.FontName},
        {"FontColour", v.FontColour},
        {"FontBold", n(v.FontBold)},
        {"FontItalic", n(v.FontItalic)},
        {"titlefontSize", n(v.titlefontSize)},
        {"TitleFontName", v.TitleFontName},
        {"TitleFontColour", v.TitleFontColour},
        {"titleFontBold", n(v.titleFontBold)},
        {"titlefontitalic", n(v.titlefontitalic)},
        {"subjectfontSize", n(v.subjectfontSize)},
        {"subjectFontName", v.subjectFontName},
        {"subjectFontColour", v.subjectFontColour},
        {"subjectFontBold", n(v.subjectFontBold)},
        {"subjectfontitalic", n(v.subjectfontitalic)},
        {"customFontSize", n(v.customFontSize)},
        {"customFontName", v.customFontName},
        {"customFontColour", v.customFontColour},
        {"customfontBold", n(v.customfontBold)},
        {"customfontItalic", n(v.customfontItalic)},
        {"customFontSize_1", n(v.customFontSize_1)},
        {"customFontName_1", v.customFontName_1},
        {"customFontColour_1", v.customFontColour_1},
        {"customfontBold_1", n(v.customfontBold_1)},
        {"customfontItalic_1", n(v.customfontItalic_1)},
        {"otherDetails", v.otherDetails},
        {"otherDetails_1", v.otherDetails_1},
        {"showBorder", n(v.showBorder)},
        {"showShadow", n(v.showShadow)},
        {"showNotes", n(v.showNotes)},
        {"bracketWidth", n(v.bracketWidth)},
        {"lineColour", v.lineColour},
        {"picsize", v.picsize},
        {"logoSize", v.logoSize},
        {"background", v.background},
        {"wrapLength", n(v.wrapLength)},
        {"prefixPartColour", n(v.prefixPartColour)},
        {"suffixPartColour", n(v.suffixPartColour)},
        {"prefixColour", v.prefixColour},
        {"nameColour", v.nameColour},
        {"suffixColour", v.suffixColour},
        {"ShowThumbnails", n(v.ShowThumbnails)},
        {"bracketType", v.bracketType},
        {"gen0", v.gen0},
        {"gen1", v.gen1},
        {"gen2", v.gen2},
        {"gen3", v.gen3},
        {"gen4", v.gen4},
        {"gen5", v.gen5},
        {"objectPositions", v.objectPositions},
        {"transparency", n(v.transparency)},
        {"transparencyLogo", n(v.transparencyLogo)},
        {"certLeft", n(v.certLeft)},
        {"certTop", n(v.certTop)},
        {"signed", v.signed_},
        {"genPicSize", v.genPicSize},
        {"plainText", v.plainText},
        {"overlay", n(v.overlay)},
        {"overlayType", v.overlayType},
    };
}

using Values = std::map<QString, QString>;

// The values of `to` that differ from those of `from`; a layout of its own
// shows as "own layout".
Values differences(const TemplateValues& from, const TemplateValues& to)
{
    // Both maps come from fields(), so they hold the same names and a.at(name) below cannot fail.
    const Values a = fields(from);
    Values changed;
    // The range-for keeps the temporary map from fields(to) alive for the whole loop, so name and
    // value may refer into it.
    for (const auto& [name, value] : fields(to)) {
        if (a.at(name) == value) continue;
        // A layout is a list of 218 numbers, too long for an expected table, so a marker stands in
        // for it. The marker says only that the two layouts are unequal; the layout tests further
        // down look at the numbers. Two equal layouts leave no entry at all.
        changed[name] = name == QLatin1String("objectPositions") ? QStringLiteral("own layout") : value;
    }
    return changed;
}

TemplateValues master(M m)
{
    // The values come back by value, so a call such as pairsOf(master(m).objectPositions) reads
    // from a temporary. That is sound because the temporary lives until the full expression ends
    // and pairsOf returns numbers of its own.
    return certificate::masterTemplateValues(m);
}

const QString certification =
    QStringLiteral("I certify that these details are correct to the best of my knowledge. Signed ......................");

// Lays one table over another. `base` is a copy, so the shared constants stay as they are for the
// next case that uses them.
Values merged(Values base, const Values& more)
{
    // Assignment through operator[] lets `more` win where both tables have a name, which insert()
    // would not do. Story relies on it: its gen0 with [story] replaces the gen0 of
    // individualGenerations.
    for (const auto& [name, value] : more) base[name] = value;
    return base;
}

// Generation texts shared by Individual and Story. They are compared character by character, so
// the closing newline of gen1 counts, and so does [Color] as against the [Colour] of the
// three-generation texts.
const Values individualGenerations{
    {"gen0", "[prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\nRegistration : [tag]\nCOI: [coi]"},
    {"gen1", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\nRegistration : [tag]\n"
             "COI: [coi]\n"},
    {"gen2", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]"},
    {"gen3", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nColor: [Color]"},
    {"gen4", "[parenttitle] [prefix] [name] [suffix]\nColor: [Color]"},
    {"gen5", "[parenttitle] [prefix] [name] [suffix]"},
};

// Shared by the vertical and landscape three-generation masters. There is no gen0 or gen5 here: a
// name absent from a master's finished table is expected to have Basic's value, and only the
// vertical one adds a gen0 of its own.
const Values threeGenerationTexts{
    {"gen1", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\nRegistration : [tag]"},
    {"gen2", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]"},
    {"gen3", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nColour: [Colour]"},
    {"gen4", "[prefix] [name] [suffix]\nColour: [Colour]"},
};

// What the vertical and landscape three-generation masters have in common, whatever their texts
// and colours. An empty value, as for otherDetails_1, is an expectation in itself: it asks for
// empty text, while leaving the name out would ask for Basic's text.
const Values threeGenerationCommon{
    {"Margin", "0"},          {"FontName", "Arial"},
    {"FontColour", "64,0,64"}, {"titlefontSize", "14"},
    {"subjectfontSize", "10"}, {"subjectFontName", "Arial"},
    {"customFontSize", "24"},  {"otherDetails", "Pedigree of [prefix] [name] [suffix]"},
    {"otherDetails_1", ""},    {"nameColour", "64,0,64"},
    {"suffixColour", "0,128,0"}, {"bracketType", "Swirls"},
    {"objectPositions", "own layout"},
};

// This is the whole expectation for the landscape four-generation master. Portrait adds only its
// Orientation. Vertical replaces seven of these values, such as bracketWidth "1" by "0", and adds
// fontSize, showBorder and signed, so a change here reaches three cases.
const Values fourGenerationCommon{
    {"Margin", "0"},
    {"titlefontSize", "14"},
    {"TitleFontColour", "148,23,81"},
    {"subjectfontSize", "10"},
    {"subjectFontColour", "148,23,81"},
    {"customFontSize", "22"},
    {"customFontColour", "148,23,81"},
    {"otherDetails", "Pedigree of [prefix] [name] [suffix]"},
    {"otherDetails_1", ""},
    {"bracketWidth", "1"},
    {"lineColour", "0,64,128"},
    {"picsize", "70"},
    {"background", "Fancy"},
    {"wrapLength", "50"},
    {"suffixColour", "0,0,255"},
    {"gen0", "[prefix] [name] [suffix]\nSex: [sex]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\nRegistration : [tag]\n"
             "COI: [coi]"},
    {"gen1", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\nRegistration : [tag]\n"
             "COI: [coi]"},
    {"gen2", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]"},
    {"gen3", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"},
    {"gen4", "[parenttitleshort] [prefix] [name] [suffix]\nDOB: [dob]\n[breed] / [Colour]"},
    {"gen5", "[parenttitleshort] [prefix] [name] [suffix]"},
    {"objectPositions", "own layout"},
    {"overlay", "0"},
    {"overlayType", ""},
};

// Shared by the landscape and portrait five-generation masters, which then differ in background
// and Orientation. The box master takes nothing from this table and spells out its own.
const Values fiveColumnCommon{
    {"Margin", "0"},
    {"titlefontSize", "18"},
    {"otherDetails_1", ""},
    {"bracketWidth", "1"},
    {"lineColour", "148,17,0"},
    {"picsize", "86"},
    {"wrapLength", "100"},
    {"suffixColour", "4,51,255"},
    {"gen1", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\nRegistration : [tag]\n"},
    {"gen2", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]"},
    {"gen3", "[parenttitleshort] [prefix] [name] [suffix]\nDOB: [dob]\nColour: [Colour]\n"},
    {"gen4", "[parenttitle] [prefix] [name] [suffix]\nColour: [Colour]"},
    {"gen5", "[parenttitleshort] [prefix] [name] [suffix]"},
    {"objectPositions", "own layout"},
    {"overlay", "0"},
    {"overlayType", ""},
};

// Pins each listed master as a set of differences from Basic, so a change to a value of Basic can
// fail many cases at once. ThreeGenerationsPortrait has no case here; the next test ties it to its
// landscape sister, which does.
TEST(MasterLayouts, EachTemplateDiffersFromBasicByItsOwnValues)
{
    const TemplateValues basic = master(M::Basic);
    // Each expectation is built in layers, the shared table first and the master's own values
    // last, because merged() lets the later layer win.
    const struct {
        M master;
        Values expected;
    } cases[] = {
        {M::Individual,
         merged(individualGenerations,
                {{"Margin", "0"},           {"fontSize", "9"},
                 {"FontName", "Arial"},     {"FontColour", "64,0,64"},
                 {"titlefontSize", "14"},   {"TitleFontColour", "4,0,0"},
                 {"titleFontBold", "0"},    {"subjectfontSize", "10"},
                 {"subjectFontName", "Arial"}, {"subjectFontColour", "64,0,64"},
                 {"customFontSize", "22"},  {"customFontColour", "5,1,0"},
                 {"customfontItalic", "0"}, {"customFontSize_1", "10"},
                 {"customFontName_1", "times new roman"}, {"otherDetails", "[prefix] [name] [suffix]"},
                 {"otherDetails_1", "xxxxx\n"}, {"bracketWidth", "2"},
                 {"picsize", "320"},        {"logoSize", "47"},
                 {"background", "Fancy"},   {"wrapLength", "60"},
                 {"nameColour", "64,0,64"}, {"suffixColour", "0,128,0"},
                 {"bracketType", "Swirls"}, {"objectPositions", "own layout"},
                 {"overlay", "0"},          {"overlayType", ""}})},
        {M::BirthCertificate,
         {{"Margin", "0"},
          {"fontSize", "11"},
          {"FontName", "Arial"},
          {"FontColour", "10,7,3"},
          {"titlefontSize", "16"},
          {"TitleFontColour", "40,66,15"},
          {"titleFontBold", "0"},
          {"subjectfontSize", "11"},
          {"subjectFontName", "Arial"},
          {"subjectFontColour", "62,15,15"},
          {"customFontSize", "28"},
          {"customFontName", "Arial"},
          {"customFontColour", "34,125,22"},
          {"customfontBold", "0"},
          {"customfontItalic", "0"},
          {"customFontSize_1", "48"},
          {"otherDetails", "[prefix] [name] [suffix]\n"},
          {"otherDetails_1", "BIRTH CERTIFICATE"},
          {"bracketWidth", "3"},
          {"lineColour", "0,0,91"},
          {"picsize", "91"},
          {"background", "Birth Certificate"},
          {"wrapLength", "36"},
          {"nameColour", "10,7,3"},
          {"suffixColour", "0,128,0"},
          {"bracketType", "Swirls"},
          {"gen0", "Sex: [sex]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\nRegistration : [tag]\nCall Name: [callname]\n"},
          {"gen1", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                   "Registration : [tag]"},
          {"gen2", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]"},
          {"gen3", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nColour: [Colour]"},
          {"gen4", "[prefix] [name] [suffix]\nColour: [Colour]"},
          {"objectPositions", "own layout"},
          {"overlay", "0"},
          {"overlayType", ""}}},
        {M::Story,
         merged(individualGenerations,
                {{"Margin", "0"},           {"fontSize", "9"},
                 {"FontName", "Arial"},     {"FontColour", "64,0,64"},
                 {"titlefontSize", "14"},   {"TitleFontColour", "4,0,0"},
                 {"titleFontBold", "0"},    {"subjectfontSize", "10"},
                 {"subjectFontName", "Arial"}, {"subjectFontColour", "64,0,64"},
                 {"customFontSize", "22"},  {"customFontColour", "5,1,0"},
                 {"customfontItalic", "0"}, {"customFontSize_1", "10"},
                 {"customFontName_1", "times new roman"}, {"otherDetails", "[prefix] [name] [suffix]"},
                 {"otherDetails_1", "xxxxx\n"}, {"bracketWidth", "2"},
                 {"picsize", "327"},        {"logoSize", "47"},
                 {"background", "Fancy"},   {"wrapLength", "100"},
                 {"nameColour", "64,0,64"}, {"suffixColour", "0,128,0"},
                 {"bracketType", "Swirls"}, {"gen0", "[prefix] [name] [suffix]\n[story]"},
                 {"objectPositions", "own layout"}, {"overlay", "0"},
                 {"overlayType", ""}})},
        {M::ThreeGenerationsVertical,
         merged(merged(threeGenerationCommon, threeGenerationTexts),
                {{"TitleFontColour", "90,79,19"},
                 {"subjectFontColour", "16,40,56"},
                 {"customFontColour", "91,23,20"},
                 {"showBorder", "1"},
                 {"lineColour", "0,0,91"},
                 {"picsize", "82"},
                 {"logoSize", "500"},
                 {"background", "Tree"},
                 {"wrapLength", "25"},
                 {"gen0", "[prefix] [name] [suffix]\nSex: [sex]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"},
                 {"transparencyLogo", "92"},
                 {"genPicSize", "96"},
                 {"overlayType", "3g vert"}})},
        {M::ThreeGenerationsLandscape,
         merged(merged(threeGenerationCommon, threeGenerationTexts),
                {{"TitleFontColour", "148,23,81"},
                 {"subjectFontColour", "64,0,64"},
                 {"customFontColour", "148,23,81"},
                 {"bracketWidth", "3"},
                 {"lineColour", "0,0,91"},
                 {"picsize", "91"},
                 {"background", "Fancy"},
                 {"wrapLength", "36"},
                 {"overlay", "0"},
                 {"overlayType", ""}})},
        {M::FourGenerationsLandscape, fourGenerationCommon},
        {M::FourGenerationsPortrait, merged(fourGenerationCommon, {{"Orientation", "0"}})},
        {M::FourGenerationsVertical,
         merged(fourGenerationCommon,
                {{"fontSize", "7"},
                 {"background", "Blank"},
                 {"showBorder", "1"},
                 {"bracketWidth", "0"},
                 {"lineColour", "165,25,102"},
                 {"picsize", "101"},
                 {"gen4", "[parenttitleshort] [prefix] [name] [suffix]\nBreed: [breed]\nColour: [Colour]\n"},
                 {"signed", ""},
                 {"overlay", "1"},
                 {"overlayType", "4g vert"}})},
        {M::FiveGenerationsLandscape, merged(fiveColumnCommon, {{"background", "Brown"}})},
        {M::FiveGenerationsPortrait, merged(fiveColumnCommon, {{"Orientation", "0"}, {"background", "Purple"}})},
        {M::FiveGenerationsBox,
         {{"Margin", "0"},
          {"fontSize", "9"},
          {"FontName", "Arial"},
          {"titlefontSize", "14"},
          {"subjectFontName", "Arial"},
          {"customFontSize_1", "9"},
          {"customFontColour_1", "165,25,102"},
          {"otherDetails", ""},
          {"otherDetails_1", ""},
          {"picsize", "56"},
          {"logoSize", "0"},
          {"wrapLength", "29"},
          {"gen1", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                   "Registration : [tag]\n\n"},
          {"gen2", "[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]"},
          {"gen3", "[prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]"},
          {"gen4", "[prefix] [name] [suffix]\n[breed] / [color]"},
          {"gen5", "[prefix] [name] [suffix] ([color])\n"},
          {"objectPositions", "own layout"},
          {"transparencyLogo", "82"},
          {"overlayType", "5g box"}}},
    };
    for (const auto& c : cases) {
        // A failure inside the loop then names the master by its enum number, as the comparison
        // itself does not show which case it belongs to.
        SCOPED_TRACE(int(c.master));
        // A value equal to Basic's is no difference, whatever the table says.
        Values expected;
        // Basic's values by name, used to drop table entries that repeat them. The shared tables
        // may therefore hold a value that Basic has too, without failing the comparison.
        const Values basicFields = fields(basic);
        // "objectPositions" is kept without a look at Basic, since its expected value is the
        // marker and not a layout. Other names go through at(), so a misspelt name in a table
        // throws instead of being passed over.
        for (const auto& [name, value] : c.expected)
            if (name == QLatin1String("objectPositions") || basicFields.at(name) != value) expected[name] = value;
        // Whole maps are compared, so the check works both ways: a difference the table does not
        // list fails, and so does a listed one the master does not have.
        EXPECT_EQ(differences(basic, master(c.master)), expected);
    }
}

// Compares masters of the same generation count with each other. Unlike the test above, nothing is
// filtered, so each entry has to be a real difference between the two.
TEST(MasterLayouts, SisterLayoutsDifferOnlyWhereTheirPartSays)
{
    // Where "objectPositions" is not listed, the two masters must have the same layout text to the
    // last character, as for three and four generations. The five-generation pair does list it:
    // pair 2 stands at 190,128 in landscape and at 194,116 in portrait.
    const struct {
        M from;
        M to;
        Values changed;
    } cases[] = {
        {M::ThreeGenerationsLandscape,
         M::ThreeGenerationsPortrait,
         {{"Orientation", "0"}, {"bracketWidth", "2"}, {"lineColour", "214,214,214"}, {"bracketType", "Lines"}}},
        {M::FourGenerationsLandscape, M::FourGenerationsPortrait, {{"Orientation", "0"}}},
        {M::FiveGenerationsLandscape,
         M::FiveGenerationsPortrait,
         {{"Orientation", "0"}, {"background", "Purple"}, {"objectPositions", "own layout"}}},
    };
    for (const auto& c : cases) {
        // The trace shows the number of `to`, the master being described; `from` is only what it
        // is measured against.
        SCOPED_TRACE(int(c.to));
        EXPECT_EQ(differences(master(c.from), master(c.to)), c.changed);
    }
}

// ---- layouts ----

struct Pair {
    // 64 bits wide because some layouts hold numbers that do not fit in 32, such as a top of
    // -21474836480.
    qint64 left;
    qint64 top;
    // Memberwise equality, needed by EXPECT_EQ on single pairs and on the vector of the first
    // three.
    friend bool operator==(const Pair&, const Pair&) = default;
};

// Reads a layout text into its pairs, in order, so that pair number k is element k - 1.
std::vector<Pair> pairsOf(const QString& list)
{
    // The list ends in a comma, so the split gives one empty entry after the last number: "5,6,"
    // becomes "5", "6" and "". Hence 219 entries for 218 numbers.
    const QStringList numbers = list.split(QLatin1Char(','));
    // EXPECT and not ASSERT, because an ASSERT returns without a value and so cannot stand in a
    // function that returns a vector. Reading goes on after a failure.
    EXPECT_EQ(numbers.size(), 219) << "218 numbers, each followed by a comma";
    EXPECT_TRUE(numbers.last().isEmpty());
    std::vector<Pair> pairs;
    // The bound leaves out the empty last entry. With 219 entries i runs from 0 to 216, which
    // gives 109 pairs, the last from entries 216 and 217. The numbers are read with
    // charts::positionValue, so the tests compare what that reader returns and not a conversion of
    // their own.
    for (qsizetype i = 0; i + 1 < numbers.size() - 1; i += 2)
        pairs.push_back({charts::positionValue(numbers[i]), charts::positionValue(numbers[i + 1])});
    return pairs;
}

// Writes out spans of pair numbers as a set. Both ends belong to a span, so {3, 3} is the single
// pair 3 and {8, 10} is 8, 9 and 10.
std::set<int> runs(std::initializer_list<std::pair<int, int>> spans)
{
    std::set<int> pairs;
    for (const auto& [first, last] : spans)
        for (int k = first; k <= last; ++k) pairs.insert(k);
    return pairs;
}

// Both ends are allowed values.
struct Range {
    qint64 least;
    qint64 most;
};

// What is known of one master's layout. Pair numbers count from 1 here, as they do in the checks
// that use them.
struct Layout {
    M master;
    std::vector<Pair> first;           // pairs 1 to 3
    std::set<int> parked;              // pairs whose left is `parkedLeft`, and no other
    // With `parked` empty this still checks something: no pair of the layout may have this left.
    qint64 parkedLeft;
    // Keyed by pair number. These pairs must match exactly and are exempt from the ranges and the
    // sign check, which is how numbers far outside the page can stand beside a narrow range.
    std::map<int, Pair> fixed;         // pairs given as they are
    // Left unset, the lefts are not checked against a range; the same goes for `tops`.
    std::optional<Range> lefts{};        // of the pairs neither parked nor fixed
    std::optional<Range> tops{};
    // Covers the parked pairs as well, but not the fixed ones.
    bool noNegative = false;
};

TEST(MasterLayouts, EveryLayoutHoldsItsKnownPairs)
{
    // 74 of the 109 pairs (40, 14 and 20), shared by the birth certificate and the
    // three-generation layouts.
    const std::set<int> threeGenerationParking = runs({{8, 47}, {62, 75}, {79, 98}});
    // 51 pairs (1, 16, 14, 19 and 1), the same number that is counted in the column at 1023 in a
    // later test. Pair 106 is parked by its left and also has a fixed entry for its unusual top.
    const std::set<int> fourGenerationParking = runs({{3, 3}, {16, 31}, {62, 75}, {80, 98}, {106, 106}});
    // This is -5 times 2^32, so its lower 32 bits are zero: cut down to 32 bits it would become 0
    // and the pair would seem to lie at the top edge. Q_INT64_C makes the literal 64 bits wide on
    // every platform.
    const qint64 farAbove = Q_INT64_C(-21474836480);
    // The ranges are close fits around the pairs they cover. The landscape and portrait
    // four-generation lefts end at 1022, one short of the parking column at 1023, and the box
    // layout needs pair 103 as a fixed entry because its 0,0 lies below the least left and top of
    // 6.
    const std::vector<Layout> layouts{
        {M::Individual, {{59, 83}, {1011, 383}, {693, 147}}, {}, 4000,
         {{99, {-2147482118, 456}}, {106, {-2147482182, 30}}}, std::nullopt, Range{23, 613}},
        {M::BirthCertificate, {{271, 190}, {1007, 157}, {1041, 147}}, threeGenerationParking, 4000,
         {{99, {1072, 456}}, {106, {1096, 22}}}, Range{156, 1041}, Range{22, 617}, true},
        {M::Story, {{60, 58}, {1011, 383}, {1025, 188}}, {}, 4000,
         {{99, {-2147482118, 456}}, {106, {-2147482182, 30}}}},
        {M::ThreeGenerationsVertical, {{376, 92}, {1027, 115}, {1017, 107}}, threeGenerationParking, 4000, {}},
        {M::ThreeGenerationsLandscape, {{30, 259}, {450, 137}, {224, 195}}, threeGenerationParking, 4000, {}},
        {M::ThreeGenerationsPortrait, {{30, 259}, {450, 137}, {224, 195}}, threeGenerationParking, 4000, {}},
        {M::FourGenerationsLandscape, {{49, 169}, {271, 151}, {1023, 212}}, fourGenerationParking, 1023,
         {{106, {1023, farAbove}}}, Range{49, 1022}, Range{36, 620}},
        {M::FourGenerationsPortrait, {{49, 169}, {271, 151}, {1023, 212}}, fourGenerationParking, 1023,
         {{106, {1023, farAbove}}}, Range{49, 1022}, Range{36, 620}},
        {M::FourGenerationsVertical, {{406, 89}, {1039, 72}, {1020, 212}}, {}, 4000, {{106, {1020, farAbove}}},
         Range{17, 1098}, Range{12, 646}},
        {M::FiveGenerationsLandscape, {{26, 67}, {190, 128}, {1041, 38}}, {}, 4000, {}, Range{26, 1042},
         Range{13, 606}, true},
        {M::FiveGenerationsPortrait, {{26, 67}, {194, 116}, {1023, 38}}, {}, 4000, {}, Range{26, 1023},
         Range{13, 606}, true},
        {M::FiveGenerationsBox, {{6, 6}, {1023, 335}, {1023, 187}}, {}, 4000,
         {{103, {0, 0}}, {106, {1023, farAbove}}}, Range{6, 1066}, Range{6, 643}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(int(layout.master));
        const std::vector<Pair> pairs = pairsOf(master(layout.master).objectPositions);
        // ASSERT, since the lines below index up to pair 109 and would read past the end of a
        // shorter vector. It ends the whole test, so the layouts after a faulty one are not looked
        // at.
        ASSERT_EQ(pairs.size(), 109u);
        EXPECT_EQ(std::vector<Pair>(pairs.begin(), pairs.begin() + 3), layout.first);
        for (int k = 1; k <= 109; ++k) {
            const Pair& pair = pairs[k - 1];
            // A second trace inside the layout's own, so a failure names both the master and the
            // pair number.
            SCOPED_TRACE(k);
            // Checked in both directions: a listed pair that is not parked fails, and so does a
            // parked pair that is not listed. It comes before the fixed pairs are split off, so it
            // applies to them too.
            EXPECT_EQ(pair.left == layout.parkedLeft, layout.parked.count(k) == 1);
            if (const auto fixed = layout.fixed.find(k); fixed != layout.fixed.end()) {
                EXPECT_EQ(pair, fixed->second);
                // Nothing further applies to a fixed pair. Pair 106 of the box layout, with its
                // top of -21474836480, would otherwise fail the range of 6 to 643.
                continue;
            }
            // Stands before the parked pairs are skipped, so a negative top on a parked pair is
            // caught as well.
            if (layout.noNegative) { EXPECT_TRUE(pair.left >= 0 && pair.top >= 0); }
            // Parked pairs lie outside the ranges on purpose: a left of 4000 could not pass the
            // birth certificate's 156 to 1041.
            if (layout.parked.count(k)) continue;
            if (layout.lefts) { EXPECT_TRUE(pair.left >= layout.lefts->least && pair.left <= layout.lefts->most); }
            if (layout.tops) { EXPECT_TRUE(pair.top >= layout.tops->least && pair.top <= layout.tops->most); }
        }
    }
}

// Pair numbers of a layout whose lefts lie in a range.
std::set<int> pairsWithLeftsIn(M m, qint64 least, qint64 most)
{
    // Only the lefts are looked at; a pair counts whatever its top. Both bounds are included, so
    // equal bounds pick out a single column.
    const std::vector<Pair> pairs = pairsOf(master(m).objectPositions);
    std::set<int> found;
    for (int k = 1; k <= int(pairs.size()); ++k)
        if (pairs[k - 1].left >= least && pairs[k - 1].left <= most) found.insert(k);
    return found;
}

// Sorts pairs into bands by their left. Exact sets are compared, so a pair that strays into a band
// fails as surely as one that leaves it.
TEST(MasterLayouts, TheOneAndTwoAnimalLayoutsShowWhatTheirPartNames)
{
    // Individual: the subject, its parents, bracket 0, heading 0, the pictures
    // and five labels on the page; brackets 1 to 5 just beyond it; the rest far.
    EXPECT_EQ(pairsWithLeftsIn(M::Individual, 59, 706),
              (std::set<int>{1, 3, 56, 61, 76, 100, 101, 103, 105, 107, 108, 109}));
    // Pair 2, at a left of 1011, belongs to this band.
    EXPECT_EQ(pairsWithLeftsIn(M::Individual, 1007, 1027), (std::set<int>{2, 4, 5, 6, 102}));
    // The three bands hold 12, 5 and 90 pairs. With pairs 99 and 106, whose lefts are hugely
    // negative, that accounts for all 109, so a pair moved out of its band shows up here.
    EXPECT_EQ(pairsWithLeftsIn(M::Individual, 1092, 1592), runs({{7, 55}, {57, 60}, {62, 75}, {77, 98}, {104, 104}}));
    // Birth Certificate: the same animals and every label but the plain text
    // and the name on the page, generations 2 and 3 just beyond it.
    EXPECT_EQ(pairsWithLeftsIn(M::BirthCertificate, 156, 652),
              (std::set<int>{1, 56, 61, 76, 100, 101, 103, 104, 105, 107, 108, 109}));
    // 21 pairs, after the 12 of the band before. The 74 parked at 4000 and the fixed pairs 99 and
    // 106, at 1072 and 1096, make up the rest of the 109.
    EXPECT_EQ(pairsWithLeftsIn(M::BirthCertificate, 962, 1041),
              runs({{2, 7}, {48, 55}, {57, 60}, {77, 78}, {102, 102}}));
    // 4g (Landscape): 51 pairs in the column at 1023.
    EXPECT_EQ(pairsWithLeftsIn(M::FourGenerationsLandscape, 1023, 1023).size(), 51u);
}

// Follows one number too large for 32 bits through the reader, and then checks it in the layout
// text itself.
TEST(MasterLayouts, OutOfRangeValuesPassThePositionReaderUnchanged)
{
    const std::vector<Pair> box = pairsOf(master(M::FiveGenerationsBox).objectPositions);
    // Index 105 is pair 106, as the pairs are numbered from 1.
    EXPECT_EQ(box[105], (Pair{1023, Q_INT64_C(-21474836480)}));
    // Looks at the stored text, so the check does not depend on the reader. The commas on both
    // sides keep it from matching part of a longer number.
    EXPECT_TRUE(master(M::FiveGenerationsBox).objectPositions.contains(QLatin1String(",1023,-21474836480,")));
}

} // namespace
