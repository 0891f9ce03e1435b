#pragma once
// A small herd for the description tests: a database with the full schema,
// settings words for a dog breeder (country empty), and helpers that add
// animals and the records around them.

#include "data/herd/herd.h"
#include "data/db/user.h"
#include "engine/pedigree/herdkinship.h"

#include "support/datesettingsguard.h"
#include "support/testdatabase.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

class DescribeFixture : public ::testing::Test {
protected:
    DescribeFixture()
    {
        user->male = QStringLiteral("Male");
        user->female = QStringLiteral("Female");
        user->father = QStringLiteral("Sire");
        user->mother = QStringLiteral("Dam");
        user->country = QString();
        kinship::fillKinshipRecordset(db.connection());
    }

    // The test's herd: its database and the settings record above.
    Herd herd() const { return Herd(db.shared(), user, HerdFolders{}); }

    // Adds a `tree` row and returns its id; `columns` sets further columns
    // by name. The pedigree is loaded again, so kinship sees the new row.
    QString add(const QString& name, const QString& sex, const QString& father = {}, const QString& mother = {},
                const QVariantMap& columns = {})
    {
        QStringList names{QStringLiteral("name"), QStringLiteral("sex"), QStringLiteral("fatherId"),
                          QStringLiteral("motherId")};
        QVariantList values{name, sex, father, mother};
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it) {
            names << it.key();
            values << it.value();
        }
        db.exec(QStringLiteral("INSERT INTO tree (%1) VALUES (%2)")
                    .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                values);
        kinship::fillKinshipRecordset(db.connection());
        return QString::number(db.connection().lastInsertId());
    }

    // Adds a row to any table from column names and values.
    void insert(const QString& table, const QVariantMap& columns)
    {
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, columns.keys().join(QStringLiteral(", ")),
                         QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                columns.values());
    }

    TestDatabase db;
    std::shared_ptr<User> user = std::make_shared<User>();
    // The herd's date settings, as opening it installs them.
    DateSettingsGuard dates{user};
};
