#include "engine/exchange/wholetables.h"

#include "base/language.h"
#include "data/records/contactsave.h"
#include "data/db/database.h"
#include "data/animals/duplicates.h"
#include "data/db/undodata.h"
#include "data/db/identifiers.h"
#include "data/certificate/printsettings.h"
#include "data/db/user.h"
#include "engine/exchange/relatedrecords.h"

#include <QSet>

namespace exchange {
namespace {

const QString backgroundColumn = QStringLiteral("backgroundPic");

QString tableOf(WholeTableKind kind)
{
    return kind == WholeTableKind::Templates ? QStringLiteral("print") : QStringLiteral("contacts");
}

// The question about a name kept earlier in the same import, worded as the
// one about names already in the herd.
userAnswers::YesNoQuestion sameImportQuestion(const QString& name)
{
    return {language::gl(QStringLiteral("Did you know there is already a similar record:")) + QLatin1Char('\n')
                + QLatin1Char('\'') + name + QLatin1Char('\n') + QLatin1Char('\'')
                + language::gl(QStringLiteral("Do you want to add this record anyway")) + QLatin1Char('?'),
            language::gl(QStringLiteral("New Record")) + QStringLiteral(" - ") + name};
}

// Animals and waiting entries name a contact by its id, and older files
// still name contacts deleted long ago: an imported contact takes an id that
// none of them names, as one added by hand does. Templates are found by
// name; the database numbers them.
bool takesFreeContactIds(const WholeTable& rows)
{
    return rows.table == tableOf(WholeTableKind::Contacts);
}

} // namespace

QStringList wholeTableColumns(WholeTableKind kind)
{
    if (kind == WholeTableKind::Contacts)
        return {QStringLiteral("name"),     QStringLiteral("address"), QStringLiteral("city"),
                QStringLiteral("state"),    QStringLiteral("country"), QStringLiteral("postcode"),
                QStringLiteral("phone"),    QStringLiteral("email"),   QStringLiteral("notes"),
                QStringLiteral("category"), QStringLiteral("organisation")};
    // The template store's own list; the plain-text flag belongs to the
    // herd that set it.
    QStringList columns{QStringLiteral("Name")};
    for (const printSettings::Property& property : printSettings::properties()) {
        if (!property.column || QLatin1String(property.name) == QLatin1String("plainText")) continue;
        columns << QString::fromLatin1(property.column);
    }
    return columns;
}

std::optional<WholeTable> readWholeTable(db::Connection& source, WholeTableKind kind, QString* error)
{
    const QString table = tableOf(kind);
    const auto real = identifiers::realTable(source, table);
    if (!real) {
        if (error) *error = QStringLiteral("no such table: ") + table;
        return std::nullopt;
    }
    WholeTable whole{table, wholeTableColumns(kind), {}};
    const QStringList present = identifiers::tableColumns(source, table);
    QStringList selected;
    for (const QString& column : whole.columns) {
        const auto found = identifiers::findName(present, column);
        selected << (found ? identifiers::quote(*found) : QStringLiteral("NULL"));
    }
    db::Statement rows = source.prepare(
        QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), identifiers::quote(*real)));
    if (!rows.isValid()) {
        if (error) *error = source.lastError();
        return std::nullopt;
    }
    const int background = static_cast<int>(whole.columns.indexOf(backgroundColumn));
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) {
        QVariantList row;
        for (int column = 0; column < whole.columns.size(); ++column) {
            if (column == background)
                row << pictureAsPng(rows.isNull(column) ? QByteArray() : rows.blob(column));
            else
                row << (rows.isNull(column) ? QStringLiteral("") : rows.text(column));
        }
        whole.rows.push_back(std::move(row));
    }
    if (step == db::Statement::Step::Error) {
        if (error) *error = source.lastError();
        return std::nullopt;
    }
    return whole;
}

RowsWritten writeRows(db::Connection& target, const WholeTable& rows)
{
    const bool freeIds = takesFreeContactIds(rows);
    QStringList quoted;
    if (freeIds) quoted << identifiers::quote(QStringLiteral("id"));
    for (const QString& column : rows.columns) quoted << identifiers::quote(column);
    db::Statement insert = target.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(identifiers::quote(rows.table), quoted.join(QStringLiteral(", ")),
                                                   QStringList(quoted.size(), QStringLiteral("?"))
                                                       .join(QStringLiteral(", "))));
    if (!insert.isValid()) return {false, target.lastError(), 0};
    std::optional<contactRecord::FreeContactIds> ids;
    if (freeIds) ids.emplace(target);
    RowsWritten result;
    for (const QVariantList& row : rows.rows) {
        QVariantList values = row;
        if (ids) {
            const std::optional<qint64> id = ids->next();
            if (!id) return {false, target.lastError(), result.written};
            values.prepend(*id);
        }
        insert.reset();
        if (!insert.bindAll(values) || insert.step() == db::Statement::Step::Error)
            return {false, target.lastError(), result.written};
        ++result.written;
    }
    return result;
}

} // namespace exchange

namespace exchange {

WholeTable acceptedRows(db::Connection& target, const WholeTable& rows, const userAnswers::Confirm& confirm)
{
    WholeTable accepted{rows.table, rows.columns, {}};
    QSet<QString> keptNames;
    for (const QVariantList& row : rows.rows) {
        const QString name = rows.nameOf(row);
        if (!name.isEmpty()) {
            std::optional<userAnswers::YesNoQuestion> question =
                lists::similarNameQuestion(target, QString(), name, rows.table, QString());
            if (!question && keptNames.contains(name.toLower())) question = sameImportQuestion(name);
            if (question && !confirm(*question)) continue;
            keptNames.insert(name.toLower());
        }
        accepted.rows.push_back(row);
    }
    return accepted;
}

RowsWritten writeInOneTransaction(db::Connection& target, const User& user, const WholeTable& rows,
                                  const userAnswers::Confirm& confirm)
{
    if (rows.rows.empty()) return {};
    if (!undoData::startOrAsk(target.path(), user, confirm)) return {true, {}, 0, true};
    db::Transaction transaction(target);
    if (!transaction.isActive()) return {false, target.lastError(), 0};
    RowsWritten written = writeRows(target, rows);
    if (!written.ok) return {false, written.error, 0}; // the transaction rolls back
    if (!transaction.commit()) return {false, target.lastError(), 0};
    undoData::written(target, user);
    return written;
}

} // namespace exchange
