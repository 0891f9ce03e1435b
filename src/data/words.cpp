#include "data/words.h"

#include "data/publicvar.h"
#include "base/language.h"
#include "data/user.h"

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

QString RegionFormat(const QString& word)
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
        const auto user = publicVar.U;
        if (!user) return {};
        const QString& country = user->country;
        const bool regional = same(country, "United States")
                              || (s.northAmerica && (same(country, "USA") || same(country, "Canada")));
        if (regional) return QLatin1String(s.regional);
        return s.translateOtherwise ? language::gl(QLatin1String(s.word)) : QString(QLatin1String(s.otherwise));
    }
    return {};
}

QString getSexName(const QString& sex)
{
    if (same(sex, "male")) return publicVar.U ? publicVar.U->male : QString();
    if (same(sex, "female")) return publicVar.U ? publicVar.U->female : QString();
    if (same(sex, "undefined")) return language::gl(QStringLiteral("undefined"));
    return {};
}

QString getMaleFemaleSex(const QString& sexWord)
{
    const auto user = publicVar.U;
    if (!user) return {};
    if (same(sexWord, user->male)) return QStringLiteral("male");
    if (same(sexWord, user->female)) return QStringLiteral("female");
    return QStringLiteral("undefined");
}

QString GetParentTitle(const QString& sex, bool asInitial)
{
    QString title = sex;
    if (same(sex, "male") || same(sex, "female")) {
        const auto user = publicVar.U;
        if (!user) return {};
        title = same(sex, "male") ? user->father : user->mother;
    }
    return asInitial ? bracketedInitial(title) : title;
}

} // namespace validate

namespace lists {

QString LabelSex(const QString& sex)
{
    if (same(sex, "male") || same(sex, "female")) {
        const auto user = publicVar.U;
        if (!user) return {};
        return bracketedInitial(same(sex, "male") ? user->male : user->female);
    }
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

QString settingsWord()
{
    return publicVar.U ? publicVar.U->animalType : QString();
}

} // namespace

QString forOne(const QString& word)
{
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
    return word + QLatin1Char('s');
}

QString oneAnimal() { return forOne(settingsWord()); }
QString manyAnimals() { return forMany(settingsWord()); }

} // namespace speciesWords
