#include "data/db/dataconnect.h"
#include "data/db/readonlyfile.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/textnumbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/identifiers.h"
#include "data/db/undodata.h"
#include "data/db/user.h"
#include "data/db/databaseevents.h"


namespace dataConnect {

namespace {

bool contains(const QString& text, const char* word) { return text.contains(QLatin1String(word), Qt::CaseInsensitive); }

// Inserts the row; on failure `error` holds the database's message, or one in
// its words when a name is not part of the file.
bool insertRow(db::Connection& connection, const RowRecord& record, const QString& table, QString& error, qint64* newId)
{
    if (!connection.isOpen()) {
        error = QStringLiteral("No database is open");
        return false;
    }
    const std::optional<QString> realTable = identifiers::realTable(connection, table);
    if (!realTable) {
        error = QStringLiteral("no such table: ") + table;
        return false;
    }
    const QStringList tableColumns = identifiers::tableColumns(connection, *realTable);
    QStringList names;
    QVariantList values;
    for (const RowRecord::Field& field : record.fields()) {
        const std::optional<QString> real = identifiers::findName(tableColumns, field.column);
        if (!real) {
            error = QStringLiteral("table %1 has no column named %2").arg(*realTable, field.column);
            return false;
        }
        names << identifiers::quote(*real);
        values << field.value;
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(identifiers::quote(*realTable))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(identifiers::quote(*realTable), names.join(QStringLiteral(", ")),
                                       QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    if (!connection.exec(sql, values)) {
        error = connection.lastError();
        return false;
    }
    if (newId) *newId = connection.lastInsertId();
    return true;
}

}  // namespace

std::unique_ptr<RecordSet> GetRecordset(db::Connection& connection, const QString& sql, const QVariantList& values)
{
    if (!connection.isOpen()) return nullptr;
    auto rs = std::make_unique<RecordSet>();
    rs->setSource(sql);
    db::Statement statement = connection.prepare(sql);
    if (!statement.isValid() || !statement.bindAll(values) || !rs->load(statement)) {
        // Callers only see "no record set"; the reason goes to the log. The
        // query text carries placeholders, never the values.
        Error::writeErrorLog(QStringLiteral("dataConnect.GetRecordset"),
                             connection.lastError() + QStringLiteral(" - ") + sql);
        return nullptr;
    }
    if (rs->recordCount() <= 0) return nullptr;
    return rs;
}

QString GetFieldString(const RecordSet* rs, const QString& column, bool raw)
{
    if (!rs || rs->recordCount() <= 0) return {};
    const std::optional<QVariant> value = rs->value(column);
    if (!value || value->isNull()) return {};
    const QString text = value->toString();
    return raw ? text : validate::rpa(text, false);
}

mysystem::Date GetFieldDate(const RecordSet* rs, const QString& column)
{
    const QString text = GetFieldString(rs, column, true);
    if (text.isEmpty()) return std::nullopt;
    return mysystem::convSqlToDate(text);
}

double GetFieldVal(const RecordSet* rs, const QString& column)
{
    if (!rs || rs->recordCount() <= 0) return 0;
    const std::optional<QVariant> value = rs->value(column);
    if (!value || value->isNull()) return 0;
    return textnumbers::databaseReading(value->typeId() == QMetaType::QByteArray ? QString::fromUtf8(value->toByteArray())
                                                                   : value->toString());
}

std::optional<QImage> GetFieldPicture(const RecordSet* rs, const QString& column)
{
    if (!rs || rs->recordCount() <= 0) return std::nullopt;
    const std::optional<QVariant> value = rs->value(column);
    if (!value || value->isNull()) return std::nullopt;
    const QByteArray bytes = value->toByteArray();
    if (bytes.isEmpty()) return std::nullopt;
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

mysystem::Date getRSdate(RecordSet* rs, const QString& /*unused*/, bool last, const QString& column)
{
    if (!rs) return std::nullopt;
    if (last) {
        rs->moveLast();
    } else {
        rs->moveFirst();
    }
    return mysystem::convSqlToDate(GetFieldString(rs, column));
}

double getMaximum(RecordSet* rs, const QString& column)
{
    if (!rs) return 0;
    double result = 0;
    // A single pass over rows held in memory: nothing to hand over to the
    // event loop in between.
    for (; !rs->eof(); rs->moveNext()) {
        const double number = textnumbers::localeReading(GetFieldString(rs, column));
        if (number > result) result = number * 1.1;
    }
    return result;
}

bool startAutoSave(const db::Connection& connection, const User& user, bool noAutoSave)
{
    if (noAutoSave || !undoData::autoSaveOn(user)) return false;
    // A failed copy is asked for too: the next action's copy is still prepared.
    return undoData::start(connection.path(), true).state != undoData::Started::NotNeeded;
}

bool showsSaveError(const QString& error)
{
    return contains(error, "readonly") || contains(error, "not an error") || contains(error, "recent");
}

void reportSaveError(const QString& table, const QString& error)
{
    const QString head =
        QStringLiteral("Database Save Error: table: ") + table + QStringLiteral(" - ") + error + QLatin1Char('\n');
    if (contains(error, "readonly") || contains(error, "not an error")) {
        messages::msgBox(head
                         + QStringLiteral("Before sending a support request make sure your computer has finished "
                                          "syncing with any cloud location ")
                         + QStringLiteral("and your database is not in a protected folder eg. Program Files or a "
                                          "location where you don't have permission to write data to.")
                         + QLatin1Char('\n')
                         + QStringLiteral(" Make sure your antivirus / defender program isn't preventing the program "
                                          "from writing to your Documents folder."));
    } else if (contains(error, "recent")) {
        messages::msgBox(head + language::gl(QStringLiteral("Please contact support for assistance"))
                         + QLatin1Char('.'));
        Q_EMIT DatabaseEvents::instance().supportRequested(error + QStringLiteral(" - Table:") + table);
    }
}

bool insertQuietly(db::Connection& connection, const RowRecord& record, const QString& table, QString& error)
{
    return insertRow(connection, record, table, error, nullptr);
}

namespace {

bool insertAndReport(db::Connection& connection, const RowRecord& record, const QString& table, qint64* newId)
{
    if (db::readOnlyFile::refused(connection)) return false;
    QString error;
    if (insertRow(connection, record, table, error, newId)) return true;
    reportSaveError(table, error);
    return false;
}

bool updateAndReport(db::Connection& connection, RecordSet* rs)
{
    QString error;
    bool written = false;
    if (!rs) {
        error = QStringLiteral("No record set");
    } else if (!connection.isOpen()) {
        error = QStringLiteral("No database is open");
    } else if (db::readOnlyFile::refused(connection)) {
        return false;
    } else {
        // A single statement: outside a transaction it is in the file when it
        // returns; inside one, the caller's commit ends it.
        written = rs->update(connection, &error);
    }
    if (!written) messages::msgBox(QStringLiteral("Error Updating record - ") + error);
    return written;
}

}  // namespace

bool saveToFile(db::Connection& connection, const RowRecord& record, const QString& table, qint64* newId)
{
    return insertAndReport(connection, record, table, newId);
}

bool saveToFile(db::Connection& connection, const User& user, const RowRecord& record, const QString& table,
                bool noAutoSave, qint64* newId)
{
    if (db::readOnlyFile::refused(connection)) return false;
    const bool copied = startAutoSave(connection, user, noAutoSave);
    if (!insertAndReport(connection, record, table, newId)) return false;
    if (copied) undoData::written(connection, user);
    return true;
}

bool UpdateEdits(db::Connection& connection, RecordSet* rs) { return updateAndReport(connection, rs); }

bool UpdateEdits(db::Connection& connection, RecordSet& rs) { return updateAndReport(connection, &rs); }

bool UpdateEdits(db::Connection& connection, const User& user, RecordSet* rs, bool noAutoSave)
{
    if (db::readOnlyFile::refused(connection)) return false;
    const bool copied = startAutoSave(connection, user, noAutoSave);
    const bool written = updateAndReport(connection, rs);
    if (written && copied) undoData::written(connection, user);
    return written;
}

bool DeleteRecord(db::Connection& connection, const QString& table, const sql::Condition& condition)
{
    if (!connection.isOpen()) return false;
    const std::optional<QString> quoted = identifiers::quotedTable(connection, table);
    if (!quoted) return false;
    return connection.exec(QStringLiteral("DELETE FROM %1").arg(*quoted) + condition.where(), condition.values());
}

bool DeleteField(db::Connection& connection, const QString& table, const sql::Condition& condition,
                 const QString& column)
{
    if (!connection.isOpen()) return false;
    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> quotedColumn = identifiers::quotedColumn(connection, table, column);
    if (!quotedTable || !quotedColumn) return false;
    return connection.exec(
        QStringLiteral("UPDATE %1 SET %2 = ?").arg(*quotedTable, *quotedColumn) + condition.where(),
        QVariantList{QString(QLatin1String(""))} + condition.values());
}

bool checkForIdRecord(db::Connection& connection, const QString& table, const QString& id)
{
    if (id.isEmpty() || !connection.isOpen()) return false;
    const std::optional<QString> quoted = identifiers::quotedTable(connection, table);
    if (!quoted) return false;
    return GetRecordset(connection, QStringLiteral("SELECT 1 FROM %1 WHERE nameId = ? LIMIT 1").arg(*quoted), {id}) != nullptr;
}

bool checkForDuplicateItem(db::Connection& connection, const QString& column, const QString& table,
                           const QString& value, const std::optional<sql::Condition>& further)
{
    if (!connection.isOpen()) return false;
    const std::optional<QString> quotedTable = identifiers::quotedTable(connection, table);
    const std::optional<QString> quotedColumn = identifiers::quotedColumn(connection, table, column);
    if (!quotedTable || !quotedColumn) return false;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(*quotedColumn, *quotedTable);
    if (!further) return GetRecordset(connection, sql, {value}) != nullptr;
    return GetRecordset(connection, sql + QStringLiteral(" AND (") + further->sqlText() + QLatin1Char(')'),
                        QVariantList{value} + further->values())
           != nullptr;
}

bool settingRecordExists(db::Connection& connection)
{
    return GetRecordset(connection, QStringLiteral("SELECT id FROM settings WHERE id = ?"), {1}) != nullptr;
}

bool preferenceRecordExists(db::Connection& connection)
{
    return GetRecordset(connection, QStringLiteral("Select columnWidths FROM preferences")) != nullptr;
}

}  // namespace dataConnect
