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
#include "data/database.h"
#include "data/publicvar.h"

#include <QHash>
#include <QSignalBlocker>

#include <optional>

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
        QString text = QStringLiteral("SELECT j.id, j.journalDate, j.journalTime, j.note, j.nameId, %1,"
                                      " t.prefix, t.name, t.suffix FROM journal j LEFT JOIN tree t ON t.id = j.nameId")
                           .arg(dated ? plainDate : QStringLiteral("1"));
        if (!conditions.isEmpty()) text += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        return text + QStringLiteral(" ORDER BY j.journalDate, j.journalTime DESC");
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

// Stored text as shown: most notes hold no character codes, and skip that pass.
QString shown(const QString& stored)
{
    if (!stored.contains(QLatin1String("-chr"))) return QString(stored).replace(QLatin1Char('`'), QLatin1Char('\''));
    return validate::rpa(stored);
}

// One journal row as read, before its name is known.
struct JournalEntry {
    QString id;
    QString date;
    QString time;
    QString note;
    QString nameId;
    QString name;
};

// One fill's rows, in query order.
class JournalRows {
public:
    explicit JournalRows(const JournalQuery& query) : query_(query) {}

    std::vector<QStringList> read(db::Connection& connection)
    {
        QVariantList values;
        db::Statement statement = connection.prepare(query_.sql(values));
        std::vector<QStringList> rows;
        if (!statement.isValid() || !statement.bindAll(values)) return rows;
        while (statement.step() == db::Statement::Step::Row) {
            const QString date = shown(statement.text(1));
            const bool judged = statement.text(5) == QLatin1String("1");
            if (!judged && !query_.keepsOddDate(date)) continue;
            const JournalEntry entry{statement.text(0), date, shown(statement.text(2)), shown(statement.text(3)),
                                     statement.text(4), titleName(statement)};
            rows.push_back(row(entry));
        }
        return rows;
    }

private:
    QStringList row(const JournalEntry& entry)
    {
        return {entry.id, sortKey(entry.date, entry.time), shortDate(entry.date) + QStringLiteral(" - ") + entry.time,
                entry.nameId.isEmpty() ? generalEntry_ : entry.name, entry.note};
    }

    // The joined animal's prefix, name and suffix; empty when no animal has the id.
    static QString titleName(const db::Statement& row)
    {
        return (shown(row.text(6)) + QLatin1Char(' ') + shown(row.text(7)) + QLatin1Char(' ') + shown(row.text(8)))
            .trimmed();
    }

    // makeSqlDateTime(date, time): the date, a blank and the time's part, or
    // nothing for a time without minutes; the time's part is worked out once
    // per distinct time.
    QString sortKey(const QString& date, const QString& time)
    {
        auto known = timeParts_.constFind(time);
        if (known == timeParts_.constEnd()) known = timeParts_.insert(time, mysystem::makeSqlDateTime(QString(), time));
        return known->isEmpty() ? QString() : date + *known;
    }

    // Entries share their dates: each is formatted once per fill.
    QString shortDate(const QString& date)
    {
        auto known = shortDates_.constFind(date);
        if (known != shortDates_.constEnd()) return *known;
        return *shortDates_.insert(date, mysystem::convSqlToShortDate(date));
    }

    const JournalQuery& query_;
    const QString generalEntry_ = QStringLiteral("* ") + language::gl(QStringLiteral("General Entry"));
    QHash<QString, QString> shortDates_;
    QHash<QString, QString> timeParts_;
};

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
    lstJournal->setRows(JournalRows(query).read(*publicVar.db));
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
