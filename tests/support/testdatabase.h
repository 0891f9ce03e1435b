#pragma once
// A database file with the full schema and a complete settings record in a
// temporary folder, for the length of one test. Code under test is handed its
// connection or its herd; nothing program-wide is set.

#include "data/db/database.h"
#include "data/herd/herd.h"
#include "data/db/user.h"
#include "data/db/schema.h"
#include "support/completesettings.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

class TestDatabase {
public:
    static constexpr const char* key = "test-key";

    TestDatabase() : connection_(std::make_shared<db::Connection>())
    {
        EXPECT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("Test.qbx"));
        EXPECT_TRUE(connection_->open(path_, key, true)) << connection_->lastError().toStdString();
        QString error;
        EXPECT_TRUE(dataConnect::makeFields(*connection_, &error)) << error.toStdString();
        EXPECT_EQ(testSettings::writeCompleteSettings(*connection_), QString());
    }
    ~TestDatabase() { connection_->close(); }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString path() const { return path_; }
    // The folder holding the file, for further files of the same test.
    QString folder() const { return dir_.path(); }
    db::Connection& connection() { return *connection_; }
    std::shared_ptr<db::Connection> shared() const { return connection_; }
    // The herd of this file, as opening it makes one: its settings read now,
    // its folders named inside the test's folder (not created).
    Herd herd() const
    {
        auto user = std::make_shared<User>();
        user->getSettings(*connection_, User::ProgramDates::FollowCountry);
        return Herd(connection_, std::move(user), HerdFolders::under(dir_.path()));
    }
    // One herd of this file for the length of the test, as the main window
    // holds the open herd and hands it to the windows it opens: made on the
    // first call (its settings read then), the same one on every later call.
    const std::shared_ptr<Herd>& openHerd()
    {
        if (!openHerd_) openHerd_ = std::make_shared<Herd>(herd());
        return openHerd_;
    }

    // Empties the settings record, as in a database whose settings were never entered.
    void clearSettings() { exec(QStringLiteral("DELETE FROM settings")); }

    // Runs one statement with bound values; a failure fails the test with the
    // database's message.
    bool exec(const QString& sql, const QVariantList& values = {})
    {
        const bool ok = connection_->exec(sql, values);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << connection_->lastError().toStdString();
        return ok;
    }

private:
    QTemporaryDir dir_;
    QString path_;
    std::shared_ptr<db::Connection> connection_;
    std::shared_ptr<Herd> openHerd_;
};
