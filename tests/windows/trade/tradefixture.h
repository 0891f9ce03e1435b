#pragma once
// The purchase and sale windows over the real main window, on a small herd
// of a breeder in the United States: Bella and Otto, and the contact Ann Lee.

#include "windows/mainwindow/mainwindowfixture.h"
#include "data/db/database.h"
#include "data/herd/herd.h"

#include "base/validate.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/editwindows/editwindowregistry.h"
#include "windows/trade/frmaddpurchase.h"
#include "windows/trade/frmaddsold.h"

#include <QCoreApplication>

class TradeWindowFixture : public MainWindowFixture {
protected:
    // The open file and its settings record, read through the herd the main window holds.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        herdSettings().country = QStringLiteral("United States");
        herdSettings().animalType = QStringLiteral("Dog");
        bella = insert("INSERT INTO tree (prefix, name, forSale, Sold) VALUES ('Oak', 'Bella', 'False', 'False')");
        otto = insert("INSERT INTO tree (name, forSale, Sold) VALUES ('Otto', 'False', 'False')");
        ann = insert("INSERT INTO contacts (name, notes, category) VALUES ('Ann Lee', 'Breeder', 'Seller')");
        window->SetCurrentAnimal(bella);
    }
    void TearDown() override
    {
        if (frmAddContact* contact = frmAddContact::sharedIfOpen()) contact->close();
        for (const char* name : {frmAddPurchase::windowName, frmAddSold::windowName})
            if (QWidget* open = window->editWindows().find(QLatin1String(name))) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainWindowFixture::TearDown();
    }

    QString insert(const char* sql, const QVariantList& values = {})
    {
        EXPECT_TRUE(herdConnection().exec(QString::fromLatin1(sql), values)) << sql;
        return QString::number(herdConnection().lastInsertId());
    }
    // The columns of the first row a query gives, joined by "|"; "<none>" without one.
    QString row(const char* sql, const QVariantList& values = {}) const
    {
        db::Statement statement = herdConnection().prepare(QString::fromLatin1(sql));
        if (!statement.isValid() || !statement.bindAll(values) || statement.step() != db::Statement::Step::Row)
            return QStringLiteral("<none>");
        QStringList cells;
        for (int column = 0; column < statement.columnCount(); ++column) cells << statement.text(column);
        return cells.join(QLatin1Char('|'));
    }
    int count(const char* table) const
    {
        return row(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)).toLatin1().constData()).toInt();
    }
    // A contact's notes as the program shows them.
    QString notesOf(const QString& contact) const
    {
        return validate::rpa(row("SELECT notes FROM contacts WHERE id = ?", {contact}));
    }

    template <typename Window>
    Window* openWindow() const
    {
        return qobject_cast<Window*>(window->editWindows().find(QLatin1String(Window::windowName)));
    }
    // Add on a Finance page, as the record bar's button does.
    template <typename Window>
    Window* pressAdd(const char* page)
    {
        publicVar.activeTab = QString::fromLatin1(page);
        window->recordBar().btnGenericAdd->click();
        return openWindow<Window>();
    }
    // Edit of the page's chosen row.
    template <typename Window>
    Window* pressEdit(const char* page, QString& chosenRow, const QString& id)
    {
        publicVar.activeTab = QString::fromLatin1(page);
        chosenRow = id;
        window->recordBar().btnGenericEdit->click();
        return openWindow<Window>();
    }
    static void chooseAnimal(nameChooser* chooser, const QString& id)
    {
        chooser->txtId->setText(id);
    }
    // The chooser holding a contact picked from the contacts window.
    static void chooseContact(contactChooser* chooser, const QString& id) { chooser->txtId->setText(id); }

    ScriptedMessages messages;
    QString bella;
    QString otto;
    QString ann;
};

#include "support/screenshots.h"
#include "widgets/textfit.h"

#include <QLabel>
#include <QPushButton>

// Every label and button caption of the window keeps to its box.
inline void expectCaptionsFit(const QWidget* shown)
{
    const QWidget* content = shown->findChild<QWidget*>(QStringLiteral("content"));
    ASSERT_NE(content, nullptr);
    std::vector<const QWidget*> captions;
    for (const QLabel* label : content->findChildren<QLabel*>())
        if (label->isVisibleTo(shown) && !label->text().isEmpty()) captions.push_back(label);
    for (const QPushButton* button : content->findChildren<QPushButton*>())
        if (button->isVisibleTo(shown)) captions.push_back(button);
    for (const QWidget* caption : captions) EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
}
