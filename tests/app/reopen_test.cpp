// Opening a database while another one was open with an animal chosen: the
// chosen animal belongs to the database that closed. Driven through the real
// window: the animal chosen with a click in the search list, then the other
// database opened by each road a user takes to it: Home on the toolbar and a
// click on its name on the open page, or a second launch of the program that
// hands the file over to the running one.
#include "windows/mainwindow/mainwindowfixture.h"
#include "support/openfile.h"

#include "app/application.h"
#include "app/singleinstance.h"
#include "data/animals/animal.h"
#include "data/herd/connectdata.h"
#include "support/animalrow.h"
#include "support/secondlaunch.h"
#include "support/scriptedmessages.h"
#include "support/waitfor.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextEdit>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int journalTab = 1;

class ReopenTest : public MainWindowFixture {
protected:
    // Herd.qbx with Rex, his sire and his dam, opened; Flock.qbx beside it.
    void openHerdWithRex()
    {
        const QString path = makeDatabase(QStringLiteral("Herd.qbx"));
        {
            db::Connection connection;
            ASSERT_TRUE(connection.open(path, programSettings::databaseKey()));
            rexId = insertRexWithParents(connection);
            ASSERT_FALSE(rexId.isEmpty());
        }
        herd = path;
        makeDatabase(QStringLiteral("Flock.qbx"));
        window->OpenFile(path, true);
        ASSERT_EQ(openFilePath(), path);
    }

    // How often the herd's recent list holds Rex.
    QString rexInRecentList() const
    {
        db::Connection connection;
        if (!connection.open(herd, programSettings::databaseKey())) return QStringLiteral("<no database>");
        db::Statement statement = connection.prepare(QStringLiteral("SELECT count(*) FROM recent WHERE nameId = ?"));
        if (!statement.isValid() || !statement.bindAll({rexId}) || statement.step() != db::Statement::Step::Row)
            return QStringLiteral("<no row>");
        return statement.text(0);
    }

    QString herd;
    QString rexId;

    // Lists every animal and clicks the named one, as the user does.
    void chooseInSearchList(const QString& name)
    {
        window->searchPane().txtFind->clear();
        window->searchPane().searchCharacter();
        RecordList* list = window->searchPane().lstSearch;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->cell(row, 0) != name) continue;
            const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        FAIL() << "not listed: " << name.toStdString();
    }

    // What the Individual page and the subject line show of an animal.
    QString shownAnimal() const
    {
        const AnimalSection& section = window->animalSection();
        return section.grpIndividual->title() + QLatin1Char('|') + section.lblIndividual->toPlainText()
               + QLatin1Char('|') + window->lblSubjectAnimal->text();
    }

    void pressHome()
    {
        QAction* action = mainwindowtest::item(window, QStringLiteral("btnOpen"));
        ASSERT_NE(action, nullptr);
        QWidget* button = window->mainToolbar().Toolbar11->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(window->isOpenPageShown());
    }

    // Clicks the named database on the open page and lets the opening run.
    void clickDatabase(const QString& name)
    {
        for (size_t k = 1; k < window->openPage().link.size(); ++k) {
            Label* row = window->openPage().link[k];
            if (row->text() != name) continue;
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(3, 3));
            QCoreApplication::sendPostedEvents();
            return;
        }
        FAIL() << "not listed: " << name.toStdString();
    }
};

TEST_F(ReopenTest, TheNextDatabaseShowsNoAnimalOfThePreviousOneAndNoMessage)
{
    struct Road {
        const char* name;
        std::function<void(const QString& flock)> open;
    };
    const std::vector<Road> roads{
        {"Home, then a click on its name on the open page",
         [this](const QString&) {
             pressHome();
             clickDatabase(QStringLiteral("Flock.qbx"));
         }},
        {"a second launch hands it over", [](const QString& flock) { launchAgainWith(flock); }},
    };
    for (const Road& road : roads) {
        for (const int tab : {0, journalTab}) {
            SCOPED_TRACE(std::string(road.name) + ", from tab " + std::to_string(tab));
            openHerdWithRex();
            chooseInSearchList(QStringLiteral("Rex"));
            ASSERT_TRUE(publicVar.A);
            ASSERT_EQ(publicVar.A->name, QStringLiteral("Rex"));
            ASSERT_TRUE(shownAnimal().contains(QLatin1String("Rex"))) << shownAnimal().toStdString();
            window->animalSection().tabstripIndividual->setValue(tab);

            const QString flock = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Flock.qbx"));
            ScriptedMessages msgs;
            road.open(flock);

            EXPECT_EQ(openFilePath(), flock);
            EXPECT_FALSE(window->isOpenPageShown());
            EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join(QLatin1Char('|')).toStdString();
            ASSERT_TRUE(publicVar.A);
            EXPECT_TRUE(publicVar.A->id.isEmpty());
            window->animalSection().tabstripIndividual->setValue(0);
            EXPECT_FALSE(shownAnimal().contains(QLatin1String("Rex"))) << shownAnimal().toStdString();
            EXPECT_FALSE(shownAnimal().contains(QLatin1String("generations"))) << shownAnimal().toStdString();
            EXPECT_TRUE(window->animalSection().lblHelp->text().startsWith(
                QLatin1String("Choose a name from the SEARCH list")))
                << window->animalSection().lblHelp->text().toStdString();

            // Rex was recorded as viewed while his database was open.
            EXPECT_EQ(rexInRecentList(), QStringLiteral("1"));

            const std::shared_ptr<Herd> open = window->openHerd();
            ASSERT_TRUE(open);
            dataConnect::CloseData(&open->connection());
            QFile::remove(flock);
            QFile::remove(QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Herd.qbx")));
        }
    }
}

} // namespace
