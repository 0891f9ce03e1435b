// An animal's full siblings, its COI text and its latest treatments.

#include "engine/describe/singletexts.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/words.h"

namespace describe {

namespace {

// A query of the render's connection with its values bound; invalid (no
// rows) when the connection is missing or closed or the query fails.
db::Statement query(Render& render, const QString& sql, const QVariantList& values)
{
    db::Connection* connection = render.connection();
    if (!connection || !connection->isOpen()) return {};
    db::Statement statement = connection->prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values)) return {};
    return statement;
}

QString storedText(const db::Statement& row, int column) { return row.isNull(column) ? QString() : row.text(column); }

QString displayText(const db::Statement& row, int column) { return validate::rpa(storedText(row, column), false); }

} // namespace

QString siblings(Render& render, const Animal& animal)
{
    // Without recorded parents every parentless animal would count as a
    // sibling: such an animal lists itself alone. A missing parent id and an
    // empty one are the same unknown parent.
    const bool parentless = animal.fatherId.isEmpty() && animal.motherId.isEmpty();
    db::Statement rows =
        parentless ? query(render, QStringLiteral("SELECT id, sex FROM tree WHERE id = ?"), {animal.id})
                   : query(render,
                           QStringLiteral("SELECT id, sex FROM tree WHERE ifnull(motherId, '') = ? "
                                          "AND ifnull(fatherId, '') = ? ORDER BY name"),
                           {animal.motherId, animal.fatherId});
    QString lines;
    int number = 0;
    while (rows.step() == db::Statement::Step::Row) {
        lines += QString::number(++number) + QStringLiteral(". ") + render.titleName(storedText(rows, 0)) +
                 QLatin1Char(' ') + lists::LabelSex(storedText(rows, 1)) + QLatin1Char('\n');
    }
    return lines.isEmpty() ? QString() : QLatin1Char('\n') + lines;
}

QString coiText(Render& render, const Animal& animal) { return render.coi(animal).text; }

QString treatments(Render& render, const Animal& animal, int count)
{
    if (count == 0) return {};
    // SQLite reads a negative limit as no limit: every row.
    db::Statement rows = query(render,
                               QStringLiteral("SELECT duedate, vaccination, category, done FROM vaccinations "
                                              "WHERE nameId = ? ORDER BY duedate DESC LIMIT ?"),
                               {animal.id, count});
    QString lines;
    while (rows.step() == db::Statement::Step::Row) {
        lines += mysystem::convSqlToShortDate(storedText(rows, 0)) + QLatin1Char('\t') + displayText(rows, 1) +
                 QLatin1Char('\t') + displayText(rows, 2) + QStringLiteral(" [") + displayText(rows, 3) +
                 QStringLiteral("]\n");
    }
    return lines;
}

} // namespace describe
