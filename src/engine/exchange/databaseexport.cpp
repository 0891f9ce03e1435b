#include "engine/exchange/databaseexport.h"

#include "base/atomicfile.h"
#include "base/childpath.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/db/database.h"
#include "data/herd/encryption.h"
#include "data/db/identifiers.h"
#include "data/db/replacedfile.h"
#include "data/herd/pendingsplit.h"
#include "data/db/schema.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace exchange {

namespace {

using language::gl;

bool yes(const ExportAsks& asks, const QString& text, const QString& title)
{
    return asks.confirm && asks.confirm({text, title});
}

int indexOf(const QStringList& columns, const char* name)
{
    for (int n = 0; n < columns.size(); ++n)
        if (columns[n].compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return n;
    return -1;
}

bool samePath(const QString& a, const QString& b)
{
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

// The columns both files have, in the herd's order, without the ones named.
QStringList sharedColumns(db::Connection& herd, db::Connection& target, const QString& table,
                          std::initializer_list<const char*> left)
{
    const QStringList theirs = identifiers::tableColumns(target, table);
    QStringList columns;
    for (const QString& column : identifiers::tableColumns(herd, table)) {
        bool skip = column.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0;
        for (const char* name : left) skip = skip || column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        if (!skip && identifiers::findName(theirs, column)) columns << column;
    }
    return columns;
}

QString quotedList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns) quoted << identifiers::quote(column);
    return quoted.join(QStringLiteral(", "));
}

QString insertSql(const QString& table, const QStringList& columns)
{
    QStringList marks;
    for (qsizetype n = 0; n < columns.size(); ++n) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(identifiers::quote(table), quotedList(columns), marks.join(QLatin1Char(',')));
}

QVariantList rowValues(const db::Statement& row, int first, int count)
{
    QVariantList values;
    values.reserve(count);
    for (int n = 0; n < count; ++n) values << row.value(first + n);
    return values;
}

QString idText(qint64 id)
{
    return QString::number(id);
}

// The connection's PRAGMA cache_size: pages, or KiB when negative.
std::optional<qint64> cacheSizeOf(db::Connection& connection)
{
    db::Statement size = connection.prepare(QStringLiteral("PRAGMA cache_size"));
    if (!size.isValid() || size.step() != db::Statement::Step::Row) return std::nullopt;
    return size.integer(0);
}

// The tables whose rows belong to an animal, under the group that takes
// them, with the links that tie a row to its animal (a mating and a
// waiting-list entry to a parent), in the chooser's order.
struct LeftKind {
    TableGroup group;
    const char* table;
    const char* links[2]; // the second, if any
    const char* one;  // a row, as the user is told of it
    const char* many;
};

const LeftKind leftKinds[] = {
    {TableGroup::Weights, "weights", {"nameId", nullptr}, "weighing", "weighings"},
    {TableGroup::Treatments, "vaccinations", {"nameId", nullptr}, "treatment", "treatments"},
    {TableGroup::Treatments, "diet", {"nameId", nullptr}, "diet record", "diet records"},
    {TableGroup::Matings, "breeding", {"fatherId", "motherId"}, "mating", "matings"},
    {TableGroup::Matings, "heat", {"nameId", nullptr}, "heat", "heats"},
    {TableGroup::Shows, "shows", {"nameId", nullptr}, "show result", "show results"},
    {TableGroup::Produce, "produce", {"nameId", nullptr}, "produce record", "produce records"},
    {TableGroup::Journal, "journal", {"nameId", nullptr}, "journal entry", "journal entries"},
    {TableGroup::Finance, "expenditure", {"nameId", nullptr}, "finance record", "finance records"},
    {TableGroup::Finance, "soldstock", {"nameId", nullptr}, "sale", "sales"},
    {TableGroup::Finance, "purchases", {"nameId", nullptr}, "purchase", "purchases"},
    {TableGroup::Pictures, "pictures", {"nameId", nullptr}, "picture record", "picture records"},
    {TableGroup::Contacts, "waiting", {"father", "mother"}, "waiting-list entry", "waiting-list entries"},
};

const LeftKind* leftKindOf(const QString& table)
{
    for (const LeftKind& kind : leftKinds)
        if (table == QLatin1String(kind.table)) return &kind;
    return nullptr;
}

// Ids bound in groups of this many (the library allows 999 values a statement).
constexpr int idsPerProbe = 400;

int probesFor(qsizetype animals)
{
    return static_cast<int>((animals + idsPerProbe - 1) / idsPerProbe);
}

// Reads of a count, told as they go; a raised Stop ends it between reads.
struct CountRun {
    const std::atomic<bool>* stop = nullptr;
    const CountProgress* progress = nullptr;
    int done = 0;
    int total = 0;
    bool stopped = false;

