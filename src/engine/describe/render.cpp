// One render's state: the animals, names and coefficients it has needed.

#include "engine/describe/render.h"

#include "base/mysystem_numbers.h"
#include "data/lookups.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/pedigree/kinship.h"

#include <QHash>

namespace describe {

struct Render::Caches {
    QHash<QString, std::shared_ptr<Animal>> animals;
    QHash<QString, QString> titleNames;
    QHash<QString, CoiValue> cois;
    std::vector<CoiChange> coiChanges;
};

Render::Render(Source source, OutputKind kind, quint32 seed)
    : caches_(std::make_unique<Caches>()), source_(std::move(source)), kind_(kind), random_(seed)
{
}

Render Render::onGuiThread(OutputKind kind)
{
    Source source;
    source.connection = publicVar.db;
    source.kinship = kinship::engine();
    source.settings = publicVar.U;
    source.designerOpen = publicVar.frmPrintIsOpen;
    return Render(std::move(source), kind, QRandomGenerator::global()->generate());
}

Render::Render(Render&&) noexcept = default;
Render& Render::operator=(Render&&) noexcept = default;
Render::~Render() = default;

db::Connection* Render::connection() const { return source_.connection.get(); }

const User* Render::settings() const { return source_.settings.get(); }

const Animal& Render::animal(const QString& id)
{
    auto found = caches_->animals.constFind(id);
    if (found != caches_->animals.constEnd()) return **found;
    auto loaded = std::make_shared<Animal>();
    loaded->setAnimal(id, true);
    caches_->animals.insert(id, loaded);
    return *loaded;
}

QString Render::titleName(const QString& id)
{
    if (id.isEmpty()) return {};
    auto found = caches_->titleNames.constFind(id);
    if (found != caches_->titleNames.constEnd()) return *found;
    const QString name = dataConnect::getName(id, QStringLiteral("titleName"));
    caches_->titleNames.insert(id, name);
    return name;
}

const CoiValue& Render::coi(const Animal& animal)
{
    auto found = caches_->cois.constFind(animal.id);
    if (found != caches_->cois.constEnd()) return *found;
    CoiValue value;
    value.coefficient = kinship::Kinship(animal.fatherId, animal.motherId);
    value.depth = kinship::PedDepth(animal.id);
    value.text = mysystem::formatCoiAsPercentage(value.coefficient, QString()) + QStringLiteral(" (") +
                 QString::number(value.depth) + QStringLiteral(" generations)");
    if (!animal.id.isEmpty()) inbreedingold::UpdateRecord(animal.id, value.coefficient);
    return *caches_->cois.insert(animal.id, value);
}

std::vector<CoiChange> Render::takeCoiChanges() { return std::exchange(caches_->coiChanges, {}); }

int Render::pick(int count) { return count <= 0 ? 0 : static_cast<int>(random_.bounded(count)); }

QString Render::finish(const QString& plain) const { return describe::finish(kind_, plain); }

void applyCoiChanges(const std::vector<CoiChange>& changes)
{
    for (const CoiChange& change : changes) inbreedingold::UpdateRecord(change.id, change.coefficient);
}

} // namespace describe
