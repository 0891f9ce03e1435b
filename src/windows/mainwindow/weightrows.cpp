#include "windows/mainwindow/weightrows.h"

#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "data/lists/weights.h"
#include "data/animals/mysystem_weights.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/healthrows.h"

#include <utility>

namespace weightrows {

namespace {

class WeightRows : public RecordRowSource {
public:
    WeightRows(lists::weights::Weighings weighings, bool inPounds) : weighings_(std::move(weighings)), inPounds_(inPounds)
    {
    }

    int rowCount() const override { return weighings_.size(); }

    QStringList cells(int row) const override
    {
        const lists::JoinedAnimal* animal = weighings_.animal(row);
        const QString date = weighings_.date(row);
        const QString time = weighings_.time(row);
        QString shown = mysystem::convSqlToShortDate(date);
        if (!time.isEmpty()) shown += QStringLiteral("  (") + time + QLatin1Char(')');
        return {QString::number(weighings_.id(row)),
                healthrows::titleName(animal),
                mysystem::makeSqlDateTime(date, time),
                shown,
                healthrows::ageOrNoDob(animal, mysystem::convSqlToDate(date)),
                weightText(weighings_.weight(row), inPounds_),
                weighings_.pregnant(row) ? QStringLiteral("yes") : QString(),
                weighings_.notes(row)};
    }

private:
    lists::weights::Weighings weighings_;
    bool inPounds_ = false;
};

lists::weights::Filter filterOf(Mode mode)
{
    switch (mode) {
    case Mode::Name: return lists::weights::Filter::Animal;
    case Mode::Year: return lists::weights::Filter::Year;
    default: return lists::weights::Filter::All;
    }
}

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

QString weightText(const QString& stored, bool inPounds)
{
    return inPounds ? mysystem::convertDblToLbOz(textnumbers::storedReading(stored)) : stored;
}

std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request)
{
    const Mode mode = modeFor(request.option, !request.animalId.isEmpty());
    return std::make_shared<WeightRows>(
        lists::weights::weighings(connection, filterOf(mode), request.animalId, request.yearText), request.inPounds);
}

} // namespace weightrows