    bool goOn()
    {
        if (stop && stop->load()) stopped = true;
        return !stopped;
    }
    void read()
    {
        ++done;
        if (progress && *progress) (*progress)(done, total);
    }
};

// The rows of `table` whose `column` names one of `animals`, each with the
// values of `links` (the columns naming its animals), over the column's
// index where it has one.
bool rowsNaming(db::Connection& herd, const QString& table, const QString& column, const QStringList& links,
                const QStringList& animals, QHash<qint64, QStringList>& rows, CountRun& run)
{
    const std::optional<QString> quotedTable = identifiers::quotedTable(herd, table);
    const std::optional<QString> quotedColumn =
        quotedTable ? identifiers::quotedColumn(herd, table, column) : std::nullopt;
    if (!quotedColumn) {
        run.done += probesFor(animals.size()); // an older file without it holds none
        return true;
    }
    QStringList selected{QStringLiteral("id")};
    for (const QString& link : links) selected << *identifiers::quotedColumn(herd, table, link);
    const auto probe = [&](qsizetype count) {
        QStringList marks;
        for (qsizetype n = 0; n < count; ++n) marks << QStringLiteral("?");
        return herd.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                                .arg(selected.join(QStringLiteral(", ")), *quotedTable, *quotedColumn,
                                     marks.join(QLatin1Char(','))));
    };
    db::Statement full;
    for (qsizetype first = 0; first < animals.size(); first += idsPerProbe) {
        if (!run.goOn()) return true;
        const qsizetype count = std::min<qsizetype>(idsPerProbe, animals.size() - first);
        db::Statement partial;
        if (count == idsPerProbe && !full.isValid()) full = probe(count);
        db::Statement& statement = count == idsPerProbe ? full : (partial = probe(count));
        if (!statement.isValid()) return false;
        statement.reset();
        QVariantList values;
        values.reserve(count);
        for (qsizetype n = first; n < first + count; ++n) values << animals[n];
        if (!statement.bindAll(values)) return false;
        db::Statement::Step step;
        while ((step = statement.step()) == db::Statement::Step::Row) {
            QStringList named;
            for (int link = 0; link < links.size(); ++link) named << statement.text(1 + link).trimmed();
            rows.insert(statement.integer(0), named);
        }
        if (step == db::Statement::Step::Error) return false;
        run.read();
    }
    return true;
}

// Whether an id a row names is an animal of the herd that does not move.
class StayingAnimals {
public:
    StayingAnimals(db::Connection& herd, const QSet<QString>& moving)
        : moving_(moving),
          find_(herd.prepare(QStringLiteral("SELECT 1 FROM tree WHERE id = ? AND CAST(id AS TEXT) = ?")))
    {
    }
    // None when the read failed.
    std::optional<bool> stays(const QString& id)
    {
        if (id.isEmpty() || moving_.contains(id)) return false;
        if (const auto known = found_.constFind(id); known != found_.constEnd()) return *known;
        if (!find_.isValid()) return std::nullopt;
        find_.reset();
        if (!find_.bindAll({id, id})) return std::nullopt;
        const db::Statement::Step step = find_.step();
        if (step == db::Statement::Step::Error) return std::nullopt;
        found_.insert(id, step == db::Statement::Step::Row);
        return step == db::Statement::Step::Row;
    }

private:
    const QSet<QString>& moving_;
    db::Statement find_;
    QHash<QString, bool> found_;
};

QString countedLines(const std::vector<LeftBehind::Kind>& kinds)
{
    QStringList lines;
    for (const LeftBehind::Kind& counted : kinds) {
        const LeftKind* kind = leftKindOf(counted.table);
        const QString what = gl(counted.rows == 1 ? kind->one : kind->many);
        lines << QStringLiteral("    %1 %2").arg(QString::number(counted.rows), what);
    }
    return lines.join(QLatin1Char('\n'));
}

// The rows that stay with an animal that stays, as the words on a split tell them.
QString keptLines(const LeftBehind& left)
{
    if (left.kept.empty()) return {};
    return gl("Kept in this database with the animal that stays:") + QLatin1Char('\n') + countedLines(left.kept);
}

QString leftBehindQuestion(const LeftBehind& left)
{
    const QString kept = keptLines(left);
    return gl("These records of the animals that are to move belong to groups that are not ticked:")
           + QLatin1Char('\n') + countedLines(left.kinds) + QLatin1Char('\n')
           + gl("Left behind, they stay in this database tied to no animal.") + QStringLiteral("\n\n")
           + (kept.isEmpty() ? QString() : kept + QStringLiteral("\n\n"))
           + gl("Yes: take them along into the new database") + QLatin1Char('\n')
           + gl("No: go on as chosen and leave them behind") + QLatin1Char('\n')
           + gl("Cancel: stop the split and choose again");
}

} // namespace

