// The open steps of the record windows by mode, and the reactions between
// their controls that fills and users rely on, driven on the real controls.
#include "windows/editwindows/editwindow.h"
#include "windows/editwindows/editwindowregistry.h"

#include "base/numberformat.h"
#include "data/animal.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"
#include "widgets/namechooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using editwindows::EditWindow;
using editwindows::EditWindowRegistry;
using editwindows::Mode;
using editwindows::TabList;

class QuietLists : public editwindows::TabListOwner {
public:
    int optionIndex(const QString&) const override { return 0; }
    void refillTabList(TabList, int) override {}
    void clearTabRowId(TabList) override {}
};

class StandInSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = std::make_shared<User>();
        settings->animalType = QStringLiteral("Dog");
        settings->father = QStringLiteral("Sire");
        settings->mother = QStringLiteral("Dam");
        settings->gestation = QStringLiteral("63");
        settings->proestrus = QStringLiteral("9");
        settings->estrus = QStringLiteral("9");
        settings->diestrus = QStringLiteral("60");
        settings->anestrus = QStringLiteral("120");
        settings->country = QStringLiteral("United Kingdom");
        publicVar.U = settings;
        auto animal = std::make_shared<Animal>();
        animal->id = QStringLiteral("1");
        animal->name = QStringLiteral("Bella");
        animal->titleName = QStringLiteral("Oak Bella");
        publicVar.A = animal;
    }
    void TearDown() override
    {
        for (const QString& name : opened)
            if (QWidget* window = registry.find(name)) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new window of that name, opened for adding or editing as Add and Edit open it.
    EditWindow& open(const char* name, bool editing = false)
    {
        const QString windowName = QString::fromLatin1(name);
        opened << windowName;
        if (QWidget* previous = registry.find(windowName)) previous->close();
        publicVar.editmode = editing;
        EditWindow* window = EditWindowRegistry::asEditWindow(registry.reused(windowName));
        EXPECT_NE(window, nullptr) << name;
        return *window;
    }

    // A click on the box itself, not on the empty room beside its caption.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2)); }

    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    PublicVarGuard guard;
    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TestDatabase database;
    std::shared_ptr<User> settings;
    QuietLists lists;
    EditWindowRegistry registry{nullptr, lists};
    QStringList opened;
};

QString today()
{
    return mysystem::cShortDate(QDateTime::currentDateTime());
}

TEST_F(StandInSteps, TheOpenStepTitlesAndCaptionsEachWindowByItsMode)
{
    struct Case {
        const char* window;
        bool editing;
        const char* title;
        const char* save;   // "" none
        const char* remove; // "" none
    };
    const Case cases[] = {
        {"frmJournal", false, "New Journal Entry - Bella", "btnSave", "btnDelete"},
        {"frmJournal", true, "Edit Journal - Oak Bella", "btnSave", "btnDelete"},
        {"frmAddExpenditure", false, "Expense Record", "cmdSave", "cmdDelete"},
        {"frmAddExpenditure", true, "Expense Record", "cmdSave", "cmdDelete"},
        {"frmAddWaiting", false, "Add Waiting Information", "cmdSave", "cmdDelete"},
        {"frmAddWaiting", true, "Edit Waiting Information", "cmdSave", "cmdDelete"},
        {"frmAddProduce", true, "Add Produce", "btnSave", "btnDelete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.editing ? " edit" : " add"));
        EditWindow& window = open(c.window, c.editing);
        EXPECT_EQ(window.mode(), c.editing ? Mode::Edit : Mode::Add);
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(c.title));
        if (*c.save) {
            EXPECT_EQ(window.button(QString::fromLatin1(c.save))->text(), c.editing ? "Update" : "Save");
        }
        if (*c.remove) {
            EXPECT_EQ(window.button(QString::fromLatin1(c.remove))->isHidden(), !c.editing);
        }
        EXPECT_FALSE(window.hasUnsavedChanges()) << "the open step's writes are the program's";
        window.close();
    }
}

TEST_F(StandInSteps, TheOpenStepWritesHintsWordsAndTodaysDatesAndLimitsTheChoosers)
{
    struct Case {
        const char* window;
        bool editing;
        const char* control;
        QString text; // a field's text or a label's
    };
    const Case cases[] = {
        {"frmJournal", false, "lblInfo", "Enter your Dog Journal Notes"},
        {"frmAddExpenditure", false, "txtExpendDate", today()},
        {"frmAddExpenditure", true, "txtExpendDate", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control + (c.editing ? " edit" : " add"));
        EditWindow& window = open(c.window, c.editing);
        const QString name = QString::fromLatin1(c.control);
        if (QLabel* label = window.label(name))
            EXPECT_EQ(label->text(), c.text);
        else
            EXPECT_EQ(window.field(name)->text(), c.text);
        window.close();
    }

    const struct {
        const char* window;
        const char* chooser;
        const char* sex;
    } choosers[] = {{"frmAddWaiting", "picFather", "male"}, {"frmAddWaiting", "picMother", "female"}};
    for (const auto& c : choosers) {
        SCOPED_TRACE(std::string(c.window) + " " + c.chooser);
        EXPECT_EQ(open(c.window).chooser(QString::fromLatin1(c.chooser))->findSex, QString::fromLatin1(c.sex));
    }
}

