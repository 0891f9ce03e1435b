#pragma once
// A small herd database for the tab lists' data-layer tests: rows inserted
// with their texts in the stored form, as the program writes them, and an
// error log of the test's own.

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/errorlog.h"
#include "support/insertrow.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class ListFixture : public ::testing::Test {
protected:
    using Columns = std::vector<std::pair<const char*, QVariant>>;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
    }

    db::Connection& connection() { return database.connection(); }

    // A row of `table`; texts go in as given (write validate::rma for a
    // text the user typed).
    QString insert(const char* table, const Columns& columns)
    {
        return insertRow(connection(), QString::fromLatin1(table), columns);
    }
    // An animal whose texts the user typed as given.
    QString animal(const QString& name, const QString& prefix = {}, const QString& dob = {}, const QString& cage = {},
                   const QString& suffix = {})
    {
        return insert("tree", {{"name", validate::rma(name)},
                               {"prefix", validate::rma(prefix)},
                               {"suffix", validate::rma(suffix)},
                               {"dob", dob},
                               {"cage", validate::rma(cage)}});
    }

    QString errorLog() const { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }

    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
};
