#include "windows/mainwindow/weightrows.h"

#include "base/mysystem_dates.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/database.h"
#include "data/mysystem_weights.h"
#include "widgets/controls/recordrowsource.h"
#include "windows/mainwindow/healthrows.h"

#include <algorithm>
#include <vector>

namespace weightrows {

namespace {

// The query's columns, in its order; the animal's follow.
enum Column { Id, NameId, WeighedOn, WeighedAt, Weight, Pregnant, Notes, AnimalColumns };

// One weighing as read; its cells are written when the list first needs them.
// Its texts as stored, after the key it sorts by (letter case folded).
struct Entry {
    enum Text { Key, Date, Time, Weight, Notes, TextCount };
    qint64 id = 0;
    int animal = -1; // its place among the fill's animals
    bool pregnant = false;
    healthrows::PackedTexts<TextCount> texts;

    QString time() const { return validate::rpa(texts.text(Time)); }
};

// The key as the list compares it, letter case ignored; most keys are a
// stored date and a blank, taken as they are.
QByteArray comparableKey(QByteArrayView date, QByteArrayView storedTime)
{
    QByteArray key;
    if (storedTime.isEmpty()) {
        key.reserve(date.size() + 1);
        key.append(date).append(' ');
    } else {
        key = mysystem::makeSqlDateTime(QString::fromUtf8(date), validate::rpa(QString::fromUtf8(storedTime))).toUtf8();
    }
    for (const char c : std::as_const(key))
        if ((c >= 'A' && c <= 'Z') || (c & 0x80)) return QString::fromUtf8(key).toCaseFolded().toUtf8();
    return key;
}

class WeightRows : public RecordRowSource {
public:
    std::vector<Entry> entries; // as read
    std::vector<int> order;     // the list's rows: places in entries
    healthrows::JoinedAnimals animals;
    bool inPounds = false;

    int rowCount() const override { return static_cast<int>(order.size()); }

    QStringList cells(int row) const override
    {
        const Entry& entry = entries[static_cast<size_t>(order[static_cast<size_t>(row)])];
        const healthrows::JoinedAnimal& animal = animals.at(entry.animal);
        const QString date = entry.texts.text(Entry::Date);
        const QString time = entry.time();
        QString shown = mysystem::convSqlToShortDate(date);
        if (!time.isEmpty()) shown += QStringLiteral("  (") + time + QLatin1Char(')');
        return {QString::number(entry.id),
                healthrows::titleName(animal),
                mysystem::makeSqlDateTime(date, time),
                shown,
                healthrows::ageOrNoDob(animal, mysystem::convSqlToDate(date)),
                weightText(entry.texts.text(Entry::Weight), inPounds),
                entry.pregnant ? QStringLiteral("yes") : QString(),
                validate::rpa(entry.texts.text(Entry::Notes))};
    }
};

} // namespace

Mode modeFor(int option, bool animalIdKnown)
{
    switch (option) {
    case 0: return Mode::Name;
    case 1: return Mode::AllRecords;
    case 2: return Mode::Year;
    default: return animalIdKnown ? Mode::None : Mode::AllRecords;
    }
}

Query query(const Request& request)
{
    Query asked;
    asked.sql = QStringLiteral("SELECT w.id, w.nameId, w.weightDate, w.weightTime, w.weight, w.pregnant, w.notes, ")
                + healthrows::animalColumns() + QStringLiteral(" FROM weights w")
                + healthrows::animalJoin(QStringLiteral("w"));
    switch (modeFor(request.option, !request.animalId.isEmpty())) {
    case Mode::Name:
        asked.sql += QStringLiteral(" WHERE w.nameId = ?");
        asked.values << request.animalId;
        break;
    case Mode::Year:
        asked.sql += QStringLiteral(" WHERE w.weightDate <> ''");
        break;
    default:
        break;
    }
    asked.sql += QStringLiteral(" ORDER BY w.id");
    return asked;
}

QString weightText(const QString& stored, bool inPounds)
{
    return inPounds ? mysystem::convertDblToLbOz(textnumbers::storedReading(stored)) : stored;
}

std::shared_ptr<RecordRowSource> rows(db::Connection& connection, const Request& request)
{
    auto result = std::make_shared<WeightRows>();
    result->inPounds = request.inPounds;
    const Query asked = query(request);
    db::Statement statement = connection.prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) return result;
    const bool byYear = modeFor(request.option, !request.animalId.isEmpty()) == Mode::Year;
    std::vector<Entry>& read = result->entries;
    while (statement.step() == db::Statement::Step::Row) {
        Entry entry{statement.integer(Id), result->animals.placeOf(statement, AnimalColumns),
                    statement.textInPlace(Pregnant).compare("true", Qt::CaseInsensitive) == 0, {}};
        const QByteArray date = statement.textInPlace(WeighedOn);
        const QByteArray time = statement.textInPlace(WeighedAt);
        const QByteArray weight = statement.textInPlace(Weight);
        const QByteArray notes = statement.textInPlace(Notes);
        const QByteArray key = comparableKey(date, time);
        // The year of the key; a key folded differs in letters only.
        if (byYear && QString::number(mysystem::Year(mysystem::convSqlToDate(QString::fromUtf8(key)))) != request.yearText)
            continue;
        entry.texts = healthrows::PackedTexts<Entry::TextCount>::of(
            {QByteArrayView(key), QByteArrayView(date), QByteArrayView(time), QByteArrayView(weight),
             QByteArrayView(notes)});
        read.push_back(std::move(entry));
    }
    // Newest first; equal keys keep the order they were stored in. The first
    // sixteen bytes of each key, held as two numbers, decide most pairs
    // without reaching the texts.
    struct Sorted {
        quint64 high;
        quint64 low;
        qsizetype size;
        int place;
    };
    const auto bigEndian = [](QByteArrayView bytes, qsizetype from) {
        quint64 value = 0;
        for (qsizetype i = from; i < from + 8; ++i)
            value = (value << 8) | (i < bytes.size() ? static_cast<quint8>(bytes[i]) : 0u);
        return value;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const QByteArrayView key = read[i].texts.bytes(Entry::Key);
        sorted.push_back({bigEndian(key, 0), bigEndian(key, 8), key.size(), static_cast<int>(i)});
    }
    std::sort(sorted.begin(), sorted.end(), [&read](const Sorted& a, const Sorted& b) {
        if (a.high != b.high) return a.high > b.high;
        if (a.low != b.low) return a.low > b.low;
        constexpr qsizetype held = 16;
        if (a.size <= held && b.size <= held && a.size == b.size) return a.place < b.place;
        const int texts = read[static_cast<size_t>(a.place)].texts.bytes(Entry::Key).compare(
            read[static_cast<size_t>(b.place)].texts.bytes(Entry::Key));
        return texts != 0 ? texts > 0 : a.place < b.place;
    });
    result->order.reserve(sorted.size());
    for (const Sorted& row : sorted) result->order.push_back(row.place);
    return result;
}

} // namespace weightrows
