#include "data/herd/integritycheck.h"

#include "data/repair/repair.h"

#include "base/pictures.h"
#include "base/language.h"
#include "base/progress.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/mysystem_files.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/errorlog.h"
#include "data/animals/lookups.h"
#include "data/lineage/idindex.h"
#include "data/db/schema.h"
#include "data/db/user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace integrity {

namespace {

const QLatin1Char lineEnd('\n');

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The form in which the database would compare a text with an integer id:
// "012" and "12.0" name row 12. Empty when the text is no whole number.
QString numericKey(const QString& id)
{
    bool ok = false;
    const qlonglong whole = id.trimmed().toLongLong(&ok);
    if (ok) return QString::number(whole);
    const double real = id.trimmed().toDouble(&ok);
    if (ok && real == static_cast<double>(static_cast<qlonglong>(real))) {
        return QString::number(static_cast<qlonglong>(real));
    }
    return {};
}

QString titleName(const QString& prefix, const QString& name, const QString& suffix)
{
    return (validate::rpa(prefix) + QLatin1Char(' ') + validate::rpa(name) + QLatin1Char(' ') + validate::rpa(suffix))
        .trimmed();
}

constexpr qint64 noBirth = std::numeric_limits<qint64>::min();
constexpr char titleMark = 'T';  // the pool holds the title name itself
constexpr char partsMark = 'P';  // the pool holds the stored prefix, name and suffix

// The birth date of a stored dob text as a day, as convSqlToDate reads it;
// the usual "yyyy-mm-dd" without making a string.
qint64 birthDayOf(QByteArrayView dob)
{
    if (dob.isEmpty()) return noBirth;
    const auto digit = [&dob](qsizetype at) { return dob[at] >= '0' && dob[at] <= '9'; };
    const auto number = [&dob](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) value = value * 10 + (dob[i] - '0');
        return value;
    };
    if (dob.size() >= 10 && dob[4] == '-' && dob[7] == '-' && digit(0) && digit(1) && digit(2) && digit(3)
        && digit(5) && digit(6) && digit(8) && digit(9)) {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        if (date.isValid()) return date.toJulianDay();
    }
    const mysystem::Date birth = mysystem::convSqlToDate(QString::fromUtf8(dob));
    return birth ? birth->date().toJulianDay() : noBirth;
}

// The length of a UTF-8 text as the program counts it (UTF-16 units).
qsizetype shownLength(QByteArrayView utf8)
{
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? utf8.size() : QString::fromUtf8(utf8).size();
}

} // namespace

// --- the animals in memory ---------------------------------------------------

struct TreeIndex::Store {
    enum class Kind : quint8 { Empty, Number, Text };
    // An id as stored: a whole number in plain form, no text, or a text of the pool.
    struct Id {
        Kind kind = Kind::Empty;
        qint64 value = 0;
    };
    // A row in 48 bytes, the kinds of its ids apart from their values: a
    // whole herd's rows are held at once.
    struct Row {
        Id id() const { return idAt(IdSlot); }
        Id father() const { return idAt(FatherSlot); }
        Id mother() const { return idAt(MotherSlot); }
        void setId(const Id& id) { setIdAt(IdSlot, id); }
        void setFather(const Id& id) { setIdAt(FatherSlot, id); }
        void setMother(const Id& id) { setIdAt(MotherSlot, id); }

        qint64 birthDay = noBirth;
        qint64 names = 0;      // place in the pool
        quint32 sex = 0;       // in `sexes`
        bool dobFault = false; // a dob that is neither empty nor ten characters long

    private:
        enum Slot { IdSlot, FatherSlot, MotherSlot, slotCount };
        Id idAt(Slot slot) const { return {kinds_[slot], values_[slot]}; }
        void setIdAt(Slot slot, const Id& id)
        {
            kinds_[slot] = id.kind;
            values_[slot] = id.value;
        }
        qint64 values_[slotCount] = {};
        Kind kinds_[slotCount] = {};
    };
    // A sex text as stored, with what the checks make of it.
    struct Sex {
        QByteArray utf8;
        QString text;
        bool female = false;
        bool male = false;
        bool undefined = false;
    };

