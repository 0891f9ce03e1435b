#pragma once
// The statements a connection runs while it lives (SQLite's trace hook;
// those of triggers left out), for tests that show what code reads or
// writes, or that it reads nothing; and the steps they took, to show that
// code reads a few rows, not every one.

#include "data/db/database.h"

#include <QStringList>

#include <sqlite3.h>

#include <cstring>
#include <vector>

class StatementLog {
public:
    explicit StatementLog(db::Connection& connection) : handle_(connection.handle())
    {
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementLog::note, this);
    }
    ~StatementLog() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    int count() const { return static_cast<int>(statements.size()); }

    // The places of the statements starting so.
    std::vector<qsizetype> starting(const char* start) const
    {
        std::vector<qsizetype> places;
        for (qsizetype at = 0; at < statements.size(); ++at)
            if (statements[at].startsWith(QLatin1String(start))) places.push_back(at);
        return places;
    }

    QStringList statements;  // as written
    // The virtual machine's steps of every run ended, those reading the
    // schema (PRAGMA) left out.
    int steps = 0;

private:
    static int note(unsigned type, void* self, void* context, void* text)
    {
        auto* log = static_cast<StatementLog*>(self);
        if (type == SQLITE_TRACE_PROFILE) {
            auto* statement = static_cast<sqlite3_stmt*>(context);
            const int taken = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
            if (std::strncmp(sqlite3_sql(statement), "PRAGMA", 6) != 0) log->steps += taken;
            return 0;
        }
        const char* sql = static_cast<const char*>(text);
        if (sql && std::strncmp(sql, "--", 2) != 0) log->statements << QString::fromUtf8(sql);
        return 0;
    }

    sqlite3* handle_;
};
