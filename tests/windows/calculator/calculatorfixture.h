#pragma once
// The inbreeding calculator over a small pedigree: founders A (male) and B
// (female); their children C (male) and D (female); E (male) and F (female)
// of C x D; G (male) of E x F. Born in that order, a year apart.

#include "../../engine/pedigree/pedigreefixture.h"

#include "data/animals/animal.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "base/basevar.h"
#include "base/programsettings.h"
#include "support/datesettingsguard.h"
#include "support/basevarguard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"
#include "windows/calculator/frmcalculator.h"
#include "windows/frmmulticoi.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

class CalculatorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Its runs open the file under the program's key.
        ASSERT_TRUE(folder.isValid());
        baseVar().appDataFolder = folder.path();
        programSettings::setDatabaseKey(TestDatabase::key);
        settings->male = QStringLiteral("Buck");
        settings->female = QStringLiteral("Doe");
        settings->father = QStringLiteral("Sire");
        settings->mother = QStringLiteral("Dam");
        settings->animalType = QStringLiteral("rabbits");
        // The herd the main window would hand the calculator: this file with these settings.
        openHerd = std::make_shared<Herd>(herd.database.shared(), settings, HerdFolders::under(folder.path()));
        publicVar.A.reset();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir().mkpath(openHerd->folders().documents));
        herd.add({{"A", "", "", "2010-01-01"},
                  {"B", "", "", "2011-01-01"},
                  {"C", "A", "B", "2012-01-01"},
                  {"D", "A", "B", "2013-01-01"},
                  {"E", "C", "D", "2014-01-01"},
                  {"F", "C", "D", "2015-01-01"},
                  {"G", "E", "F", "2016-01-01"}});
        for (const char* male : {"A", "C", "E", "G"}) setColumn(male, "sex", "male");
        for (const char* female : {"B", "D", "F"}) setColumn(female, "sex", "female");
    }
    void TearDown() override
    {
        if (frmCalculator* open = frmCalculator::existing()) open->close();
        frmMultiCOI::closeWindow();
        settle();
        EXPECT_EQ(messages.texts(), expectedMessages) << "only the messages a test expects are shown";
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setColumn(const char* name, const char* column, const QVariant& value)
    {
        herd.database.exec(QStringLiteral("UPDATE tree SET %1 = ? WHERE id = ?").arg(QLatin1String(column)),
                           {value, herd.id(name)});
    }
    QString id(const char* name) const { return herd.id(name); }

    void makeCurrent(const char* name)
    {
        publicVar.A = std::make_shared<Animal>();
        publicVar.A->setAnimal(herd.database.connection(), *settings, herd.id(name), true, nullptr);
    }

    // A herd whose file is not open, with the test's settings.
    std::shared_ptr<Herd> closedHerd() const
    {
        return std::make_shared<Herd>(std::make_shared<db::Connection>(), settings, HerdFolders{});
    }

    frmCalculator* open()
    {
        frmCalculator* window = frmCalculator::shared(openHerd);
        window->show();
        return window;
    }

    static void choose(nameChooser* field, const char* name, const QString& id)
    {
        field->setChosen(QString::fromUtf8(name), id);
    }
    void choose(frmCalculator* window, const char* first, const char* second)
    {
        window->picName_1->clear();
        window->picName_2->clear();
        if (*first) choose(window->picName_1, first, id(first));
        if (*second) choose(window->picName_2, second, id(second));
    }

    static QAction* item(frmCalculator* window, const char* name)
    {
        for (QAction* action : window->Toolbar11->actions())
            if (action->objectName() == QLatin1String(name)) return action;
        return nullptr;
    }
    static void press(frmCalculator* window, const char* name)
    {
        QAction* action = item(window, name);
        ASSERT_NE(action, nullptr) << name;
        QWidget* button = window->Toolbar11->widgetForAction(action);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Presses "Update All" or "Update New" and waits for the run's hand-back.
    static void update(frmCalculator* window, const char* name)
    {
        QPointer<frmCalculator> pressed = window;
        press(window, name);
        ASSERT_TRUE(testwait::until([&] { return !pressed || !pressed->inbreeding1.isRunning(); }, "the run's end"));
    }

    static QStringList column(const RecordList* list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row) texts << list->cell(row, column);
        return texts;
    }
    QStringList names(const RecordList* list) const
    {
        QStringList shown;
        for (int row = 0; row < list->rowCount(); ++row) shown << nameOf(list->rowTag(row).toString());
        return shown;
    }
    // The animal's name for an id of the herd.
    QString nameOf(const QString& animalId) const
    {
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
            if (herd.id(name) == animalId) return QString::fromLatin1(name);
        return animalId;
    }

    BaseVarGuard baseGuard;
    PublicVarGuard guard;
    ScriptedMessages messages;
    QStringList expectedMessages;
    QTemporaryDir folder;
    PedigreeFixture herd;
    // The settings record of the herd the calculator is handed.
    std::shared_ptr<User> settings = std::make_shared<User>();
    // Dates are shown by that record, as the program shows them by the open herd's.
    DateSettingsGuard dates{settings};
    std::shared_ptr<Herd> openHerd;
};
