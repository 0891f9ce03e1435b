#include "data/lists/exportrecords.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/identifiers.h"

#include <cstring>
#include <limits>

namespace lists {
namespace {

int indexOf(const QStringList& names, const char* name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const QString logSource = QStringLiteral("frmExport.PopulateListBox");

} // namespace

ExportColumns exportColumns(db::Connection& connection)
{
    ExportColumns columns;
    columns.names = identifiers::tableColumns(connection, QStringLiteral("tree"));
    columns.id = indexOf(columns.names, "id");
    columns.father = indexOf(columns.names, "ps");
    columns.mother = indexOf(columns.names, "pd");
    columns.breederId = indexOf(columns.names, "breederId");
    columns.ownerId = indexOf(columns.names, "ownerId");
    return columns;
}

qint64 exportRowCount(db::Connection& connection)
{
    if (!connection.isOpen()) return 0;
    db::Statement count = connection.prepare(QStringLiteral("SELECT COUNT(*) FROM tree"));
    return count.isValid() && count.step() == db::Statement::Step::Row ? count.value(0).toLongLong() : 0;
}

void ExportTable::appendRows(const ExportTable& other)
{
    const qint64 shift = bytes_.size();
    bytes_ += other.bytes_;
    for (const qint64 start : other.rowStarts_) rowStarts_.push_back(start + shift);
    cellEnds_.insert(cellEnds_.end(), other.cellEnds_.cbegin(), other.cellEnds_.cend());
    rowIds_ += other.rowIds_;
}

void ExportTable::reset(int columnCount)
{
    columns_ = columnCount;
    bytes_.clear();
    rowStarts_.clear();
    cellEnds_.clear();
    rowIds_.clear();
}

QString ExportTable::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_) return {};
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    const qint64 start = rowStarts_.at(static_cast<size_t>(row));
    const quint32 from = column == 0 ? 0 : cellEnds_.at(at - 1);
    const quint32 to = cellEnds_.at(at);
    if (to == from) return {};
    return validate::rpa(QString::fromUtf8(bytes_.constData() + start + from, static_cast<qsizetype>(to - from)));
}

void ExportTable::appendRow(const QString& id, std::span<const QByteArrayView> cells)
{
    const qint64 start = bytes_.size();
    rowStarts_.push_back(start);
    qint64 total = 0;
    for (int column = 0; column < columns_ && static_cast<size_t>(column) < cells.size(); ++column)
        total += cells[static_cast<size_t>(column)].size();
    if (total <= std::numeric_limits<quint32>::max()) {
        // The row's bytes in one step: most rows are far smaller than a slice.
        bytes_.resize(start + total);
        char* out = bytes_.data() + start;
        quint32 end = 0;
        for (int column = 0; column < columns_; ++column) {
            if (static_cast<size_t>(column) < cells.size()) {
                const QByteArrayView cell = cells[static_cast<size_t>(column)];
                if (!cell.isEmpty()) std::memcpy(out + end, cell.data(), static_cast<size_t>(cell.size()));
                end += static_cast<quint32>(cell.size());
            }
            cellEnds_.push_back(end);
        }
    } else {
        for (int column = 0; column < columns_; ++column) {
            if (static_cast<size_t>(column) < cells.size()) bytes_.append(cells[static_cast<size_t>(column)]);
            const qint64 length = bytes_.size() - start;
            // A row longer than 4 GB cannot be shown whole; its later cells stay empty.
            if (length > std::numeric_limits<quint32>::max()) bytes_.truncate(start + cellEnds_.back());
            cellEnds_.push_back(static_cast<quint32>(bytes_.size() - start));
        }
    }
    rowIds_.push_back(id);
}

ExportReader::ExportReader(db::Connection& connection, const ExportColumns& columns)
    : connection_(connection), columns_(columns)
{
    // The four looked-up names follow the table's columns in the statement.
    const int looked = static_cast<int>(columns_.names.size());
    for (int column = 0; column < looked; ++column) {
        int source = column;
        if (column == columns_.father) source = looked;
        else if (column == columns_.mother) source = looked + 1;
        else if (column == columns_.breederId) source = looked + 2;
        else if (column == columns_.ownerId) source = looked + 3;
        sources_.push_back(source);
    }
    cells_.resize(sources_.size());
}

void ExportReader::appendFrom(const db::Statement& row, ExportTable& table)
{
    // The in-place texts are raw views of the row's bytes: they stay valid
    // until the next step, whatever becomes of the QByteArray around them.
    for (size_t column = 0; column < sources_.size(); ++column) cells_[column] = row.textInPlace(sources_[column]);
    table.appendRow(row.text(columns_.id), cells_);
}

// The table's columns, then the four looked-up names.
QString ExportReader::selectSql(const QString& condition) const
{
    QStringList fields;
    for (const QString& name : columns_.names) fields << QStringLiteral("t.") + identifiers::quote(name);
    fields << QStringLiteral("f.name") << QStringLiteral("m.name") << QStringLiteral("b.name")
           << QStringLiteral("o.name");
    return QStringLiteral("SELECT %1 FROM tree t"
                          " LEFT JOIN tree f ON f.id = t.fatherId"
                          " LEFT JOIN tree m ON m.id = t.motherId"
                          " LEFT JOIN contacts b ON b.id = t.breederId"
                          " LEFT JOIN contacts o ON o.id = t.ownerId WHERE %2")
        .arg(fields.join(QStringLiteral(", ")), condition);
}

int ExportReader::readAfter(qint64& afterId, int limit, ExportTable& table)
{
    if (!connection_.isOpen() || columns_.id < 0) return 0;
    const QString sql = selectSql(QStringLiteral("t.id > ? ORDER BY t.id LIMIT ?"));
    db::Statement rows = connection_.prepare(sql);
    int read = 0;
    db::Statement::Step step = db::Statement::Step::Error;
    if (rows.isValid() && rows.bindAll({afterId, limit})) {
        while ((step = rows.step()) == db::Statement::Step::Row) {
            appendFrom(rows, table);
            afterId = rows.integer(columns_.id);
            ++read;
        }
    }
    if (step == db::Statement::Step::Error) {
        Error::writeErrorLog(logSource, connection_.lastError() + QStringLiteral(" - ") + sql);
        return -1;
    }
    return read;
}

bool ExportReader::readIds(const QStringList& ids, ExportTable& table)
{
    if (!connection_.isOpen() || columns_.id < 0) return true;
    const QString sql = selectSql(QStringLiteral("t.id = ?"));
    db::Statement rows = connection_.prepare(sql);
    if (!rows.isValid()) {
        Error::writeErrorLog(logSource, connection_.lastError() + QStringLiteral(" - ") + sql);
        return false;
    }
    for (const QString& id : ids) {
        rows.reset();
        if (!rows.bindAll({id})) return false;
        const db::Statement::Step step = rows.step();
        if (step == db::Statement::Step::Row) appendFrom(rows, table);
        else if (step == db::Statement::Step::Error) {
            Error::writeErrorLog(logSource, connection_.lastError() + QStringLiteral(" - ") + sql);
            return false;
        }
    }
    return true;
}

} // namespace lists
