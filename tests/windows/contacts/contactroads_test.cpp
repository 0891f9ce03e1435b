// Every road that adds a contact, taken over the contact window open on a
// stored contact (its row double-clicked in the contacts window): the
// contacts window's Add and each record window's New beside a contact
// chooser. Whatever the window showed, the road gives the window the same
// road gives over none: empty but for its preset, "Save" on its button.
// Typing asks first; No keeps window, typing and title; otherwise Save adds
// only the new contact, and the stored one stays as it was. And a
// double-click on another contact over typing asks first too.
#include "windows/contacts/contactsfixture.h"

#include "support/newrecordroads.h"
#include "support/recordcontrols.h"
#include "widgets/controls/recordlist.h"
#include "windows/editwindows/editwindowregistry.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <ostream>
#include <tuple>

namespace {

using messages::Answer;

using newRecordRoads::Before;
using newRecordRoads::formOf;

const QString discardQuestion = newRecordRoads::discardQuestion();

enum class Opener {
    ContactsAdd,  // the contacts window's Add
    RecordNew,    // a record window's New, the window opened by the record bar's Add on the sub-tab `tab`
    AnimalNew,    // the animal record window's New, the window opened for a new animal
};

struct RoadCase {
    const char* name;
    Opener opener;
    const char* tab;     // the sub-tab whose Add opens the record window
    const char* window;  // the registry's name of the record window
    const char* button;  // its New button
    const char* chooser; // the chooser that receives the new contact
};

const RoadCase roadCases[] = {
    {"ContactsAdd", Opener::ContactsAdd, "", "", "", ""},
    {"SaleBuyerNew", Opener::RecordNew, "Sold", "frmAddSold", "cmdAddContact", "picBuyer"},
    {"PurchaseSellerNew", Opener::RecordNew, "Purchases", "frmAddPurchase", "cmdAddContact", "picSeller"},
    {"WaitingBuyerNew", Opener::RecordNew, "Waiting", "frmAddWaiting", "cmdAddContact", "picBuyer"},
    {"ShowJudgeNew", Opener::RecordNew, "Shows", "frmAddShow", "cmdAddJudge", "picJudge"},
    {"AnimalBreederNew", Opener::AnimalNew, "", "", "cmdAddBreeder", "picBreeder"},
    {"AnimalOwnerNew", Opener::AnimalNew, "", "", "cmdAddOwner", "picOwner"},
};

using Param = std::tuple<RoadCase, Before>;

void PrintTo(const RoadCase& road, std::ostream* out)
{
    *out << road.name;
}

class ContactRoadsFixture : public ContactsFixture {
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        herdSettings().country = QStringLiteral("Ireland");
        ann_ = addContact({.name = QStringLiteral("Ann Wiliams"),
                           .organisation = QStringLiteral("Hill Farm"),
                           .address = QStringLiteral("1 Lane"),
                           .city = QStringLiteral("Cork"),
                           .state = QStringLiteral("Munster"),
                           .country = QStringLiteral("Wales"),
                           .postcode = QStringLiteral("T12"),
                           .phone = QStringLiteral("021 55"),
                           .email = QStringLiteral("ann@hill.ie"),
                           .notes = QStringLiteral("Pays in cash"),
                           .category = QStringLiteral("Breeder")});
        cy_ = addContact({.name = QStringLiteral("Cy Moore"), .city = QStringLiteral("Sligo")});
    }
    void TearDown() override
    {
        {
            const discardingClose::LetTypingGo letGo;
            if (frmAddContact* contact = frmAddContact::sharedIfOpen()) contact->close();
            for (QWidget* open : window->editWindows().openWindows()) open->close();
            if (frmAddRecord* record = frmAddRecord::sharedIfOpen()) record->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ContactsFixture::TearDown();
    }

    frmContacts* addressBook() const { return frmContacts::shared(window->openHerd()); }

    // The contact's row double-clicked in the address book.
    frmAddContact* doubleClick(const QString& name)
    {
        frmContacts* contacts = addressBook();
        contacts->show();
        const int row = listed(contacts).indexOf(name);
        EXPECT_GE(row, 0) << name.toStdString();
        if (row < 0) return nullptr;
        RecordList* list = contacts->lstContacts;
        const QPoint cell = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
        return frmAddContact::sharedIfOpen();
    }

    QStringList contactRows() const { return newRecordRoads::storedRows(herdConnection(), QStringLiteral("contacts")); }

    QString ann_;
    QString cy_;
};

class ContactRoads : public ContactRoadsFixture, public ::testing::WithParamInterface<Param> {
protected:
    static const RoadCase& road() { return std::get<0>(GetParam()); }
    static Before before() { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        ContactRoadsFixture::SetUp();
        openHost();
    }

