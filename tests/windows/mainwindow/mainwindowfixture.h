#pragma once
// The real main window over temporary folders, with a database of the
// program's own key ready to open.

#include "base/language.h"
#include "support/openfile.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/db/database.h"
#include "data/db/schema.h"
#include "data/db/user.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "windows/mainwindow/frmtree.h"
#include "widgets/controls/recordlist.h"
#include "windows/records/frmaddrecord.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/financesection.h"
#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/maintoolbar.h"
#include "windows/mainwindow/openpage.h"
#include "windows/mainwindow/recordbar.h"
#include "windows/mainwindow/searchpane.h"
#include "support/completesettings.h"
#include "support/discardingclose.h"
#include "support/publicvarguard.h"
#include "support/testfiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace mainwindowtest {

// The toolbar's items by name ("|" for a separator), and one item by name.
inline QStringList names(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions) result << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return result;
}

inline QAction* item(frmTree* window, const QString& name)
{
    for (QAction* action : window->mainToolbar().Toolbar11->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

// A click on a toolbar item's button, as the user presses it.
inline void press(frmTree* window, const QString& name)
{
    QAction* action = item(window, name);
    ASSERT_NE(action, nullptr) << name.toStdString();
    auto* button = qobject_cast<QToolButton*>(window->mainToolbar().Toolbar11->widgetForAction(action));
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 3, button->height() / 2));
}

} // namespace mainwindowtest

class MainWindowFixture : public ::testing::Test {
public:
    // The open file and its settings record, read through the herd the main
    // window holds, as the window's parts read them; static for a test's own
    // helpers beside its fixture.
    static db::Connection& herdConnection() { return heldHerd().connection(); }
    static User& herdSettings() { return heldHerd().user(); }
    // The documents folder of the herd the main window holds (its data
    // folder's Docfiles).
    static QString herdDocuments() { return heldHerd().folders().documents; }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        publicVar.appDataFolder = folder.filePath(QStringLiteral("appdata"));
        publicVar.VelmoranFolder = folder.filePath(QStringLiteral("data"));
        publicVar.backupFolder = folder.filePath(QStringLiteral("data/Velmoran Backups"));
        publicVar.checkForUpdates = false;
        publicVar.showCalendarOnStartup = false;
        publicVar.gIntFontSize = 11;
        QDir().mkpath(publicVar.appDataFolder);
        QDir().mkpath(publicVar.VelmoranFolder);
        window = frmTree::instance();
        window->show();
    }
    void TearDown() override
    {
        // Typing a test left in a record window goes with the windows.
        discardingClose::LetTypingGo letGo;
        if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        if (frmTree::existing()) frmTree::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new database file in the data folder with the full schema and a
    // complete settings record.
    QString makeDatabase(const QString& name = QStringLiteral("Herd.qbx"))
    {
        const QString path = QDir(publicVar.VelmoranFolder).filePath(name);
        db::Connection connection;
        EXPECT_TRUE(connection.open(path, programSettings::databaseKey(), true));
        EXPECT_TRUE(dataConnect::makeFields(connection)) << connection.lastError().toStdString();
        EXPECT_EQ(testSettings::writeCompleteSettings(connection), QString());
        return path;
    }
    // Opens a new database through the window, as the open page does.
    QString openDatabase()
    {
        const QString path = makeDatabase();
        window->OpenFile(path, true);
        EXPECT_EQ(openFilePath(), path);
        return path;
    }
    // Closes the open file, if any, as the toolbar's Open and the open page close it.
    void closeFile() const
    {
        const std::shared_ptr<Herd> herd = window->openHerd();
        dataConnect::CloseData(herd ? &herd->connection() : nullptr);
    }
    // Whether the window holds a file open.
    bool fileOpen() const
    {
        const std::shared_ptr<Herd> herd = window->openHerd();
        return herd && herd->connection().isOpen();
    }
    qint64 addAnimal(const QString& name, const QString& dateAdded = QString())
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO tree (name, DateAdded) VALUES (?, ?)"),
                                          {name, dateAdded}));
        return herdConnection().lastInsertId();
    }
    // A language file in the program's folder with these substitutes
    // ("text,substitute" lines), loaded.
    void useLanguageFile(const QByteArray& lines)
    {
        testfiles::writeFile(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")), lines);
        language::loadLanguageFile();
    }
    // A click near the left edge of a list's column heading.
    static void clickHeading(RecordList* list, int column)
    {
        QHeaderView* heading = list->header();
        const QPoint place(heading->sectionViewportPosition(column) + 5, heading->height() / 2);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, place);
    }
    // The record bar's shown buttons by name, left to right.
    QStringList placedButtons() const
    {
        const RecordBar& bar = window->recordBar();
        std::vector<QPushButton*> shown;
        for (QPushButton* button : bar.buttonContainer->findChildren<QPushButton*>())
            if (button->isVisibleTo(bar.buttonContainer)) shown.push_back(button);
        std::sort(shown.begin(), shown.end(), [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
        QStringList names;
        for (const QPushButton* button : shown) names << button->objectName();
        return names;
    }

    PublicVarGuard guard;
    QTemporaryDir folder;
    frmTree* window = nullptr;

private:
    // Thrown rather than dereferenced when no file is open: the test fails
    // with this message instead of crashing the run.
    static Herd& heldHerd()
    {
        const frmTree* window = frmTree::existing();
        const std::shared_ptr<Herd> herd = window ? window->openHerd() : nullptr;
        if (!herd) throw std::logic_error("the main window holds no open file");
        return *herd;
    }
};
