// The contact chooser and its picker, driven offscreen on a small address book.

#include "base/validate.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/contactchooser.h"
#include "widgets/contactpicker.h"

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

    // Opens the picker through Find.
    ContactPicker* find()
    {
        QTest::mouseClick(chooser_->cmdChooseContact, Qt::LeftButton);
        ContactPicker* picker = chooser_->picker();
        EXPECT_NE(picker, nullptr);
        return picker;
    }

    static QStringList listed(const ContactPicker& picker)
    {
        QStringList names;
        const QAbstractItemModel* model = picker.lstContacts->model();
        for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 0).data().toString();
        return names;
    }

    static void select(ContactPicker& picker, const QString& name)
    {
        const int row = listed(picker).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        picker.lstContacts->setCurrentIndex(picker.lstContacts->model()->index(row, 0));
    }

    PublicVarGuard guard_;
    ScriptedMessages messages_;
    TestDatabase database_;
    QWidget window_;
    contactChooser* chooser_ = new contactChooser(&window_);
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
        EXPECT_EQ(contactChooser::checkForCategory(QString::fromUtf8(c.category)), c.found) << c.category;

    add(QStringLiteral("Flo"), QString(QLatin1String("")));
    EXPECT_TRUE(contactChooser::checkForCategory(QString()));
}

TEST_F(ContactChooserTest, CheckForCategoryIsFalseWithoutADatabase)
{
    add(QStringLiteral("Ann"), QStringLiteral("Breeder"));
    publicVar.db.reset();
    EXPECT_FALSE(contactChooser::checkForCategory(QStringLiteral("Breeder")));
}

TEST_F(ContactChooserTest, FindPresetsTheCategoryOfTheSlot)
{
    for (const char* category : {"Breeder", "Owner", "Judge", "Buyer", "Seller"})
        add(QStringLiteral("Someone ") + QLatin1String(category), QString::fromLatin1(category));
    add(QStringLiteral("Nobody in particular"));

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
        SCOPED_TRACE(std::string(c.window) + "." + c.chooser);
        place(QString::fromLatin1(c.window), QString::fromLatin1(c.chooser));
        ContactPicker* picker = find();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->category(), QString::fromLatin1(c.category));
        const QStringList expected = *c.category
            ? QStringList{QStringLiteral("Someone ") + QLatin1String(c.category)}
            : QStringList{};
        if (*c.category) EXPECT_EQ(listed(*picker), expected);
        else EXPECT_EQ(listed(*picker).size(), 6);
        delete picker;
    }
}

TEST_F(ContactChooserTest, AnUnusedCategoryLeavesThePickerShowingEveryContact)
{
    add(QStringLiteral("Ann"), QStringLiteral("breeder"));  // letter case differs: no match
    add(QStringLiteral("Bob"), QStringLiteral("Owner"));
    place(QStringLiteral("frmAddRecord"), QStringLiteral("picBreeder"));

    ContactPicker* picker = find();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->category().isEmpty());
    EXPECT_EQ(picker->cboContactCategory->currentText(), QStringLiteral("All Contacts"));
    EXPECT_EQ(listed(*picker), QStringList({"Ann", "Bob"}));
}

TEST_F(ContactChooserTest, TheCategoryBoxNarrowsTheListByContainedText)
{
    add(QStringLiteral("Cy"), QStringLiteral("Judge"));
    add(QStringLiteral("Ann"), QStringLiteral("Breeder"));
    add(QStringLiteral("Bea"), QStringLiteral("Breeder"));
    add(QStringLiteral("Ed"));

    ContactPicker* picker = find();
    ASSERT_NE(picker, nullptr);
    QStringList offered;
    for (int i = 0; i < picker->cboContactCategory->count(); ++i) offered << picker->cboContactCategory->itemText(i);
    EXPECT_EQ(offered, QStringList({"All Contacts", "Breeder", "Judge"}));
    EXPECT_EQ(listed(*picker), QStringList({"Ann", "Bea", "Cy", "Ed"}));

    picker->cboContactCategory->setCurrentIndex(1);
    EXPECT_EQ(listed(*picker), QStringList({"Ann", "Bea"}));
    picker->cboContactCategory->setCurrentIndex(0);
    EXPECT_EQ(listed(*picker).size(), 4);
}

TEST_F(ContactChooserTest, OkFillsBothFieldsWithTheSelectedContact)
{
    add(QStringLiteral("Ann"));
    const QString bob = add(QStringLiteral("Bob & Co"));
    chooser_->txtName->setText(QStringLiteral("Old judge"));

    ContactPicker* picker = find();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isModal());
    select(*picker, QStringLiteral("Bob & Co"));
    EXPECT_EQ(chooser_->txtId->text(), QString());  // nothing is written before OK
    QTest::mouseClick(picker->cmdOk, Qt::LeftButton);

    EXPECT_EQ(chooser_->txtId->text(), bob);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Bob & Co"));
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(ContactChooserTest, ChoosingTheHeldIdAgainRestoresItsStoredName)
{
    const QString ann = add(QStringLiteral("Ann"));
    chooser_->txtId->setText(ann);
    chooser_->txtName->setText(QStringLiteral("Written by a host"));

    ContactPicker* picker = find();
    ASSERT_NE(picker, nullptr);
    select(*picker, QStringLiteral("Ann"));
    QTest::mouseClick(picker->cmdOk, Qt::LeftButton);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Ann"));
}

TEST_F(ContactChooserTest, DoubleClickChoosesTheRow)
{
    add(QStringLiteral("Ann"));
    const QString bob = add(QStringLiteral("Bob"));
    ContactPicker* picker = find();
    ASSERT_NE(picker, nullptr);
    const QRect row = picker->lstContacts->visualRect(picker->lstContacts->model()->index(1, 0));
    QTest::mouseClick(picker->lstContacts->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(picker->lstContacts->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(chooser_->txtId->text(), bob);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Bob"));
}

TEST_F(ContactChooserTest, CancelOrOkWithoutASelectionKeepsWhatTheChooserHeld)
{
    const QString ann = add(QStringLiteral("Ann"));
    add(QStringLiteral("Bob"));
    chooser_->txtId->setText(ann);

    ContactPicker* picker = find();
    ASSERT_NE(picker, nullptr);
    select(*picker, QStringLiteral("Bob"));
    QTest::mouseClick(picker->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(chooser_->txtId->text(), ann);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Ann"));
    delete picker;

    picker = find();
    ASSERT_NE(picker, nullptr);
    picker->lstContacts->clearSelection();
    QTest::mouseClick(picker->cmdOk, Qt::LeftButton);
    EXPECT_EQ(chooser_->txtId->text(), ann);
    EXPECT_EQ(chooser_->txtName->text(), QStringLiteral("Ann"));
}

TEST_F(ContactChooserTest, FindWhileThePickerIsOpenKeepsTheOnePicker)
{
    ContactPicker* first = find();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(find(), first);
}

} // namespace
