// The Animal section's Journal page: dated notes about the current animal or
// the whole herd, narrowed by period, year or animal and by a search text, and
// the full note of the clicked entry beside the list.
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/recordbar.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animal.h"
#include "data/animalnames.h"
#include "data/database.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "widgets/controls/recordrowsource.h"

#include <QHash>
#include <QSet>
#include <QSignalBlocker>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Columns of lstJournal.
constexpr int idColumn = 0;
constexpr int sortKeyColumn = 1;
constexpr int dateColumn = 2;

// Option rows of cboJournalOptions.
constexpr int lastYearOption = 0;
constexpr int yearOption = 1;
constexpr int animalOption = 2;


// True when journalDate starts with a real "yyyy-mm-dd" day: such dates are
// filtered in the query; any other text (a date in display form, a broken
// one) is judged by the program's own date reading. "+0 days" makes SQLite
// carry an impossible day ("2024-02-30") into the next month, so it no longer
// reads back unchanged.
const QString plainDate = QStringLiteral(
    "coalesce(date(substr(j.journalDate, 1, 10), '+0 days') = substr(j.journalDate, 1, 10)"
    " AND substr(j.journalDate, 1, 4) <> '0000', 0)");

// The first day of the 12-month view: the date of one year before `now`,
// itself only when that moment falls on its midnight (a day counts from its
// midnight, compared to the second).
QDate firstDayOfLastYear(const QDateTime& now)
{
    QDateTime movedBack = now;
    mysystem::DateAdd(QStringLiteral("yyyy"), -1, movedBack);
    const QTime time = movedBack.time();
    const bool atMidnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    return atMidnight ? movedBack.date() : movedBack.date().addDays(1);
}

// The year text of the year view as a number; none for a text no year is
// written as (an empty or partial entry lists nothing).
std::optional<int> yearNumber(const QString& text)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || QString::number(year) != text) return std::nullopt;
    return year;
}

// What one fill asks of the journal table.
struct JournalQuery {
    int option = -1;
    QString animalId;
    QString searchText;
    QString yearText;
    QDateTime now;

    QString sql(QVariantList& values) const
    {
        QStringList conditions;
        if (option == animalOption) {
            conditions << QStringLiteral("j.nameId = ?");
            values << animalId;
        }
        if (!searchText.isEmpty()) {
            // The stored form turns "%" into a code, so only "_" stays a wildcard.
            conditions << QStringLiteral("j.note LIKE ?");
            values << QStringLiteral("%") + validate::rma(searchText) + QStringLiteral("%");
        }
        if (option == lastYearOption) {
            conditions << QStringLiteral("((%1 AND substr(j.journalDate, 1, 10) >= ?) OR NOT %1)").arg(plainDate);
            values << firstDayOfLastYear(now).toString(QStringLiteral("yyyy-MM-dd"));
        } else if (option == yearOption) {
            if (const std::optional<int> year = yearNumber(yearText)) {
                conditions << QStringLiteral("((%1 AND CAST(substr(j.journalDate, 1, 4) AS INTEGER) = ?) OR NOT %1)")
                                  .arg(plainDate);
                values << *year;
            } else {
                conditions << QStringLiteral("NOT %1").arg(plainDate);
            }
        }
        // Only the date views need to know which dates the query judged.
        const bool dated = option == lastYearOption || option == yearOption;
        // Unordered and without the animals' names: both are added after the
        // read, far faster than a join and SQLite's sorter over these rows.
        QString text = QStringLiteral("SELECT j.id, j.journalDate, j.journalTime, j.note, j.nameId, %1, %2 FROM journal j")
                           .arg(dated ? plainDate : QStringLiteral("1"), animalNames::keyColumn(QStringLiteral("j.nameId")));
        if (!conditions.isEmpty()) text += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        return text;
    }

    // The program's own test of a date the query could not judge.
    bool keepsOddDate(const QString& journalDate) const
    {
        const mysystem::Date day = mysystem::convSqlToDate(journalDate);
        if (option == lastYearOption) {
            QDateTime movedBack = now;
            mysystem::DateAdd(QStringLiteral("yyyy"), -1, movedBack);
            return day && movedBack.secsTo(*day) >= 0;
        }
        if (option == yearOption) return QString::number(mysystem::Year(day)) == yearText;
        return true;
    }
};


// The columns of JournalQuery::sql.
enum JournalColumn { IdColumn, DateColumn, TimeColumn, NoteColumn, NameIdColumn, JudgedColumn, AnimalColumn };

