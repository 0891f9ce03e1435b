#include "windows/mainwindow/heatlist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/animals/animaldates.h"
#include "data/db/database.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/breedinglists.h"

namespace heatlist {

namespace {

using lists::heats::HeatCycle;

class HeatRows : public RecordRowSource {
public:
    HeatRows(std::shared_ptr<const User> settings, std::vector<HeatCycle> cycles)
        : settings_(std::move(settings)), cycles_(std::move(cycles))
    {
    }

    int rowCount() const override { return static_cast<int>(cycles_.size()); }

    QStringList cells(int row) const override
    {
        const HeatCycle& cycle = cycles_[static_cast<size_t>(row)];
        QStringList cells{cycle.id};
        for (const QString& date : cycle.dates) cells << date;
        cells << cycle.female.titleName();
        for (const QString& date : cycle.dates) cells << dates_.shownStored(date);
        // From the anestrus start as shown, by her own anestrus length.
        cells << mysystem::nextHeatFromCycle(*settings_, cycle.cycle, cells.at(Anestrus));
        return cells;
    }

private:
    std::shared_ptr<const User> settings_;
    std::vector<HeatCycle> cycles_;
    breedinglists::DateTexts dates_;
};

} // namespace

Filter filterFor(int option)
{
    switch (option) {
    case 0: return Filter::LastTwelveMonths;
    case 1: return Filter::All;
    default: return Filter::Animal;
    }
}

std::shared_ptr<RecordRowSource> rows(const Herd* herd, const Request& request)
{
    std::vector<HeatCycle> cycles;
    if (herd) cycles = lists::heats::cycles(herd->connection(), request);
    // Without a herd the settings are the defaults.
    std::shared_ptr<const User> settings = herd ? herd->sharedUser() : std::make_shared<const User>();
    return std::make_shared<HeatRows>(std::move(settings), std::move(cycles));
}

std::vector<QStringList> noticeRows()
{
    const auto notice = [](const char* text) {
        QStringList cells(ColumnCount, QString());
        cells[FemaleColumn] = language::gl(QString::fromLatin1(text));
        return cells;
    };
    return {notice("List requires default Heat intervals"), notice("to be entered in SETTINGS")};
}

} // namespace heatlist
