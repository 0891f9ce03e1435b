// LIKE done in the program gives SQLite's own answer for every pair of a
// text and a pattern, including bytes that are no valid UTF-8.

#include "data/db/sqllike.h"

#include "data/db/database.h"
#include "support/basevarguard.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray bytes(const char* text, qsizetype size = -1) { return size < 0 ? QByteArray(text) : QByteArray(text, size); }
QByteArray utf8(const QString& text) { return text.toUtf8(); }

TEST(SqlLike, AnswersAsSqliteDoes)
{
    BaseVarGuard guard;
    TestDatabase database;
    // Letter case, accents (LIKE folds only A to Z), stored apostrophes and
    // escapes, the wildcards among the text, the character U+0080 (whose
    // last byte SQLite also finds inside other characters), characters that
    // lower to another alphabet's, NUL bytes and broken UTF-8.
    const std::vector<QByteArray> texts{
        "Dawn",        "dawn",          "DAWN",        "Oak Dawn Jr",  "O`Hara",      "100-chr37- Gold",
        "Snow_White",  "SnowXWhite",    "Snow White",  utf8("Zo\u00eb"), utf8("ZO\u00cb"), utf8("\u00c9lan"),
        utf8("\u00e9lan"), utf8("a\u0080b"), utf8("\u2080x"), utf8("\u0130pek"), utf8("i\u0307pek"),
        bytes("\xc3("), bytes("\x80" "abc"), bytes("abc\xff"), bytes("ab\0cd", 5), bytes("\xed\xa0\x80z"),
        "",            " ",             "aaaaaaaaab",  "ab",           "%",           "_",
    };
    const std::vector<QByteArray> patterns{
        "%da%",   "%DA%",    "%d_w%",         "%_%",          "%%",           "%",          "_",
        "__",     "%w",      "D%",            "%b",           "%cd%",         "%ab%",       "%(%",
        "a_b",    "%a%b%",   "%aab%",         "%_a%",         "%n _%",        "%`h%",       "%-chr37-%",
        "% %",    "",        utf8("%\u00eb%"), utf8("%\u00cb%"), utf8("%\u0080b%"), utf8("%\u0080x%"),
        utf8("%\ufffd%"),    utf8("%i\u0307%"), utf8("%\u00c9L%"), bytes("%\xff%"), bytes("%b\0z", 4),
    };
    db::Statement like =
        database.connection().prepare(QStringLiteral("SELECT CAST(? AS TEXT) LIKE CAST(? AS TEXT)"));
    ASSERT_TRUE(like.isValid());
    int matches = 0;
    for (const QByteArray& pattern : patterns) {
        const sqlLike::Pattern prepared(pattern);
        for (const QByteArray& text : texts) {
            SCOPED_TRACE((text.toHex() + " LIKE " + pattern.toHex()).toStdString());
            like.reset();
            ASSERT_TRUE(like.bindAll({text, pattern}));
            ASSERT_EQ(like.step(), db::Statement::Step::Row);
            const bool sqlite = like.integer(0) != 0;
            matches += sqlite ? 1 : 0;
            EXPECT_EQ(prepared.matches(std::string_view(text.constData(), std::size_t(text.size()))), sqlite);
        }
    }
    EXPECT_GT(matches, 100);  // the table tells matches apart, not only refusals
}

} // namespace