// The distinct stored values of one column (entries share their dates and
// times): each is given its place in the order SQL would sort the stored
// values in, and turned into text once, when a shown row first needs it.
template <typename Texts>
class DistinctValues {
public:
    // The number of the row's value in this fill. Most rows repeat a text
    // already seen, found without copying the row's bytes.
    int numberOf(const db::Statement& statement, int column)
    {
        const db::SortValue::Kind kind = statement.kind(column);
        Numbers& numbers = numbers_[static_cast<size_t>(kind)];
        if (kind == db::SortValue::Kind::Text) {
            const QByteArray bytes = statement.textInPlace(column);
            const auto known = numbers.find(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
            if (known != numbers.end()) return known->second;
        }
        db::SortValue value = statement.sortValue(column);
        std::string key(value.bytes().constData(), static_cast<size_t>(value.bytes().size()));
        const auto known = numbers.find(key);
        if (known != numbers.end()) return known->second;
        const int number = static_cast<int>(values_.size());
        values_.push_back(std::move(value));
        numbers.emplace(std::move(key), number);
        return number;
    }

    // Ranks in sort order, by value number; worked out once all are known.
    std::vector<int> ranks() const
    {
        std::vector<int> order(values_.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return values_[a] < values_[b]; });
        std::vector<int> rank(values_.size());
        for (size_t place = 0; place < order.size(); ++place) rank[static_cast<size_t>(order[place])] = static_cast<int>(place);
        return rank;
    }

    const Texts& texts(int number) const
    {
        texts_.resize(values_.size());
        std::optional<Texts>& known = texts_[static_cast<size_t>(number)];
        if (!known) known = Texts::of(validate::rpa(values_[static_cast<size_t>(number)].toString()));
        return *known;
    }

private:
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    using Numbers = std::unordered_map<std::string, int, BytesHash, std::equal_to<>>;

    std::vector<db::SortValue> values_;
    // By kind, as a number and a text can read alike.
    std::array<Numbers, 4> numbers_;
    mutable std::vector<std::optional<Texts>> texts_;
};

// A stored date as the list shows it.
struct DateTexts {
    QString shown;
    QString shortDate;
    static DateTexts of(const QString& date) { return {date, mysystem::convSqlToShortDate(date)}; }
};

// A stored time as the list shows it, and its part of the sort key:
// makeSqlDateTime(date, time) is the date, a blank and this part, or nothing
// for a time without minutes.
struct TimeTexts {
    QString shown;
    QString sortPart;
    static TimeTexts of(const QString& time) { return {time, mysystem::makeSqlDateTime(QString(), time)}; }
};

// One journal row as read.
struct JournalEntry {
    qint64 id = 0;
    QString note; // stored form
    int date = 0; // numbers in DistinctValues
    int time = 0;
    bool general = false; // no animal id stored
    std::optional<qint64> animal;
};

// One fill's rows in list order, written into cells as the list asks.
class JournalRowSource : public RecordRowSource {
public:
    std::vector<JournalEntry> entries; // as read
    std::vector<int> order;             // entries' indexes in list order
    // Read as the rows are shown; set once the order is known.
    mutable std::optional<animalNames::NamesAsShown> names;
    DistinctValues<DateTexts> dates;
    DistinctValues<TimeTexts> times;

    int rowCount() const override { return static_cast<int>(order.size()); }

    QStringList cells(int row) const override
    {
        const JournalEntry& entry = entries[static_cast<size_t>(order[static_cast<size_t>(row)])];
        const DateTexts& date = dates.texts(entry.date);
        const TimeTexts& time = times.texts(entry.time);
        return {QString::number(entry.id), time.sortPart.isEmpty() ? QString() : QString(date.shown % time.sortPart),
                QString(date.shortDate % QStringLiteral(" - ") % time.shown),
                entry.general ? generalEntry_ : animalName(row), validate::rpa(entry.note)};
    }

private:
    // Empty when no animal has the stored id.
    QString animalName(int row) const
    {
        if (!names) return {};
        QString name = names->nameOfRow(row);
        if (!names->error().isEmpty() && !nameErrorLogged_) {
            Error::writeErrorLog(QStringLiteral("frmTree.FillJournalList"), names->error());
            nameErrorLogged_ = true;
        }
        return name;
    }

    mutable bool nameErrorLogged_ = false;

    const QString generalEntry_ = QStringLiteral("* ") + language::gl(QStringLiteral("General Entry"));
};

