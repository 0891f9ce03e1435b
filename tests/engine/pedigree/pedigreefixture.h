#pragma once
// Small pedigrees for the pedigree arithmetic tests: animals written into a
// fresh test database by name, parents named by the animals added before
// them; a parent name that is no animal is stored as it is (an id without a
// row, or the empty text).

#include "data/db/afterreaders.h"
#include "data/lineage/pedigreegraph.h"
#include "data/lineage/herdcaches.h"
#include "support/testdatabase.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <vector>

class PedigreeFixture {
public:
    struct Entry {
        const char* name;
        const char* sire = "";
        const char* dam = "";
        const char* dob = "";
    };

    PedigreeFixture() = default;
    PedigreeFixture(std::initializer_list<Entry> entries) { add(std::vector<Entry>(entries)); }

    void add(const std::vector<Entry>& entries)
    {
        for (const Entry& entry : entries) {
            const QString name = QString::fromUtf8(entry.name);
            database.exec(QStringLiteral("INSERT INTO tree (name, fatherId, motherId, DOB) VALUES (?, ?, ?, ?)"),
                          {name, parent(entry.sire), parent(entry.dam), QString::fromUtf8(entry.dob)});
            ids_.insert(name, QString::number(database.connection().lastInsertId()));
        }
    }

    // The id of an animal added by name; an unknown name as it is.
    QString id(const QString& name) const { return ids_.value(name, name); }
    QString id(const char* name) const { return id(QString::fromUtf8(name)); }

    // Changes a stored parent link.
    void setParent(const char* name, const char* column, const char* parentName)
    {
        database.exec(QStringLiteral("UPDATE tree SET %1 = ? WHERE id = ?").arg(QString::fromUtf8(column)),
                      {parent(parentName), id(name)});
    }

    // The fixture's file, for the functions that take the herd's connection,
    // and its pedigree as it stands now.
    db::Connection& connection() const { return *database.shared(); }
    std::shared_ptr<const PedigreeGraph> graph() const { return HerdCaches::of(connection()).pedigree().current(); }

    QString storedCoi(const char* name)
    {
        db::afterReaders::writeHeld(database.connection());  // a coefficient put right is written aside
        db::Statement statement = database.connection().prepare(QStringLiteral("SELECT coi FROM tree WHERE id = ?"));
        statement.bind(1, id(name));
        return statement.step() == db::Statement::Step::Row ? statement.text(0) : QStringLiteral("<no row>");
    }

    TestDatabase database;

private:
    QString parent(const char* name) const { return id(QString::fromUtf8(name)); }

    QHash<QString, QString> ids_;
};
