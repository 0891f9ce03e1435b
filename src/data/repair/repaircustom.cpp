// The repairs of custom fields and of the weight field.
#include "data/repair/repair.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/settings/customfields.h"
#include "data/db/database.h"
#include "data/animals/mysystem_weights.h"
#include "data/db/user.h"

#include <sqlite3.h>

namespace repair {
namespace {

QString weightWord() { return language::gl(QStringLiteral("Weight")); }

} // namespace

QString findCustomField(db::Connection& connection, const QString& name)
{
    const QStringList names = lists::storedCustomFieldNames(connection);
    for (int n = 0; n < names.size(); ++n)
        if (names.at(n).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("customName%1").arg(n + 1);
    return QString();
}

QString getWeightField(const User& settings)
{
    const std::optional<int> field = lists::customFieldNamed(settings, weightWord());
    return field ? QStringLiteral("customField%1").arg(*field) : QString();
}

Plan planUpdateWeightInfo(db::Connection& herd, const User& settings, const Hooks& hooks)
{
    if (!herd.isOpen()) {
        messages::msgBox(language::gl(QStringLiteral("Please open a database first")));
        return endedWith(declined());
    }
    const QString field = getWeightField(settings);
    if (field.isEmpty()) {
        messages::msgBox(language::gl(QStringLiteral("No custom field called")) + QLatin1Char(' ')
                         + language::gl(QStringLiteral("weight")) + QLatin1Char(' ') + language::gl(QStringLiteral("found"))
                         + QLatin1Char('.'));
        return endedWith(declined());
    }
    const QString question =
        language::gl(QStringLiteral("This process will copy the last weight from your weight table to your customfield "
                                    "called 'weight'."))
        + QLatin1Char('\n') + language::gl(QStringLiteral("Do you want to proceed")) + QStringLiteral(" ?");
    if (!hooks.confirmed(question, QStringLiteral("Update Weight Information"))) return endedWith(declined());

    return planned(herd, settings, hooks.startCopy, [field, settings](db::Connection& connection) -> std::optional<int> {
        // Only animals with a weighing can change; their present value is read
        // with them, so that an unchanged one is not counted.
        std::vector<std::pair<QString, QString>> animals;
        {
            db::Statement rows = connection.prepare(
                QStringLiteral("SELECT id, %1 FROM tree WHERE CAST(id AS TEXT) IN (SELECT nameId FROM weights)").arg(field));
            if (!rows.isValid()) return std::nullopt;
            db::Statement::Step step;
            while ((step = rows.step()) == db::Statement::Step::Row) animals.emplace_back(rows.text(0), rows.text(1));
            if (step == db::Statement::Step::Error) return std::nullopt;
        }
        int changed = 0;
        for (const auto& [id, present] : animals) {
            const QString weight = mysystem::GetWeight(connection, settings, id);
            if (weight.isEmpty()) continue;
            if (!updateWeightField(connection, settings, id, weight)) return std::nullopt;
            changed += sqlite3_changes(connection.handle()) > 0 && weight != present ? 1 : 0;
        }
        return changed;
    });
}

Outcome updateWeightInfo(db::Connection& connection, const User& settings, const Hooks& hooks)
{
    return runPlan(connection, settings, planUpdateWeightInfo(connection, settings, hooks));
}

Outcome removeWeights(db::Connection& connection, User& settings, const Hooks& hooks)
{
    const QString column = findCustomField(connection, weightWord());
    Outcome outcome = asOneRepair(connection, settings, [&]() -> std::optional<int> {
        if (column.isEmpty()) return 0;
        if (!connection.exec(QStringLiteral("UPDATE settings SET %1 = '' WHERE id = 1").arg(column))) return std::nullopt;
        return sqlite3_changes(connection.handle());
    }, hooks.startCopy);
    settings.getSettings(connection, User::ProgramDates::FollowCountry);
    if (outcome.failed()) return outcome;
    messages::msgBox(language::gl(QStringLiteral("The custom field Weight has been removed from your database")));
    return outcome;
}

Plan planClearCustomField(db::Connection& herd, const User& settings, const Hooks& hooks)
{
    const QString answer =
        hooks.answer(language::gl(QStringLiteral("Enter the name of the custom field you wish to clear of data")));
    const QString typed = answer.isNull() ? QString() : answer;
    const QStringList names = lists::flaggedListRows(settings);  // an empty row, then the fifteen names
    int field = 0;
    for (int n = 1; n < names.size() && field == 0; ++n)
        if (language::gl(names.at(n)).toLower() == typed.toLower()) field = n;
    if (field == 0) {
        messages::msgBox(language::gl(QStringLiteral("That doesn't match any custom field name you have in your Settings.")));
        return endedWith(declined());
    }
    if (typed.isEmpty()) return endedWith(declined());
    const QString question =
        language::gl(QStringLiteral("Are you sure you want to PERMANENTLY DELETE all data from your custom field"))
        + QStringLiteral(" - ") + typed + QLatin1Char('?');
    if (!hooks.confirmed(question, QStringLiteral("Delete Custom Field"))) return endedWith(declined());
    return planned(herd, settings, hooks.startCopy, [field](db::Connection& connection) -> std::optional<int> {
        if (!connection.exec(QStringLiteral("UPDATE tree SET customField%1 = '' WHERE customField%1 IS NULL OR "
                                            "customField%1 <> ''")
                                 .arg(field)))
            return std::nullopt;
        return sqlite3_changes(connection.handle());
    }, [](Outcome outcome) {
        if (!outcome.failed()) messages::msgBox(language::gl(QStringLiteral("Operation completed")));
        return outcome;
    });
}

Outcome clearCustomField(db::Connection& connection, const User& settings, const Hooks& hooks)
{
    return runPlan(connection, settings, planClearCustomField(connection, settings, hooks));
}

} // namespace repair
