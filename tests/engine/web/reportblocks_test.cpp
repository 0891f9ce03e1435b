// The report's pieces as exact text: the page head, the text block and page,
// paragraphs, the entity encoder, a list as a table card and the date line.
#include "engine/web/reportblocks.h"

#include "engine/reports/listsource.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Counts line feeds and not lines: a text whose last line has no line feed at its end, such as the
// whole text page, counts one less than it has lines.
qsizetype lineFeeds(const QString& text)
{
    return text.count(QLatin1Char('\n'));
}

// Looks at UTF-16 code units, so both halves of a surrogate pair fail the test. An empty text
// passes.
bool allAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

// The date line's text, between "Generated on: " and its "<br>".
QString dateText(const QString& block)
{
    // The dot does not match a line feed, so the greedy group stays within its own line. Without a
    // match captured(1) is an empty string, which is why a caller that adds the date's length to
    // an expected size first asserts that it is not empty.
    static const QRegularExpression line(QStringLiteral("Generated on: (.*)<br>\n"));
    return line.match(block).captured(1);
}

// Sets the default locale for one test.
class LocaleGuard {
public:
    // previous_ has no initializer of its own, but members are built before this body runs, so it
    // holds the default locale as it was before the call to setDefault. The destructor puts that
    // one back, also when an ASSERT leaves the test early.
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// With an empty title the head is a constant, so one length and one line feed count stand for the
// whole text. An intended change to a style rule has to bring both numbers along.
TEST(ReportHead, EmptyTitleGivesTheWholeFixedHead)
{
    const QString head = web::addHtmlHeader(QString());
    EXPECT_EQ(head.size(), 1982);
    EXPECT_EQ(lineFeeds(head), 70);
    // As long as this holds, the 1982 characters counted above are also 1982 bytes in UTF-8.
    EXPECT_TRUE(allAscii(head));
    EXPECT_FALSE(head.contains(QLatin1Char('\r')));
    EXPECT_FALSE(head.contains(QLatin1Char('\t')));
    EXPECT_TRUE(head.startsWith(QLatin1String("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n")));
    EXPECT_TRUE(head.endsWith(QLatin1String("    </style>\n</head>\n<body>\n")));
    EXPECT_TRUE(head.contains(QLatin1String("\n    <title></title>\n")));
    // The rules that depart from the pattern, as they stand.
    EXPECT_TRUE(head.contains(QLatin1String("\n            margin: 2em 0 2em 0;border-spacing: 0px;\n")));
    EXPECT_TRUE(head.contains(QLatin1String("\n        tr:nth-child(even) {\n        }\n")));
    EXPECT_TRUE(head.contains(QLatin1String("\n      .d{vertical-align: top;font-size: .85em;color: #777;  margin: 0;")));
    EXPECT_TRUE(head.contains(QLatin1String("\n      .lb{border-left: solid 5px green; }\n")));
    EXPECT_EQ(head, web::addHtmlHeader(QString())) << "nothing in it changes between calls";
}

TEST(ReportHead, TitleIsEscapedInItsOnePlace)
{
    // The title is taken as plain text, so one that already looks encoded is encoded again: "&lt;"
    // becomes "&amp;lt;" and a browser shows the four characters that were typed. Letters outside
    // ASCII stay as they are.
    const struct {
        const char* title;
        const char* line;
    } cases[] = {
        {"Bella report", "    <title>Bella report</title>\n"},
        {"A & B <c> \"d\" 'e'", "    <title>A &amp; B &lt;c&gt; &quot;d&quot; &#39;e&#39;</title>\n"},
        {"&lt;", "    <title>&amp;lt;</title>\n"},
        {"Zoë", "    <title>Zoë</title>\n"},
    };
    // The head with an empty title is the base length. Each case may add only what its title line
    // is longer than the empty one, which shows that the title changes nothing else in the head.
    const qsizetype empty = web::addHtmlHeader(QString()).size();
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        const QString head = web::addHtmlHeader(title);
        const QString line = QString::fromUtf8(c.line);
        EXPECT_TRUE(head.contains(QLatin1Char('\n') + line)) << c.title;
        // Traced for the second case: the encoded title has 45 characters, so the head grows from
        // 1982 to 2027. Both sizes count characters and not bytes, so "Zoë" adds 3.
        EXPECT_EQ(head.size(), empty + line.size() - QStringLiteral("    <title></title>\n").size()) << c.title;
        EXPECT_EQ(head.count(QLatin1String("<title>")), 1);
    }
}

