// The record checks of the repair window: status flags, free SQL,
// duplicates, orphan treatments, parent links, registrations and dates of birth.
#include "data/repair/repair.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/mysystem_dates.h"
#include "base/progress.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/repair/namerelink.h"
#include "data/db/user.h"

#include <QDateTime>
#include <QRegularExpression>

#include <memory>

#include <sqlite3.h>

namespace repair {
namespace {

template <typename Take>
bool readRows(db::Connection& connection, const QString& sql, Take&& take, const QVariantList& values = {})
{
    db::Statement rows = connection.prepare(sql);
    if (!rows.isValid() || !rows.bindAll(values)) return false;
    db::Statement::Step step;
    while ((step = rows.step()) == db::Statement::Step::Row) take(rows);
    return step != db::Statement::Step::Error;
}

// Rows changed by the last statement of the connection.
int changes(db::Connection& connection) { return sqlite3_changes(connection.handle()); }

// A statement that would reach the file's key or another file.
bool touchesKeyOrFiles(const QString& sql)
{
    static const QRegularExpression refused(
        QStringLiteral(R"(^\s*(PRAGMA\s+("?\w+"?\s*\.\s*)?"?(KEY|REKEY|HEXKEY|HEXREKEY|CIPHER\w*)\b|ATTACH\b|DETACH\b))"),
        QRegularExpression::CaseInsensitiveOption);
    return refused.match(sql).hasMatch();
}

// The authorizer refuses what the pattern might miss (comments before it).
int authorize(void*, int action, const char* first, const char*, const char*, const char*)
{
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH) return SQLITE_DENY;
    if (action == SQLITE_PRAGMA && first) {
        const QString pragma = QString::fromUtf8(first).toLower();
        if (pragma.contains(QLatin1String("key")) || pragma.startsWith(QLatin1String("cipher"))) return SQLITE_DENY;
    }
    return SQLITE_OK;
}

} // namespace

Plan planCheckStatus(db::Connection& herd, const User& user, bool report, const Hooks& hooks)
{
    return planned(herd, user, hooks.startCopy, [](db::Connection& connection) -> std::optional<int> {
        int changed = 0;
        for (const char* column : {"sold", "breeder", "owner", "deceased", "leased", "retired"}) {
            // Only the all-lower-case form; "TRUE" and "tRUE" stay as they are.
            if (!connection.exec(QStringLiteral("UPDATE tree SET %1 = 'True' WHERE %1 = 'true'").arg(QLatin1String(column))))
                return std::nullopt;
            changed += changes(connection);
        }
        return changed;
    }, [report](Outcome outcome) {
        if (!outcome.failed() && report) messages::msgBox(language::gl(QStringLiteral("Status checked")));
        return outcome;
    });
}

Outcome checkStatus(db::Connection& connection, const User& user, bool report, const Hooks& hooks)
{
    return runPlan(connection, user, planCheckStatus(connection, user, report, hooks));
}

namespace {

// The statement compiled under the authorizer; `tail` gets what follows it.
int compileRefusing(db::Connection& connection, const QByteArray& text, sqlite3_stmt** compiled, const char** tail)
{
    sqlite3_set_authorizer(connection.handle(), authorize, nullptr);
    const int prepared = sqlite3_prepare_v2(connection.handle(), text.constData(), static_cast<int>(text.size()),
                                            compiled, tail);
    sqlite3_set_authorizer(connection.handle(), nullptr, nullptr);
    connection.noteResult(prepared);
    return prepared;
}

} // namespace