namespace {

// The rows of one kind naming a moving animal, each told as tied to no
// animal or kept with one that stays; false when a read failed.
bool countKind(db::Connection& herd, const LeftKind& kind, const QStringList& animals, StayingAnimals& staying,
               CountRun& run, LeftBehind& left)
{
    const QString table = QString::fromLatin1(kind.table);
    QStringList links;
    for (const char* link : kind.links)
        if (link && identifiers::quotedColumn(herd, table, QString::fromLatin1(link))) links << QString::fromLatin1(link);
    QHash<qint64, QStringList> rows; // a mating of two moved parents once
    for (const char* link : kind.links)
        if (link && !rowsNaming(herd, table, QString::fromLatin1(link), links, animals, rows, run)) return false;
    if (run.stopped) return true;
    qint64 tied = 0;
    qint64 kept = 0;
    for (const QStringList& named : std::as_const(rows)) {
        bool withStaying = false;
        for (const QString& id : named) {
            const std::optional<bool> stays = staying.stays(id);
            if (!stays) return false;
            withStaying = withStaying || *stays;
        }
        ++(withStaying ? kept : tied);
    }
    if (tied > 0) left.kinds.push_back({kind.group, table, tied});
    if (kept > 0) left.kept.push_back({kind.group, table, kept});
    return true;
}

} // namespace

std::optional<LeftBehind> countLeftBehind(db::Connection& herd, const QStringList& animalIds,
                                          const TableChoices& choices, QString* error,
                                          const std::atomic<bool>* stop, const CountProgress& progress)
{
    QStringList animals;
    QSet<QString> seen;
    for (const QString& id : animalIds)
        if (!id.isEmpty() && !seen.contains(id)) {
            seen.insert(id);
            animals << id;
        }
    CountRun run{stop, &progress};
    for (const LeftKind& kind : leftKinds)
        if (!choices[kind.group])
            for (const char* link : kind.links)
                if (link) run.total += probesFor(animals.size());
    StayingAnimals staying(herd, seen);
    LeftBehind left;
    for (const LeftKind& kind : leftKinds) {
        if (choices[kind.group]) continue;
        if (!countKind(herd, kind, animals, staying, run, left)) {
            if (error) *error = herd.lastError();
            return std::nullopt;
        }
        if (run.stopped) break;
    }
    if (run.stopped) return LeftBehind{{}, {}, true};
    return left;
}

QString leftBehindNote(const LeftBehind& left)
{
    QStringList parts;
    if (!left.empty()) parts << gl("Left in this database, tied to no animal:") + QLatin1Char('\n') + countedLines(left.kinds);
    if (const QString kept = keptLines(left); !kept.isEmpty()) parts << kept;
    return parts.join(QStringLiteral("\n\n"));
}

namespace {

// Ending before the questions of a split, the export closes the chooser too.
void endBeforeAsking(const ExportAsks& asks, const QString& text)
{
    if (asks.afterBackupQuestion) asks.afterBackupQuestion();
    messages::msgBox(text);
}

} // namespace

std::optional<QStringList> chooseAnimals(const ExportList& list, const ExportAsks& asks)
{
    // Which rows go is asked first: a No ends the export before any other
    // question, and says so.
    if (list.ids.isEmpty()) {
        endBeforeAsking(asks, gl("Please choose an option to populate the list"));
        return std::nullopt;
    }
    if (list.ids.size() == 1 || !list.selected.isEmpty()) return list.ids.size() == 1 ? list.ids : list.selected;
    if (!yes(asks,
             gl("You haven't selected any rows to export.") + QLatin1Char('\n')
                 + gl("Do you want to export the whole list") + QLatin1Char('?'),
             gl("Export to file"))) {
        endBeforeAsking(asks, gl("Nothing was exported."));
        return std::nullopt;
    }
    return list.ids;
}

void tellCountFailed(const QString& reason, const ExportAsks& asks)
{
    endBeforeAsking(asks, gl("The records of the animals to move could not be read. Nothing was exported.")
                              + QStringLiteral("\n\n") + reason);
}

std::optional<ExportPlan> planExport(const QString& dataFolder, const QString& openDatabase, const User& user,
                                     bool split, const ExportList& list, const ExportAsks& asks)
{
    const std::optional<QStringList> animalIds = chooseAnimals(list, asks);
    if (!animalIds) return std::nullopt;
    std::optional<LeftBehind> counted;
    if (split && asks.leftBehind) {
        QString reason;
        counted = asks.leftBehind(*animalIds, &reason);
        if (!counted) {
            tellCountFailed(reason, asks);
            return std::nullopt;
        }
    }
    return planChosen(dataFolder, openDatabase, user, split, *animalIds, counted ? &*counted : nullptr, asks);
}

