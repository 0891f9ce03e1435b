#pragma once
// The finance windows over a small database of their own, the breeder in the
// United States, the main window's lists recorded and every message
// scripted: a window made as Add (or Edit) makes it, its rows read back as
// stored.

#include "../recordinglists.h"
#include "base/mysystem_dates.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "support/discardingclose.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class FinanceFixture : public ::testing::Test {
protected:
    FinanceFixture()
    {
        settings = std::make_shared<User>();
        settings->animalType = QStringLiteral("Goat");
        settings->father = QStringLiteral("Sire");
        settings->mother = QStringLiteral("Dam");
        settings->country = QStringLiteral("United States");
        publicVar.editmode = false;
        rex = insert(QStringLiteral("INSERT INTO tree (name, prefix, sex) VALUES ('Rex', 'Oak', 'male')"));
        bella = insert(QStringLiteral("INSERT INTO tree (name, sex) VALUES ('Bella', 'female')"));
        auto animal = std::make_shared<Animal>();
        animal->id = bella;
        animal->name = QStringLiteral("Bella");
        animal->titleName = QStringLiteral("Bella");
        publicVar.A = animal;
    }
    ~FinanceFixture() override
    {
        // A window a test left holding typing goes with it, not on into the
        // tests after this one.
        const discardingClose::LetTypingGo letGo;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString insert(const QString& sql, const QVariantList& values = {})
    {
        EXPECT_TRUE(database.connection().exec(sql, values)) << sql.toStdString();
        return QString::number(database.connection().lastInsertId());
    }
    // The columns of the row `id` as stored, joined by "|" (NULL as "<null>");
    // "<none>" without the row.
    QString stored(const QString& table, const QString& columns, const QString& id)
    {
        db::Statement row =
            database.connection().prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(columns, table));
        if (!row.bind(1, id) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        QStringList cells;
        for (int column = 0; column < row.columnCount(); ++column)
            cells << (row.isNull(column) ? QStringLiteral("<null>") : row.text(column));
        return cells.join(QLatin1Char('|'));
    }
    int count(const QString& table)
    {
        db::Statement rows = database.connection().prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        return rows.step() == db::Statement::Step::Row ? static_cast<int>(rows.integer(0)) : -1;
    }
    QString lastId(const QString& table)
    {
        db::Statement rows = database.connection().prepare(QStringLiteral("SELECT MAX(id) FROM %1").arg(table));
        return rows.step() == db::Statement::Step::Row ? rows.text(0) : QString();
    }

    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
    static QString today() { return mysystem::cShortDate(QDateTime::currentDateTime()); }
    static QString shortDate(int year, int month, int day)
    {
        return mysystem::cShortDate(QDateTime(QDate(year, month, day), QTime(0, 0)));
    }

    // The herd the main window hands the window: the test's file with the
    // settings the test sets.
    std::shared_ptr<Herd> herd() const
    {
        return std::make_shared<Herd>(database.shared(), settings, HerdFolders::under(database.folder()));
    }

    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    RecordingLists lists;
    ScriptedMessages messages;
    QString rex;
    QString bella;
};