    std::vector<Row> rows;   // in the order added
    std::vector<int> order;  // record order: places in `rows`
    ids::TextPool pool;
    ids::GrowingNumberIndex numbers;
    QHash<QString, int> texts;  // ids that are no plain number
    std::vector<Sex> sexes;
    QHash<QByteArray, quint32> sexIndex;
    std::vector<qint64> sharedNameAndTag;

    Id idOf(QByteArrayView utf8, bool isNull)
    {
        if (isNull || utf8.isEmpty()) return {};
        if (const std::optional<qint64> number = ids::plainNumber(utf8.data(), utf8.size()))
            return {Kind::Number, *number};
        return {Kind::Text, pool.add(utf8)};
    }
    Id idOf(const QString& text) { return idOf(text.toUtf8(), false); }
    QString textOf(const Id& id) const
    {
        switch (id.kind) {
        case Kind::Empty: return QString();
        case Kind::Number: return QString::number(id.value);
        case Kind::Text: break;
        }
        return QString::fromUtf8(pool.at(id.value));
    }
    quint32 sexOf(QByteArrayView utf8)
    {
        // Files hold a handful of sex texts: most rows find theirs among the first.
        const std::size_t near = std::min<std::size_t>(sexes.size(), 8);
        for (std::size_t i = 0; i < near; ++i) {
            if (QByteArrayView(sexes[i].utf8) == utf8) return quint32(i);
        }
        const QByteArray key(utf8.data(), utf8.size());
        const auto found = sexIndex.constFind(key);
        if (found != sexIndex.cend()) return found.value();
        Sex sex;
        sex.utf8 = key;
        sex.text = QString::fromUtf8(key);
        sex.female = sameText(sex.text, QStringLiteral("female"));
        sex.male = sameText(sex.text, QStringLiteral("male"));
        sex.undefined = sex.text.isEmpty() || sameText(sex.text, QStringLiteral("undefined"));
        sexes.push_back(std::move(sex));
        const auto index = quint32(sexes.size() - 1);
        sexIndex.insert(key, index);
        return index;
    }
    void append(const Row& row)
    {
        const int place = static_cast<int>(rows.size());
        rows.push_back(row);
        if (row.id().kind != Kind::Number) {
            texts.insert(textOf(row.id()), place);
            return;
        }
        numbers.add(row.id().value, place, [this](auto&& put) {
            for (std::size_t at = 0; at < rows.size(); ++at) {
                if (rows[at].id().kind == Kind::Number) put(rows[at].id().value, static_cast<int>(at));
            }
        });
    }
    // The row of a parent id; ids that the database would take for the same
    // number ("012", "12.0") find the row too.
    const Row* find(const Id& id) const
    {
        int place = -1;
        if (id.kind == Kind::Number) {
            place = numbers.find(id.value);
        } else if (id.kind == Kind::Text) {
            const QString text = textOf(id);
            place = texts.value(text, -1);
            if (place < 0) {
                const QString key = numericKey(text);
                if (!key.isEmpty() && key != text) {
                    const std::optional<qint64> number =
                        ids::plainNumber(reinterpret_cast<const char16_t*>(key.utf16()), key.size());
                    place = number ? numbers.find(*number) : texts.value(key, -1);
                }
            }
        }
        return place < 0 ? nullptr : &rows[static_cast<std::size_t>(place)];
    }
    QString titleOf(const Row& row) const
    {
        if (pool.byteAt(row.names) == titleMark) return QString::fromUtf8(pool.at(row.names + 1));
        qint64 next = row.names + 1;
        const QByteArrayView prefix = pool.at(next, &next);
        const QByteArrayView name = pool.at(next, &next);
        const QByteArrayView suffix = pool.at(next);
        return titleName(QString::fromUtf8(prefix), QString::fromUtf8(name), QString::fromUtf8(suffix));
    }
    // Ids compared as the checks compare them: as texts, letter case ignored.
    bool sameIdText(const Id& a, const Id& b) const
    {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Text) return sameText(textOf(a), textOf(b));
        return a.kind == Kind::Empty || a.value == b.value;
    }
};

