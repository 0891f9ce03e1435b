// Loading one stored animal into the record window's form.

#include "data/records/animalsave.h"

#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animals/animal.h"
#include "data/animals/animaldates.h"
#include "data/animals/animalrow.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/storedsize.h"
#include "data/db/user.h"
#include "data/settings/words.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

namespace animalRecord {

namespace {

using Row = animalRow::QueryRow;

QString joinedName(const QString& prefix, const QString& name, const QString& suffix)
{
    return (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
}

QString displayDate(const QString& sqlDate) { return mysystem::cShortDate(mysystem::convSqlToDate(sqlDate)); }

// The stored group list: one trailing comma dropped, split at every comma.
QStringList storedGroups(QString grouped)
{
    if (grouped.endsWith(QLatin1Char(','))) grouped.chop(1);
    if (grouped.isEmpty()) return {};
    return grouped.split(QLatin1Char(','));
}

std::array<QString, 4> cycleParts(const QString& cycle)
{
    std::array<QString, 4> parts{};
    if (cycle.isEmpty()) return parts;
    const QStringList split = cycle.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < split.size() && i < 4; ++i) parts.at(static_cast<std::size_t>(i)) = split.at(i);
    return parts;
}

void readIdentity(AnimalForm& form, const User& settings, const Row& row)
{
    form.prefix = row.display("prefix");
    form.suffix = row.display("suffix");
    form.name = row.display("name");
    form.callName = row.display("callname");
    form.cage = row.display("cage");
    form.tag = row.display("tag");
    form.microchip = row.display("microchip");
    form.sex = validate::getSexName(settings, row.stored("sex"));
    form.dob = displayDate(row.stored("dob"));
    if (!form.dob.isEmpty()) qDebug().noquote() << QStringLiteral("Displaying ") + form.dob;
    form.birthEstimate = row.flag("birthEstimate");
    form.neutered = row.flag("neutered");
    form.breed = row.display("breed");
    form.colour = row.display("colour");
}

void readLinks(AnimalForm& form, const Row& row)
{
    form.fatherId = row.stored("fatherId");
    form.fatherName = form.fatherId.isEmpty() ? QString() : animalRow::parentTitleName(row, "sire_prefix", "sire_name", "sire_suffix");
    form.motherId = row.stored("motherId");
    form.motherName = form.motherId.isEmpty() ? QString() : animalRow::parentTitleName(row, "dam_prefix", "dam_name", "dam_suffix");
    form.breederId = row.stored("breederId");
    form.breederName = form.breederId.isEmpty() ? QString() : row.display("breeder_contact");
    form.ownerId = row.stored("ownerId");
    form.ownerName = form.ownerId.isEmpty() ? QString() : row.display("owner_contact");
}

void readStatus(AnimalForm& form, const Row& row)
{
    form.breeder = row.flag("breeder");
    form.owner = row.flag("owner");
    form.leased = row.flag("leased");
    form.retired = row.flag("retired");
    form.forSale = row.flag("forSale");
    form.deceased = row.flag("deceased");
    form.dateDeceased = displayDate(row.stored("dateDeceased"));
    form.deceasedReason = row.display("deceasedReason");
}

void readDetails(AnimalForm& form, const Row& row)
{
    for (std::size_t n = 0; n < form.customFields.size(); ++n)
        form.customFields.at(n) = row.display(QStringLiteral("customField%1").arg(n + 1));
    form.groups = storedGroups(row.display("grouped"));
    form.notes = row.display("notes");
    form.cycle = cycleParts(row.display("cycle"));
}

// The sale is shown when its record has a date; the purchase whenever it
// has a record. Ticking Sold unticks "I am the owner" and "For Sale" in the
// window, so the loaded form says the same.
void readTrade(AnimalForm& form, db::Connection& connection, const QString& id)
{
    db::Statement trade = connection.prepare(QString::fromLatin1(animalRow::tradeQuery));
    if (!trade.isValid() || !trade.bindAll({id, id})) return;
    while (trade.step() == db::Statement::Step::Row) {
        const QString day = trade.isNull(1) ? QString() : trade.text(1);
        const QString price = trade.isNull(2) ? QString() : trade.text(2);
        if (trade.text(0) == QLatin1String("1")) {
            if (day.isEmpty()) continue;
            form.sold = true;
            form.dateSold = mysystem::convSqlToShortDate(day);
            form.soldPrice = price;
            form.forSale = false;
            form.owner = false;
        } else {
            form.purchased = true;
            form.dateBought = day.isEmpty() ? QString() : mysystem::convSqlToShortDate(day);
            form.purchasePrice = price;
        }
    }
}

QString dateAddedText(const QString& id, const QString& sqlDate)
{
    Animal animal;
    animal.id = id;
    animal.dateAdded = mysystem::convSqlToDate(sqlDate);
    return mysystem::getDateAdded(&animal);
}

} // namespace

bool holdsLongNote(db::Connection& connection, const QString& id)
{
    db::Statement rowid = connection.prepare(QStringLiteral("SELECT rowid FROM tree WHERE id = ?"));
    if (!rowid.isValid() || !rowid.bindAll({id}) || rowid.step() != db::Statement::Step::Row) return false;
    const std::optional<qint64> bytes = db::storedBytes(connection, "tree", "notes", rowid.text(0).toLongLong());
    return bytes && *bytes > longNoteBytes;
}

LoadedAnimal loadAnimalForm(db::Connection& connection, const User& settings, const QString& id)
{
    LoadedAnimal loaded;
    if (id.isEmpty() || !connection.isOpen()) return loaded;
    Row row;
    if (!row.read(connection, QString::fromLatin1(animalRow::fullQuery), {id},
                  QStringLiteral("animalRecord.loadAnimalForm")))
        return loaded;

    loaded.id = row.stored("id");
    AnimalForm& form = loaded.form;
    readIdentity(form, settings, row);
    readLinks(form, row);
    readStatus(form, row);
    readDetails(form, row);
    readTrade(form, connection, loaded.id);
    loaded.titleName = joinedName(form.prefix, form.name, form.suffix);
    loaded.dateAdded = dateAddedText(loaded.id, row.stored("DateAdded"));
    loaded.oldPrefix = form.prefix.trimmed();
    loaded.oldName = form.name.trimmed();
    loaded.oldSuffix = form.suffix.trimmed();
    return loaded;
}

QStringList groupRows(QStringList groups)
{
    std::sort(groups.begin(), groups.end());
    QStringList rows;
    for (const QString& group : groups) {
        const QString shown = validate::rpa(group, false);
        if (shown.isEmpty()) continue;
        if (!rows.isEmpty() && rows.last().compare(shown, Qt::CaseInsensitive) == 0) continue;
        rows << shown;
    }
    return rows;
}

} // namespace animalRecord
