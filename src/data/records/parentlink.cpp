#include "data/records/parentlink.h"

#include "data/lineage/herdcaches.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/animals/lookups.h"
#include "data/animals/mysystem_sex.h"
#include "data/lineage/pedigreegraph.h"
#include "data/db/user.h"
#include "data/db/undodata.h"
#include "data/settings/words.h"
#include "data/db/user.h"

#include <vector>

namespace parentLink {

QSet<QString> selfAndDescendants(const PedigreeGraph& graph, const QString& id)
{
    QSet<QString> found;
    const int start = graph.indexOf(id);
    if (id.isEmpty() || start < 0) return found;
    std::vector<char> seen(static_cast<std::size_t>(graph.size()), 0);
    std::vector<int> pending{start};
    seen[static_cast<std::size_t>(start)] = 1;
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        found.insert(graph.id(node));
        for (const int child : graph.children(node)) {
            if (seen[static_cast<std::size_t>(child)]) continue;
            seen[static_cast<std::size_t>(child)] = 1;
            pending.push_back(child);
        }
    }
    return found;
}

bool closesCycle(const PedigreeGraph& graph, const QString& parentId, const QString& childId)
{
    if (parentId == childId) return true;
    const int parent = graph.indexOf(parentId);
    const int child = graph.indexOf(childId);
    return parent >= 0 && child >= 0 && graph.isSelfOrDescendant(parent, child);
}

std::optional<Parent> fitsAs(const User& settings, const QString& storedSex)
{
    const QString word = storedSex.trimmed();
    if (word.isEmpty()) return std::nullopt;
    // The breeders' words first; the species' words of the settings cover
    // what those do not know ("Cob", "Pen").
    QString sex = mysystem::convertSex(word);
    if (sex == QLatin1String("undefined")) sex = validate::getMaleFemaleSex(settings, word);
    if (sex == QLatin1String("male")) return Parent::Father;
    if (sex == QLatin1String("female")) return Parent::Mother;
    return std::nullopt;
}

QString sexQuestion(db::Connection& connection, const User& settings, Parent parent, const QString& animalId)
{
    if (animalId.isEmpty()) return {};
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(connection, animalId);
    const std::optional<Parent> fits = fitsAs(settings, animal.sex);
    if (!fits || *fits == parent) return {};
    const char* question = parent == Parent::Father ? "is recorded as female. Link her as the sire?"
                                                    : "is recorded as male. Link him as the dam?";
    return (animal.titleName() + QLatin1Char(' ')
            + language::gl(QString::fromLatin1(question)))
        .trimmed();
}

std::optional<userAnswers::YesNoQuestion> sexConfirmation(db::Connection& connection, const User& settings,
                                                          Parent parent, const QString& animalId)
{
    const QString question = sexQuestion(connection, settings, parent, animalId);
    if (question.isEmpty()) return std::nullopt;
    return userAnswers::YesNoQuestion{question, language::gl(QStringLiteral("Link Parent"))};
}

std::optional<userAnswers::YesNoQuestion> ageConfirmation(db::Connection& connection, Parent parent,
                                                          const QString& animalId, const Young& young)
{
    if (animalId.isEmpty() || !young.born) return std::nullopt;
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(connection, animalId);
    const mysystem::Date born = animal.dob();
    if (!animal.found || !born || born->date() <= *young.born) return std::nullopt;
    const QString use = parent == Parent::Father ? QStringLiteral("Use it as the father?")
                                                 : QStringLiteral("Use it as the mother?");
    const QString question = animal.titleName() + QLatin1Char(' ') + language::gl(QStringLiteral("was born after"))
                             + QLatin1Char(' ') + young.name.trimmed() + QStringLiteral(". ") + language::gl(use);
    return userAnswers::YesNoQuestion{question.trimmed(), language::gl(QStringLiteral("Link Parent"))};
}

namespace {

bool write(db::Connection& connection, const User& settings, const QString& column, const QString& parentId,
           const QString& childId, QString& error)
{
    db::Transaction transaction(connection);
    const bool copied = dataConnect::startAutoSave(connection, settings, false);
    const QString sql = QStringLiteral("UPDATE tree SET %1 = ? WHERE id = ?").arg(column);
    if (!connection.exec(sql, {parentId, childId}) || !transaction.commit()) {
        error = connection.lastError();
        return false;
    }
    if (copied) undoData::written(connection, settings);
    return true;
}

} // namespace

bool linkChildToParent(db::Connection& connection, const User& settings, const QString& sex, const QString& parentId,
                       const QString& childId, const userAnswers::Confirm& confirm)
{
    QString column;
    Parent parent = Parent::Father;
    if (sex.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) {
        column = QStringLiteral("fatherId");
    } else if (sex.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) {
        column = QStringLiteral("motherId");
        parent = Parent::Mother;
    } else {
        return false;
    }

    if (!connection.isOpen()) {
        messages::msgBox(language::gl(QStringLiteral("Error saving record - ")) + QStringLiteral("No database is open"));
        return false;
    }
    if (closesCycle(*HerdCaches::of(connection).pedigree().current(), parentId, childId)) {
        messages::msgBox(language::gl(QStringLiteral("An animal cannot be its own ancestor.")));
        return false;
    }
    if (!userAnswers::goesOn(sexConfirmation(connection, settings, parent, parentId), confirm)) return false;
    QString error;
    if (write(connection, settings, column, parentId, childId, error)) return true;
    messages::msgBox(language::gl(QStringLiteral("Error saving record - ")) + error);
    return false;
}

} // namespace parentLink