TreeIndex::TreeIndex() : store_(std::make_unique<Store>()) {}
TreeIndex::~TreeIndex() = default;
TreeIndex::TreeIndex(TreeIndex&&) noexcept = default;
TreeIndex& TreeIndex::operator=(TreeIndex&&) noexcept = default;

std::size_t TreeIndex::size() const { return store_->order.size(); }

const std::vector<qint64>& TreeIndex::sharedNameAndTag() const { return store_->sharedNameAndTag; }

namespace {

// The name and registration of the rows read, to find the pairs that occur
// more than once as GROUP BY name, tag would: NULL in either never takes
// part, values are equal when of the same kind with the same bytes.
class PairFinder {
public:
    void add(int place, const db::Statement& query, int nameColumn, int tagColumn)
    {
        if (query.isNull(nameColumn) || query.isNull(tagColumn)) return;
        const quint64 start = quint64(pool_.end());
        for (const int column : {nameColumn, tagColumn}) {
            pool_.addByte(query.isBlob(column) ? 'b' : 't');
            const QByteArray bytes = query.textInPlace(column);
            pool_.add(QByteArrayView(bytes.constData(), bytes.size()));
        }
        const QByteArrayView pair = pool_.between(qint64(start), pool_.end());
        pairs_.push_back({qHash(pair, 0), qint64(start), place});
    }
    // The places of the rows whose pair another row has too.
    std::vector<int> shared()
    {
        std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) {
            return a.hash != b.hash ? a.hash < b.hash : a.place < b.place;
        });
        std::vector<int> places;
        for (std::size_t first = 0; first < pairs_.size();) {
            std::size_t end = first + 1;
            while (end < pairs_.size() && pairs_[end].hash == pairs_[first].hash) ++end;
            // Equal hashes: the same pair, or rarely not; each is compared.
            for (std::size_t i = first; i < end; ++i) {
                for (std::size_t j = first; j < end; ++j) {
                    if (i != j && bytesOf(pairs_[i]) == bytesOf(pairs_[j])) {
                        places.push_back(pairs_[i].place);
                        break;
                    }
                }
            }
            first = end;
        }
        return places;
    }

private:
    struct Pair {
        size_t hash;
        qint64 at;
        int place;
    };
    QByteArrayView bytesOf(const Pair& pair) const
    {
        qint64 next = pair.at + 1;
        pool_.at(next, &next);
        pool_.at(next + 1, &next);
        return pool_.between(pair.at, next);
    }
    ids::TextPool pool_;
    std::vector<Pair> pairs_;
};

} // namespace

std::size_t TreeIndex::memoryUse() const
{
    const Store& s = *store_;
    return s.rows.capacity() * sizeof(Store::Row) + s.order.capacity() * sizeof(int) + s.pool.memoryUse()
           + s.numbers.memoryUse() + std::size_t(s.texts.size()) * 64;
}

