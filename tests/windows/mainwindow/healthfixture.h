#pragma once
// The real main window on the Health section over a small database: rows of
// each Health table, the placed record buttons, clicks on rows and headings.

#include "mainwindowfixture.h"

#include "windows/mainwindow/healthsection.h"
#include "windows/mainwindow/recordbar.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

class HealthFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openDatabase();
        // Wide enough for a row of eight record buttons.
        window->resize(1600, 1000);
        health().setClock([this] { return now; });
    }

    HealthSection& health() const { return window->healthSection(); }

    QString insert(const QString& sql, const QVariantList& values)
    {
        EXPECT_TRUE(herdConnection().exec(sql, values)) << sql.toStdString();
        return QString::number(herdConnection().lastInsertId());
    }
    QString animal(const QString& name, const QString& prefix = {}, const QString& dob = {}, const QString& cage = {})
    {
        return insert(QStringLiteral("INSERT INTO tree (name, prefix, dob, cage) VALUES (?, ?, ?, ?)"),
                      {name, prefix, dob, cage});
    }
    // The Health section shown for the animal (none for an empty id) on a page.
    void showPage(const QString& animalId, int page)
    {
        window->SetCurrentAnimal(animalId);
        window->chooseTabHeading(1);
        if (health().TabStripHealth->value() == page) health().LoadHealth();
        else health().TabStripHealth->setValue(page);
    }

    static QStringList column(const RecordList* list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list->rowCount(); ++row) cells << list->cell(row, column);
        return cells;
    }
    static QStringList comboRows(const QComboBox* combo)
    {
        QStringList rows;
        for (int row = 0; row < combo->count(); ++row) rows << combo->itemText(row);
        return rows;
    }
    static void clickRow(RecordList* list, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        list->scrollTo(list->model()->index(row, column));
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), button, {}, cell.center());
    }

    QDateTime now{QDate(2024, 6, 15), QTime(10, 0)};
};
