/*
 * Checks that a QTextEdit gives back exactly the text it was given, although the box holds it in
 * short blocks and takes in a long one slice by slice from the event loop. longText::setText
 * starts such a fill, longText::text answers both during and after it, and longText::isFilling
 * tells when the document is complete, so the tests wait for that before they read the document
 * itself. Keys typed during a fill are kept apart and go in at its end. Tests that need a fill to
 * stand still create a HeldFills before they call setText and release it once they have looked at
 * the box.
 */
#include "widgets/longtext.h"
#include "support/casenames.h"
#include "support/eventturns.h"
#include "support/heldfills.h"
#include "support/typedletters.h"
#include "support/waitfor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each word carries the length reached so far modulo 97, so the text begins "word0 word6 word12
// word19 " and a lost or doubled stretch rarely goes unnoticed. The loop may overshoot, and
// truncate then cuts to exactly the wanted length, possibly inside a word. A length of 0 gives an
// empty text.
QString words(int length)
{
    QString text;
    while (text.size() < length) text += QStringLiteral("word%1 ").arg(text.size() % 97);
    text.truncate(length);
    return text;
}

// Qt counts a block's end as part of its length, so an empty block has length 1. Taking one off
// leaves the letters alone.
int longestBlock(const QTextEdit& area)
{
    int longest = 0;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    return longest;
}

// The field what becomes part of the test's name through caseNames::ByField, so it has to differ
// from case to case.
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
    // The fill may still be running here, so the answer must be whole even if the document holds
    // only the start.
    EXPECT_EQ(longText::text(area), c.text);
    ASSERT_TRUE(testwait::until([&] { return !longText::isFilling(area); }, "the whole text in the box"));
    // This overload reads what the document really holds, with the breaks between pieces taken out
    // again. It would show a slice that is missing or came in twice, which the box's own answer
    // during a fill cannot.
    EXPECT_EQ(longText::text(*area.document()), c.text);
    EXPECT_EQ(longText::text(area), c.text);
    EXPECT_LE(longestBlock(area), longText::longParagraph);
}

// The cases differ in where a cut can fall: at blanks, in a run without blanks, or next to empty
// lines. The 5000 z become 2500 dogs of two UTF-16 units each, so the length stays 5000 but a cut
// inside a pair would break a letter. "rosette\n" has 8 characters, so 3 * sliceLength / 8 copies
// make about three slices.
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
    // The second length spans three slices, so the line ends are also checked in a text that goes
    // in bit by bit.
    for (const int length : {3'000, 3 * longText::sliceLength}) {
        SCOPED_TRACE(length);
        QTextEdit area;
        // A carriage return with its line feed counts as one end, while each of the others counts
        // alone. The paragraph separator and the line feed after c are therefore two ends and
        // leave an empty line between them.
        const QString lines = QStringLiteral("a\r\nb\rc\u2029\n") + QString(length, QLatin1Char('d')) + QStringLiteral("\r\ne\r");
        const QString expected = QStringLiteral("a\nb\nc\n\n") + QString(length, QLatin1Char('d')) + QStringLiteral("\ne\n");
        longText::setText(area, lines);
        // The line ends are already converted while the fill runs, not only once the text is read
        // from the document.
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
    // The break between two pieces takes up a document position but is no letter of the note. Past
    // the first break a document position is thus one more than the offset in the note: pieceStart
    // + 5 is the letter at pieceLength + 5, as the expected texts have it.
    const int pieceStart = longText::pieceLength + 1; // document position of the second piece
    // The last two cases stand on either side of the same break, at pieceStart and pieceStart - 1.
    // Both are offset pieceLength in the note, so a new line gives the same text from either.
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
            // A line end is typed as the Return key, which makes the editor start a new block;
            // text() has to tell that block end from a break between pieces.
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
    // No break lies before 990, so document position and note offset agree here. The 40 positions
    // selected hold 39 letters and one break, and the rest of the note goes on at 990 + 39 = 1029.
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
// second. Meanwhile the box is read-only, says so, and gives the whole text.
TEST(LongTextFill, ALongTextShowsItsStartAtOnceAndTheRestFromTheEventLoop)
{
    const QString note = words(10 * longText::sliceLength);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "a read-only box" : "an editable box");
        QTextEdit area;
        area.setReadOnly(readOnly);
        longText::setText(area, note);
        // characterCount includes the document's final end mark. With ten slices in the note, a
        // box that was filled at once would be far over this bound.
        EXPECT_LE(area.document()->characterCount(), longText::sliceLength + longText::longParagraph);
        EXPECT_TRUE(area.isReadOnly());
        const QLabel* sign = area.findChild<QLabel*>(QStringLiteral("longTextProgress"));
        ASSERT_NE(sign, nullptr) << "the box says that its text is still going in";
        EXPECT_TRUE(sign->text().startsWith(QStringLiteral("Loading"))) << sign->text().toStdString();
        // The document holds only the start at this point, so the whole note has to come from the
        // fill and not from the box.
        EXPECT_EQ(longText::text(area), note);

        ASSERT_TRUE(filled(area));
        EXPECT_EQ(longText::text(*area.document()), note);
        // Both kinds of box are read-only during the fill, so the state from before setText has to
        // be remembered and put back.
        EXPECT_EQ(area.isReadOnly(), readOnly);
        // findChild also finds hidden children, so the label has to be gone from the box and not
        // merely out of sight.
        EXPECT_EQ(area.findChild<QLabel*>(QStringLiteral("longTextProgress")), nullptr);
        EXPECT_EQ(area.textCursor().position(), 0) << "the box still shows the start";
        EXPECT_FALSE(longText::typedInto(area));
    }
}