TEST(Entities, FiveCharactersInOrder)
{
    // The ampersand is the case where order matters: if "<" were replaced before "&", the new
    // "&lt;" would be encoded once more and come out as "&amp;lt;". Line feeds and letters outside
    // ASCII pass unchanged.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"&<>\"'", "&amp;&lt;&gt;&quot;&#39;"},
        {"&lt;", "&amp;lt;"},
        {"plain Zoë\nnext", "plain Zoë\nnext"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(web::EncodeHTMLEntities(QString::fromUtf8(c.text)), QString::fromUtf8(c.encoded)) << c.text;
}

TEST(Paragraphs, PiecesBetweenEmptyLinesOrOnePerLine)
{
    const QString p = QStringLiteral("            <p>%1</p>\n");
    // Two line feeds in a row anywhere in the raw text choose the mode: the text is then cut there
    // and a single line feed inside a piece becomes a blank, otherwise each line is a paragraph.
    // "a\nb\n\n" gives "a b" although nothing follows the empty line. "\r\n\r\n" holds no two line
    // feeds in a row, so such a text goes line by line. Pieces are trimmed, and those left empty
    // are dropped.
    const struct {
        const char* name;
        const char* text;
        QStringList paragraphs;
    } cases[] = {
        {"an empty line separates", "a\nb\n\nc", {"a b", "c"}},
        {"no empty line: one per line", "a\nb", {"a", "b"}},
        {"blanks around are trimmed", "  x  ", {"x"}},
        {"empty text", "", {}},
        {"only white space", " \n\t\n  ", {}},
        {"CR LF lines are one per line", "a\r\nb\r\n\r\nc\r\n", {"a", "b", "c"}},
        {"a line of blanks is no empty line", "a\n   \nb", {"a", "b"}},
        {"a trailing empty line joins the lines", "a\nb\n\n", {"a b"}},
        {"three line ends separate as two", "a\n\n\nb", {"a", "b"}},
        {"escaped", "<b>&", {"&lt;b&gt;&amp;"}},
    };
    for (const auto& c : cases) {
        QString expected;
        // A case without paragraphs leaves this empty, so blank input must give no markup, not
        // even an empty paragraph.
        for (const QString& paragraph : c.paragraphs) expected += p.arg(paragraph);
        EXPECT_EQ(web::FormatTextAsParagraphs(QString::fromUtf8(c.text)), expected) << c.name;
        EXPECT_FALSE(web::FormatTextAsParagraphs(QString::fromUtf8(c.text)).contains(QLatin1String("<br>"))) << c.name;
    }
}

TEST(TextReport, BlockAndPageLengthsForEmptyTexts)
{
    // The last argument chooses between the block alone (false) and a whole page around it (true).
    const QString block = web::GenerateHTMLReport(QString(), QString(), false);
    const QString date = dateText(block);
    ASSERT_FALSE(date.isEmpty());
    // The date's length depends on the locale and the moment, so only the rest is a fixed number.
    // Each text is measured with its own date, since the clock may move on between the two calls.
    EXPECT_EQ(block.size(), 293 + date.size());
    EXPECT_EQ(lineFeeds(block), 11);
    EXPECT_TRUE(block.contains(QLatin1String("\n        <h1></h1>\n")));
    EXPECT_TRUE(block.contains(QLatin1String("<div class=\"report-content\">\n        </div>\n")));
    EXPECT_TRUE(block.startsWith(QLatin1String("    <div class=\"report-container\">\n")));
    EXPECT_TRUE(block.endsWith(QLatin1String("        </div>\n    </div>\n")));

    const QString page = web::GenerateHTMLReport(QString(), QString(), true);
    // The page has 1387 - 293 = 1094 characters and 31 - 11 = 20 line feeds more than the block.
    EXPECT_EQ(page.size(), 1387 + dateText(page).size());
    EXPECT_EQ(lineFeeds(page), 31);
    EXPECT_TRUE(page.startsWith(QLatin1String("<!DOCTYPE html>\n")));
    EXPECT_TRUE(page.endsWith(QLatin1String("</body>\n</html>"))) << "nothing after </html>";
}

TEST(TextReport, TitleAndTextEscapedInBlockAndPage)
{
    // The text comes first and the title second. Swapped arguments would still compile, but the
    // title checks below would fail.
    const QString page = web::GenerateHTMLReport(QStringLiteral("Fed <b>twice</b>"), QStringLiteral("Rex & <Co>"), true);
    EXPECT_TRUE(page.contains(QLatin1String("<title>Rex &amp; &lt;Co&gt;</title>")));
    EXPECT_TRUE(page.contains(QLatin1String("        <h1>Rex &amp; &lt;Co&gt;</h1>\n")));
    EXPECT_TRUE(page.contains(QLatin1String("            <p>Fed &lt;b&gt;twice&lt;/b&gt;</p>\n")));
    EXPECT_TRUE(page.contains(QLatin1String("            <strong>Report Information:</strong><br>\n")));
}

// Builds a table from heading and pixel width pairs. A row needs a cell for every column, the
// narrow ones too, because cells belong to columns by position. The second member of each row
// stays empty.
ListTable list(const std::vector<std::pair<const char*, int>>& columns, const std::vector<QStringList>& rows)
{
    ListTable table;
    for (const auto& [heading, width] : columns) table.columns.push_back({QString::fromUtf8(heading), width});
    for (const QStringList& cells : rows) table.rows.push_back({cells, {}});
    return table;
}

TEST(ListTableCard, SharesHeadingsCellsAndRowCount)
{
    // The column of width 0 is left out, so the shares are taken from 100 + 300 = 400: 25.0% and
    // 75.0%. The column without a heading is named by its place among all the columns, the hidden
    // one included, hence "Column 3" and not "Column 2".
    const ListTable table = list({{"A", 100}, {"Hidden", 0}, {"", 300}}, {{"a & b", "secret", "<2>"}});
    const QString card = web::addHtmlList(table, QStringLiteral("Rex - Journal Entries"));
    // The percent signs of the two shares are followed by a quote and not by a digit, so arg fills
    // only the %1 of the date line.
    const QString expected = QStringLiteral(
                                 "    <div class=\"container\">\n"
                                 "        <h1>Rex - Journal Entries</h1>\n"
                                 "        <table>\n"
                                 "            <colgroup>\n"
                                 "                <col style=\"width: 25.0%\">\n"
                                 "                <col style=\"width: 75.0%\">\n"
                                 "            </colgroup>\n"
                                 "            <thead>\n"
                                 "                <tr>\n"
                                 "                    <th>A</th>\n"
                                 "                    <th>Column 3</th>\n"
                                 "                </tr>\n"
                                 "            </thead>\n"
                                 "            <tbody>\n"
                                 "                <tr>\n"
                                 "                    <td>a &amp; b</td>\n"
                                 "                    <td>&lt;2&gt;</td>\n"
                                 "                </tr>\n"
                                 "            </tbody>\n"
                                 "        </table>\n"
                                 "        <div class=\"info\">\n"
                                 "            <strong>Report Information:</strong><br>\n"
                                 "            Generated on: %1<br>\n"
                                 "            Total rows: 1<br>\n"
                                 "        </div>\n"
                                 "    </div>\n")
                                 .arg(dateText(card));
    EXPECT_EQ(card, expected);
    // By the formula below, with 2 included columns and 1 row: 18 + 4 + 1 * 4 = 26.
    EXPECT_EQ(lineFeeds(card), 26);
    EXPECT_FALSE(card.contains(QLatin1String("secret"))) << "a hidden column's cells are not written";
}

// Lines: 18 + 2c + r(2 + c) for c included columns and r rows.
TEST(ListTableCard, ColumnsOfTwentyPixelsOrLessAreLeftOut)
{
    // The limit lies between 20 and 21 pixels. The absent text "Twenty<" needs its "<", since
    // "Twenty" alone is also found in "TwentyOne". Rows count even when no column is wide enough:
    // three rows without cells give 18 + 0 + 3 * 2 = 24 line feeds. Only a truly empty heading
    // gets a made-up name; a single blank is kept.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> columns;
        int rows;
        int included;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {"20 px out, 21 px in", {{"Twenty", 20}, {"TwentyOne", 21}}, 2, 1, {"<th>TwentyOne</th>", "width: 100.0%"},
         {"Twenty<"}},
        {"all narrow: rows without cells", {{"a", 20}, {"b", 5}}, 3, 0, {"<tr>\n                </tr>", "Total rows: 3<br>"},
         {"<col style", "<th>", "<td>"}},
        {"an empty list", {{"Date", 80}, {"Entry", 240}}, 0, 2,
         {"<tbody>\n            </tbody>", "Total rows: 0<br>", "width: 25.0%", "width: 75.0%"}, {"<td>"}},
        {"a third", {{"a", 100}, {"b", 100}, {"c", 100}}, 1, 3, {"width: 33.3%"}, {}},
        {"a heading of one blank stays", {{" ", 50}}, 0, 1, {"<th> </th>"}, {"Column 1"}},
    };
    for (const auto& c : cases) {
        std::vector<QStringList> rows;
        for (int row = 0; row < c.rows; ++row) {
            QStringList cells;
            // The cells are made for all columns, narrow ones as well, so leaving a column out is
            // the work of addHtmlList and not of the input.
            for (size_t column = 0; column < c.columns.size(); ++column) cells << QStringLiteral("r%1c%2").arg(row).arg(column);
            rows.push_back(cells);
        }
        const QString card = web::addHtmlList(list(c.columns, rows), QStringLiteral("T"));
        EXPECT_EQ(lineFeeds(card), 18 + 2 * c.included + c.rows * (2 + c.included)) << c.name;
        for (const char* text : c.present) EXPECT_TRUE(card.contains(QLatin1String(text))) << c.name << ": " << text;
        for (const char* text : c.absent) EXPECT_FALSE(card.contains(QLatin1String(text))) << c.name << ": " << text;
    }
}

