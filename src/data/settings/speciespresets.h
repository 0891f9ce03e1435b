#pragma once
// The built-in settings of 21 species that the settings window's Auto fill
// writes into the form: the words for male, female, father and mother, the
// birth calendar days, the custom field names, egg laying, the life
// expectancy and a few switches. Some words pass the user's language file,
// and some custom field names carry the colour word of the breeder's country
// ("Color" or "Colour"). Nothing here is stored: the window's Save stores
// what the form then holds.

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace speciesPresets {

struct SpeciesPreset {
    QString male;
    QString female;
    QString father;
    QString mother;
    QString gestation;
    QString checkPregnant;
    QString nestBox;
    QString rebreed;
    QString wean;
    std::array<QString, 15> customNames;
    bool eggLayer = false;
    qint64 lifeYears = 10;
    QString customEventName;
    QString customEventInterval;
    QString proestrus;
    QString estrus;
    QString diestrus;
    QString anestrus;
    bool showCalendar = true;
    bool showMonths = false;
    bool useFileLists = false;
};

// The preset of the species (compared, letter case ignored, with each listed
// species name as the language file shows it, in list order), or the blank
// preset for any other text. The colour word follows the country.
SpeciesPreset presetFor(const QString& species, const QString& country);

// What the Clear button writes: the blank preset with the plain words
// "Male", "Female", "Father" and "Mother".
SpeciesPreset clearingPreset();

// The preset's values in the order they are written, each with the name of
// the settings window's control it goes into: texts as they are, switches
// "True" or "False", the life expectancy in decimal digits.
std::vector<std::pair<const char*, QString>> controlValues(const SpeciesPreset& preset);

} // namespace speciesPresets
