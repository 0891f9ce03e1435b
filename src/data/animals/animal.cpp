#include "data/animals/animal.h"

#include "data/animals/animalrow.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_numbers.h"
#include "data/animals/mysystem_weights.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/user.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <array>

namespace {

bool isWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

using language::gl;

using animalRow::QueryRow;
using animalRow::parentTitleName;

const char* const kPartialQuery = "SELECT * FROM tree WHERE id = ?";

// The fields both loads read.
void readStatus(Animal& a, const QueryRow& row)
{
    a.deceased = row.display("deceased");
    a.dateDeceased = mysystem::convSqlToDate(row.stored("dateDeceased"));
    a.deceasedReason = row.display("deceasedReason");
    a.grouped = row.display("grouped");
    if (a.grouped.endsWith(QLatin1Char(','))) a.grouped.chop(1);
    a.DOB = mysystem::convSqlToDate(row.stored("DOB"));
    a.birthEstimate = row.display("birthEstimate");
    a.neutered = row.display("neutered");
}

// One sale (kind "1") or purchase record: day, price and party as stored.
struct TradeRecord {
    QString kind;
    QString day;
    QString price;
    QString party;
};

void applyTrade(Animal& a, const TradeRecord& record)
{
    if (record.kind == QLatin1String("1")) {
        a.sold = QStringLiteral("True");
        a.soldDate = record.day;
        a.soldPrice = record.price;
        a.soldTo = validate::rpa(record.party, false);
    } else {
        a.purchased = QStringLiteral("True");
        // Read in display form, then unescaped once more, as the seller always was.
        a.purchasedFrom = validate::rpa(validate::rpa(record.party, false), false);
        a.purchaseDate = record.day;
        a.PurchasePrice = record.price;
    }
}

TradeRecord tradeRecord(const db::Statement& rows, int first)
{
    const auto text = [&rows](int column) { return rows.isNull(column) ? QString() : rows.text(column); };
    return {text(first), text(first + 1), text(first + 2), text(first + 3)};
}

// Sale and purchase: without a record the fields keep their values.
void readTrade(Animal& a, db::Connection& connection)
{
    db::Statement trade = connection.prepare(QString::fromLatin1(animalRow::tradeQuery));
    if (!trade.isValid() || !trade.bindAll({a.id, a.id})) return;
    while (trade.step() == db::Statement::Step::Row) applyTrade(a, tradeRecord(trade, 0));
}

// The columns only the full load reads.
void readRecord(Animal& a, const QueryRow& row)
{
    a.prefix = row.display("prefix");
    a.suffix = row.display("suffix");
    a.dbName = row.stored("name");
    a.callName = row.display("callname");
    a.colour = row.display("colour");
    a.breed = row.display("breed");
    a.sex = row.stored("sex");
    a.fatherId = row.stored("fatherId");
    a.motherId = row.stored("motherId");
    a.cage = row.display("cage");
    a.tag = row.display("tag");
    a.microchip = row.display("microchip");
    a.notes = row.display("notes");
    a.breeder = row.display("breeder");
    a.owner = row.stored("owner");
    a.leased = row.stored("leased");
    a.retired = row.stored("retired");
    a.forSale = row.display("forSale");
    a.health = row.display("health");
    a.breederId = row.stored("breederId");
    a.ownerId = row.stored("ownerId");
    a.cycle = row.display("cycle");
    QString* const customFields[] = {
        &a.customField1,  &a.customField2,  &a.customField3,  &a.customField4,  &a.customField5,
        &a.customField6,  &a.customField7,  &a.customField8,  &a.customField9,  &a.customField10,
        &a.customField11, &a.customField12, &a.customField13, &a.customField14, &a.customField15};
    for (int n = 1; n <= 15; ++n)
        *customFields[n - 1] = row.display(QStringLiteral("customfield%1").arg(n));
    a.dateAdded = mysystem::convSqlToDate(row.stored("DateAdded"));
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The zero life-expectancy notice appears once for each database the user
// opens, and only where a window can show it: loops over many animals and
// workers would otherwise repeat it for every animal.
void showLifeYearsNoticeOnce(const db::Connection& connection)
{
    if (!onGuiThread()) return;
    // Openings are numbered across all connections, so a later opening never
    // passes for one that has gone (GUI thread only).
    static quint64 lastShownFor = 0;
    const quint64 opening = connection.changeStamp().opening;
    if (opening != 0 && opening == lastShownFor) return;
    lastShownFor = opening;
    messages::msgBox(gl("Check Settings") + QLatin1Char('\n')
                     + gl("Age calculations are invalid when Maximum Life Expectancy is zero.") + QLatin1Char('\n')
                     + gl("Open SETTINGS and enter a Maximum Life Expectancy for this species."));
}

}  // namespace

void Animal::setAnimal(db::Connection& connection, const User& settings, const QString& animalId, bool full,
                       const displayGraphics::PictureDictionary* pictures, bool withPictures)
{
    if (animalId.isEmpty()) return;
    QueryRow row;
    const bool found = connection.isOpen()
                       && row.read(connection, QString::fromLatin1(full ? animalRow::fullQuery : kPartialQuery), {animalId},
                                   QStringLiteral("Animal.setAnimal"));
    // No row (or no open database): the empty id tells the caller.
    id = found ? row.stored("id") : QString();
    if (id.isEmpty()) return;

    readStatus(*this, row);
    readTrade(*this, connection);
    if (!full) {
        // The litter list shows the age of each row after a partial load, and
        // everything the age text needs has been read.
        age = formatAge(settings, connection);
        return;
    }
    readFull(row, mysystem::GetWeight(connection, settings, id), settings, connection, pictures, withPictures);
}

void Animal::readFull(const QueryRow& row, const QString& weightText, const User& settings,
                      db::Connection& connection, const displayGraphics::PictureDictionary* pictures,
                      bool withPictures)
{
    readRecord(*this, row);

    name = validate::rpa(dbName, false);
    father = fatherId.isEmpty() ? QString() : parentTitleName(row, "sire_prefix", "sire_name", "sire_suffix");
    mother = motherId.isEmpty() ? QString() : parentTitleName(row, "dam_prefix", "dam_name", "dam_suffix");
    weight = weightText;
    groupedAll = grouped.isEmpty() ? QStringList() : grouped.split(QLatin1Char(','));
    titleName = (prefix + QLatin1Char(' ') + name + QLatin1Char(' ') + suffix).trimmed();
    if (DOB) {
        strDOB = mysystem::cShortDate(DOB);
        if (isWord(birthEstimate, "true")) strDOB += QStringLiteral(" (") + gl("approximate") + QLatin1Char(')');
    }
    age = formatAge(settings, connection);
    getCycle();
    breederName = breederId.isEmpty() ? QString() : row.display("breeder_contact");
    ownerName = ownerId.isEmpty() ? QString() : row.display("owner_contact");

    if (withPictures) {
        refreshdbPictures(connection);
        refreshPictures(pictures, row.stored("prefix"), dbName);
    }

    const QString storedCoi = row.display("coi");
    if (!storedCoi.isEmpty()) coi = mysystem::formatCoiAsPercentage(textnumbers::plainReading(storedCoi), QString());
}

namespace {

// The rows of one batch of asked ids, by asked id; the ids the rows carry.
struct BatchRows {
    QHash<QString, QueryRow> rows;
    QStringList rowIds;
};

std::optional<BatchRows> readRows(db::Connection& connection, const QStringList& batch)
{
    const QString sql = animalRow::withIds(batch.size()) + QLatin1String(animalRow::fullRowsOfIds);
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(QVariantList(batch.cbegin(), batch.cend()))) return std::nullopt;
    BatchRows found;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        QueryRow& row = found.rows[statement.text(0)];
        row.take(statement);
        const QString rowId = row.stored("id");
        if (!found.rowIds.contains(rowId)) found.rowIds.append(rowId);  // a batch is short: at most 999
    }
    if (step == db::Statement::Step::Error) {
        Error::writeErrorLog(QStringLiteral("Animal.loadMany"), connection.lastError());
        return std::nullopt;
    }
    return found;
}

