#pragma once
// What a record window's test types into a box and reads back from it, as
// the user types: key by key into a line, a combo's line, a text area or an
// animal chooser's name ("#" before a text pastes it whole into a line).

#include "widgets/namechooser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace typedInput {

// The text a box holds.
inline QString held(QWidget* box)
{
    if (auto* chooser = qobject_cast<nameChooser*>(box)) return chooser->txtName->text();
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box)) return rich->toPlainText();
    return {};
}

// Empties the box and types the text into it.
inline void type(QWidget* box, const QString& text)
{
    if (auto* chooser = qobject_cast<nameChooser*>(box)) box = chooser->txtName;
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box); line && text.startsWith(QLatin1Char('#'))) {
        line->setText(text.mid(1));
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->clear();
        QTest::keyClicks(line, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        ASSERT_NE(combo->lineEdit(), nullptr);
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->clear();
        QTest::keyClicks(plain, text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        rich->clear();
        QTest::keyClicks(rich, text);
    } else {
        ADD_FAILURE() << "no box to type into";
    }
}

} // namespace typedInput
