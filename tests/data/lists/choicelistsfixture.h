#pragma once
// Stored animals and contacts, and a data folder with list files, for the
// choice lists and the boxes that show them.

#include "base/basevar.h"

#include "support/basevarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ChoiceListsFixture : public ::testing::Test {
protected:
    struct Row {
        QString name{};
        QString colour{};
        QString breederId{};
        QString prefix{};
        QString deceased = QStringLiteral("False");
        QString sold = QStringLiteral("False");
        QString owner = QStringLiteral("True");
        QString cage{};
    };

    QString add(const Row& a)
    {
        db.exec(QStringLiteral("INSERT INTO tree (name, colour, breederId, prefix, deceased, sold, owner, cage) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {a.name, a.colour, a.breederId, a.prefix, a.deceased, a.sold, a.owner, a.cage});
        return QString::number(db.connection().lastInsertId());
    }

    QString addContact(const QString& name)
    {
        db.exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {name});
        return QString::number(db.connection().lastInsertId());
    }

    BaseVarGuard guard;
    TestDatabase db;
    ScriptedMessages msgs;
};

class ListFilesFixture : public ::testing::Test {
protected:
    // The boxes read the open herd's data folder from the program's state.
    ListFilesFixture() { baseVar().VelmoranFolder = dataFolder; }
    QString dataFile(const QString& name) const { return QDir(dataFolder).filePath(name); }

    BaseVarGuard guard;
    QTemporaryDir dir;
    const QString dataFolder = dir.filePath(QStringLiteral("data"));
};

