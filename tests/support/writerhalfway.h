#pragma once
// Another connection half-way through a write that outgrew its cache: it
// has put some of its pages into the file itself (the old ones kept in its
// journal), so the file's bytes are no state of the database, and it holds
// the file's write lock until it goes, rolling its write back.

#include "data/db/database.h"

#include <QFileInfo>
#include <QString>

#include <sqlite3.h>

#include <gtest/gtest.h>

class WriterHalfWay {
public:
    // `path` holds a table `tree` with a text column `name`.
    WriterHalfWay(const QString& path, const QByteArray& key)
    {
        EXPECT_TRUE(writer_.open(path, key));
        // Stepped as another program steps it: it keeps none of the
        // program's rules of waits, and may end inside one.
        EXPECT_TRUE(run("PRAGMA cache_size = 8"));
        EXPECT_TRUE(run("BEGIN"));
        for (int i = 0; i < 2000; ++i) EXPECT_TRUE(run("INSERT INTO tree (name) VALUES (hex(zeroblob(250)))"));
        EXPECT_GT(QFileInfo(path + QStringLiteral("-journal")).size(), 0) << "the write stayed in the cache";
    }
    ~WriterHalfWay() { end(); }
    WriterHalfWay(const WriterHalfWay&) = delete;
    WriterHalfWay& operator=(const WriterHalfWay&) = delete;

    // The write is rolled back and the file let go of.
    void end()
    {
        if (writer_.isOpen() && !sqlite3_get_autocommit(writer_.handle())) {
            EXPECT_TRUE(run("ROLLBACK"));
        }
        writer_.close();
    }

private:
    bool run(const char* sql) { return sqlite3_exec(writer_.handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    db::Connection writer_;
};