bool TreeIndex::load(db::Connection& connection)
{
    store_ = std::make_unique<Store>();
    Store& s = *store_;
    // One pass over the table in its own order: no sort of whole rows.
    db::Statement query = connection.prepare(
        QStringLiteral("SELECT id, dob, fatherId, motherId, sex, prefix, name, suffix, tag FROM tree"));
    if (!query.isValid()) return false;
    PairFinder pairs;
    const auto bytes = [&query](int column) {
        const QByteArray text = query.textInPlace(column);
        return QByteArrayView(text.constData(), text.size());
    };
    for (;;) {
        const db::Statement::Step step = query.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) return false;
        Store::Row row;
        row.setId(query.isInteger(0) ? Store::Id{Store::Kind::Number, query.integer(0)} : s.idOf(bytes(0), query.isNull(0)));
        const QByteArrayView dob = bytes(1);
        row.birthDay = birthDayOf(dob);
        row.dobFault = !dob.isEmpty() && shownLength(dob) != 10;
        row.setFather(s.idOf(bytes(2), query.isNull(2)));
        row.setMother(s.idOf(bytes(3), query.isNull(3)));
        row.sex = s.sexOf(bytes(4));
        row.names = s.pool.addByte(partsMark);
        for (int column = 5; column <= 7; ++column) s.pool.add(bytes(column));
        pairs.add(static_cast<int>(s.rows.size()), query, 6, 8);
        s.append(row);
    }
    for (const int place : pairs.shared()) {
        const Store::Id id = s.rows[std::size_t(place)].id();
        if (id.kind == Store::Kind::Number) s.sharedNameAndTag.push_back(id.value);
    }
    std::sort(s.sharedNameAndTag.begin(), s.sharedNameAndTag.end());

    // The record order: by name, as the index by name holds the ids.
    db::Statement byName = connection.prepare(
        QStringLiteral("SELECT id FROM tree WHERE %1 ORDER BY name, id").arg(QLatin1String(schema::wholeHerd)));
    if (!byName.isValid()) return false;
    std::vector<char> placed(s.rows.size(), 0);
    s.order.reserve(s.rows.size());
    for (;;) {
        const db::Statement::Step step = byName.step();
        if (step == db::Statement::Step::Done) break;
        if (step == db::Statement::Step::Error) return false;
        const int place = s.numbers.find(byName.integer(0));
        if (place < 0 || placed[std::size_t(place)]) continue;
        placed[std::size_t(place)] = 1;
        s.order.push_back(place);
    }
    // Rows the index does not list (an id that is no whole number) come last.
    for (std::size_t place = 0; place < placed.size(); ++place) {
        if (!placed[place]) s.order.push_back(static_cast<int>(place));
    }
    return true;
}

void TreeIndex::add(const TreeRow& row)
{
    Store& s = *store_;
    Store::Row stored;
    stored.setId(s.idOf(row.id));
    const QByteArray dob = row.dob.toUtf8();
    stored.birthDay = birthDayOf(dob);
    stored.dobFault = !row.dob.isEmpty() && row.dob.size() != 10;
    stored.setFather(s.idOf(row.fatherId));
    stored.setMother(s.idOf(row.motherId));
    stored.sex = s.sexOf(row.sex.toUtf8());
    stored.names = s.pool.addByte(titleMark);
    s.pool.add(row.titleName.toUtf8());
    s.order.push_back(static_cast<int>(s.rows.size()));
    s.append(stored);
}

ParentWords parentWords(const User& settings)
{
    return ParentWords{true, settings.father, settings.mother};
}

// --- one animal ---------------------------------------------------------------

namespace {

using Store = TreeIndex::Store;

// The label every line of an animal begins with, made at its first use: most
// animals have no finding.
class Label {
public:
    Label(const Store& store, const Store::Row& row) : store_(store), row_(row) {}
    const QString& operator()()
    {
        if (text_.isNull()) text_ = QLatin1Char('#') + store_.textOf(row_.id()) + QLatin1Char(' ') + store_.titleOf(row_);
        return text_;
    }

private:
    const Store& store_;
    const Store::Row& row_;
    QString text_;
};

// Steps 6 and 7 of one animal: a parent born on or after the animal.
void checkParentAge(const Store& s, Label& label, qint64 birthDay,
                    const Store::Row* parent, Findings& findings)
{
    if (!parent || parent->birthDay == noBirth || parent->birthDay < birthDay) return;
    ++findings.errorCount;
    const QString text = parent->birthDay > birthDay ? QStringLiteral("is older than the parent")
                                                     : QStringLiteral("is the same age as the parent");
    findings.errors += label() + QLatin1Char(' ') + language::gl(text) + QLatin1Char(' ') + s.titleOf(*parent) + lineEnd;
}

// Steps 8 and 9: the parent's record and its sex. Returns false when the
// animal's checks must end (no settings record for the parent word).
bool checkParentRecord(const Store& s, Label& label, const Store::Id& parentId,
                       bool father, const ParentWords& words, Findings& findings)
{
    if (parentId.kind == Store::Kind::Empty) return true;
    const Store::Row* parent = s.find(parentId);
    if (!parent) {
        if (!words.present) return false;
        ++findings.errorCount;
        findings.errors += label() + QStringLiteral(" - Original ") + (father ? words.father : words.mother)
                           + language::gl(QStringLiteral(" record no longer exists in the database")) + lineEnd;
        return true;
    }
    const Store::Sex& sex = s.sexes[parent->sex];
    const QString has = father ? QStringLiteral(" has a father ") : QStringLiteral(" has a mother ");
    if (father ? sex.female : sex.male) {
        ++findings.errorCount;
        findings.errors += label() + has + s.titleOf(*parent) + QStringLiteral(" with sex ") + sex.text + lineEnd;
    } else if (sex.undefined) {
        findings.warnings += label() + has + s.titleOf(*parent) + QStringLiteral(" with no defined sex") + lineEnd;
    }
    return true;
}

} // namespace

