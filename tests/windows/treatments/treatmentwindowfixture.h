#pragma once
// The real treatment window over the real main window and a small herd:
// fields typed into, rows of the animal list clicked, Save pressed; what the
// database then holds and what the user was told.

#include "windows/mainwindow/mainwindowfixture.h"

#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "support/scriptedmessages.h"
#include "widgets/animalselectionlist.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/frmwait.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/mainwindow/tabrecordfills.h"
#include "windows/treatments/frmaddvaccination.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

class TreatmentWindowFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }
    void TearDown() override
    {
        if (frmAddVaccination* open = window->editWindows().find<frmAddVaccination>()) open->close();
        frmWait::closeIfOpen();
        MainWindowFixture::TearDown();
    }

    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    struct Beast {
        const char* name;
        const char* prefix = "";
        const char* owner = "True";
        const char* deceased = "False"; // nullptr: no value
        const char* sold = "False";     // nullptr: no value
        const char* grouped = "";
        const char* cage = "";
    };
    static QVariant valueOf(const char* text) { return text ? QVariant(QString::fromUtf8(text)) : QVariant(); }
    QString addBeast(const Beast& beast)
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO tree (name, prefix, owner, deceased, sold, grouped, cage) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {validate::rma(QString::fromUtf8(beast.name)), validate::rma(QString::fromUtf8(beast.prefix)),
             valueOf(beast.owner), valueOf(beast.deceased), valueOf(beast.sold),
             validate::rma(QString::fromUtf8(beast.grouped)), validate::rma(QString::fromUtf8(beast.cage))}))
            << herdConnection().lastError().toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    // Ten animals of the breeder's own, ids 1 to 10, listed in id order.
    void addTenOfMyOwn()
    {
        for (int i = 1; i <= 10; ++i) {
            const QByteArray name = QStringLiteral("Dog %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
            addBeast({.name = name.constData()});
        }
    }

    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void type(ComboBox* box, const QString& text)
    {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }
    // Ctrl-clicks the rows of these animals, as a user picks several.
    static void pick(AnimalSelectionList* list, const QStringList& ids)
    {
        for (const QString& id : ids) {
            int row = 0;
            while (row < list->rowCount() && list->cell(row, 0) != id) ++row;
            ASSERT_LT(row, list->rowCount()) << "no row for " << id.toStdString();
            const QModelIndex index = list->model()->index(row, 1);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(index).center());
        }
    }
    // Clicks a check box on its square, as a box without a caption is clicked.
    static void tick(QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
    }
    static QStringList shownIds(const AnimalSelectionList* list)
    {
        QStringList ids;
        for (int row = 0; row < list->rowCount(); ++row) ids << list->cell(row, 0);
        return ids;
    }
    static QStringList chosenIds(const AnimalSelectionList* list)
    {
        QStringList ids;
        for (const AnimalSelectionList::Chosen& animal : list->chosen()) ids << animal.id;
        return ids;
    }

    // The stored treatments in the order they went in: the columns asked for, joined by "|".
    QStringList stored(const QString& columns = QStringLiteral("nameId, dueDate")) const
    {
        QStringList rows;
        db::Statement query = herdConnection().prepare(QStringLiteral("SELECT %1 FROM vaccinations ORDER BY id").arg(columns));
        while (query.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int column = 0; column < query.columnCount(); ++column) cells << query.text(column);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    QString addTreatment(const QString& nameId, const QString& due, const QString& done = QStringLiteral("no"))
    {
        EXPECT_TRUE(herdConnection().exec(
            QStringLiteral("INSERT INTO vaccinations (nameId, dueDate, vaccination, category, done, notes) "
                              "VALUES (?, ?, 'Worming', 'Routine', ?, 'first')"),
            {nameId, due, done}));
        return QString::number(herdConnection().lastInsertId());
    }

    static void save(frmAddVaccination* window) { QTest::mouseClick(window->cmdSave, Qt::LeftButton); }
    bool isOpen() const { return window->editWindows().find<frmAddVaccination>() != nullptr; }

    ScriptedMessages messages;
};
