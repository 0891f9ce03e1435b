#include "data/settings/words.h"

#include "base/language.h"
#include "data/db/user.h"

#include <cstring>
#include <optional>

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// "(" + the first letter in capitals + ")"; "()" for an empty word.
QString bracketedInitial(const QString& word)
{
    const QString initial = word.isEmpty() ? QString() : QString(word.at(0).toUpper());
    return QLatin1Char('(') + initial + QLatin1Char(')');
}

} // namespace

namespace validate {

QString RegionFormat(const User& user, const QString& word)
{
    struct Spelling {
        const char* word;
        const char* regional;     // the spelling of the countries below
        bool northAmerica;        // Canada and "USA" spell it so too
        bool translateOtherwise;  // elsewhere the translated word, else `otherwise`
        const char* otherwise;
    };
    static const Spelling spellings[] = {
        {"Colour", "Color", true, true, nullptr},
        {"Euthanised", "Euthanized", false, true, nullptr},
        {"DateFormat", "mm/dd/yyyy", false, false, "yyyy-mm-dd"},
        {"personalise", "personalize", false, true, nullptr},
    };
    for (const Spelling& s : spellings) {
        if (!same(word, s.word)) continue;
        const QString& country = user.country;
        const bool regional = same(country, "United States")
                              || (s.northAmerica && (same(country, "USA") || same(country, "Canada")));
        if (regional) return QLatin1String(s.regional);
        return s.translateOtherwise ? language::gl(QLatin1String(s.word)) : QString(QLatin1String(s.otherwise));
    }
    return {};
}

QString getSexName(const User& user, const QString& sex)
{
    if (same(sex, "male")) return user.male;
    if (same(sex, "female")) return user.female;
    if (same(sex, "undefined")) return language::gl(QStringLiteral("undefined"));
    return {};
}

QString getMaleFemaleSex(const User& user, const QString& sexWord)
{
    if (same(sexWord, user.male)) return QStringLiteral("male");
    if (same(sexWord, user.female)) return QStringLiteral("female");
    return QStringLiteral("undefined");
}

QString GetParentTitle(const User& user, const QString& sex, bool asInitial)
{
    QString title = sex;
    if (same(sex, "male")) title = user.father;
    else if (same(sex, "female")) title = user.mother;
    return asInitial ? bracketedInitial(title) : title;
}

} // namespace validate

namespace lists {

QString LabelSex(const User& user, const QString& sex)
{
    if (same(sex, "male")) return bracketedInitial(user.male);
    if (same(sex, "female")) return bracketedInitial(user.female);
    return language::gl(QStringLiteral("Undefined"));
}

bool GetCheckValue(const QString& text) { return same(text, "y") || same(text, "yes"); }

} // namespace lists

namespace speciesWords {

namespace {

bool endsWith(const QString& word, const char* ending)
{
    return word.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

// The species of the program's list whose plural takes no "s".
struct Irregular {
    const char* one;
    const char* many;
};
constexpr Irregular irregulars[] = {
    {"Mouse", "Mice"}, {"Goose", "Geese"}, {"Sheep", "Sheep"}, {"Deer", "Deer"}, {"Fish", "Fish"},
};

bool inCapitals(const QString& word)
{
    return word == word.toUpper() && word != word.toLower();
}

std::optional<QString> irregular(const QString& word, bool toOne)
{
    for (const Irregular& entry : irregulars) {
        const char* from = toOne ? entry.many : entry.one;
        const char* to = toOne ? entry.one : entry.many;
        const qsizetype length = qsizetype(std::strlen(from));
        const bool wholeWord = word.size() == length || (word.size() > length && word.at(word.size() - length - 1) == QLatin1Char(' '));
        if (!endsWith(word, from) || !wholeWord) continue;
        QString replacement = QString::fromLatin1(to);
        if (inCapitals(word)) replacement = replacement.toUpper();
        else if (word.at(word.size() - length).isLower()) replacement[0] = replacement.at(0).toLower();
        return word.left(word.size() - length) + replacement;
    }
    return std::nullopt;
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c.toLower());
}

} // namespace

QString forOne(const QString& word)
{
    if (const std::optional<QString> one = irregular(word, true)) return *one;
    if (endsWith(word, "ies") && word.size() > 3) {
        const QChar y = word.at(word.size() - 3).isUpper() ? QLatin1Char('Y') : QLatin1Char('y');
        return word.left(word.size() - 3) + y;
    }
    for (const char* ending : {"sses", "xes", "ches", "shes"})
        if (endsWith(word, ending)) return word.left(word.size() - 2);
    if (endsWith(word, "s") && !endsWith(word, "ss") && !endsWith(word, "us") && word.size() > 1)
        return word.left(word.size() - 1);
    return word;
}

QString forMany(const QString& word)
{
    if (word.isEmpty() || endsWith(word, "s")) return word;
    if (const std::optional<QString> many = irregular(word, false)) return *many;
    if (irregular(word, true)) return word;  // already the plural (Mice)
    const auto ending = [capitals = inCapitals(word)](const char* text) {
        const QString e = QString::fromLatin1(text);
        return capitals ? e.toUpper() : e;
    };
    // A consonant and "y" make "ies" (Cavy, Cavies); a hiss takes "es" (Fox).
    if (endsWith(word, "y") && word.size() > 1 && !isVowel(word.at(word.size() - 2)))
        return word.left(word.size() - 1) + ending("ies");
    for (const char* hiss : {"x", "ch", "sh", "z"})
        if (endsWith(word, hiss)) return word + ending("es");
    return word + ending("s");
}

QString oneAnimal(const User& user) { return forOne(user.animalType); }
QString manyAnimals(const User& user) { return forMany(user.animalType); }

} // namespace speciesWords