TEST(ListTableCard, WidthShareHasAPointInEveryLocale)
{
    // German writes a decimal comma, and "33,3%" is no valid width in CSS. The guard needs a name:
    // an unnamed one would be destroyed at the end of this statement, before the card is made.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    const QString card = web::addHtmlList(list({{"a", 100}, {"b", 200}}, {}), QStringLiteral("T"));
    EXPECT_TRUE(card.contains(QLatin1String("width: 33.3%"))) << card.toStdString();
    EXPECT_TRUE(card.contains(QLatin1String("width: 66.7%")));
}

TEST(GeneratedOn, ShortDateWithFourDigitYearThenShortTime)
{
    // Day 7 and month 3 differ, so a wrong order of the two shows. The hour 14 tells a 12-hour
    // clock from a 24-hour one.
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5));
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* date;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, "3/7/2026"},
        {QLocale::English, QLocale::UnitedKingdom, "07/03/2026"},
        {QLocale::German, QLocale::Germany, "07.03.2026"},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the earlier default is back before the next locale is
        // set.
        const LocaleGuard locale{QLocale(c.language, c.territory)};
        const QString text = web::generatedOn(when);
        // The blank after the date makes sure that the year ends there and the time follows.
        EXPECT_TRUE(text.startsWith(QLatin1String(c.date) + QLatin1Char(' '))) << text.toStdString();
        // The time is compared with Qt's own short form, as its exact characters depend on the
        // locale data in use.
        EXPECT_TRUE(text.endsWith(QLocale().toString(when.time(), QLocale::ShortFormat))) << text.toStdString();
    }
}

} // namespace