void checkRecord(std::size_t position, const TreeIndex& index, const ParentWords& words, const QDateTime& now,
                 Findings& findings)
{
    const Store& s = index.store();
    const Store::Row& row = s.rows[static_cast<std::size_t>(s.order[position])];
    Label label(s, row);

    if (row.dobFault) {
        findings.errors += label() + QLatin1Char(' ')
                           + language::gl(QStringLiteral("DOB format error. Run Database > Repair > Format DOB to fix all."))
                           + lineEnd;
    }

    if (row.birthDay != noBirth) {
        // A birth date stands for the start of its day.
        const qint64 today = now.date().toJulianDay();
        const bool future = row.birthDay > today
                            || (row.birthDay == today && QDateTime(QDate::fromJulianDay(row.birthDay), QTime(0, 0)) >= now);
        if (future) {
            ++findings.errorCount;
            findings.errors += label() + QLatin1Char(' ') + language::gl(QStringLiteral("is born in the future")) + lineEnd;
        }
        checkParentAge(s, label, row.birthDay, s.find(row.father()), findings);
        checkParentAge(s, label, row.birthDay, s.find(row.mother()), findings);
    }

    if (!checkParentRecord(s, label, row.father(), true, words, findings)) return;
    if (!checkParentRecord(s, label, row.mother(), false, words, findings)) return;

    if (row.father().kind != Store::Kind::Empty && row.mother().kind != Store::Kind::Empty
        && s.sameIdText(row.father(), row.mother())) {
        ++findings.errorCount;
        findings.errors += label() + QStringLiteral(" has the same animal for both mother and father") + lineEnd;
    }
    if (s.sameIdText(row.id(), row.father()) || s.sameIdText(row.id(), row.mother())) {
        findings.errors += label() + QStringLiteral(" has itself as it's parent.") + lineEnd;
    }
}

// --- listings and report ------------------------------------------------------

QStringList FindDuplicateNames(db::Connection& connection, bool warnings)
{
    const QString sql =
        warnings ? QStringLiteral("SELECT id, name, prefix FROM duplicate_records WHERE name IN (SELECT name FROM "
                                  "duplicate_records GROUP BY name HAVING COUNT(DISTINCT prefix) > 1) ORDER by name;")
                 : QStringLiteral("SELECT id,name,tag,fatherId,motherId FROM duplicate_records WHERE (prefix,name,tag) "
                                  "IN (SELECT prefix,name,tag FROM duplicate_records GROUP BY prefix,name,tag HAVING "
                                  "COUNT(*) > 1) ORDER by name;");
    QStringList texts;
    const auto rs = dataConnect::GetRecordset(connection, sql);
    if (!rs) return texts;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QString id = dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true);
        QString text = QLatin1Char('#') + id + QLatin1Char(' ')
                       + dataConnect::readAnimal(connection, id).titleName();
        if (warnings) {
            text += QStringLiteral(" has the same name as another record but a different prefix or registration");
            text += QStringLiteral("\n\n");
        } else {
            text += QStringLiteral(" is a duplicate record");
            if (dataConnect::GetFieldString(rs.get(), QStringLiteral("fatherId"), true).isEmpty()
                && dataConnect::GetFieldString(rs.get(), QStringLiteral("motherId"), true).isEmpty()) {
                const auto children = dataConnect::GetRecordset(
                    connection, QStringLiteral("SELECT id FROM tree WHERE fatherId = ? OR motherId = ?"), {id, id});
                if (!children) text += QStringLiteral(" and is not connected to any other record");
            }
            text += lineEnd;
        }
        texts << text;
    }
    return texts;
}

