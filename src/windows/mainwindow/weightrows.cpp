#include "windows/mainwindow/weightrows.h"

#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/mysystem_weights.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/healthrows.h"

#include <algorithm>
#include <vector>

namespace weightrows {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, NameId, WeighedOn, WeighedAt, Weight, Pregnant, Notes, AnimalColumns };

struct Entry {
    QString id;
    QString date; // as stored
    QString time; // as typed
    QString weight;
    bool pregnant = false;
    QString notes; // stored form
    QString sortKey;
    healthrows::JoinedAnimal animal;
};

class WeightRows : public RecordRowSource {
public:
    std::vector<Entry> entries;
    bool inPounds = false;

    int rowCount() const override { return static_cast<int>(entries.size()); }

    QStringList cells(int row) const override
    {
        const Entry& entry = entries[static_cast<size_t>(row)];
        QString shown = mysystem::convSqlToShortDate(entry.date);
        if (!entry.time.isEmpty()) shown += QStringLiteral("  (") + entry.time + QLatin1Char(')');
        return {entry.id,
                healthrows::titleName(entry.animal),
                entry.sortKey,
                shown,
                healthrows::ageOrNoDob(entry.animal, mysystem::convSqlToDate(entry.date)),
                weightText(entry.weight, inPounds),
                entry.pregnant ? QStringLiteral("yes") : QString(),
                validate::rpa(entry.notes)};
    }
};

} // namespace

Mode modeFor(int option, bool animalIdKnown)
{
    switch (option) {
    case 0: return Mode::Name;
    case 1: return Mode::AllRecords;
    case 2: return Mode::Year;
    default: return animalIdKnown ? Mode::None : Mode::AllRecords;
    }
}

Query query(const Request& request)
{
    Query asked;
    asked.sql = QStringLiteral("SELECT w.id, w.nameId, w.weightDate, w.weightTime, w.weight, w.pregnant, w.notes, ")
                + healthrows::animalColumns() + QStringLiteral(" FROM weights w")
                + healthrows::animalJoin(QStringLiteral("w"));
    switch (modeFor(request.option, !request.animalId.isEmpty())) {
    case Mode::Name:
        asked.sql += QStringLiteral(" WHERE w.nameId = ?");
        asked.values << request.animalId;
        break;
    case Mode::Year:
        asked.sql += QStringLiteral(" WHERE w.weightDate <> ''");
        break;
    default:
        break;
    }
    asked.sql += QStringLiteral(" ORDER BY w.id");
    return asked;
}

QString weightText(const QString& stored, bool inPounds)
{
    return inPounds ? mysystem::convertDblToLbOz(textnumbers::storedReading(stored)) : stored;
}

std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request)
{
    auto result = std::make_shared<WeightRows>();
    result->inPounds = request.inPounds;
    const Query asked = query(request);
    db::Statement statement = connection.prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) return result;
    const bool byYear = modeFor(request.option, !request.animalId.isEmpty()) == Mode::Year;
    while (statement.step() == db::Statement::Step::Row) {
        Entry entry{statement.text(Id),
                    statement.text(WeighedOn),
                    validate::rpa(statement.text(WeighedAt)),
                    statement.text(Weight),
                    validate::rpa(statement.text(Pregnant)).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
                    statement.text(Notes),
                    {},
                    healthrows::readAnimal(statement, AnimalColumns)};
        entry.sortKey = mysystem::makeSqlDateTime(entry.date, entry.time);
        if (byYear && QString::number(mysystem::Year(mysystem::convSqlToDate(entry.sortKey))) != request.yearText)
            continue;
        result->entries.push_back(std::move(entry));
    }
    // Newest first, compared as the list compares its sort texts; equal keys
    // keep the order they were stored in.
    std::stable_sort(result->entries.begin(), result->entries.end(), [](const Entry& a, const Entry& b) {
        return a.sortKey.compare(b.sortKey, Qt::CaseInsensitive) > 0;
    });
    return result;
}

} // namespace weightrows
