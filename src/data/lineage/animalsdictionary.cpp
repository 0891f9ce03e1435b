#include "data/lineage/animalsdictionary.h"

#include "base/messages.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// How an entry's name is kept in the pool.
constexpr char titleMark = 'T';  // the title name itself
constexpr char partsMark = 'P';  // the stored prefix, name and suffix

QByteArrayView storedText(const AnimalsDictionary::Stored& value, QByteArray& number)
{
    using Kind = AnimalsDictionary::Stored::Kind;
    if (value.kind == Kind::Text) return value.text;
    if (value.kind == Kind::Integer) {
        number.setNum(value.integer);
        return number;
    }
    return {};
}

} // namespace

AnimalsDictionary::Field AnimalsDictionary::fieldOf(const Stored& value)
{
    switch (value.kind) {
    case Stored::Kind::Null: return {};
    case Stored::Kind::Integer: return {Kind::Number, value.integer};
    case Stored::Kind::Text: break;
    }
    if (value.text.isEmpty()) return {};
    if (const std::optional<qint64> number = ids::plainNumber(value.text.data(), value.text.size()))
        return {Kind::Number, *number};
    return {Kind::Text, pool_.add(value.text)};
}

AnimalsDictionary::Field AnimalsDictionary::fieldOf(const QString& text)
{
    if (text.isEmpty()) return {};
    if (const std::optional<qint64> number =
            ids::plainNumber(reinterpret_cast<const char16_t*>(text.utf16()), text.size()))
        return {Kind::Number, *number};
    return {Kind::Text, pool_.add(text.toUtf8())};
}

QString AnimalsDictionary::textOf(const Field& field) const
{
    switch (field.kind) {
    case Kind::Empty: return QStringLiteral("");
    case Kind::Number: return QString::number(field.value);
    case Kind::Text: break;
    }
    return QString::fromUtf8(pool_.at(field.value));
}

void AnimalsDictionary::insert(const Entry& entry)
{
    const Field id = fieldOf(entry.id);
    const Field father = fieldOf(entry.fatherId);
    const Field mother = fieldOf(entry.motherId);
    const qint64 name = pool_.addByte(titleMark);
    pool_.add(entry.name.toUtf8());
    store(id, father, mother, name);
}

void AnimalsDictionary::insertStored(const Stored& id, const Stored& prefix, const Stored& name, const Stored& suffix,
                                     const Stored& fatherId, const Stored& motherId)
{
    const Field idField = fieldOf(id);
    const Field father = fieldOf(fatherId);
    const Field mother = fieldOf(motherId);
    const qint64 place = pool_.addByte(partsMark);
    QByteArray number;
    for (const Stored* part : {&prefix, &name, &suffix}) pool_.add(storedText(*part, number));
    store(idField, father, mother, place);
}

AnimalsDictionary::Field AnimalsDictionary::fieldAt(std::size_t at) const { return {kinds_[at], values_[at]}; }

void AnimalsDictionary::setField(std::size_t at, const Field& field)
{
    kinds_[at] = field.kind;
    values_[at] = field.value;
}

void AnimalsDictionary::store(const Field& id, const Field& father, const Field& mother, qint64 name)
{
    const int existing = rowOfField(id);
    if (existing >= 0) {
        const auto at = static_cast<std::size_t>(existing);
        setField(at * slotCount + FatherSlot, father);
        setField(at * slotCount + MotherSlot, mother);
        names_[at] = name;
        return;
    }
    const int row = static_cast<int>(names_.size());
    for (const Field* field : {&id, &father, &mother}) {
        kinds_.push_back(field->kind);
        values_.push_back(field->value);
    }
    names_.push_back(name);
    if (id.kind != Kind::Number) {
        texts_.insert(textOf(id), row);
        return;
    }
    numbers_.add(id.value, row, [this](auto&& put) {
        for (std::size_t at = 0; at < names_.size(); ++at) {
            const Field stored = fieldAt(at * slotCount + IdSlot);
            if (stored.kind == Kind::Number) put(stored.value, static_cast<int>(at));
        }
    });
}