Plan planSQL(db::Connection& herd, const User& user, const Hooks& hooks)
{
    const QString sql = hooks.answer(language::gl(QStringLiteral("Enter or paste SQL Statement")));
    if (sql.trimmed().isEmpty()) return endedWith(declined());
    const QString title = QStringLiteral("Enter SQL Statement");
    const auto refuse = [&](const QString& why) {
        messages::msgBox(why, title, messages::Icon::Warning);
        return endedWith(declined());
    };
    if (touchesKeyOrFiles(sql))
        return refuse(language::gl(QStringLiteral("This statement is not allowed here.")));
    if (!herd.isOpen()) return endedWith(failedWith(QStringLiteral("No database is open")));

    // Compiled first, so that a second statement is seen before anything runs.
    const QByteArray text = sql.toUtf8();
    {
        sqlite3_stmt* compiled = nullptr;
        const char* tail = nullptr;
        const int prepared = compileRefusing(herd, text, &compiled, &tail);
        db::Statement statement(herd, compiled);
        if (prepared != SQLITE_OK || !compiled) {
            if (prepared == SQLITE_AUTH) return refuse(language::gl(QStringLiteral("This statement is not allowed here.")));
            const QString error = prepared == SQLITE_OK ? language::gl(QStringLiteral("No SQL statement was given."))
                                                        : QString::fromUtf8(sqlite3_errmsg(herd.handle()));
            messages::msgBox(error, title, messages::Icon::Warning);
            return endedWith(failedWith(error));
        }
        if (tail && !QString::fromUtf8(tail).trimmed().isEmpty())
            return refuse(language::gl(QStringLiteral("Please enter one statement at a time.")));
    }
    if (!hooks.confirmed(language::gl(QStringLiteral("Run this statement?")) + QLatin1Char('\n') + sql, title))
        return endedWith(declined());

    // Any table may be written: the herd's connection learns of every one.
    QStringList tables;
    if (!readRows(herd, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"),
                  [&](db::Statement& r) { tables << r.text(0); }))
        return endedWith(failedWith(herd.lastError()));
    Plan plan = planned(herd, user, hooks.startCopy, [text](db::Connection& connection) -> std::optional<int> {
        sqlite3_stmt* compiled = nullptr;
        const char* tail = nullptr;
        const int prepared = compileRefusing(connection, text, &compiled, &tail);
        db::Statement statement(connection, compiled);
        if (prepared != SQLITE_OK || !compiled) return std::nullopt;
        const int before = sqlite3_total_changes(connection.handle());
        db::Statement::Step step;
        while ((step = statement.step()) == db::Statement::Step::Row) {
        }
        if (step == db::Statement::Step::Error) return std::nullopt;
        return sqlite3_total_changes(connection.handle()) - before;
    }, [title](Outcome outcome) {
        if (outcome.failed()) {
            messages::msgBox(outcome.error, title, messages::Icon::Warning);
            return outcome;
        }
        messages::msgBox(QString::number(outcome.changed) + QLatin1Char(' ') + language::gl(QStringLiteral("rows changed")),
                         title);
        outcome.countTold = true;
        return outcome;
    });
    plan.tables = tables;
    plan.changesLinks = true;
    return plan;
}

Outcome enterSQL(db::Connection& connection, const User& user, const Hooks& hooks)
{
    return runPlan(connection, user, planSQL(connection, user, hooks));
}