QString backupSizeWarning(quint64 bytes, const QString& folder)
{
    const double gigabytes = static_cast<double>(bytes) / 1000000000.0;
    if (!(gigabytes > 1.0)) return {};
    return QStringLiteral("You have ") + QString::number(gigabytes, 'f', 6).left(4)
           + QStringLiteral("GB of stored backups in ") + lineEnd
           + QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()) + lineEnd
           + QStringLiteral("Go to Settings > Options to automatically clean up old backups files.");
}

QString buildReport(const QString& abortLine, const Findings& findings)
{
    QString report = abortLine + QString::number(findings.errorCount) + QStringLiteral(" errors found") + lineEnd
                     + lineEnd + findings.errors;
    if (!findings.warnings.isEmpty()) {
        report += QStringLiteral("\n\nWarnings\n") + findings.warnings;
    }
    report += QStringLiteral("\n\n")
              + language::gl(QStringLiteral("Hint: Use Search Filters to find the record easily by the record number after #"))
              + lineEnd
              + language::gl(QStringLiteral("SEARCH > STATUS is All Records AND Record Number CONTAINS [enter record number]"));
    return report;
}

Hooks defaultHooks(LogOpener openLog, DuplicateShower showDuplicates)
{
    Hooks hooks;
    hooks.openLog = std::move(openLog);
    hooks.listDuplicates = [show = std::move(showDuplicates)](db::Connection& connection) {
        if (!show) return;
        // The same listing as the repair window's, on the duplicates as they stand.
        (void)repair::listDuplicates(connection, show);
    };
    return hooks;
}

// --- the run ------------------------------------------------------------------

CheckRun::CheckRun(Herd herd, Hooks hooks, QObject* parent)
    : QObject(parent), herd_(std::move(herd)), hooks_(std::move(hooks))
{
}

CheckRun::~CheckRun()
{
    // A run dropped half-way leaves no wait window behind.
    if (running_ && progressShown_) progress::close();
}

