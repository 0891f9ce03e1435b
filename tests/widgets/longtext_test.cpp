#include "widgets/longtext.h"
#include "support/casenames.h"
#include "support/eventturns.h"
#include "support/waitfor.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString words(int length)
{
    QString text;
    while (text.size() < length) text += QStringLiteral("word%1 ").arg(text.size() % 97);
    text.truncate(length);
    return text;
}

int longestBlock(const QTextEdit& area)
{
    int longest = 0;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    return longest;
}

struct TextCase {
    const char* what;
    QString text;
};

class LongTexts : public ::testing::TestWithParam<TextCase> {};

// Every text comes back as it went in, while it goes into the box and once
// it is in, and no block is long enough to hold the window while it is laid
// out.
TEST_P(LongTexts, ComeBackWholeInShortBlocks)
{
    const TextCase& c = GetParam();
    QTextEdit area;
    longText::setText(area, c.text);
    EXPECT_EQ(longText::text(area), c.text);
    ASSERT_TRUE(testwait::until([&] { return !longText::isFilling(area); }, "the whole text in the box"));
    EXPECT_EQ(longText::text(*area.document()), c.text);
    EXPECT_EQ(longText::text(area), c.text);
    EXPECT_LE(longestBlock(area), longText::longParagraph);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTexts,
    ::testing::Values(
        TextCase{"empty", QString()}, TextCase{"one line", QStringLiteral("Best in show")},
        TextCase{"lines and empty lines", QStringLiteral("a\n\nb\n")},
        TextCase{"a paragraph just short enough", words(longText::longParagraph)},
        TextCase{"long words", words(250'000)},
        TextCase{"one long run without blanks", QString(250'000, QLatin1Char('x'))},
        TextCase{"long runs between short lines",
                 QStringLiteral("first\n") + QString(5'001, QLatin1Char('y')) + QStringLiteral("\n\nlast ")
                     + words(9'999) + QLatin1Char('\n')},
        TextCase{"letters of two halves where pieces end", QString(5'000, QLatin1Char('z')).replace(
                                                               QLatin1String("zz"), QStringLiteral("\U0001F415"))},
        TextCase{"blanks and no-break spaces", QStringLiteral("\u00A0") + words(7'000) + QStringLiteral(" \u00A0 ")},
        TextCase{"short lines over several slices", QStringLiteral("rosette\n").repeated(3 * longText::sliceLength / 8)},
        TextCase{"a long run over several slices between lines",
                 QStringLiteral("first\n") + QString(2 * longText::sliceLength + 333, QLatin1Char('r'))
                     + QStringLiteral("\n\n") + words(longText::sliceLength + 1) + QStringLiteral("\nlast")},
        TextCase{"empty lines where slices end", QString(longText::sliceLength, QLatin1Char('e'))
                                                   + QStringLiteral("\n\n\n") + QString(longText::sliceLength, QLatin1Char('f'))
                                                   + QLatin1Char('\n')}),
    caseNames::ByField<&TextCase::what>{});

TEST(LongText, LineEndsComeBackAsLineFeeds)
{
    for (const int length : {3'000, 3 * longText::sliceLength}) {
        SCOPED_TRACE(length);
        QTextEdit area;
        const QString lines = QStringLiteral("a\r\nb\rc\u2029\n") + QString(length, QLatin1Char('d')) + QStringLiteral("\r\ne\r");
        const QString expected = QStringLiteral("a\nb\nc\n\n") + QString(length, QLatin1Char('d')) + QStringLiteral("\ne\n");
        longText::setText(area, lines);
        EXPECT_EQ(longText::text(area), expected);
        ASSERT_TRUE(testwait::until([&] { return !longText::isFilling(area); }, "the whole text in the box"));
        EXPECT_EQ(longText::text(area), expected);
    }
}

// What the user types lands where it was typed, also across the pieces of
// a long paragraph.
TEST(LongText, TypingInALongParagraphChangesOnlyWhatWasTyped)
{
    const QString note = QString(4'500, QLatin1Char('x'));
    struct Edit {
        const char* what;
        int at;            // cursor position in the note
        QString keys;      // typed there
        QString expected;  // the note afterwards
    };
    const int pieceStart = longText::pieceLength + 1; // document position of the second piece
    const Edit edits[] = {
        {"a letter in the second piece", pieceStart + 5, QStringLiteral("A"),
         note.left(longText::pieceLength + 5) + QLatin1Char('A') + note.mid(longText::pieceLength + 5)},
        {"a new line in the second piece", pieceStart + 5, QStringLiteral("\n"),
         note.left(longText::pieceLength + 5) + QLatin1Char('\n') + note.mid(longText::pieceLength + 5)},
        {"a new line where a piece starts", pieceStart, QStringLiteral("\n"),
         note.left(longText::pieceLength) + QLatin1Char('\n') + note.mid(longText::pieceLength)},
        {"a new line where a piece ends", pieceStart - 1, QStringLiteral("\n"),
         note.left(longText::pieceLength) + QLatin1Char('\n') + note.mid(longText::pieceLength)},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        QTextEdit area;
        longText::setText(area, note);
        QTextCursor cursor(area.document());
        cursor.setPosition(edit.at);
        area.setTextCursor(cursor);
        for (const QChar key : edit.keys) {
            if (key == QLatin1Char('\n')) QTest::keyClick(&area, Qt::Key_Return);
            else QTest::keyClicks(&area, QString(key));
        }
        EXPECT_EQ(longText::text(area), edit.expected);
    }
}

TEST(LongText, DeletingAcrossPiecesRemovesJustThoseLetters)
{
    const QString note = words(6'000);
    QTextEdit area;
    longText::setText(area, note);
    const int from = 990;
    QTextCursor cursor(area.document());
    cursor.setPosition(from);
    cursor.setPosition(from + 40, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    QTest::keyClick(&area, Qt::Key_Delete);
    // The selection spans one piece boundary, which is no letter of the note.
    EXPECT_EQ(longText::text(area), note.left(from) + note.mid(from + 39));
}

// ---- A text longer than a slice ----

bool filled(const QTextEdit& area)
{
    return testwait::until([&] { return !longText::isFilling(area); }, "the whole text in the box");
}

// The start shows at once and the rest follows from the event loop: a box
// filled with ten million letters at once held the window for most of a
// second. Meanwhile the box takes no typing and gives the whole text.
TEST(LongTextFill, ALongTextShowsItsStartAtOnceAndTheRestFromTheEventLoop)
{
    const QString note = words(10 * longText::sliceLength);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "a read-only box" : "an editable box");
        QTextEdit area;
        area.setReadOnly(readOnly);
        longText::setText(area, note);
        EXPECT_LE(area.document()->characterCount(), longText::sliceLength + longText::longParagraph);
        EXPECT_TRUE(area.isReadOnly());
        QTest::keyClicks(&area, QStringLiteral("typed"));
        QTest::keyClick(&area, Qt::Key_Delete);
        EXPECT_EQ(longText::text(area), note);

        ASSERT_TRUE(filled(area));
        EXPECT_EQ(longText::text(*area.document()), note);
        EXPECT_EQ(area.isReadOnly(), readOnly);
        EXPECT_EQ(area.textCursor().position(), 0) << "the box still shows the start";
    }
}

// Undo takes back the user's typing, never a slice of the text.
TEST(LongTextFill, UndoTakesBackTypingAndNoPartOfTheText)
{
    const QString note = words(3 * longText::sliceLength);
    QTextEdit area;
    longText::setText(area, note);
    ASSERT_TRUE(filled(area));
    EXPECT_FALSE(area.document()->isUndoAvailable());
    area.moveCursor(QTextCursor::End);
    QTest::keyClicks(&area, QStringLiteral(" Best"));
    EXPECT_EQ(longText::text(area), note + QStringLiteral(" Best"));
    for (int undo = 0; undo < 3; ++undo) QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(longText::text(area), note);
}

// Whatever replaces the text while it goes in leaves the box with that
// alone, editable again: no slice of the first text follows it.
TEST(LongTextFill, WhatReplacesATextGoingInIsAllTheBoxHolds)
{
    const QString first = QString(10 * longText::sliceLength, QLatin1Char('x'));
    const QString second = QStringLiteral("second ").repeated(longText::sliceLength / 2);
    struct Case {
        const char* what;
        std::function<void(QTextEdit&)> replace;
        QString expected;
    };
    const Case cases[] = {
        {"another long text", [&](QTextEdit& area) { longText::setText(area, second); }, second},
        {"a short text", [](QTextEdit& area) { longText::setText(area, QStringLiteral("Quiet")); }, QStringLiteral("Quiet")},
        {"the box cleared", [](QTextEdit& area) { area.clear(); }, QString()},
        {"the box's own plain text", [](QTextEdit& area) { area.setPlainText(QStringLiteral("own")); },
         QStringLiteral("own")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextEdit area;
        longText::setText(area, first);
        ASSERT_TRUE(testwait::turns(2));
        ASSERT_TRUE(longText::isFilling(area));
        c.replace(area);
        EXPECT_EQ(longText::text(area), c.expected);
        ASSERT_TRUE(filled(area));
        ASSERT_TRUE(testwait::turns(3));
        EXPECT_EQ(longText::text(*area.document()), c.expected);
        EXPECT_FALSE(area.isReadOnly());
    }
}

TEST(LongTextFill, ABoxDestroyedWhileItsTextGoesInTakesItsFillAlong)
{
    auto area = std::make_unique<QTextEdit>();
    longText::setText(*area, QString(10 * longText::sliceLength, QLatin1Char('x')));
    ASSERT_TRUE(longText::isFilling(*area));
    area.reset();
    ASSERT_TRUE(testwait::turns(3));
}

} // namespace
