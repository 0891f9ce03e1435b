#include "data/animals/duplicates.h"

#include "base/controlcharacters.h"
#include "base/language.h"
#include "base/validate.h"
#include "data/animals/caseblindnames.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/identifiers.h"
#include "data/animals/lookups.h"
#include "data/db/schema.h"

#include <functional>

namespace lists {
namespace {

const QString lineEnd = QStringLiteral("\n");

// A name as a one-line value is stored: "Nova" with a mark of no width is
// the "Nova" the herd holds.
QString oneLine(const QString& name)
{
    return controlCharacters::removed(name);
}

QString joinedName(const QString& prefix, const QString& name, const QString& suffix)
{
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

// The rows of records named `storedName` (case-blind through the connection's
// Unicode-aware lower()); no record set when there are none or the table
// cannot be asked.
std::unique_ptr<RecordSet> similarNames(db::Connection& connection, const QString& storedName, const QString& table,
                                        const QString& id)
{
    if (table.compare(QLatin1String("tree"), Qt::CaseInsensitive) == 0) {
        // The names are tested in the index by name (in the stretches where
        // they can lie, or all of it), far smaller than the table; the rows
        // found come by id, as a pass of the table gives them. Two leading
        // characters make stretches of a few names where one leaves a
        // twentieth of the herd to lower, at each save.
        const QString test = QStringLiteral("lower(name) = lower(?) AND id <> ?");
        const QVariantList testValues{storedName, id};
        QVariantList values;
        constexpr qsizetype leadingCharacters = 2;
        const QString matching =
            caseBlindNames::narrowedSelect(storedName.toLower(), QStringLiteral("id"), test, testValues, values,
                                           leadingCharacters)
                .value_or(QStringLiteral("SELECT id FROM tree WHERE %1 AND %2").arg(QLatin1String(schema::wholeHerd), test));
        if (values.isEmpty()) values = testValues;
        return dataConnect::GetRecordset(connection,
            QStringLiteral("SELECT id, prefix, name, suffix FROM tree WHERE id IN (%1)").arg(matching), values);
    }
    // Any other table: its name comes from the caller, so it must be a real
    // table holding a name column.
    const std::optional<QString> quoted = identifiers::quotedTable(connection, table);
    if (!quoted || !identifiers::realColumn(connection, table, QStringLiteral("name"))) return nullptr;
    return dataConnect::GetRecordset(connection,
        QStringLiteral("SELECT id, name FROM %1 WHERE lower(name) = lower(?)").arg(*quoted), {storedName});
}

// One line per record found, in the order the database gives them.
QString matchList(RecordSet& rs)
{
    QString list;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        list += joinedName(dataConnect::GetFieldString(&rs, QStringLiteral("prefix")),
                           dataConnect::GetFieldString(&rs, QStringLiteral("name")),
                           dataConnect::GetFieldString(&rs, QStringLiteral("suffix")));
        list += lineEnd;
    }
    return list;
}

struct NumberCheck {
    const char* column;
    // The question's first line from the other animal's name and the number.
    std::function<QString(const QString& otherName, const QString& number)> firstLine;
    const char* title;
};

std::optional<userAnswers::YesNoQuestion> duplicateNumberQuestion(db::Connection& connection, const NumberCheck& check,
                                                                  const QString& number, const QString& id)
{
    if (number.isEmpty() || !connection.isOpen()) return std::nullopt;
    const auto rs = dataConnect::GetRecordset(
        connection,
        QStringLiteral("SELECT id, name FROM tree WHERE %1 = ? AND id <> ?").arg(QLatin1String(check.column)),
        {number, id});
    if (!rs) return std::nullopt;
    const QString otherId = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
    const QString otherName = dataConnect::readAnimal(connection, otherId).titleName();
    const QString text = check.firstLine(otherName, number) + lineEnd +
                         QStringLiteral("Do you want to continue anyway?");
    return userAnswers::YesNoQuestion{text, language::gl(QLatin1String(check.title))};
}

// The records of the table named like `name`; none when there are none or
// the check cannot run.
std::unique_ptr<RecordSet> recordsNamed(db::Connection& connection, const QString& name, const QString& table,
                                        const QString& id)
{
    const QString cleaned = oneLine(name);
    if (cleaned.isEmpty() || !connection.isOpen()) return nullptr;
    auto rs = similarNames(connection, validate::rma(cleaned), table, id);
    if (!rs || dataConnect::GetFieldString(rs.get(), QStringLiteral("name")).isEmpty()) return nullptr;
    return rs;
}

} // namespace

bool hasSimilarName(db::Connection& connection, const QString& name, const QString& table, const QString& id)
{
    return recordsNamed(connection, name, table, id) != nullptr;
}

std::optional<userAnswers::YesNoQuestion> similarNameQuestion(db::Connection& connection, const QString& prefix,
                                                              const QString& name, const QString& table,
                                                              const QString& id)
{
    const auto rs = recordsNamed(connection, name, table, id);
    if (!rs) return std::nullopt;
    return similarNameQuestionFor(prefix, name, matchList(*rs));
}

userAnswers::YesNoQuestion similarNameQuestionFor(const QString& prefix, const QString& name, const QString& matches)
{
    // The match list ends with a line end, so the closing apostrophe stands
    // in front of the question.
    const QString text = language::gl(QStringLiteral("Did you know there is already a similar record:")) + lineEnd +
                         QLatin1Char('\'') + matches + QLatin1Char('\'') +
                         language::gl(QStringLiteral("Do you want to add this record anyway")) + QLatin1Char('?');
    const QString title = language::gl(QStringLiteral("New Record")) + QStringLiteral(" - ") +
                          (oneLine(prefix) + QLatin1Char(' ') + oneLine(name)).trimmed();
    return userAnswers::YesNoQuestion{text, title};
}

std::optional<userAnswers::YesNoQuestion> duplicateRegQuestion(db::Connection& connection, const QString& registration,
                                                               const QString& id)
{
    static const NumberCheck check{
        "tag",
        [](const QString& otherName, const QString& number) {
            return otherName + QStringLiteral(" has the registration number ") + QLatin1Char(' ') + number;
        },
        "Duplicate Registration Number"};
    return duplicateNumberQuestion(connection, check, registration, id);
}

std::optional<userAnswers::YesNoQuestion> duplicateMicroQuestion(db::Connection& connection, const QString& microchip,
                                                                 const QString& id)
{
    static const NumberCheck check{
        "microchip",
        [](const QString& otherName, const QString& number) {
            return otherName + QStringLiteral(" has the ") + language::gl(QStringLiteral("microchip number")) +
                   QLatin1Char(' ') + number;
        },
        "Duplicate Microchip Number"};
    return duplicateNumberQuestion(connection, check, microchip, id);
}

} // namespace lists