// The first sale and the first purchase of each id, in that order.
std::optional<QHash<QString, std::vector<TradeRecord>>> readTrades(db::Connection& connection, const QStringList& ids)
{
    db::Statement statement =
        connection.prepare(animalRow::withIds(ids.size()) + QLatin1String(animalRow::tradeRowsOfIds));
    if (!statement.isValid() || !statement.bindAll(QVariantList(ids.cbegin(), ids.cend()))) return std::nullopt;
    QHash<QString, std::vector<TradeRecord>> trades;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        std::vector<TradeRecord>& records = trades[statement.text(0)];
        const TradeRecord record = tradeRecord(statement, 1);
        const bool kindTaken = std::any_of(records.cbegin(), records.cend(),
                                           [&record](const TradeRecord& r) { return r.kind == record.kind; });
        if (!kindTaken) records.push_back(record);
    }
    if (step == db::Statement::Step::Error) return std::nullopt;
    return trades;
}

} // namespace

std::optional<std::vector<std::pair<QString, Animal>>> Animal::loadMany(db::Connection& connection,
                                                                         const User& settings,
                                                                         const QStringList& ids)
{
    QStringList asked;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        asked.append(id);
    }
    std::vector<std::pair<QString, Animal>> loaded;
    if (!connection.isOpen()) return std::nullopt;
    for (qsizetype first = 0; first < asked.size(); first += animalRow::idsPerQuery) {
        const QStringList batch = asked.mid(first, animalRow::idsPerQuery);
        const std::optional<BatchRows> found = readRows(connection, batch);
        if (!found) return std::nullopt;
        const auto trades = readTrades(connection, found->rowIds);
        const auto weights = mysystem::GetWeights(connection, settings, found->rowIds);
        if (!trades || !weights) return std::nullopt;
        for (const QString& id : batch) {
            Animal& animal = loaded.emplace_back(id, Animal()).second;
            const auto row = found->rows.constFind(id);
            if (row == found->rows.cend()) continue;
            animal.id = row->stored("id");
            if (animal.id.isEmpty()) continue;
            readStatus(animal, *row);
            for (const TradeRecord& record : trades->value(animal.id)) applyTrade(animal, record);
            animal.readFull(*row, weights->value(animal.id), settings, connection, nullptr, false);
        }
    }
    return loaded;
}

