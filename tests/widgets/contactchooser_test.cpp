// The contact chooser, driven offscreen on a small address book; its picker
// (the contacts window) is tested with the windows.

#include "base/validate.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/contactchooser.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

class ContactChooserTest : public ::testing::Test {
protected:
    // Inserts a contact in its stored (escaped) form; without a category
    // the column holds no value.
    QString add(const QString& name, const std::optional<QString>& category = std::nullopt)
    {
        const QVariant storedCategory = category ? QVariant(validate::rma(*category)) : QVariant();
        database_.exec(QStringLiteral("INSERT INTO contacts (name, category) VALUES (?, ?)"),
                       {validate::rma(name), storedCategory});
        const auto id = database_.connection().lastInsertId();
        return QString::number(id);
    }

    // A chooser named `chooserName` in a window named `windowName`.
    contactChooser* place(const QString& windowName, const QString& chooserName)
    {
        window_.setObjectName(windowName);
        chooser_->setObjectName(chooserName);
        return chooser_;
    }

    PublicVarGuard guard_;
    ScriptedMessages messages_;
    TestDatabase database_;
    QWidget window_;
    contactChooser* chooser_ = new contactChooser(heldHerd(database_.openHerd()), &window_);
};

TEST_F(ContactChooserTest, WritingAnIdShowsThatContactsNameAndAMissingIdEmptiesIt)
{
    const QString ann = add(QStringLiteral("Ann O'Hara"), QStringLiteral("Breeder"));
    const QString bob = add(QStringLiteral("Bob"));

    chooser_->txtId->setText(ann);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Ann O'Hara"));

    chooser_->txtName->setText(QStringLiteral("Typed by a host"));  // a name alone changes nothing else
    EXPECT_EQ(chooser_->txtId->text(), ann);
    chooser_->txtId->setText(bob);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Bob"));

    chooser_->txtId->setText(QStringLiteral("999"));
    EXPECT_TRUE(chooser_->txtName->text().isEmpty());
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(ContactChooserTest, ClearEmptiesBothFields)
{
    chooser_->txtId->setText(add(QStringLiteral("Ann")));
    QTest::mouseClick(chooser_->cmdDeleteContact, Qt::LeftButton);
    EXPECT_TRUE(chooser_->txtName->text().isEmpty());
    EXPECT_TRUE(chooser_->txtId->text().isEmpty());

    chooser_->txtName->setText(QStringLiteral("Judge Dredd"));  // a name without an id, as the show window loads it
    chooser_->clear();
    EXPECT_TRUE(chooser_->txtName->text().isEmpty());
}

TEST_F(ContactChooserTest, CheckForCategoryMatchesOnlyTheExactStoredCategory)
{
    add(QStringLiteral("Ann"), QStringLiteral("Breeder"));
    add(QStringLiteral("Bob"), QStringLiteral("owner"));
    add(QStringLiteral("Cy"), QStringLiteral(" Judge "));
    add(QStringLiteral("Di"), QStringLiteral("Vet/Clinic"));
    add(QStringLiteral("Ed"));  // no category at all

    const struct {
        const char* category;
        bool found;
    } cases[] = {
        {"Breeder", true}, {"breeder", false}, {"Breed", false}, {"owner", true}, {"Owner", false},
        {"Judge", false},  {" Judge ", true},  {"Vet/Clinic", true}, {"Seller", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contactChooser::checkForCategory(database_.openHerd().get(), QString::fromUtf8(c.category)), c.found) << c.category;

    add(QStringLiteral("Flo"), QString(QLatin1String("")));
    EXPECT_TRUE(contactChooser::checkForCategory(database_.openHerd().get(), QString()));
}

TEST_F(ContactChooserTest, CheckForCategoryIsFalseWithoutADatabase)
{
    add(QStringLiteral("Ann"), QStringLiteral("Breeder"));
    EXPECT_FALSE(contactChooser::checkForCategory(nullptr, QStringLiteral("Breeder")));
}

TEST_F(ContactChooserTest, SlotCategoryFollowsTheSlotTheChooserSitsIn)
{
    const struct {
        const char* window;
        const char* chooser;
        const char* category;
    } cases[] = {
        {"frmAddRecord", "picBreeder", "Breeder"},
        {"frmAddRecord", "picOwner", "Owner"},
        {"FRMADDRECORD", "picowner", "Owner"},  // names compared without regard to case
        {"frmAddShow", "picJudge", "Judge"},
        {"frmAddSold", "picBuyer", "Buyer"},
        {"frmAddPurchase", "picSeller", "Seller"},
        {"frmAddWaiting", "picBuyer", ""},
        {"frmAddRecord", "picJudge", ""},
        {"frmAddShow", "picBreeder", ""},
    };
    for (const auto& c : cases) {
        place(QString::fromLatin1(c.window), QString::fromLatin1(c.chooser));
        EXPECT_EQ(chooser_->slotCategory(), QString::fromLatin1(c.category)) << c.window << "." << c.chooser;
    }
}

TEST_F(ContactChooserTest, FindHandsTheChooserToTheInstalledOpenerAndDoesNothingWithoutOne)
{
    QList<contactChooser*> asked;
    const contactChooser::PickerOpener previous =
        contactChooser::setPickerOpener([&asked](contactChooser& chooser) { asked << &chooser; });
    QTest::mouseClick(chooser_->cmdChooseContact, Qt::LeftButton);
    EXPECT_EQ(asked, QList<contactChooser*>{chooser_});

    contactChooser::setPickerOpener(nullptr);
    QTest::mouseClick(chooser_->cmdChooseContact, Qt::LeftButton);
    EXPECT_EQ(asked.size(), 1);
    contactChooser::setPickerOpener(previous);
    EXPECT_TRUE(messages_.shown().empty());
}

} // namespace
