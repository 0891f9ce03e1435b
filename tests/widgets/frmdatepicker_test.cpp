/*
 * Opens the date picker through mysystem::setDatePicker, which binds it to a line edit, and checks
 * what ends up in that field. OK writes the date and closes the window; closing by any other way
 * writes nothing. The picker is one shared instance reached through frmDatePicker::instance(), so
 * a second bind while it is open changes its target instead of opening another. Because of that
 * sharing the fixture closes the picker and flushes pending deletes after each test. The written
 * form follows the locale, which the tests with expected texts per country set themselves.
 */
#include "widgets/frmdatepicker.h"

#include "widgets/publicvar.h"
#include "widgets/formhelpers.h"
#include "widgets/windowplacement.h"
#include "support/locale_guard.h"
#include "support/publicvarguard.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// TearDown runs before the members are destroyed, so main still exists while the picker is being
// closed and deleted.
class DatePickerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // main is never handed to the picker, yet the tests expect positions worked out from its
        // geometry. It therefore gets its name and size and is shown before any picker opens.
        main.setObjectName(QStringLiteral("frmTree"));
        main.setGeometry(100, 60, 1000, 700);
        main.show();
    }
    void TearDown() override
    {
        // Tests that click OK have already closed the picker, hence the check before instance() is
        // used.
        if (frmDatePicker::isOpen()) frmDatePicker::instance()->close();
        // No event loop runs between tests, so a delete posted by close() has to be delivered by
        // hand. The null receiver covers objects of any kind, not just the picker.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Goes through instance(), so a picker must be open when this is called. The click reaches the
    // real button and runs whatever is connected to it.
    static void clickOK() { QTest::mouseClick(frmDatePicker::instance()->btnOK, Qt::LeftButton); }

    // The remote desktop test sets publicVar.splashtopMode and does not put it back itself.
    PublicVarGuard guard;
    QWidget main;
};