QString Animal::getFinalAge(const Date& d) const
{
    if (!d) return {};
    return QStringLiteral(" on ") + mysystem::cShortDate(d);
}

void Animal::getCycle()
{
    if (cycle.isEmpty()) return;
    const QStringList parts = cycle.split(QLatin1Char('.'));
    QString* const stages[] = {&proestrus, &estrus, &diestrus, &anestrus};
    for (qsizetype i = 0; i < parts.size() && i < 4; ++i) *stages[i] = parts.at(i);
}

QString Animal::formatAge(const User& settings, const db::Connection& connection) const
{
    return ageAndStatus({deceased, dateDeceased, deceasedReason, DOB, birthEstimate}, settings, connection);
}

QString Animal::ageAndStatus(const AgeFacts& facts, const User& settings, const db::Connection& herdConnection)
{
    const Date& DOB = facts.DOB;
    const Date& dateDeceased = facts.dateDeceased;
    if (isWord(facts.deceased, "True")) {
        const QString dead = gl("Deceased");
        if (DOB && dateDeceased)
            return dead + QLatin1Char(' ') + gl("at") + QLatin1Char(' ') + mysystem::getAge(DOB, dateDeceased, false);
        if (!DOB && dateDeceased)
            return dead + QLatin1Char(' ') + facts.deceasedReason + QLatin1Char(' ') + mysystem::cShortDate(dateDeceased);
        return dead;
    }

    const qint64 lifeYears = settings.lifeYears;
    if (lifeYears == 0) {
        showLifeYearsNoticeOnce(herdConnection);
        return QStringLiteral("???????");
    }

    QString text;
    if (DOB) {
        if (validate::GetAgeInDays(DOB, std::nullopt) > static_cast<double>(lifeYears) * 365) {
            text = gl("Deceased");
        } else {
            text = mysystem::getAge(DOB, std::nullopt, false);
            if (isWord(facts.birthEstimate, "true")) text += QStringLiteral(" (") + gl("approximate") + QLatin1Char(')');
        }
    }
    return text.isEmpty() ? gl("Unknown") : text;
}

QString& Animal::picturePath(int slot)
{
    static constexpr std::array<QString Animal::*, slotCount> paths{
        &Animal::picture,  &Animal::picture1, &Animal::picture2, &Animal::picture3, &Animal::picture4,
        &Animal::picture5, &Animal::picture6, &Animal::picture7, &Animal::picture8};
    return this->*paths.at(slot);
}

QString& Animal::pictureLabel(int slot)
{
    static constexpr std::array<QString Animal::*, slotCount> labels{
        &Animal::picLabel,  &Animal::picLabel1, &Animal::picLabel2, &Animal::picLabel3, &Animal::picLabel4,
        &Animal::picLabel5, &Animal::picLabel6, &Animal::picLabel7, &Animal::picLabel8};
    return this->*labels.at(slot);
}

Animal::Picture& Animal::storedPicture(int slot)
{
    static constexpr std::array<Picture Animal::*, slotCount> pictures{
        &Animal::dbPic0, &Animal::dbPic1, &Animal::dbPic2, &Animal::dbPic3, &Animal::dbPic4,
        &Animal::dbPic5, &Animal::dbPic6, &Animal::dbPic7, &Animal::dbPic8};
    return this->*pictures.at(slot);
}

QString& Animal::storedCaption(int slot)
{
    static constexpr std::array<QString Animal::*, slotCount> captions{
        &Animal::dbPicCaption0, &Animal::dbPicCaption1, &Animal::dbPicCaption2,
        &Animal::dbPicCaption3, &Animal::dbPicCaption4, &Animal::dbPicCaption5,
        &Animal::dbPicCaption6, &Animal::dbPicCaption7, &Animal::dbPicCaption8};
    return this->*captions.at(slot);
}