std::optional<ExportPlan> planChosen(const QString& dataFolder, const QString& openDatabase, const User& user,
                                     bool split, const QStringList& animalIds, const LeftBehind* counted,
                                     const ExportAsks& asks)
{
    // What a split would leave behind tied to no animal is told before
    // anything else is asked of it: taken along, it changes what goes.
    std::vector<TableGroup> takenAlong;
    LeftBehind leftBehind;
    if (split && counted) {
        leftBehind.kept = counted->kept;
        if (!counted->empty()) {
            const messages::Answer answer = asks.yesNoCancel
                                                ? asks.yesNoCancel({leftBehindQuestion(*counted), gl("Split Database")})
                                                : messages::Answer::Cancel;
            // Stopped here, the chooser stays open to be chosen again.
            if (answer != messages::Answer::Yes && answer != messages::Answer::No) return std::nullopt;
            if (answer == messages::Answer::Yes) {
                for (const LeftBehind::Kind& kind : counted->kinds)
                    if (std::find(takenAlong.begin(), takenAlong.end(), kind.group) == takenAlong.end())
                        takenAlong.push_back(kind.group);
            } else {
                leftBehind = *counted;
            }
        }
    }

    if (split) {
        if (yes(asks,
                QStringLiteral("Selected records will be permanently removed from your database. Do you want to "
                               "make a backup before continuing?"),
                QStringLiteral("Backup"))
            && asks.backup)
            asks.backup();
    }
    if (asks.afterBackupQuestion) asks.afterBackupQuestion();

    const QString name = asks.askName ? asks.askName(gl("Please give your new database a name")) : QString();
    if (name.isEmpty()) {
        messages::msgBox(gl("You must give the export database a name"));
        return std::nullopt;
    }
    const std::optional<QString> target =
        childPath(dataFolder, name + QStringLiteral(".qbx"), ChildName::AsItStands);
    if (!target) {
        messages::msgBox(gl("Sorry, this name cannot be used as a file name.") + QLatin1Char('\n')
                         + gl("Please choose a name without slashes, without a dot at the start and without "
                              "control characters."));
        return std::nullopt;
    }
    if (samePath(*target, openDatabase)) {
        messages::msgBox(gl("This is the name of the open database. Please choose another name."));
        return std::nullopt;
    }

    ExportPlan plan{*target, animalIds, takenAlong, leftBehind};

    const QFileInfo existing(*target);
    if ((existing.exists() || existing.isSymLink())
        && !yes(asks, gl("The file already exists in this folder. Do you want to overwrite it?"),
                gl("Overwrite File")))
        return std::nullopt;
    // A split's one undo copy, before anything is written.
    if (split && !undoData::startOrAsk(openDatabase, user, asks.confirm)) return std::nullopt;
    return plan;
}

// One table copied in slices by ascending id: a whole table, or the rows of
// the exported animals.
struct DatabaseExport::Phase {
    enum class Kind { Whole, Contacts, PerAnimal, Pictures, Matings };
    QString table;
    Kind kind = Kind::Whole;
    QStringList columns; // copied, in the herd's order
    // Stored pictures are probed by their animal first, so that a picture is
    // read only when its animal goes; other rows are read whole at once.
    db::Statement read;
    db::Statement fetch;
    db::Statement insert;
    qint64 lastId = 0;
    bool finished = false;
    int notes = -1;
    int nameId = -1;
    int name = -1;
    int fatherId = -1; // the parents a row names beside its animal, or the mating's pair
    int motherId = -1;
    int contactId = -1;
};

DatabaseExport::DatabaseExport(db::Connection& herd, User user, ExportPlan plan, TableChoices choices, bool split,
                               QByteArray key)
    : herd_(herd), user_(std::move(user)), plan_(std::move(plan)), choices_(choices), split_(split), key_(std::move(key)),
      keepNotes_(split || choices[TableGroup::Notes]) // a split never loses a note
{
}

DatabaseExport::~DatabaseExport()
{
    if (!finished_) abandon();
}

bool DatabaseExport::fail(const QString& error)
{
    if (error_.isEmpty()) error_ = error.isEmpty() ? QStringLiteral("unknown error") : error;
    return false;
}

bool DatabaseExport::failOn(db::Connection& connection)
{
    return fail(connection.lastError());
}

bool DatabaseExport::start()
{
    temporary_ = pendingSplit::partPathFor(plan_.target);
    // Noted before it is made and held while it fills: a start after a kill
    // removes it (a split's only once its note no longer names it), another
    // program's start leaves it.
    partNote_ = workRecord::Note(temporary_, workRecord::Kind::Database,
                                 split_ ? pendingSplit::notePath(herd_.path()) : QString());
    int code = 0;
    QString reason;
    // Which file it is, so that a start removes this one and no other: noted
    // before the file takes the part's name, so no kill leaves it unnoted.
    const auto noteMade = [this](const QString& filled) { (void)partNote_.made(filled); };
    if (!encryption::createFile(temporary_, key_, &code, &reason, noteMade)) {
        temporary_.clear(); // nothing was made
        partNote_.end();
        creationFailed_ = true;
        errorCode_ = code;
        return fail(reason);
    }
    partHold_ = workLock::Hold(temporary_); // let go of only once its connection closed
    target_ = std::make_unique<db::Connection>();
    if (!target_->open(temporary_, key_)) {
        creationFailed_ = true;
        errorCode_ = target_->lastErrorCode();
        return failOn(*target_);
    }
    // Each index made at the end reads its whole table again: the new file
    // gets the page cache of the file it comes from.
    const std::optional<qint64> cache = cacheSizeOf(herd_);
    if (!cache) return failOn(herd_);
    if (!target_->exec(QStringLiteral("PRAGMA cache_size = %1").arg(*cache))) return failOn(*target_);
    QString error;
    if (!dataConnect::makeFields(*target_, &error)) return fail(error);
    transaction_ = std::make_unique<db::Transaction>(*target_);
    if (!transaction_->isActive()) return failOn(*target_);
    return setIndexesAside() && preparePhases();
}

