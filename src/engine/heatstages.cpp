#include "engine/heatstages.h"

#include "base/textnumbers.h"
#include "data/db/user.h"

#include <cmath>

namespace heatStages {

namespace {

// Whole days of a length text; lengths beyond any calendar count as none.
qint64 days(const QString& text)
{
    const double value = std::trunc(textnumbers::plainReading(text));
    return std::isfinite(value) && std::fabs(value) < 1e7 ? static_cast<qint64>(value) : 0;
}

} // namespace

Lengths settingsLengths(const User& settings)
{
    return {days(settings.proestrus), days(settings.estrus), days(settings.diestrus)};
}

std::optional<std::array<QDate, stageCount>> fromStage(int stage, const QDate& date, const Lengths& lengths)
{
    if (stage < 0 || stage >= stageCount || !date.isValid()) return std::nullopt;
    // Each stage's distance from the proestrus start.
    const std::array<qint64, stageCount> offsets{0, lengths.proestrus, lengths.proestrus + lengths.estrus,
                                                 lengths.proestrus + lengths.estrus + lengths.diestrus};
    const QDate proestrus = date.addDays(-offsets[static_cast<size_t>(stage)]);
    std::array<QDate, stageCount> dates;
    for (size_t index = 0; index < dates.size(); ++index) {
        dates[index] = proestrus.addDays(offsets[index]);
        if (!dates[index].isValid()) return std::nullopt;
    }
    return dates;
}

} // namespace heatStages
