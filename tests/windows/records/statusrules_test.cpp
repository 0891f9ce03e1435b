// The Status page's boxes on the real window: what a click on one does to the
// others, to the heart, to the fields that belong to it and to the window's
// requests to delete the stored sale or purchase; and the calendar buttons.

#include "recordwindowfixture.h"

#include "widgets/controls/picturebutton.h"
#include "widgets/frmdatepicker.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

// The order here matters: ticked() walks this list, so its result follows this order and not the
// order of the clicks, and a box left out would never be reported.
const QStringList statusBoxes{
    QStringLiteral("chkBreeder"), QStringLiteral("chkNotBreeder"), QStringLiteral("chkOwner"),
    QStringLiteral("chkNotOwner"), QStringLiteral("chkLeased"),    QStringLiteral("chkNotLeased"),
    QStringLiteral("chkRetired"), QStringLiteral("chkNotRetired"), QStringLiteral("chkForSale"),
    QStringLiteral("chkNotForSale"), QStringLiteral("chkSold"),     QStringLiteral("chkPurchased"),
    QStringLiteral("chkDeceased"),
};

// Each test starts with the window open on the Status page. The helpers look controls up by name
// through `window` on each call, so they keep working after a test has reopened the window,
// provided `window` was assigned again.
class StatusRulesTest : public RecordWindowFixture {
protected:
    // The base set-up comes first because open() hands the window the settings record and data
    // folder prepared there.
    void SetUp() override
    {
        RecordWindowFixture::SetUp();
        window = open();
        showPage(window, Status);
    }
    void TearDown() override
    {
        // The picker holds a pointer to one of the window's date fields, so it is closed before
        // the base class closes the window. Asking isOpen() first leaves instance() uncalled in
        // tests that opened no picker.
        if (frmDatePicker::isOpen()) frmDatePicker::instance()->close();
        RecordWindowFixture::TearDown();
    }

