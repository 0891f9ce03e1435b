#include "data/animals/copyname.h"

#include "base/validate.h"
#include "data/animals/caseblindnames.h"
#include "data/db/database.h"
#include "data/db/schema.h"

#include <set>

namespace animalRecord {
namespace {

// LIKE wildcards in a name are meant literally.
QString likeLiteral(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) result += QLatin1Char('\\');
        result += c;
    }
    return result;
}

// The n of a lowered stored name "stem(n)", n written as QString::number
// writes it ("(01)" is another name); 0 when the name has another shape.
qint64 copyNumber(const QString& lowered, const QString& loweredStem)
{
    const qsizetype digitsFrom = loweredStem.size() + 1;
    if (lowered.size() <= digitsFrom + 1 || !lowered.startsWith(loweredStem + QLatin1Char('(')) ||
        !lowered.endsWith(QLatin1Char(')')))
        return 0;
    const QString digits = lowered.mid(digitsFrom, lowered.size() - digitsFrom - 1);
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok && number > 0 && QString::number(number) == digits ? number : 0;
}

} // namespace

std::optional<QString> copyName(db::Connection& connection, const QString& name)
{
    if (!connection.isOpen()) return std::nullopt;
    if (name.isEmpty()) return name;
    // The names that begin with the name, lowered once each (the
    // connection's lower() is the Unicode-aware QString::toLower), read from
    // the index by name: the stretches of it where they can lie, or all of it.
    const QString loweredStem = validate::rma(name).toLower();
    const QString test = QStringLiteral("lower(name) LIKE ? ESCAPE '\\'");
    const QVariantList testValues{likeLiteral(loweredStem) + QLatin1Char('%')};
    QVariantList values;
    const QString sql = caseBlindNames::narrowedSelect(loweredStem, QStringLiteral("name"), test, testValues, values)
                            .value_or(QStringLiteral("SELECT name FROM tree WHERE %1 AND %2")
                                          .arg(QLatin1String(schema::wholeHerd), test));
    if (values.isEmpty()) values = testValues;
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid() || !rows.bindAll(values)) return std::nullopt;

    bool plainTaken = false;
    std::set<qint64> taken;
    for (db::Statement::Step step = rows.step(); step != db::Statement::Step::Done; step = rows.step()) {
        if (step == db::Statement::Step::Error) return std::nullopt;
        const QString lowered = rows.text(0).toLower();
        if (lowered == loweredStem)
            plainTaken = true;
        else if (const qint64 number = copyNumber(lowered, loweredStem))
            taken.insert(number);
    }
    if (!plainTaken) return name;
    qint64 free = 1;
    for (auto it = taken.begin(); it != taken.end() && *it == free; ++it) ++free;
    return name + QLatin1Char('(') + QString::number(free) + QLatin1Char(')');
}

} // namespace animalRecord