// What the user types into an editable box while its text goes in is lost
// nowhere: it goes in where it was typed once the text is whole, as the
// same keys would then.
TEST(LongTextFill, TypingWhileTheTextGoesInGoesInOnceItIsWhole)
{
    // Letters of two halves and of two bytes, also where slices end.
    const QString note = QStringLiteral("\u00E9t\u00E9 \U0001F415 ").repeated(3 * longText::sliceLength / 7);
    struct Typing {
        const char* what;
        std::function<void(QTextEdit&)> type;
        QString expected;
    };
    // Each expected text is what the same keys would give in the finished box, so order and cursor
    // moves count as much as the letters.
    const Typing cases[] = {
        {"letters at the start", [](QTextEdit& area) { typedLetters::type(&area, QStringLiteral("Best \u00E9\U0001F415")); },
         QStringLiteral("Best \u00E9\U0001F415") + note},
        {"a new line and a letter taken back",
         [](QTextEdit& area) {
             QTest::keyClicks(&area, QStringLiteral("ab"));
             QTest::keyClick(&area, Qt::Key_Backspace);
             QTest::keyClick(&area, Qt::Key_Return);
         },
         QStringLiteral("a\n") + note},
        {"a letter of two halves deleted where the cursor was placed",
         [](QTextEdit& area) {
             // Offset 4 lies in the part already shown. Delete takes both halves of the dog, units
             // 4 and 5, so the rest of the note goes on at 6.
             QTextCursor cursor(area.document());
             cursor.setPosition(4); // before the dog
             area.setTextCursor(cursor);
             QTest::keyClick(&area, Qt::Key_Delete);
             QTest::keyClicks(&area, QStringLiteral("cat"));
         },
         note.left(4) + QStringLiteral("cat") + note.mid(6)},
        {"the end of the text, which is not yet in",
         [](QTextEdit& area) {
             // The end has to mean the end of the whole note. Moved at once, the cursor would stop
             // after the part that is in so far and the mark would land in the middle.
             QTest::keyClick(&area, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(&area, QStringLiteral("!"));
         },
         note + QStringLiteral("!")},
        {"everything chosen and typed over",
         [](QTextEdit& area) {
             // Select all has to be kept like the letters: carried out on the part shown, it would
             // leave the later slices behind "new".
             QTest::keyClick(&area, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(&area, QStringLiteral("new"));
         },
         QStringLiteral("new")},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to exist before setText, as the fill must still be unfinished after the event loop
        // has turned below.
        HeldFills held;
        QTextEdit area;
        longText::setText(area, note);
        ASSERT_TRUE(testwait::turns(3));
        ASSERT_TRUE(longText::isFilling(area));
        c.type(area);
        EXPECT_TRUE(longText::isFilling(area)) << "the typing went in before the text";
        // The two answers part later: lacksTyping is true only until the kept keys are in, while
        // typedInto stays true after the fill.
        EXPECT_TRUE(longText::lacksTyping(area));
        EXPECT_TRUE(longText::typedInto(area));
        const QLabel* sign = area.findChild<QLabel*>(QStringLiteral("longTextProgress"));
        ASSERT_NE(sign, nullptr);
        EXPECT_TRUE(sign->text().endsWith(QStringLiteral("what you type follows"))) << sign->text().toStdString();
        EXPECT_EQ(longText::text(area), note) << "the text given, without the typing kept";

        held.release();
        ASSERT_TRUE(filled(area));
        EXPECT_EQ(longText::text(area), c.expected);
        EXPECT_FALSE(longText::lacksTyping(area));
        EXPECT_TRUE(longText::typedInto(area));
    }
}

// Keys that are no typing reach the window while the text goes in; a box
// that takes no typing keeps none.
TEST(LongTextFill, KeysThatAreNoTypingAndReadOnlyBoxesKeepNothing)
{
    const QString note = words(4 * longText::sliceLength);
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "a read-only box" : "an editable box");
        HeldFills held;
        QTextEdit area;
        area.setReadOnly(readOnly);
        longText::setText(area, note);
        // Built by hand because the test has to look at the event afterwards. Qt creates events as
        // accepted, so a false here means that the box ignored the key and the window may have it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&area, &escape);
        EXPECT_FALSE(escape.isAccepted()) << "Escape goes on to the window";
        QTest::keyClick(&area, Qt::Key_S, Qt::AltModifier);
        // Letters go only to the read-only box; the editable one would keep them and spoil the
        // checks below.
        if (readOnly) QTest::keyClicks(&area, QStringLiteral("typed"));
        EXPECT_FALSE(longText::lacksTyping(area));
        held.release();
        ASSERT_TRUE(filled(area));
        EXPECT_EQ(longText::text(area), note);
        EXPECT_FALSE(longText::typedInto(area));
    }
}

