// The animal's life story: canned English sentences about what it is, its
// birth, parents, inbreeding, people, custom fields and notes. It is not
// translated; only the animal's own age and birth texts may be.

#include "engine/describe/story.h"

#include "base/textnumbers.h"
#include "data/animals/mysystem_weights.h"
#include "data/db/user.h"

#include <QLocale>
#include <QStringList>

#include <array>

namespace describe {

namespace {

const QString lineBreak = QStringLiteral("\n");

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString lower(const QString& text) { return QLocale().toLower(text); }

// First letter of each blank-separated word upper case, the rest lower case.
QString titleCase(const QString& text)
{
    const QLocale locale;
    QString result;
    result.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        result += wordStart ? locale.toUpper(QString(c)) : locale.toLower(QString(c));
        wordStart = c.isSpace();
    }
    return result;
}

// The settings the story reads; an absent record reads as a new one.
const User& settingsOf(const Render& render)
{
    static const User none;
    const User* user = render.settings();
    return user ? *user : none;
}

QString speciesWord(const User& user)
{
    return user.animalType.isEmpty() ? QStringLiteral("Animal") : user.animalType;
}

std::array<const QString*, 15> customNames(const User& user)
{
    return {&user.customName1,  &user.customName2,  &user.customName3,  &user.customName4,  &user.customName5,
            &user.customName6,  &user.customName7,  &user.customName8,  &user.customName9,  &user.customName10,
            &user.customName11, &user.customName12, &user.customName13, &user.customName14, &user.customName15};
}

std::array<const QString*, 15> customValues(const Animal& animal)
{
    return {&animal.customField1,  &animal.customField2,  &animal.customField3,  &animal.customField4,
            &animal.customField5,  &animal.customField6,  &animal.customField7,  &animal.customField8,
            &animal.customField9,  &animal.customField10, &animal.customField11, &animal.customField12,
            &animal.customField13, &animal.customField14, &animal.customField15};
}

// A custom-field value as the story words it: a bare yes/no flag reads as
// nothing or "no". Only the whole value counts, so a name such as
// "Trueheart" stays as typed.
QString storyValue(const QString& value)
{
    if (same(value, QStringLiteral("True"))) return {};
    if (same(value, QStringLiteral("False"))) return QStringLiteral("no");
    return value;
}

// Pronoun table columns: male, female, anything else.
struct SexWords {
    const char* male;
    const char* female;
    const char* other;
};

QString sexWord(const Animal& animal, const SexWords& words, bool capitalise)
{
    const char* word = same(animal.sex, QStringLiteral("male"))     ? words.male
                       : same(animal.sex, QStringLiteral("female")) ? words.female
                                                                    : words.other;
    const QString text = QString::fromLatin1(word);
    return capitalise ? titleCase(text) : text;
}

// The COI in per cent, read from the start of the loaded percentage text.
double coiPercentage(const QString& coiText)
{
    QString text = coiText;
    const QString decimalPoint = QLocale().decimalPoint();
    if (decimalPoint != QStringLiteral(".")) text.replace(decimalPoint, QStringLiteral("."));
    return textnumbers::plainReading(text);
}

QStringList coiSentences(double percentage, const QString& his)
{
    if (percentage == 0) {
        return {QStringLiteral("indicating a mostly outbred genetic background, which is often seen as a marker of "
                               "robust health."),
                QStringLiteral("and has no genetic overlap between ") + his +
                    QStringLiteral(" parents, indicating an outbred lineage."),
                QStringLiteral("and has parents which are unrelated, resulting in a completely unique genetic "
                               "makeup."),
                QStringLiteral("and has a genetic background which shows no signs of inbreeding, reflecting maximum "
                               "genetic diversity."),
                QStringLiteral("and comes from a breeding pair with distinct genetic lines, ensuring full genetic "
                               "variation."),
                QStringLiteral("and has a diverse genetic heritage, with no known common ancestors between ") + his +
                    QStringLiteral(" parents.")};
    }
    if (percentage < 15) {
        return {QStringLiteral("and comes from parents that are not closely related, leading to a low level of "
                               "genetic similarity between them."),
                QStringLiteral("indicating an ancestry that includes diverse genetic contributions."),
                QStringLiteral("and exhibits a wide variety of genetic traits, indicating low inbreeding."),
                QStringLiteral("and has ancestors which are not closely related, leading to a diverse genetic "
                               "heritage."),
                QStringLiteral("and has been bred from a wide and diverse gene pool, reducing the chances of "
                               "inbreeding depression."),
                QStringLiteral("and has a strong and varied genetic makeup.")};
    }
    return {QStringLiteral("indicating a uniform genetic makeup, indicating a strong lineage with closely related "
                           "ancestors."),
            QStringLiteral("and comes from a controlled breeding program where related individuals were "
                           "intentionally bred to preserve specific traits."),
            QStringLiteral("descending from a pure or closely related genetic line, maintaining consistency in its "
                           "traits."),
            QStringLiteral("and has a genetic background which includes closely related ancestors, contributing to a "
                           "well-defined family line."),
            QStringLiteral("and is part of a breeding strategy aimed at preserving and strengthening specific traits "
                           "through a closely related genetic pool."),
            QStringLiteral("and comes from a breeding program that focuses on maintaining or enhancing certain "
                           "qualities through close breeding.")};
}

QString pickFrom(Render& render, const QStringList& list) { return list.at(render.pick(int(list.size()))); }

} // namespace

