#include "data/settings/customfields.h"

#include "base/language.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/sqlcondition.h"
#include "data/db/user.h"

#include <array>
#include <optional>

namespace lists {
namespace {

constexpr int customFieldCount = 15;

constexpr std::array<QString User::*, customFieldCount> customNames{
    &User::customName1,  &User::customName2,  &User::customName3,  &User::customName4,  &User::customName5,
    &User::customName6,  &User::customName7,  &User::customName8,  &User::customName9,  &User::customName10,
    &User::customName11, &User::customName12, &User::customName13, &User::customName14, &User::customName15,
};

constexpr std::array<QString Animal::*, customFieldCount> customFields{
    &Animal::customField1,  &Animal::customField2,  &Animal::customField3,  &Animal::customField4,
    &Animal::customField5,  &Animal::customField6,  &Animal::customField7,  &Animal::customField8,
    &Animal::customField9,  &Animal::customField10, &Animal::customField11, &Animal::customField12,
    &Animal::customField13, &Animal::customField14, &Animal::customField15,
};

bool sameText(const QString& a, QLatin1String b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The number n of a column "customfieldn" (1 to 15), letter case ignored.
std::optional<int> customFieldNumber(const QString& column)
{
    // Read, not compared against fifteen composed names: pages ask it per field of every ancestor.
    static const QLatin1String stem("customfield");
    if (!column.startsWith(stem, Qt::CaseInsensitive)) return std::nullopt;
    const QStringView digits = QStringView(column).mid(stem.size());
    if (digits.isEmpty() || digits.size() > 2 || digits.front() == QLatin1Char('0')) return std::nullopt;
    int n = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    if (n < 1 || n > customFieldCount) return std::nullopt;
    return n;
}

struct Label {
    const char* column;
    const char* label;  // nullptr: the column gets no label
};

// Checked in this order after the custom fields.
constexpr std::array fixedLabels{
    Label{"tag", "Registration"},
    Label{"BoughtFrom", "Purchased From"},
    Label{"DateBought", "Purchase Date"},
    Label{"PurchasePrice", "Purchase Price"},
    Label{"dateDeceased", "Date Deceased"},
    Label{"callname", "Call Name"},
    Label{"dateSold", "Date Sold"},
    Label{"deceasedReason", "Deceased Reason"},
    Label{"Grouped", "Group"},
    Label{"title", nullptr},
    Label{"picture", nullptr},
    Label{"owner", nullptr},
    Label{"DateAdded", nullptr},
    Label{"birthEstimate", nullptr},
    Label{"oldId", nullptr},
    Label{"leased", nullptr},
    Label{"retired", nullptr},
    Label{"proestrusDate", nullptr},
    Label{"estrusDate", nullptr},
    Label{"diestrusDate", nullptr},
    Label{"anestrusDate", nullptr},
    Label{"forSale", nullptr},
};

// Every word starting with a capital; the other letters stay as they are, so
// a column such as "breederId" keeps its inner capital.
QString titleCase(QString text)
{
    bool wordStart = true;
    for (QChar& c : text) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toTitleCase();
            wordStart = false;
        }
    }
    return text;
}

QString customFieldValue(int n, const Animal* animal)
{
    if (!animal || n < 1 || n > customFieldCount) return {};
    return validate::rpa(animal->*customFields[n - 1], false);
}

} // namespace

QString getCustomFieldName(const User& user, const QString& column)
{
    if (const std::optional<int> n = customFieldNumber(column)) return user.*customNames[*n - 1];
    for (const Label& fixed : fixedLabels) {
        if (sameText(column, QLatin1String(fixed.column))) {
            return fixed.label ? language::gl(QLatin1String(fixed.label)) : QString();
        }
    }
    return titleCase(language::gl(column));
}

QString getCustomFieldInfo(const QString& column, const Animal* animal)
{
    const std::optional<int> n = customFieldNumber(column);
    return n ? customFieldValue(*n, animal) : QString();
}

QString getCustomFieldFromIndex(int n, const Animal* animal)
{
    return customFieldValue(n, animal);
}

std::optional<int> customFieldNamed(const User& user, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    for (int n = 1; n <= customFieldCount; ++n)
        if ((user.*customNames[n - 1]).compare(name, Qt::CaseInsensitive) == 0) return n;
    return std::nullopt;
}

QStringList flaggedListRows(const User& user)
{
    QStringList rows{QString()};
    for (QString User::*name : customNames) rows << user.*name;
    return rows;
}

QStringList storedCustomFieldNames(db::Connection& connection)
{
    QStringList names(customFieldCount);
    if (!connection.isOpen()) return names;
    QStringList columns;
    for (int n = 1; n <= customFieldCount; ++n) columns << QStringLiteral("CustomName%1").arg(n);
    const sql::Condition rowOne = sql::Condition::equals("id", 1);
    db::Statement select = connection.prepare(
        QStringLiteral("SELECT %1 FROM settings").arg(columns.join(QStringLiteral(", "))) + rowOne.where());
    db::Statement::Step step = db::Statement::Step::Error;
    if (select.isValid() && rowOne.bindTo(select)) step = select.step();
    if (step == db::Statement::Step::Row) {
        for (int n = 0; n < customFieldCount; ++n) names[n] = validate::rpa(select.text(n), false);
    } else if (step == db::Statement::Step::Error) {
        Error::writeErrorLog(QStringLiteral("lists.storedCustomFieldNames"), connection.lastError());
    }
    return names;
}

} // namespace lists
