#include "data/search/typeahead.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/schema.h"
#include "data/search/storedstarts.h"

#include <QChar>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace lists {

namespace {

// Whether stored text holds an escape (a backtick or a "-chr" token); most
// names hold none, and the list may hold tens of thousands of them.
bool holdsEscape(QStringView stored)
{
    const QChar* c = stored.constData();
    const QChar* end = c + stored.size();
    for (; c != end; ++c) {
        if (*c == QLatin1Char('`')) return true;
        if (*c == QLatin1Char('-') && end - c > 3 && c[1] == QLatin1Char('c') && c[2] == QLatin1Char('h')
            && c[3] == QLatin1Char('r'))
            return true;
    }
    return false;
}

// Names by the index by name, a range per stored prefix.
std::optional<std::vector<qint64>> namesStarting(db::Connection& connection, const QString& typed)
{
    const QString select = QStringLiteral("SELECT id, name FROM tree WHERE %1 AND name >= ?")
                               .arg(QLatin1String(schema::wholeHerd));
    db::Statement bounded = connection.prepare(select + QStringLiteral(" AND name < ?"));
    db::Statement open = connection.prepare(select);
    if (!bounded.isValid() || !open.isValid()) return std::nullopt;
    std::vector<qint64> ids;
    for (const QString& prefix : storedStarts(typed)) {
        const std::optional<QString> past = pastStart(prefix);
        db::Statement& statement = past ? bounded : open;
        statement.reset();
        if (!statement.bind(1, prefix) || (past && !statement.bind(2, *past))) return std::nullopt;
        db::Statement::Step step;
        while ((step = statement.step()) == db::Statement::Step::Row) {
            if (shownFromStored(statement.text(1)).startsWith(typed, Qt::CaseInsensitive))
                ids.push_back(statement.integer(0));
        }
        if (step == db::Statement::Step::Error) return std::nullopt;
    }
    return ids;
}

// What QString::trimmed() takes off a title's ends, as one text.
QString spaces()
{
    const std::vector<char32_t>& all = trimmedSpaces();
    return QString::fromUcs4(all.data(), qsizetype(all.size()));
}

// Titles: no index holds them in order, so every animal's is looked at, the
// database passing over those whose first character cannot show so.
std::optional<std::vector<qint64>> titlesStarting(db::Connection& connection, const QString& typed)
{
    QVariantList firsts;
    for (const char32_t variant : caseVariants(typed.toUcs4().front())) {
        for (const QString& form : storedForms(variant)) {
            const QString first = QString::fromUcs4(&variant, 1) == form ? form : form.left(1);
            if (!firsts.contains(first)) firsts << first;
        }
    }
    const QStringList marks(firsts.size(), QStringLiteral("?"));
    db::Statement statement = connection.prepare(
        QStringLiteral("SELECT id, prefix, name, suffix FROM tree WHERE %1 AND substr(ltrim(ifnull(prefix, '') || ' ' "
                       "|| ifnull(name, '') || ' ' || ifnull(suffix, ''), ?), 1, 1) IN (%2)")
            .arg(QLatin1String(schema::wholeHerd), marks.join(QLatin1Char(','))));
    if (!statement.isValid() || !statement.bindAll(QVariantList{spaces()} + firsts)) return std::nullopt;
    std::vector<qint64> ids;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        const QString title = titleOfStored(statement.text(1), statement.text(2), statement.text(3));
        if (title.startsWith(typed, Qt::CaseInsensitive)) ids.push_back(statement.integer(0));
    }
    if (step == db::Statement::Step::Error) return std::nullopt;
    return ids;
}

} // namespace

QString shownFromStored(const QString& stored)
{
    return holdsEscape(stored) ? validate::rpa(stored, false) : stored;
}

QString titleOfStored(const QString& prefix, const QString& name, const QString& suffix)
{
    return (shownFromStored(prefix) + QLatin1Char(' ') + shownFromStored(name) + QLatin1Char(' ')
            + shownFromStored(suffix))
        .trimmed();
}

std::optional<std::vector<qint64>> animalsShownStartingWith(db::Connection& connection, const QString& typed,
                                                            bool titles)
{
    if (!connection.isOpen()) return std::nullopt;
    if (typed.isEmpty()) return std::vector<qint64>{};
    return titles ? titlesStarting(connection, typed) : namesStarting(connection, typed);
}

} // namespace lists