TEST_F(StandInSteps, GeneralExpenseHidesTheAnimalAndItsLabelWhileTickedBothWays)
{
    EditWindow& window = open("frmAddExpenditure");
    window.show();
    QCheckBox* general = window.check(QStringLiteral("chkGeneralExpense"));
    EXPECT_FALSE(general->isChecked());
    EXPECT_TRUE(window.radio(QStringLiteral("optFinance"), 1)->isChecked()) << "Expense at first";
    const auto expectAnimalShown = [&](bool shown) {
        EXPECT_EQ(window.chooser(QStringLiteral("picName"))->isHidden(), !shown);
        EXPECT_EQ(window.label(QStringLiteral("lblName"))->isHidden(), !shown);
    };
    expectAnimalShown(true);
    for (const bool ticked : {true, false, true, false}) {
        SCOPED_TRACE(ticked);
        tick(general);
        expectAnimalShown(!ticked);
    }
    for (const bool ticked : {true, false}) {
        general->setChecked(ticked);
        expectAnimalShown(!ticked);
    }
}

TEST_F(StandInSteps, PriceAndDepositShowAsMoneyAndTheDepositWorksOutWhatIsOwing)
{
    EditWindow& window = open("frmAddWaiting");
    struct Case {
        const char* price;
        const char* deposit;
        const char* moneyPrice;
        const char* moneyDeposit;
        const char* owing;
    };
    const Case cases[] = {
        {"1250", "250.5", "\u00A31,250.00", "\u00A3250.50", "999.50"},
        {"80", "", "\u00A380.00", "", "80.00"},
        {"", "20", "", "\u00A320.00", "-20.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " " + c.deposit);
        type(window.field(QStringLiteral("txtPrice")), QString::fromUtf8(c.price));
        type(window.field(QStringLiteral("txtDeposit")), QString::fromUtf8(c.deposit));
        EXPECT_EQ(window.label(QStringLiteral("lblmnyPrice"))->text(), QString::fromUtf8(c.moneyPrice));
        EXPECT_EQ(window.label(QStringLiteral("lblmnyDeposit"))->text(), QString::fromUtf8(c.moneyDeposit));
        EXPECT_EQ(window.field(QStringLiteral("txtOwing"))->text(), QString::fromUtf8(c.owing));
    }
    // A fill writes the price before the deposit: the owing follows both.
    window.field(QStringLiteral("txtPrice"))->setText(QStringLiteral("300"));
    window.field(QStringLiteral("txtDeposit"))->setText(QStringLiteral("100"));
    EXPECT_EQ(window.field(QStringLiteral("txtOwing"))->text(), QStringLiteral("200.00"));
    EXPECT_EQ(window.label(QStringLiteral("lblmnyPrice"))->text(), QStringLiteral("\u00A3300.00"));
}

TEST_F(StandInSteps, SaveSaysTheRecordsCannotBeStoredYetAndKeepsTheWindowAsTyped)
{
    struct Case {
        const char* window;
        const char* save;
        const char* field; // typed into
    };
    const Case cases[] = {
        {"frmJournal", "btnSave", "txtJournalTime"},       {"frmAddProduce", "btnSave", "txtAmount"},
        {"frmAddExpenditure", "cmdSave", "txtAmount"},     {"frmAddWaiting", "cmdSave", "txtOffpringName"},
    };
    for (const Case& c : cases) {
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(std::string(c.window) + (editing ? " edit" : " add"));
            EditWindow& window = open(c.window, editing);
            QLineEdit* field = window.field(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            type(field, QStringLiteral("12 May"));
            ScriptedMessages messages;
            QTest::mouseClick(window.button(QString::fromLatin1(c.save)), Qt::LeftButton);
            EXPECT_EQ(messages.texts(),
                      QStringList{"Saving these records is not available in this version of the program."});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(registry.find(QString::fromLatin1(c.window)), &window) << "still open";
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(field->text(), QStringLiteral("12 May"));
            EXPECT_TRUE(window.hasUnsavedChanges());
            window.close();
        }
    }
}

TEST_F(StandInSteps, DeleteSaysTheRecordCannotBeDeletedHereYetAndKeepsTheWindow)
{
    struct Case {
        const char* window;
        const char* remove;
    };
    const Case cases[] = {
        {"frmJournal", "btnDelete"},
        {"frmAddProduce", "btnDelete"},     {"frmAddExpenditure", "cmdDelete"}, {"frmAddWaiting", "cmdDelete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        EditWindow& window = open(c.window, true);
        QPushButton* remove = window.button(QString::fromLatin1(c.remove));
        ASSERT_NE(remove, nullptr);
        ASSERT_TRUE(remove->isVisible());
        ScriptedMessages messages;
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(messages.texts(),
                  QStringList{"Deleting these records is not available in this version of the program."});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(registry.find(QString::fromLatin1(c.window)), &window) << "still open";
        window.close();
    }
}

} // namespace
