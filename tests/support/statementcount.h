#pragma once
// Counts the statements a connection runs while it lives (SQLite's trace
// hook), for tests that show that code reads nothing.

#include "data/database.h"

#include <sqlite3.h>

class StatementCount {
public:
    explicit StatementCount(db::Connection& connection) : handle_(connection.handle())
    {
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementCount::traced, this);
    }
    ~StatementCount() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;

    int count() const { return count_; }

private:
    static int traced(unsigned, void* self, void*, void*)
    {
        ++static_cast<StatementCount*>(self)->count_;
        return 0;
    }

    sqlite3* handle_;
    int count_ = 0;
};