// A box can stand waiting for a text read elsewhere: read-only, saying so,
// until the text is set into it or the box is written to otherwise.
TEST(LongTextFill, ABoxWaitingForItsTextSaysSoUntilItIsGivenOne)
{
    const QString note = words(3 * longText::sliceLength);
    // The long text goes on filling after it was set, the short one is in at once, and clear() is
    // the box's own function, so the waiting has to end even when longText is not called.
    const std::pair<const char*, std::function<void(QTextEdit&)>> ends[] = {
        {"its long text", [&](QTextEdit& area) { longText::setText(area, note); }},
        {"a short text", [](QTextEdit& area) { longText::setText(area, QStringLiteral("Quiet")); }},
        {"the box cleared", [](QTextEdit& area) { area.clear(); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        QTextEdit area;
        // Gives the box something to lose: awaitText has to empty it.
        longText::setText(area, QStringLiteral("shown before"));
        longText::awaitText(area);
        EXPECT_EQ(longText::text(area), QString());
        EXPECT_TRUE(longText::isFilling(area));
        // True although no key was pressed, unlike in a fill of a known text, where it takes
        // typing to make it so.
        EXPECT_TRUE(longText::lacksTyping(area));
        EXPECT_TRUE(area.isReadOnly());
        const QLabel* sign = area.findChild<QLabel*>(QStringLiteral("longTextProgress"));
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->text(), QStringLiteral("Loading ..."));
        end(area);
        // Setting the text ends this state at once, also for the long note that is still going in.
        EXPECT_FALSE(longText::lacksTyping(area));
        ASSERT_TRUE(filled(area));
        // Extra turns of the event loop, so that anything the waiting left behind would act before
        // the last checks.
        ASSERT_TRUE(testwait::turns(3));
        EXPECT_FALSE(area.isReadOnly());
        EXPECT_EQ(area.findChild<QLabel*>(QStringLiteral("longTextProgress")), nullptr);
        EXPECT_FALSE(longText::typedInto(area));
    }
}

// Undo takes back the user's typing, never a slice of the text.
TEST(LongTextFill, UndoTakesBackTypingAndNoPartOfTheText)
{
    const QString note = words(3 * longText::sliceLength);
    QTextEdit area;
    longText::setText(area, note);
    ASSERT_TRUE(filled(area));
    // The slices must leave no undo steps, or the first Ctrl+Z after loading would take text away.
    EXPECT_FALSE(area.document()->isUndoAvailable());
    area.moveCursor(QTextCursor::End);
    QTest::keyClicks(&area, QStringLiteral(" Best"));
    EXPECT_EQ(longText::text(area), note + QStringLiteral(" Best"));
    // Qt may join typed letters into fewer steps than this. The surplus undos must then find
    // nothing to take back.
    for (int undo = 0; undo < 3; ++undo) QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(longText::text(area), note);
}

// Whatever replaces the text while it goes in leaves the box with that
// alone, editable again: no slice of the first text follows it.
TEST(LongTextFill, WhatReplacesATextGoingInIsAllTheBoxHolds)
{
    // Only x, a letter in none of the replacements, so a late slice of this text would be noticed.
    const QString first = QString(10 * longText::sliceLength, QLatin1Char('x'));
    // Seven letters repeated sliceLength / 2 times make three and a half slices, so the
    // replacement is itself a fill that follows an abandoned one.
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
        // Lets the first fill get under way; with ten slices it must still be running when the
        // text is replaced.
        ASSERT_TRUE(testwait::turns(2));
        ASSERT_TRUE(longText::isFilling(area));
        c.replace(area);
        EXPECT_EQ(longText::text(area), c.expected);
        ASSERT_TRUE(filled(area));
        // A slice still queued for the first text would arrive during these turns, after the box
        // had seemed finished.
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
    // There is no box left to compare. The turns give a fill that outlived it the chance to run
    // and touch freed memory, which a memory checker or a crash would reveal.
    ASSERT_TRUE(testwait::turns(3));
}

} // namespace