int AnimalsDictionary::rowOfField(const Field& id) const
{
    if (id.kind == Kind::Number) return numbers_.find(id.value);
    return texts_.value(textOf(id), -1);
}

int AnimalsDictionary::rowOf(const QString& id) const
{
    if (const std::optional<qint64> number = ids::plainNumber(reinterpret_cast<const char16_t*>(id.utf16()), id.size()))
        return numbers_.find(*number);
    return texts_.value(id.isNull() ? QStringLiteral("") : id, -1);
}

std::optional<AnimalsDictionary::Entry> AnimalsDictionary::find(const QString& id) const
{
    const int row = rowOf(id);
    if (row < 0) return std::nullopt;
    return at(row);
}

AnimalsDictionary::Entry AnimalsDictionary::at(qsizetype position) const
{
    const auto row = static_cast<std::size_t>(position);
    Entry entry;
    entry.id = textOf(fieldAt(row * slotCount + IdSlot));
    entry.fatherId = textOf(fieldAt(row * slotCount + FatherSlot));
    entry.motherId = textOf(fieldAt(row * slotCount + MotherSlot));
    const qint64 place = names_[row];
    if (pool_.byteAt(place) == titleMark) {
        entry.name = QString::fromUtf8(pool_.at(place + 1));
    } else {
        qint64 next = place + 1;
        const QByteArrayView prefix = pool_.at(next, &next);
        const QByteArrayView name = pool_.at(next, &next);
        const QByteArrayView suffix = pool_.at(next);
        entry.name = animalsDictionary::titleName(QString::fromUtf8(prefix), QString::fromUtf8(name),
                                                  QString::fromUtf8(suffix));
    }
    return entry;
}

bool operator==(const AnimalsDictionary& a, const AnimalsDictionary& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i))) return false;
    }
    return true;
}

std::size_t AnimalsDictionary::memoryUse() const
{
    return kinds_.capacity() * sizeof(Kind) + values_.capacity() * sizeof(qint64)
           + names_.capacity() * sizeof(qint64) + pool_.memoryUse()
           + numbers_.memoryUse() + std::size_t(texts_.size()) * 64;
}

namespace animalsDictionary {

namespace {

// The names come with the rows: no look-up per animal.
const char* const selectRows = "SELECT id, prefix, name, suffix, fatherId, motherId FROM tree ORDER BY DOB";

enum RowColumn { IdColumn, PrefixColumn, NameColumn, SuffixColumn, FatherColumn, MotherColumn };

// A worker waits this long for a writer on the GUI connection to finish.
constexpr int busyTimeoutMs = 5000;

} // namespace

QString titleName(const QString& storedPrefix, const QString& storedName, const QString& storedSuffix)
{
    return (validate::rpa(storedPrefix) + QLatin1Char(' ') + validate::rpa(storedName) + QLatin1Char(' ')
            + validate::rpa(storedSuffix))
        .trimmed();
}

ReadResult read(db::Connection& connection, const std::atomic<bool>& stop)
{
    auto dictionary = std::make_shared<AnimalsDictionary>();
    ReadResult result;
    result.dictionary = dictionary;

    db::Statement rows = connection.prepare(QString::fromLatin1(selectRows));
    if (!rows.isValid()) {
        result.queryError = connection.lastError();
        return result;
    }
    // The values straight from the row: whole numbers as numbers, texts as
    // the bytes SQLite holds, copied into the dictionary's own store only.
    const auto column = [&rows](int at) {
        AnimalsDictionary::Stored value;
        if (rows.isInteger(at)) {
            value.kind = AnimalsDictionary::Stored::Kind::Integer;
            value.integer = rows.integer(at);
        } else if (!rows.isNull(at)) {
            value.kind = AnimalsDictionary::Stored::Kind::Text;
            const QByteArray bytes = rows.textInPlace(at);
            value.text = QByteArrayView(bytes.constData(), bytes.size());
        }
        return value;
    };
    for (;;) {
        if (stop.load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) {
            // An empty dictionary because the query itself failed is no
            // failure; rows that stop coming half-way are.
            (dictionary->isEmpty() ? result.queryError : result.readError) = connection.lastError();
            break;
        }
        dictionary->insertStored(column(IdColumn), column(PrefixColumn), column(NameColumn), column(SuffixColumn),
                                 column(FatherColumn), column(MotherColumn));
    }
    return result;
}

ReadResult readFile(const QString& path, const QByteArray& key, const std::atomic<bool>& stop)
{
    // Stopped before it began: the file is being let go of and is not opened.
    if (stop.load()) return ReadResult{std::make_shared<const AnimalsDictionary>(), true, {}, {}};
    db::Connection connection;
    if (path.isEmpty() || !connection.open(path, key)) {
        return ReadResult{std::make_shared<const AnimalsDictionary>(), false, {}, {}};
    }
    // Reading only: the GUI thread's connection does every write. Both are
    // safeguards: the reader writes nothing either way, and a read the busy
    // file refuses is reported by read() below.
    (void)connection.exec(QStringLiteral("PRAGMA query_only = 1"));
    (void)connection.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs));
    return read(connection, stop);
}

} // namespace animalsDictionary

