#include "data/search/searchfields.h"

#include "data/lists/choicelists.h"
#include "base/language.h"
#include "data/search/statuschoices.h"
#include "data/settings/words.h"
#include "data/db/database.h"
#include "data/db/identifiers.h"
#include "data/db/user.h"


#include <array>

namespace lists {

namespace {

constexpr int customFieldCount = 15;

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A program text as shown, compared without regard to case. The program's own
// text is accepted too: the main search list hands over field names after the
// reverse language look-up.
bool isField(const QString& name, const char* programText)
{
    const QString text = QLatin1String(programText);
    return same(name, language::gl(text)) || same(name, text);
}

std::array<QString, customFieldCount> storedCustomNames(const User& user)
{
    return {user.customName1,  user.customName2,  user.customName3,  user.customName4,  user.customName5,
            user.customName6,  user.customName7,  user.customName8,  user.customName9,  user.customName10,
            user.customName11, user.customName12, user.customName13, user.customName14, user.customName15};
}

QString customColumn(int index) { return QStringLiteral("CustomField%1").arg(index + 1); }

// The custom column whose shown name is the text; an unnamed field is never
// matched.
std::optional<QString> customColumnOf(const User& user, const QString& name)
{
    const auto names = storedCustomNames(user);
    for (int i = 0; i < customFieldCount; ++i) {
        const QString shown = customNameShown(names[i]);
        if (!shown.isEmpty() && same(name, shown)) return customColumn(i);
    }
    return std::nullopt;
}

// The column of one of the field names every herd has.
std::optional<QString> fixedColumnOf(const QString& fieldName)
{
    struct Entry {
        const char* field;
        const char* column;
    };
    static const Entry fixed[] = {
        {"Name", "Name"},          {"Sex", "Sex"},           {"Breed", "Breed"},
        {"Date of birth", "DOB"},  {"Colour", "Colour"},     {"Color", "Colour"},
        {"Registration", "Tag"},   {"Cage", "Cage"},         {"Call Name", "CallName"},
        {"Notes / Awards", "Notes"}, {"Prefix", "Prefix"},   {"Suffix", "Suffix"},
        {"Group", "grouped"},      {"For Sale", "forSale"},  {"Sold", "sold"},
        {"Leased", "leased"},      {"Retired", "retired"},   {"Deceased", "deceased"},
        {"Breeder Name", "breederId"}, {"Owner Name", "ownerId"}, {"Record Number", "id"},
    };
    for (const Entry& entry : fixed) {
        if (same(fieldName, language::gl(QLatin1String(entry.field)))) return QString(QLatin1String(entry.column));
    }
    return std::nullopt;
}

// The `tree` column a value box lists for a field name; nothing when it names
// none. "Status" is handled by the caller.
std::optional<QString> valueColumnOf(db::Connection& connection, const User& user, const QString& fieldName)
{
    if (auto fixed = fixedColumnOf(fieldName)) return fixed;
    if (auto custom = customColumnOf(user, fieldName)) return custom;
    return identifiers::realColumn(connection, QStringLiteral("tree"), fieldName);
}

} // namespace

QString colourWord(const User& user) { return language::gl(validate::RegionFormat(user, QStringLiteral("Colour"))); }

QString customNameShown(const QString& stored)
{
    QString shown = stored;
    const qsizetype colon = shown.indexOf(QLatin1Char(':'));
    if (colon >= 0) shown.remove(colon, 1);
    return shown;
}



std::optional<QString> fieldValueColumn(db::Connection& connection, const User& user, const QString& fieldName)
{
    return valueColumnOf(connection, user, fieldName);
}

std::optional<QString> fixedFieldValueColumn(const QString& fieldName) { return fixedColumnOf(fieldName); }

QStringList mainSearchFields(const User& user, bool second)
{
    const QString colour = colourWord(user);
    const auto gl = [](const char* text) { return language::gl(QLatin1String(text)); };

    QStringList rows;
    if (!second) rows << gl("Status");
    rows << gl("Breed");
    if (second) rows << gl("Breeder Name");
    rows << colour << gl("Cage") << gl("Call Name") << gl("Date of birth") << gl("Deceased") << gl("For Sale")
         << gl("Group") << gl("Leased") << gl("Notes / Awards") << gl("Neutered");
    if (second) rows << gl("Owner Name");
    rows << gl("Microchip") << gl("Prefix") << gl("Record Number") << gl("Registration") << gl("Retired")
         << gl("Sex") << gl("Sold") << gl("Suffix") << QStringLiteral("________________");
    for (const QString& stored : storedCustomNames(user)) {
        if (stored.size() > 1) rows << customNameShown(stored);
    }
    return rows;
}

QString GetSearchName(const User& user, const QString& name)
{
    if (isField(name, "Record Number")) return QStringLiteral("Id");
    if (isField(name, "Animal Records")) return QStringLiteral("tree");
    if (same(name, user.father)) return QStringLiteral("ps");
    if (same(name, user.mother)) return QStringLiteral("pd");
    if (same(name, colourWord(user)) || isField(name, "Colour") || isField(name, "Color")) return QStringLiteral("Colour");
    if (isField(name, "Date of birth")) return QStringLiteral("DOB");
    if (same(name, user.male) || same(name, user.female)) return QStringLiteral("sex");

    struct Entry {
        const char* word;
        const char* result;
    };
    static const Entry words[] = {
        {"Notes / Awards", "Notes"},
        {"Finance", "Expenditure"},
        {"Call Name", "Callname"},
        {"Sold Stock", "SoldStock"},
        {"Purchased Stock", "purchases"},
        {"I am the breeder", "Breeder"},
        {"I am not the breeder", "Breeder"},
        {"I am the owner", "Owner"},
        {"I am not the owner", "Owner"},
        {"Not sold", "Sold"},
        {"For sale", "forSale"},
        {"Not deceased", "Deceased"},
        {"Breeder Name", "breederId"},
        {"Owner Name", "ownerId"},
        {"Group", "grouped"},
    };
    for (const Entry& entry : words) {
        if (isField(name, entry.word)) return QLatin1String(entry.result);
    }
    if (auto custom = customColumnOf(user, name)) return *custom;
    if (isField(name, "Registration")) return QStringLiteral("Tag");
    return name;
}

} // namespace lists
