#include "widgets/longtext.h"
#include "support/casenames.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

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

// Every text comes back as it went in, and no block is long enough to hold
// the window while it is laid out.
TEST_P(LongTexts, ComeBackWholeInShortBlocks)
{
    const TextCase& c = GetParam();
    QTextEdit area;
    longText::setText(area, c.text);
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
        TextCase{"blanks and no-break spaces", QStringLiteral("\u00A0") + words(7'000) + QStringLiteral(" \u00A0 ")}),
    caseNames::ByField<&TextCase::what>{});

TEST(LongText, LineEndsComeBackAsLineFeeds)
{
    QTextEdit area;
    longText::setText(area, QStringLiteral("a\r\nb\rc\n") + QString(3'000, QLatin1Char('d')) + QStringLiteral("\r\ne"));
    EXPECT_EQ(longText::text(area), QStringLiteral("a\nb\nc\n") + QString(3'000, QLatin1Char('d')) + QStringLiteral("\ne"));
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

} // namespace
