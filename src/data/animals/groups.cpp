#include "data/animals/groups.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_text.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/user.h"

#include <QItemSelectionModel>
#include <QSet>

#include <algorithm>

namespace lists {
namespace {

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The selected rows, first to last; a row counts when any of its cells is selected.
QList<int> selectedRows(const QItemSelectionModel& selection)
{
    QList<int> rows;
    for (const QModelIndex& index : selection.selectedIndexes()) {
        if (!index.parent().isValid() && !rows.contains(index.row())) rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString rowId(const QAbstractItemModel& model, int row, bool idInRowTag)
{
    const QModelIndex index = model.index(row, 0);
    return idInRowTag ? index.data(Qt::UserRole).toString() : index.data(Qt::DisplayRole).toString();
}

// The group text without doubled and leading commas.
QString cleanedGroups(QString grouped)
{
    grouped.replace(QStringLiteral(",,"), QStringLiteral(","));
    return mysystem::trimComma(grouped);
}

// Whether one of the items is the group itself; a longer group that merely
// contains the name ("(Show team)" for "Show") is another group.
bool isInGroup(const QString& grouped, const QString& item)
{
    const QStringList items = grouped.split(QLatin1Char(','));
    return std::any_of(items.cbegin(), items.cend(),
                       [&item](const QString& existing) { return sameText(existing.trimmed(), item); });
}

// Adds the animal to the group. False, with the reason, when it cannot.
bool addToGroup(db::Connection& connection, const User& settings, const QString& id, const QString& name,
                bool& autoSaveTaken, QString& error)
{
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT id, grouped FROM tree WHERE id = ?"), {id});
    if (!rs) {
        error = QStringLiteral("no animal has the id ") + id;
        return false;
    }
    const QString grouped = cleanedGroups(dataConnect::GetFieldString(rs.get(), QStringLiteral("grouped")));
    const QString item = QLatin1Char('(') + name + QLatin1Char(')');
    if (isInGroup(grouped, item)) return true;

    rs->edit();
    rs->setValue(QStringLiteral("grouped"), validate::rma(item + QLatin1Char(',') + grouped));
    // One user action takes one auto-save copy; UpdateEdits reports its own failure.
    const bool written = dataConnect::UpdateEdits(connection, settings, rs.get(), autoSaveTaken);
    autoSaveTaken = true;
    return written;
}

} // namespace

QStringList getAllGroups(db::Connection& connection)
{
    QStringList groups;
    if (!connection.isOpen()) return groups;
    const auto rs = dataConnect::GetRecordset(connection, QStringLiteral("SELECT grouped FROM tree WHERE grouped <> ''"));
    if (!rs) return groups;
    QSet<QString> seen;  // case-folded entries already listed
    for (; !rs->eof(); rs->moveNext()) {
        const QStringList items = dataConnect::GetFieldString(rs.get(), QStringLiteral("grouped")).split(QLatin1Char(','));
        for (const QString& item : items) {
            if (!seen.contains(item.toCaseFolded())) {
                seen.insert(item.toCaseFolded());
                groups << item;
            }
        }
    }
    return groups;
}


QStringList groupChoices(QStringList groups)
{
    groups.sort();
    QStringList rows;
    QString previous;
    for (const QString& entry : std::as_const(groups)) {
        const QString text = validate::rpa(entry, false);
        if (!text.isEmpty() && !sameText(text, previous)) rows << text;
        previous = text;
    }
    rows << QString();
    return rows;
}

std::optional<sql::Condition> groupCondition(const QString& groupText)
{
    const QString name = groupText.trimmed();
    if (name.isEmpty()) return std::nullopt;
    const bool bracketed = name.startsWith(QLatin1Char('(')) && name.endsWith(QLatin1Char(')'));
    QStringList items{bracketed ? name : QLatin1Char('(') + name + QLatin1Char(')')};
    if (!items.contains(groupText)) items << groupText;
    std::optional<sql::Condition> condition;
    for (const QString& item : std::as_const(items)) {
        const sql::Condition holds = sql::Condition::holdsItem("grouped", validate::rma(item));
        condition = condition ? condition->or_(holds) : holds;
    }
    return condition;
}

bool holdsGroup(const QStringList& groups, const QString& name)
{
    return std::any_of(groups.cbegin(), groups.cend(), [&name](const QString& group) { return sameText(group, name); });
}

void removeGroup(QStringList& groups, const QString& name)
{
    groups.removeIf([&name](const QString& group) { return sameText(group, name); });
}

bool acceptGroupName(const QString& name)
{
    if (!name.contains(QLatin1Char(','))) return true;
    messages::msgBox(language::gl(QStringLiteral("A group name cannot contain a comma")));
    return false;
}

QString newGroupPrompt()
{
    return language::gl(QStringLiteral("Enter a new group name"));
}

void createGroup(db::Connection& connection, const User& settings, QItemSelectionModel* selection, bool idInRowTag,
                 const QString& name)
{
    QStringList ids;
    if (selection && selection->model())
        for (const int row : selectedRows(*selection)) ids << rowId(*selection->model(), row, idInRowTag);
    createGroupFor(connection, settings, ids, name);
}

void createGroupFor(db::Connection& connection, const User& settings, const QStringList& ids, const QString& name)
{
    if (name.isEmpty() || !acceptGroupName(name)) return;
    if (ids.isEmpty()) {
        messages::msgBox(language::gl(QStringLiteral("You must select at least one row to create a new group")));
        return;
    }
    if (!connection.isOpen()) {
        messages::msgBox(QStringLiteral("Error updating record - No database is open"));
        return;
    }

    // Rows handled before a failure keep their new group.
    db::Transaction transaction(connection);
    bool autoSaveTaken = false;
    for (const QString& id : ids) {
        QString error;
        if (addToGroup(connection, settings, id, name, autoSaveTaken, error)) continue;
        if (!error.isEmpty()) messages::msgBox(QStringLiteral("Error updating record - ") + error);
        break;
    }
    if (!transaction.commit()) messages::msgBox(QStringLiteral("Error updating record - ") + connection.lastError());
}

} // namespace lists
