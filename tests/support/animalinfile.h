#pragma once
// One animal of that name added to a database file no window holds open;
// its id, "" (and a failure) when it could not be added.

#include "base/programsettings.h"
#include "data/db/database.h"
#include "support/animalrow.h"

#include <QString>

#include <gtest/gtest.h>

inline QString addAnimalToFile(const QString& path, const QString& name)
{
    db::Connection connection;
    EXPECT_TRUE(connection.open(path, programSettings::databaseKey())) << path.toStdString();
    const QString id = insertAnimalRow(connection, AnimalRow{name});
    EXPECT_FALSE(id.isEmpty()) << connection.lastError().toStdString();
    return id;
}