std::optional<std::vector<Duplicate>> findDuplicates(db::Connection& connection)
{
    // A table of that name left by an earlier run would fail the CREATE.
    if (!connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.duplicate_records"))) return std::nullopt;
    if (!connection.exec(QStringLiteral(
            "CREATE TEMP TABLE duplicate_records AS SELECT id, name, tag, fatherId, motherId FROM tree "
            "WHERE tag IS NOT NULL AND name || char(1) || tag IN "
            "(SELECT name || char(1) || tag FROM tree WHERE tag IS NOT NULL GROUP BY name, tag HAVING COUNT(*) > 1)")))
        return std::nullopt;
    std::vector<Duplicate> found;
    const bool read = readRows(connection, QStringLiteral("SELECT id, name FROM duplicate_records ORDER BY name, id"),
                               [&](db::Statement& r) { found.push_back({r.text(0), r.text(1)}); });
    const bool dropped = connection.exec(QStringLiteral("DROP TABLE temp.duplicate_records"));
    if (!read || !dropped) return std::nullopt;
    return found;
}

Outcome listDuplicates(db::Connection& connection, const DuplicateLister& show)
{
    const std::optional<std::vector<Duplicate>> found = findDuplicates(connection);
    if (!found) return failedWith(connection.lastError());
    if (show) {
        QStringList ids;
        QStringList names;
        for (const Duplicate& animal : *found) {
            ids << animal.id;
            names << animal.name;
        }
        show(ids, names);
    }
    if (found->empty()) messages::msgBox(language::gl(QStringLiteral("No duplicate records found")));
    return notWriting();
}

Plan planRemoveOrphan(db::Connection& herd, const User& user, const QString&, const Hooks& hooks)
{
    Plan plan = planned(herd, user, hooks.startCopy, [](db::Connection& connection) -> std::optional<int> {
        if (!connection.exec(QStringLiteral("DELETE FROM vaccinations WHERE nameId IS NULL OR nameId = ''")))
            return std::nullopt;
        return changes(connection);
    }, [](Outcome outcome) {
        if (outcome.failed()) return outcome;
        messages::msgBox(outcome.changed > 0 ? QString::number(outcome.changed) + QLatin1Char(' ')
                                                   + language::gl(QStringLiteral("orphan records deleted"))
                                             : language::gl(QStringLiteral("No orphan records found")));
        outcome.countTold = true;
        return outcome;
    });
    plan.tables = QStringList{QStringLiteral("vaccinations")};
    return plan;
}

Outcome removeOrphan(db::Connection& connection, const User& user, const QString& table, const Hooks& hooks)
{
    return runPlan(connection, user, planRemoveOrphan(connection, user, table, hooks));
}

Plan planParentIds(db::Connection& herd, const User& settings, bool skipQuestion, const Hooks& hooks)
{
    if (!skipQuestion) {
        const QString text = QStringList{
            QStringLiteral("This process will attempt to link parents to child records."),
            QStringLiteral("This is a risky process as your database may not have enough information to find a match "
                           "for all records."),
            QStringLiteral("Only use it as a last resort. It is very advisable to make a backup when prompted."),
            QStringLiteral("Do you want to continue?")}.join(QLatin1Char('\n'));
        if (!hooks.confirmed(text, QStringLiteral("Find Parents"))) return endedWith(declined());
    }
    auto refused = std::make_shared<std::vector<convert::RefusedParent>>();
    // The refused parents go to the error log where the rows were written.
    const QString source = QStringLiteral("Relink Parents");
    auto logged = std::make_shared<bool>(true);
    const convert::RefusedWords words = convert::RefusedWords::translated();
    const Error::LogTarget log = Error::logTarget();
    Plan plan = planned(herd, settings, hooks.startCopy, [settings, refused](db::Connection& connection) -> std::optional<int> {
        // Both parents in one pass: each animal's row is written once.
        const convert::NameToId parents[] = {{QStringLiteral("ps"), QStringLiteral("fatherId")},
                                             {QStringLiteral("pd"), QStringLiteral("motherId")}};
        convert::RelinkResult relinked = convert::convertNameRecordsToNewIds(
            connection, settings, QStringLiteral("tree"), parents, false, 0, convert::Fill::Unlinked);
        if (!relinked.ok) return std::nullopt;
        *refused = std::move(relinked.refused);
        return relinked.linked;
    }, [refused, logged](Outcome outcome) {
        progress::close();
        if (outcome.failed() || refused->empty()) return outcome;
        outcome.report = QString::number(outcome.changed) + QLatin1Char(' ')
            + language::gl(QStringLiteral("records changed")) + QLatin1Char('\n')
            + convert::refusedParentsSummary(*refused);
        if (!*logged)
            outcome.report += QStringLiteral("\n(The error log could not be written.)");
        return outcome;
    });
    plan.committed = [source, refused, logged, words, log] {
        if (!refused->empty()) *logged = Error::writeErrorLog(log, source, convert::refusedParentsLog(source, *refused, words));
    };
    plan.changesLinks = true;
    return plan;
}

Outcome getParentIds(db::Connection& connection, const User& settings, bool skipQuestion, const Hooks& hooks)
{
    return runPlan(connection, settings, planParentIds(connection, settings, skipQuestion, hooks));
}

Plan planClearZeroRegistrations(db::Connection& herd, const User& user, const Hooks& hooks)
{
    if (!hooks.confirmed(language::gl(QStringLiteral("Are you sure you want to clear all registration numbers that "
                                                     "appear as 0")),
                         QStringLiteral("Delete registration numbers")))
        return endedWith(declined());
    return planned(herd, user, hooks.startCopy, [](db::Connection& connection) -> std::optional<int> {
        if (!connection.exec(QStringLiteral("UPDATE tree SET tag = '' WHERE tag = '0'"))) return std::nullopt;
        return changes(connection);
    }, [](Outcome outcome) {
        if (!outcome.failed()) messages::msgBox(language::gl(QStringLiteral("Operation completed")));
        return outcome;
    });
}

Outcome clearZeroRegistrations(db::Connection& connection, const User& user, const Hooks& hooks)
{
    return runPlan(connection, user, planClearZeroRegistrations(connection, user, hooks));
}

std::optional<QString> sqlDob(const QString& stored)
{
    const mysystem::Date date = mysystem::convSqlToDate(stored);
    if (!date) return std::nullopt;
    return date->date().toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QString> centuryFixed(const QString& stored, const QDateTime& now)
{
    const mysystem::Date date = mysystem::convSqlToDate(stored);
    if (!date || *date <= now) return std::nullopt;
    const QString sql = date->date().toString(QStringLiteral("yyyy-MM-dd"));
    // Only a year of this century typed for the last: 2055 was meant as 1955.
    if (!sql.startsWith(QLatin1String("20"))) return std::nullopt;
    return QStringLiteral("19") + sql.mid(2);
}

namespace {

// Rewrites the dates of birth that `fixed` gives a new text, as one action.
Plan rewriteDobs(db::Connection& herd, const User& user, const QString& id, const Hooks& hooks,
                 std::function<std::optional<QString>(const QString&)> fixed,
                 std::function<Outcome(Outcome written)> after)
{
    return planned(herd, user, hooks.startCopy, [id, fixed = std::move(fixed)](db::Connection& connection) -> std::optional<int> {
        std::vector<std::pair<qint64, QString>> rewrites;
        const QString sql = id.isEmpty() ? QStringLiteral("SELECT id, dob FROM tree WHERE dob IS NOT NULL AND dob <> ''")
                                         : QStringLiteral("SELECT id, dob FROM tree WHERE id = ?");
        const QVariantList values = id.isEmpty() ? QVariantList{} : QVariantList{id};
        if (!readRows(connection, sql, [&](db::Statement& r) {
                const QString stored = r.text(1);
                const std::optional<QString> dob = fixed(stored);
                if (dob && *dob != stored) rewrites.emplace_back(r.integer(0), *dob);
            }, values))
            return std::nullopt;
        db::Statement update = connection.prepare(QStringLiteral("UPDATE tree SET dob = ? WHERE id = ?"));
        if (!update.isValid()) return std::nullopt;
        for (const auto& [row, dob] : rewrites) {
            update.reset();
            if (!update.bindAll({dob, row}) || update.step() != db::Statement::Step::Done) return std::nullopt;
        }
        return static_cast<int>(rewrites.size());
    }, std::move(after));
}

} // namespace

Plan planFutureDOB(db::Connection& herd, const User& user, const QString& id, const Hooks& hooks)
{
    const QDateTime now = QDateTime::currentDateTime();
    return rewriteDobs(herd, user, id, hooks, [now](const QString& stored) { return centuryFixed(stored, now); },
                       [all = id.isEmpty()](Outcome outcome) {
                           if (outcome.failed()) {
                               messages::msgBox(outcome.error);
                               return outcome;
                           }
                           if (all) {
                               messages::msgBox(QString::number(outcome.changed) + QLatin1Char(' ')
                                                + language::gl(QStringLiteral("DOB fixed")));
                               outcome.countTold = true;
                           }
                           return outcome;
                       });
}

Outcome checkFutureDOB(db::Connection& connection, const User& user, const QString& id, const Hooks& hooks)
{
    return runPlan(connection, user, planFutureDOB(connection, user, id, hooks));
}

Plan planDOBformat(db::Connection& herd, const User& user, const Hooks& hooks)
{
    return rewriteDobs(herd, user, QString(), hooks, sqlDob, [](Outcome outcome) {
        if (outcome.failed()) {
            messages::msgBox(outcome.error);
            return outcome;
        }
        messages::msgBox(QString::number(outcome.changed) + QLatin1Char(' ')
                         + language::gl(QStringLiteral("DOB formatting checked")));
        outcome.countTold = true;
        return outcome;
    });
}

Outcome checkDOBformat(db::Connection& connection, const User& user, const Hooks& hooks)
{
    return runPlan(connection, user, planDOBformat(connection, user, hooks));
}

} // namespace repair
