#include "windows/mainwindow/showlist.h"

#include "base/mysystem_dates.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "widgets/controls/recordrowsource.h"

#include <QHash>

#include <vector>

namespace showlist {

namespace {

// One fill's shows in list order, written into cells as the list asks.
class ShowRows : public RecordRowSource {
public:
    explicit ShowRows(std::vector<lists::shows::ShowResult> shows) : shows_(std::move(shows)) {}

    int rowCount() const override { return static_cast<int>(shows_.size()); }

    QStringList cells(int row) const override
    {
        const lists::shows::ShowResult& show = shows_[static_cast<size_t>(row)];
        return {QString::number(show.id), show.date,   show.name,  show.show,   shortDate(show.date),
                show.showClass,           show.entries, show.judge, show.place, show.points,
                show.awards,              QString()};
    }

private:
    // Shows share their dates: each is turned into display text once.
    QString shortDate(const QString& date) const
    {
        if (date.isEmpty()) return {};
        auto known = shortDates_.constFind(date);
        if (known == shortDates_.cend()) known = shortDates_.insert(date, mysystem::convSqlToShortDate(date));
        return *known;
    }

    std::vector<lists::shows::ShowResult> shows_;
    mutable QHash<QString, QString> shortDates_;
};

} // namespace

Filter filterFor(int option)
{
    switch (option) {
    case 0: return Filter::LastTwelveMonths;
    case 1: return Filter::Year;
    case 2: return Filter::Animal;
    default: return Filter::All;
    }
}

std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request)
{
    if (!herd || !herd->connection().isOpen()) return std::make_shared<ShowRows>(std::vector<lists::shows::ShowResult>());
    return std::make_shared<ShowRows>(lists::shows::showResults(herd->connection(), request));
}

} // namespace showlist
