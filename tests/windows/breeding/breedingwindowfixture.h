#pragma once
// The mating and clutch windows over a small herd made by the test: opened
// through a registry of their own, with lists that note what the windows ask
// of them, messages and the name question answered from a script.

#include "support/discardingclose.h"
#include "support/datesettingsguard.h"
#include "support/recordcontrols.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "support/datesettingsguard.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/namechooser.h"
#include "windows/breeding/frmaddbreed.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using recordcontrols::named;

namespace breedingtest {

// The main window's lists as the windows see them: each refill and each
// forgotten row noted; the option combo at a chosen index.
class NotedLists : public editwindows::TabListOwner {
public:
    struct Refill {
        editwindows::TabList list;
        int option;
    };
    int optionIndex(const QString& combo) const override
    {
        return combo == QLatin1String("cboBreedOptions") ? option : 0;
    }
    void refillTabList(editwindows::TabList list, int shown) override { refills.push_back({list, shown}); }
    void clearTabRowId(editwindows::TabList list) override { cleared.push_back(list); }

    int option = 0;
    std::vector<Refill> refills;
    std::vector<editwindows::TabList> cleared;
};

// One stored row's columns as text; "<null>" for NULL, "<none>" for no row.
inline QString column(db::Connection& connection, const QString& sql, const QVariantList& values = {})
{
    db::Statement query = connection.prepare(sql);
    if (!query.isValid() || !query.bindAll(values) || query.step() != db::Statement::Step::Row)
        return QStringLiteral("<none>");
    return query.isNull(0) ? QStringLiteral("<null>") : query.text(0);
}

} // namespace breedingtest

class BreedingWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = std::make_shared<User>();
        settings->father = QStringLiteral("Sire");
        settings->mother = QStringLiteral("Dam");
        settings->male = QStringLiteral("Male");
        settings->female = QStringLiteral("Female");
        settings->gestation = QStringLiteral("63");
        settings->lifeYears = 10;
        settings->autoSave = QStringLiteral("False");
        publicVar.gIntFontSize = 11;
        publicVar.editmode = false;
        breeding::registerWindows(registry, lists, [this] { return herd(); }, nullptr);
    }
    void TearDown() override
    {
        for (const char* name : {"frmAddBreed", "frmAddClutch"})
            if (QWidget* open = registry.find(QString::fromLatin1(name))) discardingClose::close(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window opened as Add (or Edit of `rowId`) opens it.
    breeding::BreedingWindow& open(const char* name, const QString& rowId = QString())
    {
        publicVar.editmode = !rowId.isEmpty();
        auto* window = qobject_cast<breeding::BreedingWindow*>(registry.reused(QString::fromLatin1(name)));
        EXPECT_NE(window, nullptr) << name;
        if (!rowId.isEmpty()) {
            window->setMode(editwindows::Mode::Edit);
            window->setRowId(rowId);
            named<QLineEdit>(window, QStringLiteral("txtID"))->setText(rowId);
        }
        return *window;
    }
    breeding::BreedingWindow* opened(const char* name) const
    {
        return qobject_cast<breeding::BreedingWindow*>(registry.find(QString::fromLatin1(name)));
    }

    QString animal(const QString& prefix, const QString& name, const QString& sex, const QString& dob = {},
                   const QString& cage = {}, const QString& fatherId = {}, const QString& motherId = {})
    {
        database.exec(QStringLiteral("INSERT INTO tree (prefix, name, sex, dob, cage, fatherId, motherId, owner, "
                                     "deceased, sold) VALUES (?, ?, ?, ?, ?, ?, ?, 'True', 'False', 'False')"),
                      {prefix, name, sex, dob, cage, fatherId, motherId});
        return QString::number(database.connection().lastInsertId());
    }

    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void type(breeding::BreedingWindow& window, const char* field, const QString& text)
    {
        type(named<QLineEdit>(window, QString::fromLatin1(field)), text);
    }
    static void choose(breeding::BreedingWindow& window, const char* chooser, const QString& name, const QString& id)
    {
        named<nameChooser>(window, QString::fromLatin1(chooser))->setChosen(name, id);
    }
    static void press(breeding::BreedingWindow& window, const char* button)
    {
        QTest::mouseClick(named<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
    }

    QString stored(const char* column, const QString& id)
    {
        return breedingtest::column(database.connection(),
                                    QStringLiteral("SELECT %1 FROM breeding WHERE id = ?").arg(QLatin1String(column)),
                                    {id});
    }
    int count(const char* table)
    {
        return breedingtest::column(database.connection(),
                                    QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
            .toInt();
    }
    QString lastBreedingId()
    {
        return breedingtest::column(database.connection(), QStringLiteral("SELECT max(id) FROM breeding"));
    }

    // The herd the main window hands the windows: the test's file with the
    // settings the test sets.
    std::shared_ptr<Herd> herd() const
    {
        return std::make_shared<Herd>(database.shared(), settings, HerdFolders::under(database.folder()));
    }

    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    // Dates are shown by that record, as the program shows them by the open herd's.
    DateSettingsGuard dates{settings};
    breedingtest::NotedLists lists;
    editwindows::EditWindowRegistry registry{nullptr, lists};
};