// The new file's indexes go while its rows go in and are made again at the
// end, from their own statements and in their order: one sorted pass each,
// where an entry put into every index at each row would read and write the
// pages of indexes far larger than the cache over and over.
bool DatabaseExport::setIndexesAside()
{
    {
        db::Statement indexes = target_->prepare(QStringLiteral(
            "SELECT name, sql FROM main.sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid"));
        if (!indexes.isValid()) return failOn(*target_);
        db::Statement::Step step;
        while ((step = indexes.step()) == db::Statement::Step::Row)
            laterIndexes_.push_back({indexes.text(0), indexes.text(1)});
        if (step == db::Statement::Step::Error) return failOn(*target_);
    }
    for (const LaterIndex& index : laterIndexes_)
        if (!target_->exec(QStringLiteral("DROP INDEX %1").arg(identifiers::quote(index.name)))) return failOn(*target_);
    return true;
}

bool DatabaseExport::buildNextIndex()
{
    const LaterIndex& index = laterIndexes_[nextIndex_++];
    return target_->exec(index.sql) || failOn(*target_);
}

bool DatabaseExport::preparePhases()
{
    const auto addPhase = [this](std::vector<std::unique_ptr<Phase>>& into, const char* table, Phase::Kind kind,
                                 const char* father = "fatherId", const char* mother = "motherId") {
        const QString name = QString::fromLatin1(table);
        if (!identifiers::realTable(herd_, name) || !identifiers::realTable(*target_, name)) return true;
        auto phase = std::make_unique<Phase>();
        phase->table = name;
        phase->kind = kind;
        phase->columns = sharedColumns(herd_, *target_, name, {});
        if (phase->columns.isEmpty()) return true;
        const bool probed = kind == Phase::Kind::Pictures;
        const QString quotedTable = identifiers::quote(name);
        const QString listed = probed ? QStringLiteral("nameId") : quotedList(phase->columns);
        phase->read = herd_.prepare(
            QStringLiteral("SELECT id, %1 FROM %2 WHERE id > ? ORDER BY id LIMIT ?").arg(listed, quotedTable));
        if (!phase->read.isValid()) return failOn(herd_);
        if (probed) {
            phase->fetch = herd_.prepare(
                QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(quotedList(phase->columns), quotedTable));
            if (!phase->fetch.isValid()) return failOn(herd_);
        }
        phase->insert = target_->prepare(insertSql(name, phase->columns));
        if (!phase->insert.isValid()) return failOn(*target_);
        phase->notes = indexOf(phase->columns, "notes");
        phase->nameId = indexOf(phase->columns, "nameId");
        phase->name = indexOf(phase->columns, "name");
        // Whole tables keep every value as stored.
        const bool linked = kind != Phase::Kind::Whole && kind != Phase::Kind::Contacts;
        phase->fatherId = linked ? indexOf(phase->columns, father) : -1;
        phase->motherId = linked ? indexOf(phase->columns, mother) : -1;
        phase->contactId = linked ? indexOf(phase->columns, "contactId") : -1;
        const bool unlinked = kind == Phase::Kind::Matings ? phase->fatherId < 0 || phase->motherId < 0
                              : kind == Phase::Kind::PerAnimal || kind == Phase::Kind::Pictures ? phase->nameId < 0
                                                                                                 : false;
        if (unlinked) return true; // nothing of it belongs to an animal
        db::Statement count = herd_.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(identifiers::quote(name)));
        if (!count.isValid() || count.step() != db::Statement::Step::Row) return failOn(herd_);
        total_ += count.integer(0);
        into.push_back(std::move(phase));
        return true;
    };

    // Contacts first: the animals' breeder and owner point at their new ids.
    if (choices_[TableGroup::Contacts] && !addPhase(before_, "contacts", Phase::Kind::Contacts)) return false;

    animalColumns_ = sharedColumns(herd_, *target_, QStringLiteral("tree"), {"picture", "title"});
    readAnimal_ = std::make_unique<db::Statement>(
        herd_.prepare(QStringLiteral("SELECT id, %1 FROM tree WHERE id = ?").arg(quotedList(animalColumns_))));
    if (!readAnimal_->isValid()) return failOn(herd_);
    insertAnimal_ = std::make_unique<db::Statement>(target_->prepare(insertSql(QStringLiteral("tree"), animalColumns_)));
    if (!insertAnimal_->isValid()) return failOn(*target_);
    parentName_ = std::make_unique<db::Statement>(herd_.prepare(QStringLiteral("SELECT name FROM tree WHERE id = ?")));
    if (!parentName_->isValid()) return failOn(herd_);
    total_ += plan_.animalIds.size();

    // Every table that holds an animal's id has its rows go with the
    // animal, under the group they belong to; the recent list belongs to
    // none and always goes. The waiting list names its buyer by contact
    // only, so it goes with the contacts.
    const struct {
        std::optional<TableGroup> group; // none: always
        const char* table;
        Phase::Kind kind;
        const char* father = "fatherId";
        const char* mother = "motherId";
    } groups[] = {
        {TableGroup::Weights, "weights", Phase::Kind::PerAnimal},
        {TableGroup::Journal, "journal", Phase::Kind::PerAnimal},
        {TableGroup::Treatments, "vaccinations", Phase::Kind::PerAnimal},
        {TableGroup::Treatments, "diet", Phase::Kind::PerAnimal},
        {TableGroup::Produce, "produce", Phase::Kind::PerAnimal},
        {TableGroup::Finance, "expenditure", Phase::Kind::PerAnimal},
        {TableGroup::Finance, "soldstock", Phase::Kind::PerAnimal},
        {TableGroup::Finance, "purchases", Phase::Kind::PerAnimal},
        {TableGroup::Matings, "breeding", Phase::Kind::Matings},
        {TableGroup::Matings, "heat", Phase::Kind::PerAnimal},
        {TableGroup::Pictures, "pictures", Phase::Kind::Pictures},
        {TableGroup::Shows, "shows", Phase::Kind::PerAnimal},
        {TableGroup::Contacts, "waiting", Phase::Kind::Matings, "father", "mother"},
        {std::nullopt, "recent", Phase::Kind::PerAnimal},
        {TableGroup::Templates, "print", Phase::Kind::Whole},
        {TableGroup::Settings, "settings", Phase::Kind::Whole},
    };
    for (const auto& group : groups)
        if ((!group.group || choices_[*group.group])
            && !addPhase(phases_, group.table, group.kind, group.father, group.mother))
            return false;
    return true;
}

