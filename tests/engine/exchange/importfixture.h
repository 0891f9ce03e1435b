#pragma once
// A herd to import into (a test database) and a source herd file
// beside it, both made by the test.
#include "base/basevar.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "data/db/schema.h"
#include "engine/exchange/databaseimport.h"
#include "support/completesettings.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        baseVar().VelmoranFolder = target.folder();
        sourcePath = QDir(target.folder()).filePath(QStringLiteral("Other.qbx"));
        ASSERT_TRUE(source.open(sourcePath, TestDatabase::key, true));
        ASSERT_TRUE(dataConnect::makeFields(source));
        ASSERT_EQ(testSettings::writeCompleteSettings(source), QString());
        Error::clearLog();
    }

    // A source animal; parents by source id (empty: none).
    QString addSource(const QString& prefix, const QString& name, const QString& father = {},
                      const QString& mother = {}, std::vector<std::pair<QString, QString>> more = {})
    {
        QStringList columns{QStringLiteral("prefix"), QStringLiteral("name"), QStringLiteral("fatherId"),
                            QStringLiteral("motherId")};
        QVariantList values{prefix, name, father, mother};
        for (auto& [column, value] : more) {
            columns << column;
            values << value;
        }
        const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        EXPECT_TRUE(source.exec(
            QStringLiteral("INSERT INTO tree (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), marks), values))
            << source.lastError().toStdString();
        return QString::number(source.lastInsertId());
    }
    qint64 addTarget(const QString& prefix, const QString& name, const QString& ps = {})
    {
        EXPECT_TRUE(target.exec(QStringLiteral("INSERT INTO tree (prefix, name, ps) VALUES (?, ?, ?)"), {prefix, name, ps}));
        return target.connection().lastInsertId();
    }
    static ImportRecord record(const QString& id, const QString& prefix, const QString& name)
    {
        return {id, prefix, name, 0};
    }

    exchange::ImportOutcome run(std::vector<ImportRecord> records, exchange::ImportOptions options = {})
    {
        source.close();
        exchange::DatabaseImport import(target.connection(), User(), sourcePath, TestDatabase::key, std::move(records), options);
        if (import.start())
            while (import.step(2)) {
            }
        return import.finish();
    }

    // The first column of the first row of a query on the target herd.
    QString cell(const QString& sql, const QVariantList& values = {})
    {
        db::Statement statement = target.connection().prepare(sql);
        EXPECT_TRUE(statement.bindAll(values));
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<none>");
    }
    QString idOf(const QString& name) { return cell(QStringLiteral("SELECT id FROM tree WHERE name = ?"), {name}); }
    int count(const QString& table = QStringLiteral("tree"))
    {
        return cell(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }
    QString logText()
    {
        QFile log(Error::logFilePath());
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return QString::fromUtf8(log.readAll());
    }

    BaseVarGuard guard;
    TestDatabase target;
    db::Connection source;
    QString sourcePath;
};