    // The record window whose New the road presses, open as the user opens it.
    void openHost()
    {
        switch (road().opener) {
        case Opener::ContactsAdd: return;
        case Opener::RecordNew:
            publicVar.activeTab = QString::fromLatin1(road().tab);
            window->recordBar().btnGenericAdd->click();
            host_ = window->editWindows().find(QString::fromLatin1(road().window));
            break;
        case Opener::AnimalNew: host_ = frmAddRecord::openForNewAnimal(window->openHerd()); break;
        }
        ASSERT_TRUE(host_) << road().name;
    }
    template <typename T>
    T* hostControl(const char* name) const
    {
        if (auto* record = qobject_cast<frmAddRecord*>(host_.data())) return record->control<T>(QLatin1String(name));
        return recordcontrols::named<T>(editwindows::EditWindowRegistry::asEditWindow(host_), QLatin1String(name));
    }
    contactChooser* receiver() const { return *road().chooser ? hostControl<contactChooser>(road().chooser) : nullptr; }

    void take()
    {
        if (road().opener == Opener::ContactsAdd) {
            press(addressBook(), "btnAdd");
            return;
        }
        auto* button = hostControl<QPushButton>(road().button);
        ASSERT_NE(button, nullptr) << road().button;
        button->click();
    }

    // The window the road gives over no contact window.
    void learnTheNewContactsWindow()
    {
        {
            ScriptedMessages none;
            take();
            ASSERT_EQ(none.texts(), QStringList{});
        }
        frmAddContact* made = frmAddContact::sharedIfOpen();
        ASSERT_NE(made, nullptr);
        newForm_ = formOf(made);
        newTitle_ = made->windowTitle();
        discardingClose::close(made);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(frmAddContact::sharedIfOpen(), nullptr);
    }

    QPointer<QWidget> host_;
    QStringList newForm_;
    QString newTitle_;
};

TEST_P(ContactRoads, GiveTheNewContactsEmptyWindowAskingFirstWhereTypingWouldGo)
{
    ASSERT_NO_FATAL_FAILURE(learnTheNewContactsWindow());
    ASSERT_FALSE(newForm_.contains(QStringLiteral("txtCity=Cork")));
    QPointer<frmAddContact> shownAnn = doubleClick(QStringLiteral("Ann Wiliams"));
    ASSERT_TRUE(shownAnn);
    ASSERT_EQ(shownAnn->windowTitle(), QStringLiteral("Edit Contact Information"));
    ASSERT_EQ(shownAnn->txtCity->text(), QStringLiteral("Cork"));
    const bool typing = before() != Before::Untouched;
    if (typing) QTest::keyClicks(shownAnn->txtPhone, QStringLiteral(" 9"));
    const QStringList formBefore = formOf(shownAnn);
    const QStringList rowsBefore = contactRows();

    {
        ScriptedMessages asked;
        if (typing) asked.answer(before() == Before::TypedYes ? Answer::Yes : Answer::No);
        take();
        EXPECT_EQ(asked.texts(), typing ? QStringList{discardQuestion} : QStringList{});
    }

    if (before() == Before::TypedNo) {
        ASSERT_TRUE(shownAnn) << "No keeps the window";
        EXPECT_EQ(frmAddContact::sharedIfOpen(), shownAnn.data());
        EXPECT_TRUE(shownAnn->isVisible());
        EXPECT_EQ(formOf(shownAnn), formBefore) << "with what was typed";
        EXPECT_EQ(shownAnn->windowTitle(), QStringLiteral("Edit Contact Information"));
        EXPECT_EQ(contactRows(), rowsBefore);
        if (contactChooser* chooser = receiver()) {
            EXPECT_TRUE(chooser->txtId->text().isEmpty());
        }
        return;
    }

    QPointer<frmAddContact> now = frmAddContact::sharedIfOpen();
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(now->windowTitle(), newTitle_);
    EXPECT_EQ(formOf(now), newForm_) << "empty but for its preset";

    // The name corrected, as the user who took the window for Ann's would.
    QTest::keyClicks(now->txtName, QStringLiteral("Bea Corrected"));
    {
        ScriptedMessages asked;
        if (road().opener == Opener::ContactsAdd) asked.answer(Answer::No);
        QTest::mouseClick(now->cmdSave, Qt::LeftButton);
        EXPECT_EQ(asked.texts(), road().opener == Opener::ContactsAdd
                                     ? QStringList{QStringLiteral("Do you want to add another contact?")}
                                     : QStringList{});
    }
    EXPECT_FALSE(now && now->isVisible());
    const QStringList rowsAfter = contactRows();
    ASSERT_EQ(rowsAfter.size(), rowsBefore.size() + 1);
    EXPECT_EQ(rowsAfter.mid(0, rowsBefore.size()), rowsBefore) << "Ann as stored";
    const QString added = rowsAfter.last().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT name || '|' || ifnull(city, '') || '|' || ifnull(email, '') || '|' || "
                                    "ifnull(organisation, '') || '|' || ifnull(country, '') FROM contacts WHERE id = ?"),
                     {added}),
              QStringLiteral("Bea Corrected||||Ireland"));
    if (contactChooser* chooser = receiver()) {
        EXPECT_EQ(chooser->txtId->text(), added);
    }
}

