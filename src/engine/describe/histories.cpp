// The animal's breeding and show histories, each a section that begins with
// line breaks, ready to follow text that does not end with one.

#include "engine/describe/histories.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/records/breedingrecords.h"
#include "data/db/database.h"
#include "data/db/guarded.h"
#include "data/db/user.h"

#include <utility>
#include <optional>

namespace describe {

namespace {

const QString lineBreak = QStringLiteral("\n");

// A section that fails gives the empty text, so one broken section leaves
// the rest of the details block intact; the error log keeps why it
// failed.
template <typename Build>
QString orEmpty(const char* source, Build&& build)
{
    return guarded::valueOr(source, QString(), std::forward<Build>(build));
}

// A male is the father of his matings and offspring; any other sex, none
// included, counts as the mother.
bool isMale(const Animal& animal)
{
    return animal.sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0;
}

// Runs the query with the animal's id bound to its one parameter ("?1",
// which may stand more than once) and hands each row to `row`. An animal without an id has no records (its empty id
// would match every row without a parent), and a missing connection or a
// failed query gives no rows.
template <typename Row>
void forEachRow(const Render& render, const QString& sql, const Animal& animal, Row&& row)
{
    db::Connection* connection = render.connection();
    if (animal.id.isEmpty() || !connection || !connection->isOpen()) return;
    db::Statement query = connection->prepare(sql);
    if (!query.bind(1, animal.id)) return;
    while (query.step() == db::Statement::Step::Row) row(query);
}

// A count as typed in the mating window, written back as a plain number.
QString count(const QString& typed) { return QString::number(textnumbers::plainReading(typed)); }

} // namespace

QString matingHistory(Render& render, const Animal& animal)
{
    return orEmpty("describe.matingHistory", [&]() -> QString {
        struct Mating {
            QString mated, males, females, partnerId;
        };
        std::optional<Mating> latest;
        // Undated matings sort first, so the last row is the latest dated one.
        forEachRow(render,
                   QStringLiteral("SELECT mated, numBoars, numSows, fatherId, motherId FROM breeding "
                                  "WHERE fatherId = ?1 OR motherId = ?1 ORDER BY mated"),
                   animal, [&](const db::Statement& row) {
                       latest = Mating{row.text(0), row.text(1), row.text(2), row.text(isMale(animal) ? 4 : 3)};
                   });
        if (!latest) return {};
        QString text;
        const mysystem::Date mated = breedingRecords::storedDate(latest->mated);
        if (mated)
            text = lineBreak + QStringLiteral("Last Mated - ") + mysystem::cShortDate(mated) + QLatin1Char(' ') +
                   language::gl(QStringLiteral("with")) + QLatin1Char(' ') + render.titleName(latest->partnerId);
        if (latest->males.isEmpty() && latest->females.isEmpty()) return text;
        const User* settings = render.settings();
        if (!settings) return {};
        return text + lineBreak + QLatin1Char('(') + count(latest->males) + QLatin1Char(' ') + settings->male +
               QStringLiteral(", ") + count(latest->females) + QLatin1Char(' ') + settings->female +
               QLatin1Char(')');
    });
}

QString offspring(Render& render, const Animal& animal)
{
    return orEmpty("describe.offspring", [&]() -> QString {
        const User* settings = render.settings();
        if (!settings) return {};
        const bool male = isMale(animal);
        const QString otherParent = (male ? settings->mother : settings->father) + QStringLiteral(": ");
        QString lines;
        // Grouped by the other parent, the ids compared as text.
        forEachRow(render,
                   QStringLiteral("SELECT id, dob, fatherId, motherId FROM tree "
                                  "WHERE fatherId = ?1 OR motherId = ?1 ORDER BY fatherId, motherId"),
                   animal, [&](const db::Statement& row) {
                       lines += lineBreak + render.titleName(row.text(0));
                       const QString dob = row.text(1);
                       if (!dob.isEmpty()) lines += QStringLiteral(" - ") + mysystem::convSqlToShortDate(dob);
                       lines += QStringLiteral(" - ") + otherParent + render.titleName(row.text(male ? 3 : 2));
                   });
        if (lines.isEmpty()) return {};
        return lineBreak + lineBreak + lineBreak + language::gl(QStringLiteral("Offspring")) + QStringLiteral(": ") +
               lines;
    });
}

QString shows(Render& render, const Animal& animal)
{
    return orEmpty("describe.shows", [&]() -> QString {
        const QString blank = QStringLiteral(" ");
        const QString placeLabel = blank + language::gl(QStringLiteral("Place")) + QStringLiteral(":  ");
        QString lines;
        forEachRow(render,
                   QStringLiteral("SELECT showDate, show, place, awards FROM shows WHERE nameId = ?1 "
                                  "ORDER BY showDate ASC"),
                   animal, [&](const db::Statement& row) {
                       const QString place = validate::rpa(row.text(2), false);
                       lines += lineBreak + mysystem::convSqlToShortDate(validate::rpa(row.text(0), false)) + blank +
                                validate::rpa(row.text(1), false) + (place.isEmpty() ? blank : placeLabel + place) +
                                blank + validate::rpa(row.text(3), false);
                   });
        if (lines.isEmpty()) return {};
        return lineBreak + lineBreak + language::gl(QStringLiteral("Shows")) + QStringLiteral(": ") + lines;
    });
}

} // namespace describe
