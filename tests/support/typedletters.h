#pragma once
// Types any letters into a widget as key presses, also those QTest's own
// key clicks take only in ASCII (letters with accents, of two halves).

#include <QString>
#include <QTest>
#include <QWidget>

namespace typedLetters {

inline void type(QWidget* widget, const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(at, length), Qt::NoModifier);
        at += length - 1;
    }
}

} // namespace typedLetters
