// The animal's details block: labelled lines, each beginning with a line
// break, and in the full block the breeder, the owner and the histories.

#include "engine/describe/details.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/numberformat.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "data/db/user.h"
#include "engine/describe/histories.h"

#include <array>
#include <utility>
#include <optional>

namespace describe {

namespace {

const QString lineBreak = QStringLiteral("\n");

bool same(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A section that fails gives the empty text, so one broken section leaves
// the rest of the block intact; the error log keeps why it failed.
template <typename Build>
QString orEmpty(const char* source, Build&& build)
{
    return guarded::valueOr(source, QString(), std::forward<Build>(build));
}

// A line break, the label and the value; nothing for an empty value.
QString line(const QString& label, const QString& value)
{
    return value.isEmpty() ? QString() : lineBreak + label + value;
}

// The species' word for a stored sex, from this render's settings.
QString sexName(const User& settings, const QString& sex)
{
    if (same(sex, "male")) return settings.male;
    if (same(sex, "female")) return settings.female;
    if (same(sex, "undefined")) return language::gl(QStringLiteral("undefined"));
    return {};
}

// North America spells it without the u.
QString colourLabel(const User& settings)
{
    const QString& country = settings.country;
    if (same(country, "United States") || same(country, "USA") || same(country, "Canada"))
        return QStringLiteral("Color");
    return language::gl(QStringLiteral("Colour"));
}

// A stored price in the settings country's currency; none without settings.
std::optional<QString> money(const Render& render, const QString& stored)
{
    const User* settings = render.settings();
    if (!settings) return std::nullopt;
    return numberformat::format(mysystem::makeNumeric(stored), mysystem::getMoneyFormat(settings->country));
}

// The sale date of the animal's first sale record, read again from the file.
QString storedSaleDate(const Render& render, const QString& id)
{
    db::Connection* connection = render.connection();
    if (id.isEmpty() || !connection || !connection->isOpen()) return {};
    db::Statement query = connection->prepare(QStringLiteral("SELECT DateSold FROM soldstock WHERE nameId = ?"));
    if (!query.bind(1, id) || query.step() != db::Statement::Step::Row) return {};
    return query.text(0);
}

std::array<std::pair<const QString*, const QString*>, 15> customFields(const User& s, const Animal& a)
{
    return {{{&s.customName1, &a.customField1},   {&s.customName2, &a.customField2},
             {&s.customName3, &a.customField3},   {&s.customName4, &a.customField4},
             {&s.customName5, &a.customField5},   {&s.customName6, &a.customField6},
             {&s.customName7, &a.customField7},   {&s.customName8, &a.customField8},
             {&s.customName9, &a.customField9},   {&s.customName10, &a.customField10},
             {&s.customName11, &a.customField11}, {&s.customName12, &a.customField12},
             {&s.customName13, &a.customField13}, {&s.customName14, &a.customField14},
             {&s.customName15, &a.customField15}}};
}

QString sexLine(const User& settings, const Animal& animal)
{
    if (animal.sex.isEmpty()) return {};
    QString text = lineBreak + language::gl(QStringLiteral("Sex")) + QStringLiteral(": ") + sexName(settings, animal.sex);
    if (same(animal.neutered, "True"))
        text += QStringLiteral(" (") + language::gl(QStringLiteral("Neutered")) + QLatin1Char(')');
    return text;
}

QString parentLines(Render& render, const User& settings, const Animal& animal)
{
    QString text;
    // The father line goes by the id, so a sire without a record still shows
    // its label; the mother line goes by the name loaded with the animal.
    if (!animal.fatherId.isEmpty())
        text += lineBreak + settings.father + QStringLiteral(": ") + render.titleName(animal.fatherId);
    if (!animal.mother.isEmpty())
        text += lineBreak + settings.mother + QStringLiteral(": ") + render.titleName(animal.motherId);
    return text;
}

QString standardBlock(Render& render, const User& settings, const Animal& animal)
{
    const QString colon = QStringLiteral(": ");
    QString text = line(language::gl(QStringLiteral("Reg")) + QStringLiteral(" #: "), animal.tag) +
                   line(language::gl(QStringLiteral("Microchip")) + QStringLiteral(" #: "), animal.microchip) +
                   line(language::gl(QStringLiteral("Cage")) + colon, animal.cage) +
                   line(colourLabel(settings) + colon, animal.colour) +
                   line(language::gl(QStringLiteral("Breed")) + colon, animal.breed) + sexLine(settings, animal);
    if (animal.DOB) text += line(language::gl(QStringLiteral("DOB")) + colon, mysystem::cShortDate(animal.DOB));
    text += line(language::gl(QStringLiteral("Age")) + colon, animal.age);
    text += parentLines(render, settings, animal);
    // The COI text of an animal without a coefficient begins with the blank
    // before its generations: one blank after the label.
    const QString coi = render.coi(animal).text;
    text += line(QStringLiteral("COI: "), coi.startsWith(QLatin1Char(' ')) ? coi.mid(1) : coi);
    // The weight has a line of its own after the custom fields, so a custom
    // field used for it is not listed again.
    text += customDetails(render, animal);
    text += line(language::gl(QStringLiteral("Weight")) + colon, animal.weight);
    if (!animal.notes.isEmpty()) {
        // Appended in place: a note can be millions of letters.
        text += lineBreak + lineBreak + language::gl(QStringLiteral("Awards / Notes")) + colon + lineBreak;
        text += animal.notes;
    }
    return text;
}

QString fullBlockExtras(Render& render, const Animal& animal)
{
    const QString colon = QStringLiteral(": ");
    return line(language::gl(QStringLiteral("Breeder")) + colon, animal.breederName) +
           line(language::gl(QStringLiteral("Owner")) + colon, animal.ownerName) + shows(render, animal) +
           soldNotes(render, animal) + purchaseNotes(render, animal) + matingHistory(render, animal) +
           offspring(render, animal);
}

} // namespace

QString notes(Render& render, const Animal& animal, bool full)
{
    const User* settings = render.settings();
    if (!settings) return {};
    QString text = standardBlock(render, *settings, animal);
    if (full) text += fullBlockExtras(render, animal);
    return text;
}

QString customDetails(Render& render, const Animal& animal)
{
    return orEmpty("describe.customDetails", [&]() -> QString {
        const User* settings = render.settings();
        if (!settings) return {};
        const QString weight = language::gl(QStringLiteral("Weight"));
        QString text;
        for (const auto& [heading, value] : customFields(*settings, animal)) {
            if (heading->isEmpty() || value->isEmpty()) continue;
            if (heading->compare(weight, Qt::CaseInsensitive) == 0) continue;
            text += lineBreak + *heading + QStringLiteral(": ") + *value;
        }
        return text;
    });
}

QString soldNotes(Render& render, const Animal& animal)
{
    return orEmpty("describe.soldNotes", [&]() -> QString {
        if (same(animal.forSale, "True")) return lineBreak + language::gl(QStringLiteral("For Sale"));
        QString soldLine;
        QString ageLine;
        if (!animal.sold.isEmpty()) {
            soldLine = lineBreak + language::gl(QStringLiteral("Sold")) + QStringLiteral(": ") +
                       mysystem::convSqlToShortDate(animal.soldDate);
            const QString saleDate = storedSaleDate(render, animal.id);
            if (!saleDate.isEmpty() && animal.DOB)
                ageLine = lineBreak + language::gl(QStringLiteral("Sold age")) + QStringLiteral(": ") +
                          mysystem::getAge(animal.DOB, mysystem::convSqlToDate(saleDate), false);
        }
        QString buyerAndPrice;
        if (!animal.soldTo.isEmpty()) buyerAndPrice += QStringLiteral(" - ") + animal.soldTo;
        if (!animal.soldPrice.isEmpty()) {
            const std::optional<QString> price = money(render, animal.soldPrice);
            if (!price) return {};
            buyerAndPrice += QStringLiteral(" - ") + *price;
        }
        return soldLine + buyerAndPrice + ageLine;
    });
}

QString purchaseNotes(Render& render, const Animal& animal)
{
    return orEmpty("describe.purchaseNotes", [&]() -> QString {
        const QString colon = QStringLiteral(": ");
        QString lines;
        if (!animal.purchasedFrom.isEmpty())
            lines += language::gl(QStringLiteral("Purchased From")) + colon + animal.purchasedFrom + lineBreak;
        if (!animal.purchaseDate.isEmpty())
            lines += language::gl(QStringLiteral("Purchase Date")) + colon +
                     mysystem::convSqlToShortDate(animal.purchaseDate) + lineBreak;
        if (!animal.PurchasePrice.isEmpty()) {
            const std::optional<QString> price = money(render, animal.PurchasePrice);
            if (!price) return {};
            lines += language::gl(QStringLiteral("Purchase Price")) + colon + *price + lineBreak;
        }
        return lines.size() > 1 ? lineBreak + lines : QString();
    });
}

} // namespace describe
