#pragma once
// The address book's windows over the real main window with an open
// database: contacts stored through the data layer, the toolbar's items
// pressed by name, the stored columns read back.

#include "windows/mainwindow/mainwindowfixture.h"

#include "base/language.h"
#include "data/db/user.h"
#include "data/herd/herd.h"
#include "data/records/contactsave.h"
#include "support/scriptedmessages.h"
#include "widgets/contactchooser.h"
#include "windows/contacts/frmaddcontact.h"
#include "windows/contacts/frmcontacts.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>

class ContactsFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
    }
    void TearDown() override
    {
        if (frmAddContact* contact = frmAddContact::sharedIfOpen()) contact->close();
        if (frmContacts* contacts = frmContacts::sharedIfOpen()) contacts->close();
        QFile::remove(QDir(publicVar.appDataFolder).filePath(QStringLiteral("Language.csv")));
        language::loadLanguageFile();
        MainWindowFixture::TearDown();
    }

    // The open file and its settings record, through the herd the main window
    // holds and hands the address book.
    db::Connection& herdConnection() const { return window->openHerd()->connection(); }
    User& herdSettings() const { return window->openHerd()->user(); }

    QString addContact(const contactRecord::ContactForm& form)
    {
        const std::optional<QString> id = contactRecord::insertContact(herdConnection(), herdSettings(), form);
        EXPECT_TRUE(id.has_value()) << form.name.toStdString();
        return id.value_or(QString());
    }
    // The first column of the query's first row; "<none>" without a row.
    QString stored(const QString& sql, const QVariantList& values = {}) const
    {
        db::Statement row = herdConnection().prepare(sql);
        if (!row.bindAll(values) || row.step() != db::Statement::Step::Row) return QStringLiteral("<none>");
        return row.text(0);
    }
    static void press(frmContacts* contacts, const char* item)
    {
        for (QAction* action : contacts->Toolbar11->actions())
            if (action->objectName() == QLatin1String(item)) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no toolbar item " << item;
    }
    // The names the contacts list shows, top to bottom.
    static QStringList listed(const frmContacts* contacts)
    {
        QStringList names;
        for (int row = 0; row < contacts->lstContacts->rowCount(); ++row) names << contacts->lstContacts->cell(row, 0);
        return names;
    }
    static void selectRow(frmContacts* contacts, const QString& name)
    {
        const int row = listed(contacts).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        contacts->lstContacts->setListIndex(row);
    }
    // The filter's list as it opens.
    static QStringList offered(QComboBox* box)
    {
        box->showPopup();
        box->hidePopup();
        QStringList rows;
        for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
        return rows;
    }

    ScriptedMessages messages;
};
