#include "data/records/waitinglist.h"

#include "base/language.h"
#include "base/money.h"
#include "base/numberkinds.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_text.h"
#include "base/validate.h"
#include "data/lineage/animalsdictionary.h"
#include "data/db/database.h"
#include "data/db/rowread.h"

#include <sqlite3.h>

#include <optional>

namespace waitingList {

namespace {

using language::gl;

// An amount passes when it is one from 0 that the one money reader reads
// whole, so what is stored reads back as typed; none typed passes too.
bool amountFits(const QString& typed)
{
    return typed.isEmpty() || numberKinds::holds(numberKinds::Kind::Money, typed);
}

bool dateFits(const QString& typed)
{
    return typed.isEmpty() || mysystem::IsDate(typed);
}

QVariantList storedValues(const TypedEntry& entry)
{
    return {entry.contactId,
            mysystem::convDisplayDateToSql(entry.applied),
            storedAmount(entry.price),
            entry.father,
            entry.mother,
            validate::rma(entry.offspringName),
            entry.status,
            storedAmount(entry.deposit),
            mysystem::convDisplayDateToSql(entry.due),
            mysystem::convDisplayDateToSql(entry.received),
            validate::rma(entry.notes)};
}

// The buyer's contact row: by its id when one was chosen, else the first of
// that name; none when there is none. False when the look-up was refused.
bool findBuyer(db::Connection& connection, const TypedEntry& entry, std::optional<QString>& id, QString& notes)
{
    const bool byId = !entry.contactId.isEmpty();
    db::Statement contact = connection.prepare(
        byId ? QStringLiteral("SELECT id, notes FROM contacts WHERE id = ?")
             : QStringLiteral("SELECT id, notes FROM contacts WHERE name = ? ORDER BY id LIMIT 1"));
    if (!contact.isValid() || !contact.bind(1, byId ? entry.contactId : validate::rma(entry.buyerName))) return false;
    const db::Statement::Step step = contact.step();
    if (step == db::Statement::Step::Error) return false;
    id = step == db::Statement::Step::Row ? std::optional<QString>(contact.text(0)) : std::nullopt;
    notes = step == db::Statement::Step::Row ? validate::rpa(contact.text(1)) : QString();
    return true;
}

bool noteOnContact(db::Connection& connection, const TypedEntry& entry)
{
    std::optional<QString> id;
    QString notes;
    if (!findBuyer(connection, entry, id, notes)) return false;
    if (!id) return true;
    const QString noted = notes + QLatin1Char('\n') + contactNoteLine(entry);
    return connection.exec(QStringLiteral("UPDATE contacts SET notes = ? WHERE id = ?"),
                           {validate::rma(noted), *id});
}

// The columns titleOf reads for the animal joined as `alias`.
QString nameColumns(const char* alias)
{
    return QStringLiteral("%1.prefix, %1.name, %1.suffix").arg(QLatin1String(alias));
}

// The title name of the animal whose stored prefix, name and suffix start at `first`.
QString titleOf(const db::Statement& row, int first)
{
    return animalsDictionary::titleName(row.text(first), row.text(first + 1), row.text(first + 2));
}

QString textOf(const db::Statement& row, int column)
{
    return validate::rpa(row.text(column));
}

Outcome noSuchRow(const QString& id)
{
    return {Result::NoSuchRow, 0, QStringLiteral("no waiting entry has the id ") + id};
}

} // namespace

std::optional<StoredEntry> read(db::Connection& connection, const QString& id)
{
    // A parent is the animal its id text names under SQLite's comparison, as
    // a look-up of that id finds it.
    const QString sql = QStringLiteral(
                            "SELECT w.contactId, c.name, w.appliedDate, w.agreedPrice, w.father, w.mother, "
                            "w.offSpringName, w.status, w.depositPaid, w.due, w.received, w.notes, %1, %2 "
                            "FROM waiting w LEFT JOIN contacts c ON c.id = w.contactId "
                            "LEFT JOIN tree f ON f.id = w.father LEFT JOIN tree m ON m.id = w.mother WHERE w.id = ?")
                            .arg(nameColumns("f"), nameColumns("m"));
    const std::optional<db::Statement> found = rowRead::byId(connection, sql, id, QStringLiteral("waitingList.read"));
    if (!found) return std::nullopt;
    const db::Statement& row = *found;
    StoredEntry entry{.contactId = textOf(row, 0),
                      .applied = textOf(row, 2),
                      .price = textOf(row, 3),
                      .father = textOf(row, 4),
                      .mother = textOf(row, 5),
                      .offspringName = textOf(row, 6),
                      .status = textOf(row, 7),
                      .deposit = textOf(row, 8),
                      .due = textOf(row, 9),
                      .received = textOf(row, 10),
                      .notes = textOf(row, 11)};
    if (!entry.contactId.isEmpty()) entry.buyerName = textOf(row, 1);
    if (!entry.father.isEmpty()) entry.fatherName = titleOf(row, 12);
    if (!entry.mother.isEmpty()) entry.motherName = titleOf(row, 15);
    return entry;
}

ModelAnimal readModel(db::Connection& connection, const QString& animalId)
{
    if (animalId.isEmpty()) return {};
    // Each parent is the animal of its recorded id without the blanks around it.
    const QString blanks = QStringLiteral("' ' || char(9, 10, 11, 12, 13)");
    const QString sql = QStringLiteral(
                            "SELECT %1, a.fatherId, a.motherId, a.dob, %2, %3 FROM tree a "
                            "LEFT JOIN tree f ON f.id = trim(a.fatherId, %4) "
                            "LEFT JOIN tree m ON m.id = trim(a.motherId, %4) WHERE a.id = ?")
                            .arg(nameColumns("a"), nameColumns("f"), nameColumns("m"), blanks);
    const std::optional<db::Statement> found =
        rowRead::byId(connection, sql, animalId, QStringLiteral("waitingList.readModel"));
    if (!found) return {};
    const db::Statement& row = *found;
    ModelAnimal model{.titleName = titleOf(row, 0),
                      .father = row.text(3).trimmed(),
                      .mother = row.text(4).trimmed(),
                      .born = mysystem::convSqlToDate(row.text(5))};
    if (!model.father.isEmpty()) model.fatherName = titleOf(row, 6);
    if (!model.mother.isEmpty()) model.motherName = titleOf(row, 9);
    return model;
}

// Each problem on a line of its own, so none runs into the next.
QString problems(const TypedEntry& entry, const QString& fatherWord, const QString& motherWord)
{
    const QChar lineEnd = QLatin1Char('\n');
    QString found;
    const auto add = [&found](const QString& sentence) { mysystem::appendSentence(found, sentence); };
    if (entry.buyerName.isEmpty()) add(gl("Please enter the name of the buyer") + QLatin1Char('.') + lineEnd);
    if (entry.applied.isEmpty())
        add(gl("Please enter the Date Applied.") + lineEnd);
    else if (!mysystem::IsDate(entry.applied))
        add(gl("Please enter the Date Applied in a date format.") + lineEnd);
    if (!amountFits(entry.price)) add(gl("Please enter the Agreed Price as a numeric value.") + lineEnd);
    if (entry.status.isEmpty()) add(gl("Please choose a Status.") + lineEnd);
    if (!amountFits(entry.deposit)) add(gl("Please enter the Deposit as a numeric value.") + lineEnd);
    if (!dateFits(entry.due)) add(gl("Please enter the Date Due in a date format.") + lineEnd);
    if (!dateFits(entry.received)) add(gl("Please enter the Date Received in a date format.") + lineEnd);
    if (entry.fatherName.isEmpty()) add(gl("Please enter the name of the ") + fatherWord + QLatin1Char('.') + lineEnd);
    if (entry.motherName.isEmpty()) add(gl("Please enter the name of the ") + motherWord + QLatin1Char('.') + lineEnd);
    return found;
}

QString storedAmount(const QString& typed)
{
    return Money::read(typed).plainText();
}

QString contactNoteLine(const TypedEntry& entry)
{
    return mysystem::convSqlToShortDate(mysystem::convDisplayDateToSql(entry.applied))
           + QStringLiteral(" - waiting to purchase ") + entry.offspringName + QStringLiteral(" from parents ")
           + entry.fatherName + QStringLiteral(" / ") + entry.motherName;
}

Outcome addEntry(db::Connection& connection, const User& user, const TypedEntry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("INSERT INTO waiting (contactId, appliedDate, agreedPrice, father, mother, "
                                            "offSpringName, status, depositPaid, due, received, notes) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             storedValues(entry)))
            return std::nullopt;
        const qint64 id = connection.lastInsertId();
        if (!noteOnContact(connection, entry)) return std::nullopt;
        return rowWrite::written(id);
    });
}

Outcome updateEntry(db::Connection& connection, const User& user, const QString& id, const TypedEntry& entry)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        const std::optional<bool> exists = rowWrite::rowExists(connection, QStringLiteral("waiting"), id);
        if (!exists) return std::nullopt;
        if (!*exists) return noSuchRow(id);
        if (!connection.exec(QStringLiteral("UPDATE waiting SET contactId = ?, appliedDate = ?, agreedPrice = ?, "
                                            "father = ?, mother = ?, offSpringName = ?, status = ?, depositPaid = ?, "
                                            "due = ?, received = ?, notes = ? WHERE id = ?"),
                             storedValues(entry) << id))
            return std::nullopt;
        return rowWrite::written();
    });
}

Outcome deleteEntry(db::Connection& connection, const User& user, const QString& id)
{
    return rowWrite::asOneAction(connection, user, [&]() -> std::optional<Outcome> {
        if (!connection.exec(QStringLiteral("DELETE FROM waiting WHERE id = ?"), {id})) return std::nullopt;
        if (sqlite3_changes(connection.handle()) == 0) return noSuchRow(id);
        return rowWrite::written();
    });
}

} // namespace waitingList
