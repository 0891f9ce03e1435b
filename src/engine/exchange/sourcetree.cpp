#include "engine/exchange/sourcetree.h"

#include "data/db/database.h"
#include "data/db/identifiers.h"

#include <QStringList>

namespace exchange {

QString sourceColumns(db::Connection& source, std::initializer_list<const char*> names)
{
    const QStringList present = identifiers::tableColumns(source, QStringLiteral("tree"));
    QStringList selected;
    for (const char* name : names) {
        const auto real = identifiers::findName(present, QString::fromLatin1(name));
        selected << (real ? identifiers::quote(*real) : QStringLiteral("''"));
    }
    return selected.join(QStringLiteral(", "));
}

bool SourceTree::load(db::Connection& source, QString* error)
{
    animals_.clear();
    byId_.clear();
    db::Statement rows = source.prepare(QStringLiteral("SELECT id, %1 FROM tree")
                                            .arg(sourceColumns(source, {"prefix", "name", "fatherId", "motherId"})));
    if (!rows.isValid()) {
        if (error) *error = source.lastError();
        return false;
    }
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        SourceAnimal animal{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4)};
        byId_.insert(animal.id, static_cast<int>(animals_.size()));
        animals_.push_back(std::move(animal));
    }
    if (step == db::Statement::Step::Error) {
        if (error) *error = source.lastError();
        return false;
    }
    return true;
}

const SourceAnimal* SourceTree::find(const QString& id) const
{
    if (id.isEmpty()) return nullptr;
    const auto found = byId_.constFind(id);
    return found == byId_.constEnd() ? nullptr : &animals_[*found];
}

QString SourceTree::prefixAndName(const QString& id) const
{
    const SourceAnimal* animal = find(id);
    if (!animal) return {};
    return (animal->prefix + QLatin1Char(' ') + animal->name).trimmed();
}

QString SourceTree::parentOf(const QString& id, bool father) const
{
    const SourceAnimal* animal = find(id);
    if (!animal) return {};
    return father ? animal->fatherId : animal->motherId;
}

std::array<QString, SourceTree::lastCell + 1> SourceTree::ancestorCells(const QString& id) const
{
    std::array<QString, lastCell + 1> cells;
    cells[0] = id;
    const auto inOwnLine = [&cells](int cell, const QString& candidate) {
        for (int below = cell; below >= 0; below = below == 0 ? -1 : (below - 1) / 2)
            if (cells[below] == candidate) return true;
        return false;
    };
    const auto fill = [&](int child) {
        if (cells[child].isEmpty()) return;
        const int first = 2 * child + 1;
        for (int side = 0; side < 2; ++side) {
            const QString parent = parentOf(cells[child], side == 0);
            if (!parent.isEmpty() && !inOwnLine(child, parent)) cells[first + side] = parent;
        }
    };
    for (int cell = 0; 2 * cell + 2 <= 126; ++cell) fill(cell);
    fill(63);
    return cells;
}

} // namespace exchange