QString story(Render& render, const Animal& animal)
{
    using namespace storyParts;
    const QString text = getBreedColourComment(render, animal) + getAgeComment(animal) +
                         getParentComment(render, animal) + getCoiComment(render, animal) +
                         getBreederComment(animal) + getOwnerComment(animal) +
                         getCustomFieldComment(render, animal, QStringLiteral("genotype")) +
                         getOtherDetails(render, animal) + getAwardsComment(animal);
    return fixFormat(text);
}

namespace storyParts {

QString getLovely(Render& render)
{
    static const QStringList adjectives{
        QStringLiteral("lovely"),        QStringLiteral("striking"),          QStringLiteral("beautiful"),
        QStringLiteral("gorgeous"),      QStringLiteral("well-maintained"),   QStringLiteral("soft and smooth"),
        QStringLiteral("tidy"),          QStringLiteral("healthy-looking"),   QStringLiteral("very presentable"),
        QStringLiteral("nice"),          QStringLiteral("nicely groomed"),    QStringLiteral("well-kept"),
        QStringLiteral("nicely balanced")};
    return pickFrom(render, adjectives);
}

QString getImpressiveFamily(Render& render)
{
    static const QStringList lineages{
        QStringLiteral("an impressive lineage"), QStringLiteral("a distinguished pedigree"),
        QStringLiteral("a prestigious bloodline"), QStringLiteral("a noble ancestry"),
        QStringLiteral("an elite heritage"),      QStringLiteral("an illustrious lineage"),
        QStringLiteral("a renowned breeding"),    QStringLiteral("a good genetic legacy"),
        QStringLiteral("a storied ancestry"),     QStringLiteral("an exceptional progeny"),
        QStringLiteral("a great lineage"),        QStringLiteral("a good bloodline"),
        QStringLiteral("a great heritage"),       QStringLiteral("a remarkable descent"),
        QStringLiteral("a venerable lineage")};
    return pickFrom(render, lineages);
}

QString findCustomField(Render& render, const Animal& animal, const QString& fieldName)
{
    const auto names = customNames(settingsOf(render));
    const auto values = customValues(animal);
    const QString wanted = lower(fieldName);
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (lower(*names[k]) == wanted) return *values[k];
    }
    return {};
}

QString getBreedColourComment(Render& render, const Animal& animal)
{
    const User& user = settingsOf(render);
    QString text = animal.titleName + QStringLiteral(" is a ") + animal.sex;
    if (!animal.breed.isEmpty())
        text += QLatin1Char(' ') + lower(animal.breed) + QLatin1Char(' ') + lower(speciesWord(user));
    if (!animal.colour.isEmpty()) {
        if (same(user.egglayer, QStringLiteral("True"))) {
            text += QStringLiteral(" with ") + getLovely(render) + QLatin1Char(' ') + lower(animal.colour) +
                    QLatin1Char(' ') + mysystem::getCountryColour(user.country);
        } else {
            text += QStringLiteral(" with a ") + getLovely(render) + QLatin1Char(' ') + lower(animal.colour) +
                    QStringLiteral(" coat");
        }
    }
    const QString underColour = getCustomFieldComment(render, animal, QStringLiteral("Under color"));
    // The under-colour sentence ends its own line; the repair takes out the
    // line break and full stop that then follow it.
    if (!underColour.isEmpty()) return text + QLatin1Char(' ') + underColour + QStringLiteral(". ");
    return text + QStringLiteral(".  ");
}

QString getCoiComment(Render& render, const Animal& animal)
{
    if (animal.coi.isEmpty()) return {};
    const QStringList sentences = coiSentences(coiPercentage(animal.coi), HisHer(animal, false));
    const QString sentence = pickFrom(render, sentences);
    return animal.name + QStringLiteral(" has an inbreeding coefficient of ") + render.coi(animal).text +
           QStringLiteral(", ") + sentence + QLatin1Char('.') + lineBreak;
}

