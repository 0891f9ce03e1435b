#pragma once
// The main window on its Breeding section over a small database, with day-
// first dates and a fixed "now" for the lists' last twelve months.

#include "mainwindowfixture.h"

#include "base/validate.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "support/insertrow.h"
#include "support/locale_guard.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <utility>

class BreedingFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        section().clock = [this] { return now; };
    }

    BreedingSection& section() const { return window->breedingSection(); }

    // A `tree` row with the given columns; its id.
    QString animal(std::initializer_list<std::pair<const char*, QString>> columns) { return row("tree", columns); }
    QString row(const char* table, std::initializer_list<std::pair<const char*, QString>> columns)
    {
        return insertRow(herdConnection(), QString::fromLatin1(table), columns);
    }

    // Stores settings and reads them back, as the settings window does.
    void settings(std::initializer_list<std::pair<const char*, QString>> columns)
    {
        for (const auto& [column, value] : columns)
            EXPECT_TRUE(herdConnection().exec(
                QStringLiteral("UPDATE settings SET %1 = ? WHERE id = 1").arg(QString::fromLatin1(column)), {value}));
        herdSettings().getSettings(herdConnection(), User::ProgramDates::FollowCountry);
    }

    // The Breeding page `page` (0 heat, 1 matings, 2 pairs) for the animal
    // (none: no animal chosen), loaded as choosing it in the search list does.
    void showPage(int page, const QString& current = QString())
    {
        window->chooseTabHeading(2);
        window->SetCurrentAnimal(current);
        {
            const QSignalBlocker quiet(section().TabStripBreeding);
            section().TabStripBreeding->setValue(page);
        }
        window->refreshTab();
    }

    static QStringList column(const RecordList* list, int index)
    {
        QStringList cells;
        for (int row = 0; row < list->rowCount(); ++row) cells << list->cell(row, index);
        return cells;
    }
    static QStringList rowCells(const RecordList* list, int row)
    {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column) cells << list->cell(row, column);
        return cells;
    }
    static void pressHeading(RecordList* list, int column)
    {
        if (list->rowCount() > 0) list->scrollTo(list->model()->index(0, column));
        QHeaderView* heading = list->header();
        // The middle of the heading: its edges are the handles that resize it.
        const QPoint place(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                           heading->height() / 2);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, place);
    }
    // A click on the row's first shown cell.
    static void clickRow(RecordList* list, int row, int shownColumn)
    {
        const QRect cell = list->visualRect(list->model()->index(row, shownColumn));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void doubleClickRow(RecordList* list, int row, int shownColumn)
    {
        const QRect cell = list->visualRect(list->model()->index(row, shownColumn));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    LocaleGuard locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QDateTime now{QDate(2024, 6, 10), QTime(12, 0)};
};