bool DatabaseExport::step(int count)
{
    if (failed() || finished_) return false;
    for (const auto& phase : before_) {
        if (phase->finished) continue;
        runPhase(*phase, count);
        return !failed();
    }
    if (nextAnimal_ < plan_.animalIds.size()) {
        copyAnimals(count);
        return !failed();
    }
    for (; nextPhase_ < phases_.size(); ++nextPhase_) {
        Phase& phase = *phases_[nextPhase_];
        if (phase.finished) continue;
        runPhase(phase, count);
        return !failed();
    }
    if (nextIndex_ < laterIndexes_.size()) {
        buildNextIndex();
        return !failed();
    }
    return false;
}

bool DatabaseExport::copyAnimals(int count)
{
    const int end = std::min<int>(nextAnimal_ + count, static_cast<int>(plan_.animalIds.size()));
    const int width = static_cast<int>(animalColumns_.size());
    const int notes = indexOf(animalColumns_, "notes");
    const int ps = indexOf(animalColumns_, "ps");
    const int pd = indexOf(animalColumns_, "pd");
    const int father = indexOf(animalColumns_, "fatherId");
    const int mother = indexOf(animalColumns_, "motherId");
    const int breeder = indexOf(animalColumns_, "breederId");
    const int owner = indexOf(animalColumns_, "ownerId");
    const int prefix = indexOf(animalColumns_, "prefix");
    const int name = indexOf(animalColumns_, "name");

    const auto parentName = [this, name](const QString& id) -> std::optional<QString> {
        if (id.trimmed().isEmpty()) return QString();
        // A parent copied already was read with its own row.
        if (const auto read = animals_.constFind(id); name >= 0 && read != animals_.constEnd()) return read->name;
        parentName_->reset();
        if (!parentName_->bind(1, id)) return std::nullopt;
        const db::Statement::Step step = parentName_->step();
        if (step == db::Statement::Step::Error) return std::nullopt;
        return step == db::Statement::Step::Row ? parentName_->text(0) : QString();
    };
    const auto contact = [this](const QVariant& id) -> QVariant {
        const auto found = contacts_.constFind(id.toString());
        return found == contacts_.constEnd() ? QString() : idText(*found);
    };

    for (; nextAnimal_ < end; ++nextAnimal_) {
        ++done_;
        const QString id = plan_.animalIds[nextAnimal_];
        if (id.isEmpty() || animals_.contains(id)) continue;
        readAnimal_->reset();
        if (!readAnimal_->bind(1, id)) return failOn(herd_);
        const db::Statement::Step step = readAnimal_->step();
        if (step == db::Statement::Step::Error) return failOn(herd_);
        if (step != db::Statement::Step::Row) continue; // removed meanwhile
        QVariantList values = rowValues(*readAnimal_, 1, width);
        AnimalCopy copy;
        if (father >= 0) copy.fatherId = values[father].toString();
        if (mother >= 0) copy.motherId = values[mother].toString();
        // The parents' stored names, and the new ids of those copied already;
        // the others' ids are filled in once all are in.
        const std::optional<QString> sire = parentName(copy.fatherId);
        const std::optional<QString> dam = parentName(copy.motherId);
        if (!sire || !dam) return failOn(herd_);
        if (ps >= 0) values[ps] = *sire;
        if (pd >= 0) values[pd] = *dam;
        const QString sireId = newIdOf(copy.fatherId);
        const QString damId = newIdOf(copy.motherId);
        copy.relink = (sireId.isEmpty() && !copy.fatherId.isEmpty()) || (damId.isEmpty() && !copy.motherId.isEmpty());
        if (father >= 0) values[father] = sireId;
        if (mother >= 0) values[mother] = damId;
        if (breeder >= 0) values[breeder] = contact(values[breeder]);
        if (owner >= 0) values[owner] = contact(values[owner]);
        if (notes >= 0 && !keepNotes_) values[notes] = QString();
        copy.prefixedName = ((prefix >= 0 ? values[prefix].toString() : QString()) + QLatin1Char(' ')
                             + (name >= 0 ? values[name].toString() : QString()))
                                .trimmed();
        insertAnimal_->reset();
        if (!insertAnimal_->bindAll(values) || insertAnimal_->step() == db::Statement::Step::Error)
            return failOn(*target_);
        copy.newId = target_->lastInsertId();
        copy.name = name >= 0 ? readAnimal_->text(1 + name) : QString();
        animals_.insert(id, copy);
        copied_ << id;
        if (split_) {
            const qint64 herdId = readAnimal_->integer(0);
            removals_[QStringLiteral("tree")].push_back(herdId);
            moved_.push_back({herdId, copy.newId, copy.name});
        }
    }
    if (nextAnimal_ >= plan_.animalIds.size()) return relinkParents();
    return true;
}