std::string paramName(const ::testing::TestParamInfo<Param>& info)
{
    return std::string(std::get<0>(info.param).name) + newRecordRoads::nameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Roads, ContactRoads,
                         ::testing::Combine(::testing::ValuesIn(roadCases), newRecordRoads::everyBefore),
                         paramName);

// A double-click on another contact puts that contact into the open window:
// at once over what the program showed; over typing only after Yes, and No
// leaves window, typing and file as they were.
TEST_F(ContactRoadsFixture, ADoubleClickOnAnotherContactAsksFirstWhereTypingWouldGo)
{
    const struct {
        const char* name;
        bool typing;
        Answer answer;
    } cases[] = {{"over an untouched contact", false, Answer::Yes},
                 {"over typing, No", true, Answer::No},
                 {"over typing, Yes", true, Answer::Yes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<frmAddContact> contact = doubleClick(QStringLiteral("Ann Wiliams"));
        ASSERT_TRUE(contact);
        if (c.typing) QTest::keyClicks(contact->txtCity, QStringLiteral(" North"));
        const QStringList formBefore = formOf(contact);
        const QStringList rowsBefore = contactRows();
        {
            ScriptedMessages asked;
            if (c.typing) asked.answer(c.answer);
            doubleClick(QStringLiteral("Cy Moore"));
            EXPECT_EQ(asked.texts(), c.typing ? QStringList{discardQuestion} : QStringList{});
        }
        ASSERT_TRUE(contact);
        EXPECT_EQ(frmAddContact::sharedIfOpen(), contact.data());
        EXPECT_TRUE(contact->isVisible());
        EXPECT_EQ(contactRows(), rowsBefore);
        if (c.answer == Answer::No) {
            EXPECT_EQ(formOf(contact), formBefore) << "as typed";
            EXPECT_EQ(contact->txtID->text(), ann_);
        } else {
            EXPECT_EQ(contact->txtID->text(), cy_);
            EXPECT_EQ(contact->txtName->text(), QStringLiteral("Cy Moore"));
            EXPECT_EQ(contact->txtCity->text(), QStringLiteral("Sligo"));
            EXPECT_EQ(contact->windowTitle(), QStringLiteral("Edit Contact Information"));
            // What the user types into Cy is asked about again.
            QTest::keyClicks(contact->txtCity, QStringLiteral(" Town"));
            ScriptedMessages asked;
            asked.answer(Answer::No);
            contact->close();
            EXPECT_EQ(asked.texts(), QStringList{discardQuestion});
        }
        discardingClose::close(contact);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