loadAnimalsDictionary::loadAnimalsDictionary(QObject* parent) : QObject(parent) {}

loadAnimalsDictionary::~loadAnimalsDictionary()
{
    cancel();
    // The workers hold nothing of ours, but a test or the program's exit must
    // not leave one reading a file that is about to go. A stopped worker ends
    // at its next row.
    for (const auto& run : runs_) run.waitForWork();
}

loadAnimalsDictionary& loadAnimalsDictionary::instance()
{
    static QPointer<loadAnimalsDictionary> shared;
    if (!shared) {
        QCoreApplication* app = QCoreApplication::instance();
        shared = new loadAnimalsDictionary(app);
        if (app) connect(app, &QCoreApplication::aboutToQuit, shared, &loadAnimalsDictionary::cancel);
    }
    return *shared;
}

void loadAnimalsDictionary::cancel()
{
    for (const auto& run : runs_) run.cancel();
    current_ = {};
}

void loadAnimalsDictionary::LoadAnimalsFromDb(const QString& path, const QByteArray& key,
                                              std::shared_ptr<const AnimalsDictionary>& holder)
{
    // The run under way is overtaken: whatever it reads is dropped.
    cancel();
    holder_ = &holder;

    // Readers never see the animals of a file that is no longer the one loaded.
    install(std::make_shared<const AnimalsDictionary>());
    if (path.isEmpty()) {
        Q_EMIT finished();
        return;
    }

    // Runs overtaken earlier and ended since need no waiting for.
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const auto& run) { return run.isFinished(); }),
                runs_.end());
    background::Options options;
    options.reads = path;
    current_ = background::run<animalsDictionary::ReadResult>(
        this,
        [path, key](const std::atomic<bool>& stop, const background::Report&) {
            return animalsDictionary::readFile(path, key, stop);
        },
        {}, [this](background::Outcome<animalsDictionary::ReadResult> outcome) { runEnded(std::move(outcome)); },
        std::move(options));
    runs_.push_back(current_);
}

void loadAnimalsDictionary::install(std::shared_ptr<const AnimalsDictionary> dictionary)
{
    if (holder_) *holder_ = dictionary;
    Q_EMIT replaced(std::move(dictionary));
}

void loadAnimalsDictionary::runEnded(background::Outcome<animalsDictionary::ReadResult> outcome)
{
    // Only the load last started is handed back: an overtaken or cancelled
    // one is dropped.
    current_ = {};
    if (outcome.failed()) {
        messages::msgBox(QStringLiteral("Database Error: ") + outcome.failure);
        Q_EMIT finished();
        return;
    }
    const animalsDictionary::ReadResult& result = *outcome.result;
    if (result.cancelled) return;  // incomplete: never installed
    install(result.dictionary);
    if (!result.queryError.isEmpty()) {
        // Like any refused query: no message, only the log.
        Error::writeErrorLog(QStringLiteral("loadAnimalsDictionary.LoadAnimalsFromDb"), result.queryError);
    }
    if (!result.readError.isEmpty()) messages::msgBox(QStringLiteral("Database Error: ") + result.readError);
    Q_EMIT finished();
}