TEST_F(DatePickerWindowTest, OpensAsASmallNonModalWindowCentredOverTheMainWindow)
{
    QLineEdit field;
    field.move(1500, 900);  // the edit window lies elsewhere
    mysystem::setDatePicker(&field);
    frmDatePicker* picker = frmDatePicker::instance();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowModality(), Qt::NonModal);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Date Picker"));
    EXPECT_EQ(picker->size(), QSize(230, 300));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
    EXPECT_FALSE(picker->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(picker->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(picker->dtPicker->geometry(), QRect(5, 11, 220, 226));
    EXPECT_EQ(picker->btnOK->geometry(), QRect(62, 269, 106, 22));
    EXPECT_EQ(picker->btnOK->text(), QStringLiteral("OK"));
    EXPECT_FALSE(picker->btnOK->isDefault());
    // The centre of main is (600, 410). Taking off half of the 230 by 300 picker gives (485, 260).
    EXPECT_EQ(picker->geometry().topLeft(), QPoint(100 + 500 - 115, 60 + 350 - 150));
}

TEST_F(DatePickerWindowTest, RemoteDesktopOpensAtTheMainWindowsCorner)
{
    // Must be set before the picker opens, as the position is read straight after opening. The
    // result is main's own corner, not the centred (485, 260).
    publicVar.splashtopMode = true;
    QLineEdit field;
    mysystem::setDatePicker(&field);
    EXPECT_EQ(frmDatePicker::instance()->geometry().topLeft(), QPoint(100, 60));
}

TEST_F(DatePickerWindowTest, EmptyFieldThenOkWritesTodayInTheDesktopsShortForm)
{
    struct Case {
        const char* name;
        QLocale locale;
    };
    const std::vector<Case> cases{
        {"day first, dotted, two-digit year", QLocale(QLocale::German, QLocale::Germany)},
        {"day first, slashes", QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {"month first", QLocale(QLocale::English, QLocale::UnitedStates)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the field and the picker, so that both the opening and the writing on OK
        // happen under this case's locale.
        LocaleGuard locale(c.locale);
        QLineEdit field;
        mysystem::setDatePicker(&field);
        clickOK();
        // The expected text is computed because today changes. An untouched calendar gives the
        // locale's short form, so German has dots here, unlike the slashes it gets for a chosen
        // day in the next test.
        EXPECT_EQ(field.text(), c.locale.toString(QDate::currentDate(), QLocale::ShortFormat));
        EXPECT_FALSE(frmDatePicker::isOpen());
    }
}

TEST_F(DatePickerWindowTest, ChosenDayIsWrittenInTheProgramsShortDate)
{
    struct Case {
        const char* name;
        QLocale locale;
        QString fieldText;
        QDate shown;
        QString written;
    };
    // The same day is read from different texts: 3/4/2021 is 3 April where the day comes first,
    // and 4/3/2021 is 3 April for the American locale. On writing, 5 June becomes 05/06/2021 for
    // both day-first locales, German included, while the American one keeps its short form,
    // 6/5/21.
    const std::vector<Case> cases{
        {"German: day first", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("3/4/2021"),
         QDate(2021, 4, 3), QStringLiteral("05/06/2021")},
        {"British: day first", QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("03/04/2021"),
         QDate(2021, 4, 3), QStringLiteral("05/06/2021")},
        {"American: the locale's own form", QLocale(QLocale::English, QLocale::UnitedStates),
         QStringLiteral("4/3/2021"), QDate(2021, 4, 3), QStringLiteral("6/5/21")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleGuard locale(c.locale);
        QLineEdit field(c.fieldText);
        mysystem::setDatePicker(&field);
        frmDatePicker* picker = frmDatePicker::instance();
        // Binding a filled field moves the calendar to the date in its text.
        EXPECT_EQ(picker->dtPicker->selectedDate(), c.shown);
        // The user picks 5 June 2021 on the calendar.
        picker->dtPicker->setSelectedDate(QDate(2021, 6, 5));
        EXPECT_EQ(field.text(), c.fieldText);  // not before OK
        clickOK();
        EXPECT_EQ(field.text(), c.written);
    }
}

TEST_F(DatePickerWindowTest, ClosingWithoutOkLeavesTheFieldAlone)
{
    QLineEdit field(QStringLiteral("03/04/2021"));
    mysystem::setDatePicker(&field);
    frmDatePicker* picker = frmDatePicker::instance();
    picker->dtPicker->setSelectedDate(QDate(2022, 1, 9));
    picker->close();
    EXPECT_EQ(field.text(), QStringLiteral("03/04/2021"));
    EXPECT_FALSE(frmDatePicker::isOpen());

    // A new picker starts again from today.
    QLineEdit other;
    mysystem::setDatePicker(&other);
    // Neither 3 April 2021 nor the 9 January 2022 picked above may carry over from the closed
    // picker. strDate is text, so it is compared with today's short form under the default locale.
    EXPECT_EQ(frmDatePicker::instance()->strDate, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TEST_F(DatePickerWindowTest, ASecondDateButtonRetargetsTheOpenPicker)
{
    QLineEdit first(QStringLiteral("01/02/2020"));
    QLineEdit second;
    mysystem::setDatePicker(&first);
    frmDatePicker* picker = frmDatePicker::instance();
    picker->dtPicker->setSelectedDate(QDate(2020, 3, 7));
    mysystem::setDatePicker(&second);
    // Same object as before: the second call found the picker open and only changed its target.
    EXPECT_EQ(frmDatePicker::instance(), picker);
    EXPECT_EQ(picker->txtDate, &second);
    EXPECT_EQ(picker->dtPicker->selectedDate(), QDate(2020, 3, 7));  // an empty field keeps the calendar's date
    clickOK();
    // 7 March, day first. No LocaleGuard is set here, so the expected text relies on a day-first
    // default locale.
    EXPECT_EQ(second.text(), QStringLiteral("07/03/2020"));
    EXPECT_EQ(first.text(), QStringLiteral("01/02/2020"));
}

TEST_F(DatePickerWindowTest, KeepsWorkingWhenTheEditWindowHasClosed)
{
    auto* editWindow = new QWidget();
    // Closing the edit window then destroys it together with its child field, which is why both
    // are made with new and not on the stack.
    editWindow->setAttribute(Qt::WA_DeleteOnClose);
    auto* field = new QLineEdit(QStringLiteral("03/04/2021"), editWindow);
    editWindow->show();
    mysystem::setDatePicker(field);
    // A QPointer turns null if the picker is destroyed, so the check after the edit window closes
    // can tell whether it survived.
    QPointer<frmDatePicker> picker = frmDatePicker::instance();

    editWindow->close();
    // Without this the field would still exist and txtDate would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(picker);  // the picker does not close with the edit window
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->txtDate.isNull());

    picker->dtPicker->setSelectedDate(QDate(2021, 6, 5));
    clickOK();  // nothing to write into: the picker just closes
    EXPECT_FALSE(frmDatePicker::isOpen());

    // Later date buttons work as before.
    QLineEdit next;
    mysystem::setDatePicker(&next);
    frmDatePicker::instance()->dtPicker->setSelectedDate(QDate(2021, 6, 5));
    clickOK();
    EXPECT_EQ(next.text(), QStringLiteral("05/06/2021"));
}

} // namespace