QString DatabaseExport::newIdOf(const QString& herdId) const
{
    const auto found = animals_.constFind(herdId);
    return found == animals_.constEnd() ? QString() : idText(found->newId);
}

// Each exported animal's parents by their new ids, for those whose parent
// went in after them; a parent left behind leaves the link empty and only
// the name.
bool DatabaseExport::relinkParents()
{
    db::Statement update =
        target_->prepare(QStringLiteral("UPDATE tree SET fatherId = ?, motherId = ? WHERE id = ?"));
    if (!update.isValid()) return failOn(*target_);
    // In the new file's order, which walks its table page after page.
    for (const QString& id : std::as_const(copied_)) {
        const AnimalCopy& copy = *animals_.constFind(id);
        if (!copy.relink) continue;
        const QString father = newIdOf(copy.fatherId);
        const QString mother = newIdOf(copy.motherId);
        if (father.isEmpty() && mother.isEmpty()) continue;
        update.reset();
        if (!update.bindAll({father, mother, copy.newId}) || update.step() == db::Statement::Step::Error)
            return failOn(*target_);
    }
    return true;
}

bool DatabaseExport::runPhase(Phase& phase, int count)
{
    phase.read.reset();
    if (!phase.read.bindAll({phase.lastId, count})) return failOn(herd_);
    const int width = static_cast<int>(phase.columns.size());
    const auto animalOf = [this](const QVariant& id) -> const AnimalCopy* {
        const auto found = animals_.constFind(id.toString());
        return found == animals_.constEnd() ? nullptr : &*found;
    };
    int read = 0;
    db::Statement::Step step;
    while ((step = phase.read.step()) == db::Statement::Step::Row) {
        ++read;
        ++done_;
        phase.lastId = phase.read.integer(0);
        const bool probed = phase.kind == Phase::Kind::Pictures;
        // A row of no animal that goes is passed over before its values are read.
        const auto column = [&](int index) {
            return probed ? phase.read.text(1) : index >= 0 ? phase.read.value(1 + index).toString() : QString();
        };
        const AnimalCopy* animal = nullptr;
        const AnimalCopy* father = nullptr;
        const AnimalCopy* mother = nullptr;
        bool remove = false;
        switch (phase.kind) {
        case Phase::Kind::Whole:
        case Phase::Kind::Contacts:
            break;
        case Phase::Kind::PerAnimal:
        case Phase::Kind::Pictures:
            animal = animalOf(column(phase.nameId));
            if (!animal) continue;
            remove = split_;
            break;
        case Phase::Kind::Matings: {
            const QString fatherId = column(phase.fatherId);
            const QString motherId = column(phase.motherId);
            father = animalOf(fatherId);
            mother = animalOf(motherId);
            if (!father && !mother) continue;
            // The mating leaves the herd only with both its parents.
            remove = split_ && (father || fatherId.trimmed().isEmpty()) && (mother || motherId.trimmed().isEmpty());
            break;
        }
        }
        QVariantList values;
        if (probed) {
            phase.fetch.reset();
            if (!phase.fetch.bind(1, phase.lastId)) return failOn(herd_);
            const db::Statement::Step fetched = phase.fetch.step();
            if (fetched == db::Statement::Step::Error) return failOn(herd_);
            if (fetched != db::Statement::Step::Row) continue;
            values = rowValues(phase.fetch, 0, width);
        } else {
            values = rowValues(phase.read, 1, width);
        }
        if (phase.kind == Phase::Kind::PerAnimal) {
            // A sale's or purchase's parents beside its animal.
            if (phase.fatherId >= 0) father = animalOf(values[phase.fatherId]);
            if (phase.motherId >= 0) mother = animalOf(values[phase.motherId]);
        }
        relinkRow(phase, values, animal, father, mother);
        if (phase.kind != Phase::Kind::Whole && phase.kind != Phase::Kind::Contacts && phase.notes >= 0 && !keepNotes_)
            values[phase.notes] = QString();
        phase.insert.reset();
        if (!phase.insert.bindAll(values) || phase.insert.step() == db::Statement::Step::Error)
            return failOn(*target_);
        if (phase.kind == Phase::Kind::Contacts) contacts_.insert(idText(phase.lastId), target_->lastInsertId());
        if (remove) removals_[phase.table].push_back(phase.lastId);
    }
    if (step == db::Statement::Step::Error) return failOn(herd_);
    if (read < count) phase.finished = true;
    return true;
}

