#include "windows/mainwindow/treatmentrows.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/database.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/healthrows.h"

#include <QHash>

#include <vector>

namespace treatmentrows {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, NameId, Due, StoredName, Treatment, Category, Done, Notes, AnimalColumns };

// A done text without a "y" is not done, whatever else it holds: NULL,
// empty, "no", "No", or anything the file brought.
const QString notDoneCondition = QStringLiteral("(v.done IS NULL OR instr(lower(v.done), 'y') = 0)");

struct Entry {
    QString id;
    QString due; // as stored
    QString storedName;
    QString treatment;
    QString category;
    bool done = false;
    QString notes;
    int animal = -1; // its place among the fill's animals
};

class TreatmentRows : public RecordRowSource {
public:
    std::vector<Entry> entries;
    healthrows::JoinedAnimals animals;

    int rowCount() const override { return static_cast<int>(entries.size()); }

    QStringList cells(int row) const override
    {
        const Entry& entry = entries[static_cast<size_t>(row)];
        const healthrows::JoinedAnimal& animal = animals.at(entry.animal);
        QString name = healthrows::bracketTitleName(animal);
        if (name.isEmpty()) name = validate::rpa(entry.storedName);
        return {entry.id,
                entry.due,
                entry.due.isEmpty() ? QString() : shortDate(entry.due),
                name,
                validate::rpa(entry.treatment),
                validate::rpa(entry.category),
                healthrows::ageOrNoDob(animal, mysystem::convSqlToDate(entry.due)),
                entry.done ? QStringLiteral("yes") : QStringLiteral("no"),
                validate::rpa(entry.notes)};
    }

private:
    // Treatments share their dates: each is turned into display text once.
    QString shortDate(const QString& date) const
    {
        auto known = shortDates_.constFind(date);
        if (known == shortDates_.cend()) known = shortDates_.insert(date, mysystem::convSqlToShortDate(date));
        return *known;
    }

    mutable QHash<QString, QString> shortDates_;
};

// The row test of the options that read the due date.
class DueTest {
public:
    explicit DueTest(const Request& request) : filter_(filterFor(request.option, !request.animalId.isEmpty()))
    {
        if (filter_ == Filter::LastTwelveMonths) yearAgo_ = request.now.addYears(-1);
        if (filter_ == Filter::Year) year_ = request.yearText;
    }

    bool keeps(const QString& due) const
    {
        if (filter_ != Filter::LastTwelveMonths && filter_ != Filter::Year) return true;
        const mysystem::Date date = mysystem::convSqlToDate(due);
        if (!date) return false;
        if (filter_ == Filter::LastTwelveMonths) return *date >= yearAgo_;
        return QString::number(mysystem::Year(date)) == year_;
    }

private:
    Filter filter_;
    QDateTime yearAgo_;
    QString year_;
};

} // namespace

Filter filterFor(int option, bool animalChosen)
{
    switch (option) {
    case 0: return Filter::LastTwelveMonths;
    case 1: return Filter::Year;
    case 2: return animalChosen ? Filter::Animal : Filter::All;
    case 3: return animalChosen ? Filter::AnimalNotDone : Filter::All;
    case 4: return Filter::NotDone;
    default: return Filter::All;
    }
}

bool isDone(const QString& stored)
{
    return stored.contains(QLatin1Char('y'), Qt::CaseInsensitive);
}

Query query(const Request& request)
{
    Query asked;
    asked.sql = QStringLiteral("SELECT v.id, v.nameId, v.dueDate, v.name, v.vaccination, v.category, v.done, v.notes, ")
                + healthrows::animalColumns() + QStringLiteral(" FROM vaccinations v")
                + healthrows::animalJoin(QStringLiteral("v"));
    switch (filterFor(request.option, !request.animalId.isEmpty())) {
    case Filter::Animal:
        asked.sql += QStringLiteral(" WHERE v.nameId = ?");
        asked.values << request.animalId;
        break;
    case Filter::AnimalNotDone:
        asked.sql += QStringLiteral(" WHERE v.nameId = ? AND ") + notDoneCondition;
        asked.values << request.animalId;
        break;
    case Filter::NotDone:
        asked.sql += QStringLiteral(" WHERE ") + notDoneCondition;
        break;
    default:
        break;
    }
    asked.sql += QStringLiteral(" ORDER BY v.dueDate, v.id");
    return asked;
}

std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request)
{
    auto result = std::make_shared<TreatmentRows>();
    const Query asked = query(request);
    db::Statement statement = connection.prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) return result;
    const DueTest test(request);
    while (statement.step() == db::Statement::Step::Row) {
        const QString due = statement.text(Due);
        if (!test.keeps(due)) continue;
        result->entries.push_back({statement.text(Id), due, statement.text(StoredName), statement.text(Treatment),
                                   statement.text(Category), isDone(validate::rpa(statement.text(Done))),
                                   statement.text(Notes), result->animals.placeOf(statement, AnimalColumns)});
    }
    return result;
}

} // namespace treatmentrows
