#include "engine/web/fielddetails.h"

#include "base/htmlwriter.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "base/numberformat.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/settings/customfields.h"
#include "data/db/user.h"
#include "engine/describe/render.h"
#include "engine/describe/singletexts.h"

#include <algorithm>
#include <iterator>

namespace web {

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

using language::gl;

class Lines {
public:
    void add(const QString& label, const QString& value)
    {
        if (!value.isEmpty()) text_ += QLatin1String("<br>") + html::escapeLines(label) + QLatin1String(": ") + html::escapeLines(value);
    }
    void addBare(const QString& label) { text_ += QLatin1String("<br>") + html::escapeLines(label); }
    void append(const QString& more) { text_ += html::escapeLines(more); }
    QString result() const { return text_.startsWith(QLatin1String("<br>")) ? text_.mid(4) : text_; }

private:
    QString text_;
};

QString colourLabel(const User* settings)
{
    const QString country = settings ? settings->country : QString();
    if (same(country, "United States") || same(country, "USA") || same(country, "Canada")) return QStringLiteral("Color");
    return gl("Colour");
}

QString money(const User* settings, const QString& price)
{
    return numberformat::format(mysystem::makeNumeric(price),
                                mysystem::getMoneyFormat(settings ? settings->country : QString()));
}

void addSale(Lines& lines, const Animal& animal, const User* settings)
{
    if (animal.soldDate.isEmpty()) return;
    lines.add(gl("Sold"), mysystem::convSqlToShortDate(animal.soldDate));
    if (!animal.soldPrice.isEmpty()) lines.append(QLatin1String(" (") + money(settings, animal.soldPrice) + QLatin1Char(')'));
    lines.add(gl("Sold To"), animal.soldTo);
}

// Without a price the seller is not shown.
void addPurchase(Lines& lines, const Animal& animal, const User* settings)
{
    if (animal.purchaseDate.isEmpty()) return;
    lines.add(gl("Purchased"), mysystem::convSqlToShortDate(animal.purchaseDate));
    if (animal.PurchasePrice.isEmpty()) return;
    lines.append(QLatin1String(" (") + money(settings, animal.PurchasePrice) + QLatin1Char(')'));
    lines.add(gl("Purchased From"), animal.purchasedFrom);
}

void addField(Lines& lines, BuildContext& context, const Animal& animal, const QString& key)
{
    const User* settings = context.render.settings();
    // The keys whose line is the label and the field as it stands.
    struct Plain {
        const char* key;
        const char* label;
        QString Animal::*value;
    };
    static const Plain plain[] = {
        {"callname", "Callname", &Animal::callName},      {"tag", "Registration", &Animal::tag},
        {"microchip", "Microchip", &Animal::microchip},   {"breed", "Breed", &Animal::breed},
        {"dob", "DOB", &Animal::strDOB},                  {"breederName", "Breeder", &Animal::breederName},
        {"ownerName", "Owner", &Animal::ownerName},       {"grouped", "Group", &Animal::grouped},
        {"age", "Age", &Animal::age},                     {"weight", "Weight", &Animal::weight},
    };
    for (const Plain& field : plain) {
        if (same(key, field.key)) return lines.add(gl(field.label), animal.*field.value);
    }
    if (same(key, "color")) return lines.add(colourLabel(settings), animal.colour);
    if (same(key, "coi")) {
        if (!animal.coi.isEmpty()) lines.add(gl("COI"), describe::coiText(context.render, animal));
        return;
    }
    if (same(key, "dateDeceased")) {
        if (animal.dateDeceased) lines.add(gl("Date Deceased"), shortDateFix::ShortDateWorking(*animal.dateDeceased));
        return;
    }
    if (same(key, "neutered")) {
        if (same(animal.neutered, "true")) lines.addBare(gl("Neutered"));
        return;
    }
    if (same(key, "saleDetails")) return addSale(lines, animal, settings);
    if (same(key, "purchaseDetails")) return addPurchase(lines, animal, settings);
    lines.add(lists::getCustomFieldName(settings ? *settings : User(), key), lists::getCustomFieldInfo(key, &animal));
}

// Keys whose value is a column of the animal's own row.
bool ownColumnsOnly(const QStringList& fields)
{
    static const char* const own[] = {"callname", "tag", "microchip", "breed", "color", "neutered"};
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString& key) {
        return std::any_of(std::begin(own), std::end(own), [&key](const char* column) { return same(key, column); });
    });
}

// Those columns alone, in the display form the full record gives them: a
// site's ancestors need no full record for their registration.
Animal ownColumns(BuildContext& context, const QString& id)
{
    Animal animal;
    db::Statement& query = context.cache.columnsQuery;
    db::Connection* connection = context.render.connection();
    if (!query.isValid() && connection)
        query = connection->prepare(
            QStringLiteral("SELECT callname, tag, microchip, breed, colour, neutered FROM tree WHERE id = ?"));
    if (query.isValid() && query.bindAll({id}) && query.step() == db::Statement::Step::Row) {
        const auto text = [&query](int column) {
            return query.isNull(column) ? QString() : validate::rpa(query.text(column), false);
        };
        animal.id = id;
        animal.callName = text(0);
        animal.tag = text(1);
        animal.microchip = text(2);
        animal.breed = text(3);
        animal.colour = text(4);
        animal.neutered = text(5);
    }
    query.reset();
    return animal;
}

} // namespace

bool readsWholeRecord(const QStringList& fields)
{
    return !ownColumnsOnly(fields);
}

QString getHTMLFieldDetails(BuildContext& context, const QString& id, const QStringList& fields)
{
    if (id.isEmpty() || fields.isEmpty()) return {};
    const QString key = id + QChar(0x1f) + fields.join(QChar(0x1f));
    if (const auto found = context.cache.fieldLines.constFind(key); found != context.cache.fieldLines.cend())
        return *found;
    const Animal light = ownColumnsOnly(fields) ? ownColumns(context, id) : Animal();
    const Animal& animal = light.id.isEmpty() ? context.render.animal(id) : light;
    Lines lines;
    for (const QString& field : fields) addField(lines, context, animal, field);
    const QString result = lines.result();
    context.cache.fieldLines.insert(key, result);
    return result;
}

} // namespace web
