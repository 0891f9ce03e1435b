#pragma once
// The statements a connection runs while it lives (SQLite's trace hook;
// those of triggers left out), for tests that show what code reads or
// writes, or that it reads nothing.

#include "data/db/database.h"

#include <QStringList>

#include <sqlite3.h>

#include <cstring>
#include <vector>

class StatementLog {
public:
    explicit StatementLog(db::Connection& connection) : handle_(connection.handle())
    {
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementLog::note, this);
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

private:
    static int note(unsigned, void* self, void*, void* text)
    {
        const char* sql = static_cast<const char*>(text);
        if (sql && std::strncmp(sql, "--", 2) != 0) static_cast<StatementLog*>(self)->statements << QString::fromUtf8(sql);
        return 0;
    }

    sqlite3* handle_;
};
