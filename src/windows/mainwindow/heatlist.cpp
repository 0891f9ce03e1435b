#include "windows/mainwindow/heatlist.h"

#include "base/language.h"
#include "base/mysystem_dates.h"
#include "base/validate.h"
#include "data/animaldates.h"
#include "data/database.h"
#include "data/errorlog.h"
#include "data/publicvar.h"
#include "widgets/controls/recordrowsource.h"

#include <array>

namespace heatlist {

namespace {

using breedinglists::Query;

const QString logSource = QStringLiteral("frmTree.fillHeatList");
const QString proestrusColumn = QStringLiteral("h.proestrusDate");

// The query's columns, in its order.
enum QueryColumn { Id, StoredProestrus, StoredEstrus, StoredDiestrus, StoredAnestrus, Prefix, Name, Suffix, Found, Cycle,
                   Judged };

constexpr int stageCount = 4;

struct HeatEntry {
    QString id;
    std::array<QString, stageCount> dates; // proestrus to anestrus, as read
    QString female;                        // title name
    QString cycle;                         // her own stage lengths, as stored
};

class HeatRows : public RecordRowSource {
public:
    std::vector<HeatEntry> entries;

    int rowCount() const override { return static_cast<int>(entries.size()); }

    QStringList cells(int row) const override
    {
        const HeatEntry& entry = entries[static_cast<size_t>(row)];
        QStringList cells{entry.id};
        for (const QString& date : entry.dates) cells << date;
        cells << entry.female;
        for (const QString& date : entry.dates) cells << dates_.shownStored(date);
        // From the anestrus start as shown, by her own anestrus length.
        cells << mysystem::nextHeatFromCycle(entry.cycle, cells.at(Anestrus));
        return cells;
    }

private:
    breedinglists::DateTexts dates_;
};

// The program's reading of a proestrus date the query could not judge.
bool keepsOddDate(const HeatEntry& entry, const Request& request)
{
    const mysystem::Date start = mysystem::convSqlToDate(entry.dates[0]);
    if (!start) {
        Error::writeErrorLog(logSource, QStringLiteral("Heat record ") + entry.id
                                            + QStringLiteral(" has no readable proestrus date: ") + entry.dates[0]);
        return false;
    }
    return breedinglists::withinLastYear(*start, request.now);
}

} // namespace

Filter filterFor(int option)
{
    switch (option) {
    case 0: return Filter::LastTwelveMonths;
    case 1: return Filter::All;
    default: return Filter::Animal;
    }
}

Query query(const Request& request)
{
    const QString dated = breedinglists::datedSql(proestrusColumn);
    QString condition = QStringLiteral("ifnull(h.proestrusDate, '') <> ''");
    QVariantList values;
    switch (request.filter) {
    case Filter::LastTwelveMonths:
        condition += QStringLiteral(" AND ((%1 AND substr(h.proestrusDate, 1, 10) >= ?) OR NOT %1)").arg(dated);
        values << breedinglists::firstDayOfLastYear(request.now);
        break;
    case Filter::Animal:
        condition += QStringLiteral(" AND h.nameId = ?");
        values << request.animalId;
        break;
    case Filter::All:
        break;
    }
    // Each female's name and her own cycle come with her cycles.
    return {QStringLiteral("SELECT h.id, h.proestrusDate, h.estrusDate, h.diestrusDate, h.anestrusDate, %1, t.cycle, %2 "
                           "FROM heat h LEFT JOIN tree t ON t.id = h.nameId WHERE %3 ORDER BY h.proestrusDate DESC")
                .arg(breedinglists::nameColumns(QStringLiteral("t")), dated, condition),
            values};
}

std::shared_ptr<RecordRowSource> rows(const Request& request)
{
    auto result = std::make_shared<HeatRows>();
    if (!publicVar.db || !publicVar.db->isOpen()) return result;
    const Query asked = query(request);
    db::Statement statement = publicVar.db->prepare(asked.sql);
    if (!statement.isValid() || !statement.bindAll(asked.values)) {
        Error::writeErrorLog(logSource, publicVar.db->lastError());
        return result;
    }
    const bool lastYear = request.filter == Filter::LastTwelveMonths;
    db::Statement::Step step;
    while ((step = statement.step()) == db::Statement::Step::Row) {
        HeatEntry entry{statement.text(Id),
                        {validate::rpa(statement.text(StoredProestrus)), validate::rpa(statement.text(StoredEstrus)),
                         validate::rpa(statement.text(StoredDiestrus)), validate::rpa(statement.text(StoredAnestrus))},
                        breedinglists::storedName(statement, Prefix).titleName(),
                        statement.text(Cycle)};
        if (lastYear && statement.integer(Judged) == 0 && !keepsOddDate(entry, request)) continue;
        result->entries.push_back(std::move(entry));
    }
    if (step == db::Statement::Step::Error) Error::writeErrorLog(logSource, publicVar.db->lastError());
    return result;
}

std::vector<QStringList> noticeRows()
{
    const auto notice = [](const char* text) {
        QStringList cells(ColumnCount, QString());
        cells[FemaleColumn] = language::gl(QString::fromLatin1(text));
        return cells;
    };
    return {notice("List requires default Heat intervals"), notice("to be entered in SETTINGS")};
}

} // namespace heatlist
