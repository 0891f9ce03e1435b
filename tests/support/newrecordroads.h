#pragma once
// For the tests of the roads that open a record window for a new record, or
// put another record into an open one: what the window showed when the road
// was taken, what every box of a window shows, and a table's rows as stored.

#include "data/db/database.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace newRecordRoads {

// What the window showed when the road was taken.
enum class Before {
    Untouched, // a stored record as the program filled it
    TypedNo,   // a stored record the user typed into; the question answered No
    TypedYes,  // the same, answered Yes
};

inline std::string nameOf(Before before)
{
    switch (before) {
    case Before::Untouched: return "OverAnUntouchedRecord";
    case Before::TypedNo: return "OverTypingAnsweredNo";
    case Before::TypedYes: return "OverTypingAnsweredYes";
    }
    return "";
}

inline const auto everyBefore = ::testing::Values(Before::Untouched, Before::TypedNo, Before::TypedYes);

// The record windows' question before typed input goes, as shown.
inline QString discardQuestion()
{
    return QStringLiteral("The changes to this record have not been saved.\nDo you want to discard them?");
}

// What every box of a window shows, by name, in creation order; a push
// button by its caption, and whether it is hidden.
inline QStringList formOf(const QWidget* window)
{
    QStringList form;
    for (const QWidget* box : window->findChildren<QWidget*>()) {
        const QString name = box->objectName() + QLatin1Char('=');
        if (auto* line = qobject_cast<const QLineEdit*>(box)) form << name + line->text();
        else if (auto* combo = qobject_cast<const QComboBox*>(box)) form << name + combo->currentText();
        else if (auto* plain = qobject_cast<const QPlainTextEdit*>(box)) form << name + plain->toPlainText();
        else if (auto* rich = qobject_cast<const QTextEdit*>(box)) form << name + rich->toPlainText();
        else if (auto* tick = qobject_cast<const QAbstractButton*>(box); tick && tick->isCheckable())
            form << name + (tick->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked"));
        else if (auto* button = qobject_cast<const QPushButton*>(box))
            form << name + button->text() + (button->isVisibleTo(window) ? QString() : QStringLiteral(" (hidden)"));
    }
    return form;
}

// Every row of the table as stored, its columns joined by "|", in the order
// of their ids.
inline QStringList storedRows(db::Connection& connection, const QString& table)
{
    QStringList all;
    db::Statement rows = connection.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
    while (rows.step() == db::Statement::Step::Row) {
        QStringList columns;
        for (int column = 0; column < rows.columnCount(); ++column) columns << rows.text(column);
        all << columns.join(QLatin1Char('|'));
    }
    return all;
}

} // namespace newRecordRoads
