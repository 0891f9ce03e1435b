#pragma once
// The real diet and health notes windows over the real main window and a
// small herd: fields typed into, rows of the animal list clicked, Save
// pressed; what the database then holds and what the user was told.

#include "treatmentwindowfixture.h"

#include "windows/treatments/frmadddiet.h"
#include "windows/treatments/frmaddhealth.h"
#include "widgets/menuaddedit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

class DietWindowFixture : public TreatmentWindowFixture {
protected:
    void TearDown() override
    {
        if (frmAddDiet* open = window->editWindows().find<frmAddDiet>()) open->close();
        if (frmAddHealth* open = window->editWindows().find<frmAddHealth>()) open->close();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TreatmentWindowFixture::TearDown();
    }

    HealthSection& health() const { return window->healthSection(); }

    QString addFeeding(const QString& nameId, const QString& day, const QString& time, const QString& feed)
    {
        EXPECT_TRUE(herdConnection().exec(QStringLiteral("INSERT INTO diet (nameId, day, time, feed) VALUES (?, ?, ?, ?)"),
                                          {nameId, day, time, validate::rma(feed)}));
        return QString::number(herdConnection().lastInsertId());
    }
    // The stored feedings in the order they went in: the columns asked for, joined by "|".
    QStringList feedings(const QString& columns = QStringLiteral("nameId, day, time, feed")) const
    {
        QStringList rows;
        db::Statement query = herdConnection().prepare(QStringLiteral("SELECT %1 FROM diet ORDER BY id").arg(columns));
        while (query.step() == db::Statement::Step::Row) {
            QStringList cells;
            for (int column = 0; column < query.columnCount(); ++column) cells << query.text(column);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The ids in the main window's Diet list, top to bottom.
    QStringList dietListIds() const
    {
        QStringList ids;
        for (int row = 0; row < health().lstDiet->rowCount(); ++row) ids << health().lstDiet->cell(row, 0);
        return ids;
    }
    // Every option of the Diet page, the last one listing all feedings.
    void giveDietOptions()
    {
        health().cboDietOptions->clear();
        health().cboDietOptions->addItems({"animal today", "animal week", "all today", "all week"});
    }

    // Picks an entry of the box as the user does: its list opened, the entry clicked.
    static void choose(ComboBox* box, const QString& entry)
    {
        box->showPopup();
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << "no entry " << entry.toStdString();
        box->hidePopup();
        box->setCurrentIndex(index);
        Q_EMIT box->textActivated(entry);
    }
    static void typeFeed(QTextEdit* area, const QString& text)
    {
        area->clear();
        QTest::keyClicks(area, text);
    }
    static void save(frmAddDiet* diet) { QTest::mouseClick(diet->cmdSave, Qt::LeftButton); }
    bool dietOpen() const { return window->editWindows().find<frmAddDiet>() != nullptr; }
    bool notesOpen() const { return window->editWindows().find<frmAddHealth>() != nullptr; }

    // The items of the context menu a right click on the text area opens;
    // the menu is closed again. None when no menu opened.
    static QList<QAction*> contextMenuOf(QTextEdit* area)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), area->viewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(area->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return {};
        const QList<QAction*> items = menu->actions();
        menu->close();
        return items;
    }
    // The window's own edit items, as its context menus hold them.
    static QList<QAction*> editItems(const MenuAddEdit* bar)
    {
        return {bar->EditCut, bar->EditCopy, bar->EditPaste, bar->EditSelectAll};
    }
};
