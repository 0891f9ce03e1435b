/*
 * Puts a new, open herd database behind the main window and gives finance tests the means to fill
 * it and read the pages back. A test inserts rows by SQL, keeps the returned ids, opens a page
 * with showPage and compares list columns with those ids. The page's clock and the date helpers
 * all read the one member now, so stored days and the page's idea of today agree. Rows added after
 * a page is shown need another fill before they appear.
 */
#pragma once
// The Finance section of the real main window over a fresh database, in the
// dollar country, with a fixed today.

#include "mainwindowfixture.h"

#include "base/validate.h"
#include "data/db/user.h"
#include "support/scriptedmessages.h"
#include "windows/mainwindow/financesection.h"

#include <QDateTime>

class FinanceSectionFixture : public MainWindowFixture {
protected:
    // The values are passed to the finance tab strip as its position, so their order must stay
    // that of the tabs.
    enum Page { Purchases, ForSale, Sold, Produce, Expenditure, Waiting };

    void SetUp() override
    {
        // The base set-up runs first because finance() reaches the section through the window.
        MainWindowFixture::SetUp();
        openDatabase();
        // The country decides how money is shown. Expected texts such as "$250.00" and "$.00" rest
        // on it.
        herdSettings().country = QStringLiteral("United States");
        herdSettings().mother = QStringLiteral("Dam");
        herdSettings().father = QStringLiteral("Sire");
        // The clock reads now each time it is asked. It holds this, so the fixture must outlive
        // its use.
        finance().setClock([this] { return now; });
    }

    FinanceSection& finance() const { return window->financeSection(); }

    QString insert(const QString& sql, const QVariantList& values)
    {
        // A failed statement is reported but doesn't stop the test. Tests also pass UPDATE
        // statements here and ignore the returned id, since an UPDATE inserts no row.
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    QString animal(const QString& name, const QString& prefix = {}, const QString& mother = {},
                   const QString& father = {})
    {
        return insert(QStringLiteral("INSERT INTO tree (name, prefix, motherId, fatherId, dob, breed, colour) "
                                     "VALUES (?, ?, ?, ?, '2020-03-04', 'Lop', 'Red')"),
                      {validate::rma(name), validate::rma(prefix), mother, father});
    }
    // A day counted from the fixed today, as stored.
    QString daysAgo(int days) const { return now.date().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")); }
    QString monthsAgo(int months) const
    {
        return now.date().addMonths(-months).toString(QStringLiteral("yyyy-MM-dd"));
    }

    // The page shown for the animal (none: no animal chosen).
    void showPage(Page page, const QString& animalId = {})
    {
        // The animal is set before the page is chosen because the page's starting option depends
        // on it. The closing refreshTab loads the page again even when it was already the one
        // shown.
        window->SetCurrentAnimal(animalId);
        window->chooseTabHeading(3);
        finance().TabStripFinance->setValue(page);
        window->refreshTab();
    }
    qint64 produceCount() const
    {
        db::Statement statement = herdConnection().prepare(QStringLiteral("SELECT count(*) FROM produce"));
        // A failed query gives -1, which no count can equal.
        return statement.step() == db::Statement::Step::Row ? statement.integer(0) : -1;
    }
    static QStringList column(const RecordList* list, int index)
    {
        QStringList cells;
        for (int row = 0; row < list->rowCount(); ++row) cells << list->cell(row, index);
        return cells;
    }
    static void clickRow(RecordList* list, int row, int column)
    {
        // Scrolling comes first, so that the cell lies inside the viewport and its rectangle can
        // be clicked.
        list->scrollTo(list->model()->index(row, column));
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Days counted from here: daysAgo(-1) is 2024-06-16 and monthsAgo(13) is 2023-05-15.
    QDateTime now{QDate(2024, 6, 15), QTime(15, 0)};
};
