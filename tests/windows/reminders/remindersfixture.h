#pragma once
// The reminders list and the reminder window over the real main window with
// an open database, a day-first locale and a fixed today: reminders stored
// directly, toolbar items pressed by name, rows double-clicked where they
// are shown.

#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/user.h"
#include "data/herd/herd.h"

#include "data/db/database.h"
#include "support/locale_guard.h"
#include "support/scriptedmessages.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/frmcalendar.h"
#include "windows/reminders/frmaddreminder.h"
#include "windows/reminders/frmreminders.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

class RemindersFixture : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        window->editWindows().setFactory(QLatin1String(frmAddReminder::windowName), [this] {
            return new frmAddReminder(*window, window->openHerd(), window, [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 30)); });
        });
    }
    void TearDown() override
    {
        if (frmAddReminder* reminder = this->reminder()) reminder->close();
        if (frmReminders* list = frmReminders::sharedIfOpen()) list->close();
        if (frmCalendar* calendar = frmCalendar::existing()) calendar->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    frmAddReminder* reminder() const { return window->editWindows().find<frmAddReminder>(); }

    QString add(const QString& due, const QString& text, const QVariant& done)
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO reminders (duedate, reminder, done) VALUES (?, ?, ?)"),
                                          {due, text, done}));
        return QString::number(herdConnection().lastInsertId());
    }
    // "text=done" of every stored reminder, by id.
    QStringList stored() const
    {
        db::Statement all =
            herdConnection().prepare(QStringLiteral("SELECT reminder, ifnull(done, '<null>') FROM reminders ORDER BY id"));
        QStringList rows;
        while (all.step() == db::Statement::Step::Row) rows << all.text(0) + QLatin1Char('=') + all.text(1);
        return rows;
    }
    // "text=done column" of every listed row, top to bottom.
    static QStringList listed(const frmReminders* list)
    {
        QStringList rows;
        for (int row = 0; row < list->lstReminders->rowCount(); ++row)
            rows << list->lstReminders->cell(row, 2) + QLatin1Char('=') + list->lstReminders->cell(row, 3);
        return rows;
    }
    static int rowOf(const frmReminders* list, const QString& text)
    {
        for (int row = 0; row < list->lstReminders->rowCount(); ++row)
            if (list->lstReminders->cell(row, 2) == text) return row;
        ADD_FAILURE() << "no row " << text.toStdString();
        return -1;
    }
    static void select(frmReminders* list, const QStringList& texts)
    {
        list->lstReminders->clearSelection();
        for (const QString& text : texts) {
            const int row = rowOf(list, text);
            if (row < 0) continue;
            const QModelIndex index = list->lstReminders->model()->index(row, 1);
            list->lstReminders->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    static void press(frmReminders* list, const char* item)
    {
        for (QAction* action : list->Toolbar11->actions())
            if (action->objectName() == QLatin1String(item)) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no toolbar item " << item;
    }
    static void chooseFromMenu(frmReminders* list, const char* item)
    {
        QMenu menu;
        list->lstReminders_ConstructContextualMenu(&menu);
        for (QAction* action : menu.actions())
            if (action->text() == QLatin1String(item)) {
                list->lstReminders_ContextualMenuAction(action);
                return;
            }
        ADD_FAILURE() << "no menu item " << item;
    }
    static void doubleClick(frmReminders* list, const QString& text)
    {
        const int row = rowOf(list, text);
        if (row < 0) return;
        const QRect place = list->lstReminders->visualRect(list->lstReminders->model()->index(row, 2));
        QTest::mouseDClick(list->lstReminders->viewport(), Qt::LeftButton, {}, place.center());
    }
    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    ScriptedMessages messages;
};
