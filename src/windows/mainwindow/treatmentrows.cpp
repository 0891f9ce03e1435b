#include "windows/mainwindow/treatmentrows.h"

#include "base/mysystem_dates.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/healthrows.h"

#include <QHash>

#include <vector>

namespace treatmentrows {

namespace {

class TreatmentRows : public RecordRowSource {
public:
    explicit TreatmentRows(std::vector<lists::treatments::Treatment> treatments) : treatments_(std::move(treatments)) {}

    int rowCount() const override { return static_cast<int>(treatments_.size()); }

    QStringList cells(int row) const override
    {
        const lists::treatments::Treatment& treatment = treatments_[static_cast<size_t>(row)];
        const lists::JoinedAnimal* animal = treatment.animal.get();
        QString name = healthrows::bracketTitleName(animal);
        if (name.isEmpty()) name = treatment.storedName;
        return {QString::number(treatment.id),
                treatment.due,
                treatment.due.isEmpty() ? QString() : shortDate(treatment.due),
                name,
                treatment.treatment,
                treatment.category,
                healthrows::ageOrNoDob(animal, mysystem::convSqlToDate(treatment.due)),
                treatment.done ? QStringLiteral("yes") : QStringLiteral("no"),
                treatment.notes};
    }

private:
    // Treatments share their dates: each is turned into display text once.
    QString shortDate(const QString& date) const
    {
        auto known = shortDates_.constFind(date);
        if (known == shortDates_.cend()) known = shortDates_.insert(date, mysystem::convSqlToShortDate(date));
        return *known;
    }

    std::vector<lists::treatments::Treatment> treatments_;
    mutable QHash<QString, QString> shortDates_;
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

std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request)
{
    const lists::treatments::Request asked{filterFor(request.option, !request.animalId.isEmpty()), request.animalId,
                                           request.yearText, request.now};
    return std::make_shared<TreatmentRows>(lists::treatments::treatments(connection, asked));
}

} // namespace treatmentrows
