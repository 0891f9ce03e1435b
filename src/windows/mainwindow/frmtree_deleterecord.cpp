// Deleting one animal: the one way the search list, the menu and the charts
// remove an animal from the open database.
#include "windows/mainwindow/frmtree.h"
#include "data/db/recordtables.h"
#include "data/db/guarded.h"

#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/animals/animallinks.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/lockwait.h"
#include "data/pictures/displaygraphics.h"
#include "data/animals/lookups.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include "data/db/readonlyfile.h"

namespace {

bool confirmed(db::Connection& connection, const QString& id)
{
    const dataConnect::AnimalSummary animal = dataConnect::readAnimal(connection, id);
    // Another program held the file and the user stopped the wait: nothing
    // was read, and a question without the name would pass for the animal.
    if (!animal.found && db::lockWait::keptOut(connection.lastErrorCode())) {
        db::lockWait::tellStoppedOnce();
        return false;
    }
    // The translated text keeps its closing blank: two blanks stand before the name.
    const QString question =
        language::gl(QStringLiteral("Are you sure you want to delete ")) + QLatin1Char(' ') + animal.titleName();
    return messages::askYesNo(question, QStringLiteral("Delete Record?"), messages::Icon::Question) ==
           messages::Answer::Yes;
}

// The row, the links that name the animal as a parent and its stored
// pictures, in one transaction with the auto-save copy taken once.
void deleteRows(db::Connection& connection, const User& settings, const Animal& animal, const QString& id)
{
    db::Transaction transaction(connection);
    const bool copied = transaction.isActive() && dataConnect::startAutoSave(connection, settings, false);
    bool done = transaction.isActive() &&
                dataConnect::DeleteRecord(connection, records::tableName(records::Table::Animals), sql::Condition::equals("id", id));
    // An id that matches no animal has no links or pictures to remove, and
    // pictures stored without an owner must not go in its place.
    if (done && !animal.id.isEmpty()) {
        done = animalLinks::clearParentLinks(connection, {id}) &&
               dataConnect::DeleteRecord(connection, records::tableName(records::Table::Pictures), sql::Condition::equals("nameId", id));
    }
    if (!done || !transaction.commit()) {
        const QString reason = connection.lastError();
        throw std::runtime_error((reason.isEmpty() ? QStringLiteral("Error deleting record") : reason).toStdString());
    }
    if (copied) undoData::written(connection, settings);
}

} // namespace

bool frmTree::deleteThisRecord(const QString& id, bool ask)
{
    // A failure is shown with its message.
    return guarded::valueOr("frmTree.deleteThisRecord", false, [&] {
        const std::shared_ptr<Herd> herd = herd_;
        if (herd && db::readOnlyFile::refused(herd->connection())) return false;
        if (ask && herd && !confirmed(herd->connection(), id)) return false;
        if (!herd || !herd->connection().isOpen()) throw std::runtime_error("No database is open");
        const std::shared_ptr<db::Connection> connection = herd->sharedConnection();

        // Loaded before its row goes: the picture files are found by its names.
        Animal animal;
        animal.setAnimal(*connection, herd->user(), id, true, herd->pictures().get());
        deleteRows(*connection, herd->user(), animal, id);
        // Files last: a failed deletion above leaves the animal whole.
        animal.DeletePictures(*connection, herd->folders().pictures, herd->pictures());
        return true;
    }, guarded::Report::LogAndShow);
}