// One fill: the entries read unordered, put in the order "date ascending,
// time descending" as SQL would compare the stored values; the names of their
// animals are read as the rows are shown.
std::shared_ptr<JournalRowSource> readJournal(db::Connection& connection, const JournalQuery& query)
{
    auto rows = std::make_shared<JournalRowSource>();
    QVariantList values;
    db::Statement statement = connection.prepare(query.sql(values));
    if (!statement.isValid() || !statement.bindAll(values)) {
        Error::writeErrorLog(QStringLiteral("frmTree.FillJournalList"), connection.lastError());
        return rows;
    }
    std::vector<JournalEntry>& entries = rows->entries;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        const bool judged = statement.integer(JudgedColumn) == 1;
        if (!judged && !query.keepsOddDate(validate::rpa(statement.text(DateColumn)))) continue;
        JournalEntry entry{statement.integer(IdColumn), statement.text(NoteColumn),
                           rows->dates.numberOf(statement, DateColumn), rows->times.numberOf(statement, TimeColumn),
                           statement.textInPlace(NameIdColumn).isEmpty(), {}};
        if (!statement.isNull(AnimalColumn)) entry.animal = statement.integer(AnimalColumn);
        entries.push_back(std::move(entry));
    }
    if (step == db::Statement::Step::Error)
        Error::writeErrorLog(QStringLiteral("frmTree.FillJournalList"), connection.lastError());

    const std::vector<int> dateRank = rows->dates.ranks();
    const std::vector<int> timeRank = rows->times.ranks();
    std::vector<std::pair<quint64, int>> keyed;
    keyed.reserve(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        const JournalEntry& entry = entries[index];
        const quint64 byDate = static_cast<quint64>(dateRank[static_cast<size_t>(entry.date)]) << 32;
        const quint64 byTimeDescending = 0xFFFFFFFFu - static_cast<quint32>(timeRank[static_cast<size_t>(entry.time)]);
        keyed.emplace_back(byDate | byTimeDescending, static_cast<int>(index));
    }
    std::sort(keyed.begin(), keyed.end());
    rows->order.reserve(keyed.size());
    std::vector<std::optional<qint64>> animalOfRow;
    animalOfRow.reserve(keyed.size());
    for (const auto& [key, index] : keyed) {
        rows->order.push_back(index);
        const JournalEntry& entry = entries[static_cast<size_t>(index)];
        animalOfRow.push_back(entry.general ? std::nullopt : entry.animal);
    }
    rows->names.emplace(std::move(animalOfRow), animalNames::Form::Title);
    return rows;
}

} // namespace

void AnimalSection::connectJournalHandlers()
{
    // A press on "Date" sorts by the hidden date-and-time text beside it.
    lstJournal->setSortKeyColumn(dateColumn, sortKeyColumn);
    connect(cboJournalOptions, &QComboBox::currentIndexChanged, this, &AnimalSection::cboJournalOptions_Change);
    connect(cboYearJournal, &QComboBox::currentTextChanged, this, &AnimalSection::cboYearJournal_Change);
    // The main window refills the years as the list opens, keeping the year
    // chosen; passing over the combo changes nothing.
    connect(txtSearch, &QLineEdit::textChanged, this, &AnimalSection::txtSearch_TextChange);
    connect(lstJournal, &RecordList::cellClick, this, [this](int row, int, int, int) { lstJournal_CellClick(row); });
}

void AnimalSection::LoadJournal()
{
    {
        // One fill below, not one per change of the rows.
        const QSignalBlocker quiet(cboJournalOptions);
        window_.cboLoadOptions(cboJournalOptions);
        txtJournal->clear();
        const bool named = publicVar.A && !publicVar.A->name.isEmpty();
        cboJournalOptions->setCurrentIndex(named ? animalOption : lastYearOption);
    }
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::formatListJournal()
{
    lstJournal->clearRows();
    // Marked newest first while empty, so the first press on "Date" lists
    // oldest first without the fill reordering the query's rows.
    lstJournal->sortByColumn(sortKeyColumn, Qt::DescendingOrder);
    txtJournal->clear();
}

void AnimalSection::fillJournalList(int option)
{
    formatListJournal();
    cboYearJournal->setVisible(option == yearOption);
    if (!publicVar.db || !publicVar.db->isOpen()) return;
    JournalQuery query;
    query.option = option;
    query.animalId = publicVar.A ? publicVar.A->id : QString();
    query.searchText = txtSearch->text();
    query.yearText = cboYearJournal->currentText();
    query.now = journalClock();
    lstJournal->setRows(readJournal(*publicVar.db, query));
}

void AnimalSection::cboJournalOptions_Change()
{
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::cboYearJournal_Change()
{
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::txtSearch_TextChange()
{
    fillJournalList(cboJournalOptions->currentIndex());
}

void AnimalSection::lstJournal_CellClick(int row)
{
    RecordBar& bar = window_.recordBar();
    bar.sortToolbar({bar.btnGenericAdd, bar.btnGenericEdit, bar.btnGenericDelete, bar.btnGenericPdf,
                     bar.btnGenericPrint});
    currentJournalId = lstJournal->cell(row, idColumn);
    if (currentJournalId.isEmpty() || !publicVar.db || !publicVar.db->isOpen()) return;
    db::Statement statement = publicVar.db->prepare(QStringLiteral("SELECT note FROM journal WHERE id = ?"));
    const bool found = statement.isValid() && statement.bindAll({currentJournalId}) &&
                       statement.step() == db::Statement::Step::Row;
    // An entry without a note must not leave another entry's note on show.
    txtJournal->setPlainText(found ? validate::rpa(statement.text(0)) : QString());
}
