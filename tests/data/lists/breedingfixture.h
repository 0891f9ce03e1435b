#pragma once
// A small database for the Breeding section's list queries: day-first dates,
// the error log in a folder of the test's own, and a fixed "now" for the last
// twelve months.

#include "base/validate.h"
#include "data/db/errorlog.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class BreedingListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        baseVar().VelmoranFolder = folder.path(); // the error log lies here
        Error::clearLog();
    }

    db::Connection& connection() { return database.connection(); }

    // A row of `table` with the given columns; its id.
    QString row(const char* table, std::initializer_list<std::pair<const char*, QVariant>> columns)
    {
        return insertRow(connection(), QString::fromLatin1(table), columns);
    }

    // Texts are stored in their stored form.
    static QString stored(const char* text) { return validate::rma(QString::fromUtf8(text)); }

    QString logText() const { return QString::fromUtf8(testfiles::readFile(Error::logFilePath())); }
    // The record ids the log names in lines holding `marker`, in log order.
    QStringList loggedIds(const QString& marker) const
    {
        QStringList ids;
        const QRegularExpression id(QRegularExpression::escape(marker) + QStringLiteral("(\\d+)"));
        for (auto match = id.globalMatch(logText()); match.hasNext();) ids << match.next().captured(1);
        return ids;
    }

    const LocaleGuard dayFirst{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    BaseVarGuard guard;
    QTemporaryDir folder;
    TestDatabase database;
    // Its year back begins on 11 June 2023.
    const QDateTime now{QDate(2024, 6, 10), QTime(12, 0)};
};
