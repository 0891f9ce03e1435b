// One render's state: the animals, names and coefficients it has needed.

#include "engine/describe/render.h"

#include "base/messages.h"
#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/db/afterreaders.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/db/user.h"
#include "engine/pedigree/inbreedingengine.h"
#include "engine/pedigree/herdkinship.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <optional>
#include <unordered_map>
#include <utility>

namespace describe {

namespace {

bool isGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool isOpen(const db::Connection* connection) { return connection && connection->isOpen(); }

// A note this long (letters) takes the GUI thread milliseconds to read again.
constexpr qsizetype longNote = 100'000;

// The stored `tree.coi` text of an animal as it stands in the file; nullopt
// when no row has the id (or nothing can be read).
std::optional<QString> storedCoi(db::Connection* connection, const QString& id)
{
    if (!isOpen(connection) || id.isEmpty()) return std::nullopt;
    db::Statement query = connection->prepare(QStringLiteral("SELECT coi FROM tree WHERE id = ?"));
    if (!query.isValid() || !query.bindAll({id}) || query.step() != db::Statement::Step::Row) return std::nullopt;
    return query.isNull(0) ? QString() : query.text(0);
}

// Whether storing the coefficient would change the animal's row.
bool changesStoredCoi(db::Connection* connection, const QString& id, double coefficient)
{
    const std::optional<QString> stored = storedCoi(connection, id);
    return stored && *stored != inbreedingold::coiText(coefficient);
}

QString columnText(const db::Statement& query, int column)
{
    return query.isNull(column) ? QString() : validate::rpa(query.text(column), false);
}

} // namespace

struct Render::Caches {
    // Node-based maps: the references handed out stay valid as they grow.
    std::unordered_map<QString, Animal> animals;
    std::unordered_map<QString, CoiValue> cois;
    QHash<QString, QString> titleNames;
    db::Statement titleQuery;  // prepared on first use, reset after each
    std::vector<CoiChange> coiChanges;
};

Render::Render(Source source, OutputKind kind, quint32 seed)
    : caches_(std::make_unique<Caches>()), source_(std::move(source)), kind_(kind), random_(seed)
{
}

Render Render::onGuiThread(const Herd& herd, bool designerOpen, OutputKind kind)
{
    Source source;
    source.connection = herd.sharedConnection();
    if (source.connection) source.kinship = kinship::engine(*source.connection);
    source.settings = herd.sharedUser();
    source.designerOpen = designerOpen;
    source.herdConnection = true;
    return Render(std::move(source), kind, QRandomGenerator::global()->generate());
}

Render::Render(Render&&) noexcept = default;
Render& Render::operator=(Render&&) noexcept = default;

Render::~Render()
{
    // The prepared statement goes before the connection it was prepared on.
    caches_.reset();
}

db::Connection* Render::connection() const { return source_.connection.get(); }

const User* Render::settings() const { return source_.settings.get(); }

const Animal& Render::animal(const QString& id)
{
    const auto found = caches_->animals.find(id);
    if (found != caches_->animals.end()) return found->second;
    Animal& loaded = caches_->animals[id];
    if (isOpen(connection())) loaded.setAnimal(*connection(), settings() ? *settings() : User(), id, true, nullptr, false);
    return loaded;
}

void Render::loadAnimals(const QStringList& ids)
{
    if (!isOpen(connection())) return;
    QStringList missing;
    for (const QString& id : ids) {
        if (!id.isEmpty() && !caches_->animals.count(id)) missing.append(id);
    }
    if (missing.isEmpty()) return;
    std::optional<std::vector<std::pair<QString, Animal>>> loaded = Animal::loadMany(*connection(), settings() ? *settings() : User(), missing);
    if (!loaded) return;
    for (auto& [id, animal] : *loaded) caches_->animals.emplace(id, std::move(animal));
}

QString Render::titleName(const QString& id)
{
    if (id.isEmpty()) return {};
    const auto found = caches_->titleNames.constFind(id);
    if (found != caches_->titleNames.constEnd()) return *found;

    db::Statement& query = caches_->titleQuery;
    if (!query.isValid() && isOpen(connection()))
        query = connection()->prepare(QStringLiteral("SELECT prefix, name, suffix FROM tree WHERE id = ?"));
    QString name;
    if (query.bindAll({id}) && query.step() == db::Statement::Step::Row) {
        name = (columnText(query, 0) + QLatin1Char(' ') + columnText(query, 1) + QLatin1Char(' ') +
                columnText(query, 2))
                   .trimmed();
    }
    query.reset();
    caches_->titleNames.insert(id, name);
    return name;
}

const CoiValue& Render::coi(const Animal& animal)
{
    const auto found = caches_->cois.find(animal.id);
    if (found != caches_->cois.end()) return found->second;

    // Without a pedigree every animal is a founder.
    if (!source_.kinship) source_.kinship = std::make_shared<pedigree::ExactInbreeding>(nullptr);
    CoiValue value;
    value.coefficient = kinship::Kinship(*source_.kinship, animal.fatherId, animal.motherId);
    value.depth = kinship::PedDepth(*source_.kinship, animal.id);
    value.text = coiWords(value.coefficient, value.depth);

    // Only the GUI thread writes the program's file; everyone else hands the
    // value back to it.
    const bool mayWrite = isGuiThread() && source_.herdConnection && isOpen(connection());
    // A read-only herd keeps its stored value: the one shown is worked out here.
    if (isOpen(connection()) && connection()->readOnly())
        return caches_->cois.emplace(animal.id, std::move(value)).first->second;
    // The stored value stands after the note in the row, so reading it reads
    // the whole note again: for a long one the writer, which compares anyway,
    // does that aside instead of the GUI thread.
    const bool compareAside = mayWrite && animal.notes.size() > longNote;
    if (compareAside || changesStoredCoi(connection(), animal.id, value.coefficient)) {
        if (mayWrite) {
            // Written aside, once the opening's readers are done: the animal
            // shows at once.
            db::afterReaders::write(source_.connection, QStringLiteral("tree"),
                                    [id = animal.id, coefficient = value.coefficient](
                                        db::Connection& file) -> db::afterReaders::Told {
                // Stored meanwhile (an Update All) or still the same: nothing to change.
                if (!changesStoredCoi(&file, id, coefficient)) return {};
                QString error;
                if (inbreedingold::storeCoefficient(file, id, coefficient, error)) return {};
                return [error] { messages::msgBox(QStringLiteral("Error Updating record - ") + error); };
            });
        } else {
            caches_->coiChanges.push_back(CoiChange{animal.id, value.coefficient});
        }
    }
    return caches_->cois.emplace(animal.id, std::move(value)).first->second;
}

QString coiWords(double coefficient, qint64 depth)
{
    // A coefficient of 0 is a figure too: the animal is not inbred.
    const QString figure = coefficient == 0 ? QStringLiteral("0%") : mysystem::formatCoiAsPercentage(coefficient, QString());
    return figure + QStringLiteral(" (") + QString::number(depth)
           + (depth == 1 ? QStringLiteral(" generation)") : QStringLiteral(" generations)"));
}

std::vector<CoiChange> Render::takeCoiChanges() { return std::exchange(caches_->coiChanges, {}); }

int Render::pick(int count) { return count <= 0 ? 0 : static_cast<int>(random_.bounded(count)); }

QString Render::finish(const QString& plain) const { return describe::finish(kind_, plain); }

void applyCoiChanges(db::Connection& connection, const std::vector<CoiChange>& changes)
{
    for (const CoiChange& change : changes) {
        if (changesStoredCoi(&connection, change.id, change.coefficient))
            inbreedingold::UpdateRecord(connection, change.id, change.coefficient);
    }
}

} // namespace describe
