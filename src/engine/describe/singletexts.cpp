// An animal's full siblings, its COI text and its latest treatments.

#include "engine/describe/singletexts.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/settings/words.h"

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

std::vector<SiblingRow> siblingRows(const Render& render, const Animal& animal)
{
    std::vector<SiblingRow> rows;
    db::Connection* connection = render.connection();
    if (animal.id.isEmpty() || !connection || !connection->isOpen()) return rows;
    // A recorded parent is looked up through its index, so that a studbook is
    // not read whole for one litter; the unrecorded one is compared as empty.
    QString sql;
    QVariantList values;
    if (!animal.fatherId.isEmpty()) {
        sql = QStringLiteral("SELECT id, sex FROM tree WHERE fatherId = ? AND ifnull(motherId, '') = ? ORDER BY name");
        values = {animal.fatherId, animal.motherId};
    } else if (!animal.motherId.isEmpty()) {
        sql = QStringLiteral("SELECT id, sex FROM tree WHERE motherId = ? AND ifnull(fatherId, '') = '' ORDER BY name");
        values = {animal.motherId};
    } else {
        sql = QStringLiteral("SELECT id, sex FROM tree WHERE id = ?");
        values = {animal.id};
    }
    db::Statement query = connection->prepare(sql);
    if (!query.isValid() || !query.bindAll(values)) return rows;
    while (query.step() == db::Statement::Step::Row) rows.push_back({storedText(query, 0), storedText(query, 1)});
    return rows;
}

QString siblings(Render& render, const Animal& animal)
{
    QString lines;
    int number = 0;
    for (const SiblingRow& row : siblingRows(render, animal)) {
        lines += QString::number(++number) + QStringLiteral(". ") + render.titleName(row.id) + QLatin1Char(' ') +
                 (render.settings() ? lists::LabelSex(*render.settings(), row.sex) : QString()) + QLatin1Char('\n');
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
