#include "data/publicvar.h"

#include "base/datesettings.h"
#include "data/user.h"

#include <stdexcept>
#include <string>

void CsvGrid::check(int row, int column)
{
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount) {
        throw std::out_of_range("CSV grid cell (" + std::to_string(row) + ", " + std::to_string(column)
                                + ") lies outside the grid");
    }
}

QString CsvGrid::at(int row, int column) const
{
    check(row, column);
    if (row >= static_cast<int>(rows_.size())) return {};
    const std::vector<QString>& cells = rows_[static_cast<size_t>(row)];
    return cells.empty() ? QString() : cells[static_cast<size_t>(column)];
}

void CsvGrid::set(int row, int column, const QString& text)
{
    check(row, column);
    if (row >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(row) + 1);
    std::vector<QString>& cells = rows_[static_cast<size_t>(row)];
    if (cells.empty()) cells.resize(columnCount);
    cells[static_cast<size_t>(column)] = text;
}

void CsvGrid::clear()
{
    std::vector<std::vector<QString>>().swap(rows_);
}

void installProgramState(PublicVar& state)
{
    installBaseVar(state);
    dateSettings::setSource([&state]() -> std::optional<dateSettings::Values> {
        const std::shared_ptr<User> user = state.U;
        if (!user) return std::nullopt;
        return dateSettings::Values{
            user->country,
            user->showMonths.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
            user->lifeYears,
        };
    });
}

Herd PublicVar::herd() const
{
    return Herd(db, U, herdFolders());
}

HerdFolders PublicVar::herdFolders() const
{
    return HerdFolders{VelmoranFolder, imageFolder,  htmlFolder,       importFolder,
                       exportFolder,   backupFolder, backgroundFolder, documentFolder};
}

const User& PublicVar::settings() const
{
    static const User defaults;
    return U ? *U : defaults;
}