// The ids a copied row holds, as the new file numbers them: its animal's,
// its parents' (those left behind leave the link empty, as their ids would
// name other animals there) and its buyer's contact (empty unless the
// contacts went too).
void DatabaseExport::relinkRow(const Phase& phase, QVariantList& values, const AnimalCopy* animal,
                               const AnimalCopy* father, const AnimalCopy* mother) const
{
    if (animal) {
        values[phase.nameId] = idText(animal->newId);
        if (phase.kind == Phase::Kind::Pictures && phase.name >= 0) values[phase.name] = animal->prefixedName;
    }
    if (phase.fatherId >= 0) values[phase.fatherId] = father ? idText(father->newId) : QString();
    if (phase.motherId >= 0) values[phase.motherId] = mother ? idText(mother->newId) : QString();
    if (phase.contactId >= 0) {
        const auto contact = contacts_.constFind(values[phase.contactId].toString());
        values[phase.contactId] = contact == contacts_.constEnd() ? QString() : idText(*contact);
    }
}

bool DatabaseExport::finish()
{
    if (failed() || finished_) return false;
    while (step(5000)) {
    }
    if (failed()) return false;
    if (!transaction_->commit()) return failOn(*target_);
    closeTarget();
    encryption::syncFolderOf(temporary_);

    // A journal left beside a file the export replaces would be played into the new one.
    const db::ReplacedFile replaced(plan_.target, key_);
    if (!replaced.error().isEmpty()) return fail(replaced.error());
    std::unique_ptr<db::Transaction> removal;
    if (split_) {
        // The split's copy was taken when it was planned; this only renews it
        // when the herd changed meanwhile (a failure is in the log).
        (void)undoData::start(herd_.path(), undoData::autoSaveOn(user_));
        removal = std::make_unique<db::Transaction>(herd_);
        if (!removal->isActive()) return failOn(herd_);
        if (!removeFromHerd()) return false;
        // Cut off from here on, the herd's next opening finishes the split or drops it.
        const atomicFile::WriteResult noted =
            pendingSplit::write(herd_.path(), {plan_.target, temporary_, moved_, removals_});
        if (!noted) return fail(noted.error);
    }
    if (const atomicFile::WriteResult renamed = atomicFile::renameFile(temporary_, plan_.target); !renamed) {
        if (split_) (void)pendingSplit::discard(herd_.path()); // before the part goes
        return fail(renamed.error);
    }
    temporary_.clear();
    partHold_.release();
    partNote_.end();
    finished_ = true;
    encryption::syncFolderOf(plan_.target);
    if (removal) {
        const bool committed = removal->commit();
        (void)pendingSplit::discard(herd_.path());
        if (!committed) {
            error_ = herd_.lastError();
            return false;
        }
        undoData::written(herd_, user_);
    }
    return true;
}

// The moved rows go, and every link that named a moved animal is emptied,
// as deleting the animal would: the ids may be handed out again.
bool DatabaseExport::removeFromHerd()
{
    const QString reason = pendingSplit::removeFromHerd(herd_, removals_, removalProgress_);
    return reason.isEmpty() || fail(reason);
}

void DatabaseExport::closeTarget()
{
    // Statements go before the connection they were prepared on.
    phases_.clear();
    before_.clear();
    readAnimal_.reset();
    insertAnimal_.reset();
    parentName_.reset();
    transaction_.reset();
    if (target_) target_->close();
    target_.reset();
}

void DatabaseExport::removeTemporary()
{
    if (temporary_.isEmpty()) return;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(temporary_ + QLatin1String(suffix));
    partHold_.release();
    // One that stayed is removed by the next start.
    if (QFileInfo::exists(temporary_)) partNote_.leave(); else partNote_.end();
    temporary_.clear();
}

void DatabaseExport::abandon()
{
    closeTarget();
    removeTemporary();
    finished_ = true;
}

} // namespace exchange