void CheckRun::start()
{
    if (running_) return;
    running_ = true;
    stop_->store(false);
    findings_ = {};
    report_.clear();
    next_ = 0;
    duplicatesFound_ = false;

    // The log keeps what the run so far wrote into it: the report goes after it.
    if (!prepare()) {
        end();
        return;
    }
    showProgress();
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

// The steps before the record loop; false when the run ends without a report.
bool CheckRun::prepare()
{
    const std::shared_ptr<db::Connection>& connection = herd_.sharedConnection();
    if (!connection || !connection->isOpen()) return false;
    // One pass over the table serves the duplicate listing and the records.
    if (!index_.load(*connection)) return false;
    if (!listDuplicatesAndNames()) return false;

    const QString& backups = herd_.folders().backups;
    findings_.warnings += backupSizeWarning(mysystem::getFolderSize(backups), backups);

    if (index_.size() == 0) return false;
    words_ = herd_.sharedUser() ? parentWords(*herd_.sharedUser()) : ParentWords{};
    now_ = QDateTime::currentDateTime();
    return true;
}

bool CheckRun::listDuplicatesAndNames()
{
    db::Connection& connection = herd_.connection();
    // A table left behind by an earlier run that failed half-way would block
    // this one.
    (void)connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_records;"));  // one that stays fails the CREATE below
    // The rows whose name and registration occur more than once, found as the
    // records were read, in the order of their ids as a pass over the table
    // meets them.
    if (!connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_ids;"))
        || !connection.exec(QStringLiteral("CREATE TEMP TABLE duplicate_ids (id INTEGER PRIMARY KEY);")))
        return false;
    {
        db::Statement insert = connection.prepare(QStringLiteral("INSERT INTO temp.duplicate_ids VALUES (?)"));
        if (!insert.isValid()) return false;
        for (const qint64 id : index_.sharedNameAndTag()) {
            const bool done = insert.bind(1, id) && insert.step() == db::Statement::Step::Done;
            insert.reset();
            if (!done) return false;
        }
    }
    if (!connection.exec(QStringLiteral(
            "CREATE TEMP TABLE duplicate_records AS SELECT id, name, tag, fatherId, motherId, prefix FROM tree "
            "WHERE id IN (SELECT id FROM temp.duplicate_ids) ORDER BY id;"))
        || !connection.exec(QStringLiteral("DROP TABLE temp.duplicate_ids;")))
        return false;
    const QStringList duplicates = FindDuplicateNames(connection, false);
    if (!duplicates.isEmpty()) {
        duplicatesFound_ = true;
        findings_.errorCount = duplicates.size() / 2;
        findings_.errors += duplicates.join(QString());
    }
    findings_.warnings += FindDuplicateNames(connection, true).join(QString());
    return connection.exec(QStringLiteral("DROP TABLE duplicate_records;"));
}

void CheckRun::runSlice()
{
    if (stop_->load()) {
        finish(QStringLiteral("Operation aborted after checking ") + QString::number(next_) + QStringLiteral(" records")
               + lineEnd);
        return;
    }
    const int total = static_cast<int>(index_.size());
    QElapsedTimer clock;
    clock.start();
    const int sliceEnd = std::min(total, next_ + sliceSize_);
    // A slice also ends once it has run for a while (the clock is read every
    // 256 records), so that the window stays live on slow machines.
    while (next_ < sliceEnd && (next_ % 256 != 255 || clock.elapsed() < 50)) {
        checkRecord(static_cast<std::size_t>(next_), index_, words_, now_, findings_);
        ++next_;
    }
    if (next_ >= total) {
        Q_EMIT progress(next_, total);
        finish(QString());
        return;
    }
    showProgress();
    Q_EMIT progress(next_, total);
    QTimer::singleShot(0, this, &CheckRun::runSlice);
}

void CheckRun::showProgress()
{
    if (!progressShown_) {
        // A new wait sequence: its Stop raises this run's token.
        progressShown_ = true;
        progress::setIcon(pictures::bug());
        progress::attachStop(stop_);
    }
    const int total = static_cast<int>(index_.size());
    progress::showMessage(QStringLiteral("Processed ") + QString::number(next_) + QStringLiteral(" records") + lineEnd
                          + QString::number(findings_.errorCount) + QStringLiteral(" errors found"));
    progress::setProgress(total, next_);
}

void CheckRun::finish(const QString& abortLine)
{
    progress::close();
    report_ = buildReport(abortLine, findings_);
    findings_.errors = report_;
    if (duplicatesFound_) {
        if (hooks_.listDuplicates) hooks_.listDuplicates(herd_.connection());
        messages::msgBox(language::gl(QStringLiteral("Your duplicate records are listed in the Search list")));
    }
    const QString log = Error::logFilePath();
    if (!Error::writeErrorLog(QString(), report_)) {
        // Opening the log would show an older state as this check's outcome.
        report_.clear();
        messages::msgBox(language::gl(QStringLiteral("The error report could not be written to the log."))
                         + lineEnd + QDir::toNativeSeparators(log));
        end();
        return;
    }
    if (hooks_.openLog && !log.isEmpty()) hooks_.openLog(log);
    end();
}

void CheckRun::end()
{
    running_ = false;
    Q_EMIT finished();
}

} // namespace integrity

namespace Error {

void checkErrors(const Herd& herd, const integrity::LogOpener& openLog,
                 const integrity::DuplicateShower& showDuplicates)
{
    // One run at a time; the run deletes itself when done.
    static QPointer<integrity::CheckRun> current;
    if (current && current->isRunning()) return;
    auto* run = new integrity::CheckRun(herd, integrity::defaultHooks(openLog, showDuplicates));
    current = run;
    QObject::connect(run, &integrity::CheckRun::finished, run, &QObject::deleteLater);
    run->start();
}

} // namespace Error
