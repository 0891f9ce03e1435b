#include "data/settings/speciespresets.h"

#include "base/language.h"
#include "data/animals/mysystem_weights.h"

namespace speciesPresets {
namespace {

// What follows a word: nothing, one space and the country's colour word, or
// one space and "PRA".
enum class Tail { None, Colour, Pra };

// One text of a preset: written as it stands or as the language file gives it.
struct Text {
    const char* text = "";
    bool translated = false;
    Tail tail = Tail::None;
};

constexpr Text plain(const char* text) { return {text, false, Tail::None}; }
constexpr Text looked(const char* text) { return {text, true, Tail::None}; }

constexpr Text eyeColour{"Eye", true, Tail::Colour};
constexpr Text underColour{"Under", true, Tail::Colour};
constexpr Text eyePra{"Eye", true, Tail::Pra};
constexpr Text beakColour{"Beak", false, Tail::Colour};
constexpr Text eyeLidColour{"Eye-Lid", false, Tail::Colour};

// Custom field names 1 to 12; none of the presets names 13 to 15.
using Names = std::array<Text, 12>;

constexpr Names noNames{};
constexpr Names birdNames{plain("Laid"),          plain("Set"),         plain("Ringed"),  plain("Fledged"),
                          plain("Breeding Round"), plain("Breeding Season"), plain("Bearing"), plain("Feathering"),
                          plain("Size"),          beakColour,           eyeColour,        eyeLidColour};
constexpr Names catNames{eyeColour,      eyePra,        looked("Microchip Number"), looked("Weight"),
                         looked("Bloodgroup"), plain("FIV"), looked("Line")};
constexpr Names dogNames{eyeColour,           eyePra,      plain("Chip Number"),
                         looked("Weight"),    plain("Bloodgroup"), plain("Hip Dysplasia check Date"),
                         plain("HD result"), plain("Tatoo"),      looked("Line")};
constexpr Names donkeyNames{looked("Weight"), looked("Line")};
constexpr Names goatNames{looked("Ears"), looked("Head"), looked("Legs"), underColour, looked("Weight"), looked("Line")};
constexpr Names rabbitNames{plain("Registry Number"), plain("Grand Champion Number"), looked("Weight"),
                            looked("Ears"),           looked("Head"),                 looked("Legs"),
                            eyeColour,                looked("Line"),                 plain("Best In Show"),
                            plain("Best Of Breed"),   plain("Best Opposite Breed"),   plain("Best Opposite In Show")};
constexpr Names commonNames{looked("Ears"), looked("Head"),   looked("Legs"), eyeColour,
                            underColour,    looked("Weight"), looked("Line")};

struct Row {
    const char* species; // null for the blank preset
    Text male, female, father, mother;
    const char* gestation;
    const char* checkPregnant;
    const char* nestBox;
    const char* rebreed;
    const char* wean;
    bool eggLayer;
    qint64 lifeYears;
    const Names* names;
};

constexpr Text father = looked("Father");
constexpr Text mother = looked("Mother");

// In the order the species are compared.
constexpr Row rows[] = {
    {"Bird", plain("Cock"), plain("Hen"), plain("Cock"), plain("Hen"), "17", "10", "16", "20", "10", true, 20, &birdNames},
    {"Cat", plain("Male"), plain("Female"), father, mother, "60", "10", "55", "112", "56", false, 20, &catNames},
    {"Chicken", plain("Cock"), plain("Hen"), plain("Cock"), plain("Hen"), "17", "10", "16", "20", "10", true, 7, &birdNames},
    {"Chinchilla", plain("Buck"), plain("Doe"), father, mother, "111", "10", "105", "140", "70", false, 20, &commonNames},
    {"Cow", plain("Bull"), plain("Cow"), plain("Sire"), plain("Dam"), "285", "10", "50", "168", "84", false, 22, &commonNames},
    {"Deer", plain("Buck"), plain("Doe"), father, mother, "200", "10", "190", "168", "84", false, 35, &commonNames},
    {"Dog", plain("Dog"), plain("Bitch"), plain("Sire"), plain("Dam"), "63", "10", "60", "100", "50", false, 22, &dogNames},
    {"Donkey", plain("Jack"), plain("Jennet"), father, mother, "365", "10", "347", "280", "140", false, 45, &donkeyNames},
    {"Ferret", plain("Hob"), plain("Jill"), father, mother, "42", "10", "40", "168", "84", false, 12, &commonNames},
    {"Gerbil", plain("Buck"), plain("Doe"), father, mother, "21", "10", "20", "56", "28", false, 5, &commonNames},
    {"Goat", plain("Buck"), plain("Doe"), father, mother, "150", "10", "143", "112", "56", false, 15, &goatNames},
    {"Guinea Pig", plain("Boar"), plain("Sow"), plain("Sire"), plain("Dam"), "63", "10", "60", "80", "40", false, 9, &commonNames},
    {"Hamster", plain("Buck"), plain("Doe"), father, mother, "16", "10", "15", "56", "28", false, 5, &commonNames},
    {"Hedgehog", plain("Male"), plain("Female"), father, mother, "", "10", "", "", "", false, 5, &commonNames},
    {"Horse", plain("Stallion"), plain("Mare"), father, mother, "340", "10", "323", "336", "168", false, 40, &commonNames},
    {"Mouse", plain("Buck"), plain("Doe"), father, mother, "20", "10", "19", "56", "28", false, 4, &commonNames},
    {"Pig", plain("Boar"), plain("Sow"), father, mother, "112", "10", "106", "84", "42", false, 25, &commonNames},
    {"Possum", plain("Jack"), plain("Jill"), father, mother, "17", "10", "16", "192", "96", false, 13, &commonNames},
    {"Rabbit", plain("Buck"), plain("Doe"), plain("Sire"), plain("Dam"), "31", "10", "29", "112", "56", false, 9, &rabbitNames},
    {"Rat", plain("Buck"), plain("Doe"), father, mother, "20", "10", "19", "56", "28", false, 5, &commonNames},
    {"Sheep", plain("Buck"), plain("Ewe"), plain("Ram"), plain("Dam"), "145", "10", "138", "168", "84", false, 15, &commonNames},
};

constexpr Row blankRow{nullptr, {}, {}, {}, {}, "", "", "", "", "", false, 10, &noNames};

QString written(const Text& text, const QString& colourWord)
{
    const QString word = QString::fromLatin1(text.text);
    const QString base = text.translated && !word.isEmpty() ? language::gl(word) : word;
    switch (text.tail) {
    case Tail::Colour: return base + QLatin1Char(' ') + colourWord;
    case Tail::Pra: return base + QStringLiteral(" PRA");
    case Tail::None: break;
    }
    return base;
}

const Row& rowFor(const QString& species)
{
    for (const Row& row : rows) {
        if (species.compare(language::gl(QString::fromLatin1(row.species)), Qt::CaseInsensitive) == 0) return row;
    }
    return blankRow;
}

SpeciesPreset presetOf(const Row& row, const QString& colourWord)
{
    SpeciesPreset preset;
    preset.male = written(row.male, colourWord);
    preset.female = written(row.female, colourWord);
    preset.father = written(row.father, colourWord);
    preset.mother = written(row.mother, colourWord);
    preset.gestation = QString::fromLatin1(row.gestation);
    preset.checkPregnant = QString::fromLatin1(row.checkPregnant);
    preset.nestBox = QString::fromLatin1(row.nestBox);
    preset.rebreed = QString::fromLatin1(row.rebreed);
    preset.wean = QString::fromLatin1(row.wean);
    for (std::size_t i = 0; i < row.names->size(); ++i) preset.customNames[i] = written((*row.names)[i], colourWord);
    preset.eggLayer = row.eggLayer;
    preset.lifeYears = row.lifeYears;
    return preset;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

SpeciesPreset presetFor(const QString& species, const QString& country)
{
    return presetOf(rowFor(species), mysystem::getCountryColour(country));
}

SpeciesPreset clearingPreset()
{
    SpeciesPreset preset = presetOf(blankRow, QString());
    preset.male = QStringLiteral("Male");
    preset.female = QStringLiteral("Female");
    preset.father = QStringLiteral("Father");
    preset.mother = QStringLiteral("Mother");
    return preset;
}

std::vector<std::pair<const char*, QString>> controlValues(const SpeciesPreset& preset)
{
    static constexpr const char* customControls[15] = {
        "txtCustomName1",  "txtCustomName2",  "txtCustomName3",  "txtCustomName4",  "txtCustomName5",
        "txtCustomName6",  "txtCustomName7",  "txtCustomName8",  "txtCustomName9",  "txtCustomName10",
        "txtCustomName11", "txtCustomName12", "txtCustomName13", "txtCustomName14", "txtCustomName15",
    };
    std::vector<std::pair<const char*, QString>> values = {
        {"txtMale", preset.male},
        {"txtFemale", preset.female},
        {"txtFather", preset.father},
        {"txtMother", preset.mother},
        {"txtGestation", preset.gestation},
        {"txtCheckPregnant", preset.checkPregnant},
        {"txtNestBox", preset.nestBox},
        {"txtRebreed", preset.rebreed},
        {"txtWean", preset.wean},
    };
    for (std::size_t i = 0; i < preset.customNames.size(); ++i) values.emplace_back(customControls[i], preset.customNames[i]);
    values.insert(values.end(), {
                                    {"chkEggLayer", switchText(preset.eggLayer)},
                                    {"txtlifeYears", QString::number(preset.lifeYears)},
                                    {"txtCustomEventName", preset.customEventName},
                                    {"txtCustomEventInterval", preset.customEventInterval},
                                    {"txtProestrus", preset.proestrus},
                                    {"txtEstrus", preset.estrus},
                                    {"txtDiestrus", preset.diestrus},
                                    {"txtAnestrus", preset.anestrus},
                                    {"chkshowCalendar", switchText(preset.showCalendar)},
                                    {"chkShowMonths", switchText(preset.showMonths)},
                                    {"chkUseFileLists", switchText(preset.useFileLists)},
                                });
    return values;
}

} // namespace speciesPresets