QString getCustomFieldComment(Render& render, const Animal& animal, const QString& fieldName)
{
    const QString value = findCustomField(render, animal, fieldName);
    if (value.isEmpty()) return {};
    return HeShe(animal, true) + QStringLiteral(" has a ") + titleCase(fieldName) + QStringLiteral(" of ") +
           storyValue(value) + QLatin1Char('.') + lineBreak;
}

QString getOtherDetails(Render& render, const Animal& animal)
{
    const auto names = customNames(settingsOf(render));
    const auto values = customValues(animal);
    QString lines;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (!values[k]->isEmpty())
            lines += *names[k] + QStringLiteral(" - ") + storyValue(*values[k]) + lineBreak;
    }
    if (lines.isEmpty()) return lineBreak;
    return lineBreak + QStringLiteral("Some more details about ") + animal.titleName + QLatin1Char(':') +
           lineBreak + lines + lineBreak;
}

QString getParentComment(Render& render, const Animal& animal)
{
    const User& user = settingsOf(render);
    const bool hasFather = !animal.father.isEmpty();
    const bool hasMother = !animal.mother.isEmpty();
    QString sentence;
    if (hasFather && hasMother) {
        sentence = HeShe(animal, true) + QStringLiteral(" comes from ") + getImpressiveFamily(render) +
                   QStringLiteral(", being the ") + SonDaughter(animal, false) + QStringLiteral(" of ") +
                   animal.father + QStringLiteral(" and ") + animal.mother;
    } else if (hasFather || hasMother) {
        sentence = HeShe(animal, true) + QStringLiteral(" comes from an impressive linaege, being the ") +
                   SonDaughter(animal, false) + QStringLiteral(" of ") + (hasFather ? animal.father : animal.mother) +
                   QStringLiteral(". ") + HisHer(animal, true) + QLatin1Char(' ') +
                   (hasFather ? user.mother : user.father) + QStringLiteral(" is currently unknown");
    } else {
        sentence = HisHer(animal, true) + QStringLiteral(" parents are currently unknown");
    }
    return sentence + QLatin1Char('.') + lineBreak;
}

QString fixFormat(const QString& story)
{
    // Each repair runs once over the whole text, left to right.
    QString text = story;
    text.replace(QStringLiteral(".."), QStringLiteral("."));
    text.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n."), QString());
    text.replace(QStringLiteral("- \n"), QString());
    return text;
}

QString getAgeComment(const Animal& animal)
{
    const QString leadIn = HisHer(animal, true) + QStringLiteral(" date of birth is ");
    const QString deceased = QStringLiteral("Deceased");
    QString sentence;
    if (animal.strDOB.contains(deceased, Qt::CaseInsensitive) || animal.age.contains(deceased, Qt::CaseInsensitive)) {
        sentence = leadIn + animal.strDOB + QStringLiteral(" and ") + HeShe(animal, false) +
                   QStringLiteral(" has now passed away");
    } else if (animal.age.contains(QStringLiteral("Unknown"), Qt::CaseInsensitive) || animal.age.size() < 2) {
        sentence = leadIn + QStringLiteral("not known, adding a bit of mystery to ") + HisHer(animal, false) +
                   QStringLiteral(" life story");
    } else {
        sentence = leadIn + animal.strDOB + QStringLiteral(" making ") + HimHer(animal, false) + QLatin1Char(' ') +
                   animal.age + QStringLiteral(" old");
    }
    return sentence + QLatin1Char('.') + lineBreak;
}

QString getAwardsComment(const Animal& animal)
{
    if (animal.notes.size() <= 1) return {};
    return QStringLiteral("Awards and notes:") + lineBreak + animal.notes + lineBreak;
}

QString getBreederComment(const Animal& animal)
{
    if (animal.breederName.isEmpty()) return {};
    return HisHer(animal, true) + QStringLiteral(" breeder was ") + animal.breederName + QLatin1Char('.') + lineBreak;
}

QString getOwnerComment(const Animal& animal)
{
    if (animal.ownerName.isEmpty()) return {};
    return QStringLiteral("At this time ") + HisHer(animal, false) + QStringLiteral(" owner is ") + animal.ownerName +
           QLatin1Char('.') + lineBreak;
}

QString HeShe(const Animal& animal, bool capitalise) { return sexWord(animal, {"he", "she", "it"}, capitalise); }
QString HimHer(const Animal& animal, bool capitalise) { return sexWord(animal, {"him", "her", "it"}, capitalise); }
QString HisHer(const Animal& animal, bool capitalise) { return sexWord(animal, {"his", "her", "it's"}, capitalise); }
QString SonDaughter(const Animal& animal, bool capitalise)
{
    return sexWord(animal, {"son", "daughter", "offspring"}, capitalise);
}

} // namespace storyParts

} // namespace describe