    QCheckBox* box(const QString& name) const { return window->control<QCheckBox>(name); }
    void click(const QString& name) const
    {
        QCheckBox* check = box(name);
        // The click lands near the left edge at half height, on the tick box itself. The default,
        // the widget's centre, can fall beyond the end of a short label, where a QCheckBox ignores
        // the mouse.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }
    QStringList ticked() const
    {
        QStringList names;
        for (const QString& name : statusBoxes)
            if (box(name)->isChecked()) names << name;
        return names;
    }
    // isHidden() asks for the widget's own state, where isVisible() would also be false whenever a
    // parent is not showing.
    bool heartShown() const { return !window->control<PictureButton>(QStringLiteral("picHeart"))->isHidden(); }
    bool shown(const QString& name) const { return !window->controls().get<QWidget>(name)->isHidden(); }

    frmAddRecord* window = nullptr;
};

// Owner and NOT the owner differ from the other pairs: ticking one by mouse leaves the other
// ticked, and the box ticked last decides the heart, while unticking one ticks the other.
TEST_F(StatusRulesTest, AClickKeepsTheBoxesConsistent)
{
    struct Case {
        const char* what;
        QStringList before; // ticked by code, in this order
        const char* clicked;
        // Listed in the order of statusBoxes, since the lists are compared element by element: the
        // Deceased row ticks the owner before the breeder yet expects the breeder first.
        QStringList after;
        bool heart;
    };
    // In the Sold row, for example, owner and For Sale are ticked by code and Sold is clicked: For
    // Sale goes, the owner gives way to NOT the owner, and the heart is hidden.
    const Case cases[] = {
        {"ticking NOT leased unticks Leased", {"chkLeased"}, "chkNotLeased", {"chkNotLeased"}, false},
        {"ticking Leased unticks NOT leased", {"chkNotLeased"}, "chkLeased", {"chkLeased"}, false},
        {"ticking NOT the breeder", {"chkBreeder"}, "chkNotBreeder", {"chkNotBreeder"}, false},
        {"ticking Retired", {"chkNotRetired"}, "chkRetired", {"chkRetired"}, false},
        {"ticking NOT for sale", {"chkForSale"}, "chkNotForSale", {"chkNotForSale"}, false},
        {"unticking one of a pair changes nothing else", {"chkForSale"}, "chkForSale", {}, false},
        {"ticking the owner shows the heart", {}, "chkOwner", {"chkOwner"}, true},
        {"unticking the owner ticks NOT the owner", {"chkOwner"}, "chkOwner", {"chkNotOwner"}, false},
        {"unticking NOT the owner ticks the owner", {"chkNotOwner"}, "chkNotOwner", {"chkOwner"}, true},
        {"NOT the owner ticked last hides the heart", {"chkOwner"}, "chkNotOwner", {"chkOwner", "chkNotOwner"}, false},
        {"the owner ticked last shows the heart", {"chkNotOwner"}, "chkOwner", {"chkOwner", "chkNotOwner"}, true},
        {"Sold unticks For Sale and the owner",
         {"chkOwner", "chkForSale"},
         "chkSold",
         {"chkNotOwner", "chkSold"},
         false},
        {"Sold leaves NOT for sale alone", {"chkNotForSale"}, "chkSold", {"chkNotForSale", "chkSold"}, false},
        {"Deceased keeps the owner", {"chkOwner", "chkBreeder"}, "chkDeceased", {"chkBreeder", "chkOwner", "chkDeceased"}, true},
        {"Purchased changes no other box", {"chkOwner"}, "chkPurchased", {"chkOwner", "chkPurchased"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each row keeps the ticks of one row out of the next. The old pointer is
        // dead after this, so `window` is taken again at once.
        closeWindow();
        window = open();
        showPage(window, Status);
        // setChecked() emits toggled but not clicked, and the order counts for rules that depend
        // on the box ticked last.
        for (const QString& name : c.before) box(name)->setChecked(true);
        click(QString::fromLatin1(c.clicked));
        EXPECT_EQ(ticked(), c.after);
        EXPECT_EQ(heartShown(), c.heart);
    }
}

// Both rows run on one window, so Purchased is tried with Sold still ticked and the sale request
// already raised; its own request must still start out false.
TEST_F(StatusRulesTest, SoldAndPurchasedShowTheirFieldsAndEmptyThemWhenUnticked)
{
    struct Case {
        const char* box;
        QStringList fields; // date, price
        QStringList others; // labels and calendar button
        // A pointer to member lets the same steps read either request flag of the window.
        bool frmAddRecord::*deleteRequest;
    };
    const Case cases[] = {
        {"chkSold",
         {"txtDateSold", "txtSoldPrice"},
         {"lblDateSold", "lblsoldPrice", "btnDatePickerSold"},
         &frmAddRecord::promptSaleDelete},
        {"chkPurchased",
         {"txtDateBought", "txtPurchasePrice"},
         {"lblDatePurchased", "lblPurchasePrice", "btnDatePickerPurchased"},
         &frmAddRecord::promptPurchaseDelete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const QString name = QString::fromLatin1(c.box);
        for (const QString& control : c.fields + c.others) EXPECT_FALSE(shown(control)) << control.toStdString();

        click(name);
        for (const QString& control : c.fields + c.others) EXPECT_TRUE(shown(control)) << control.toStdString();
        // Ticking alone requests no deletion; the request comes with the unticking below.
        EXPECT_FALSE(window->*c.deleteRequest);
        // The text only has to be something that unticking can empty; "12" is no complete date.
        for (const QString& field : c.fields) QTest::keyClicks(window->control<QLineEdit>(field), QStringLiteral("12"));

        click(name);
        for (const QString& control : c.fields + c.others) EXPECT_FALSE(shown(control)) << control.toStdString();
        for (const QString& field : c.fields) EXPECT_EQ(window->control<QLineEdit>(field)->text(), QString());
        EXPECT_TRUE(window->*c.deleteRequest);

        click(name);  // ticked again: shown empty, and the request stands
        for (const QString& field : c.fields) {
            EXPECT_TRUE(shown(field));
            EXPECT_EQ(window->control<QLineEdit>(field)->text(), QString());
        }
        EXPECT_TRUE(window->*c.deleteRequest);
    }
}

// Unlike Sold and Purchased, Deceased only hides its fields: the date and reason typed before the
// untick are back at the third click, and neither delete request is raised.
TEST_F(StatusRulesTest, UntickingDeceasedHidesTheDeathDetailsButKeepsThem)
{
    const QStringList controls{QStringLiteral("txtDateDeceased"), QStringLiteral("lblDateDeceased"),
                               QStringLiteral("cboDeceasedReason"), QStringLiteral("lblReason"),
                               QStringLiteral("btnDatePickerDeceased")};
    click(QStringLiteral("chkDeceased"));
    for (const QString& control : controls) EXPECT_TRUE(shown(control)) << control.toStdString();
    QTest::keyClicks(window->control<QLineEdit>(QStringLiteral("txtDateDeceased")), QStringLiteral("01/02/2024"));
    // setEditText() puts in free text, so the reason need not be among the rows of the list.
    window->control<QComboBox>(QStringLiteral("cboDeceasedReason"))->setEditText(QStringLiteral("Old age"));

    click(QStringLiteral("chkDeceased"));
    for (const QString& control : controls) EXPECT_FALSE(shown(control)) << control.toStdString();

    click(QStringLiteral("chkDeceased"));
    EXPECT_EQ(window->control<QLineEdit>(QStringLiteral("txtDateDeceased"))->text(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(window->control<QComboBox>(QStringLiteral("cboDeceasedReason"))->currentText(), QStringLiteral("Old age"));
    EXPECT_FALSE(window->promptSaleDelete);
    EXPECT_FALSE(window->promptPurchaseDelete);
}

TEST_F(StatusRulesTest, ACalendarButtonOpensThePickerOnItsField)
{
    // The sale date and its calendar button stay hidden until Sold is ticked.
    click(QStringLiteral("chkSold"));
    auto* dateSold = window->control<QLineEdit>(QStringLiteral("txtDateSold"));
    // Day first under the fixture's settings: the picker must open on 5 January, where a
    // month-first reading would give 1 May.
    dateSold->setText(QStringLiteral("05/01/2024"));
    QTest::mouseClick(window->control<PictureButton>(QStringLiteral("btnDatePickerSold")), Qt::LeftButton);

    // An assertion that ends the test, because the lines below use the open picker.
    ASSERT_TRUE(frmDatePicker::isOpen());
    frmDatePicker* picker = frmDatePicker::instance();
    EXPECT_EQ(picker->txtDate, dateSold);
    EXPECT_EQ(picker->dtPicker->selectedDate(), QDate(2024, 1, 5));

    // With the picker still open another button makes its own field the one OK fills.
    showPage(window, Details);
    QTest::mouseClick(window->control<PictureButton>(QStringLiteral("btnDatePicker")), Qt::LeftButton);
    // `picker` is still the pointer taken before the second click, so this shows the open picker
    // itself turning to the new field.
    EXPECT_EQ(picker->txtDate, window->control<QLineEdit>(QStringLiteral("txtDOB")));
}

} // namespace
