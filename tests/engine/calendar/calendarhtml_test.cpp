// The calendar page on the engine alone, at a fixed today: the month grids
// of three awkward months, today's cell, the event blocks and their check
// mark, the escaping, the categories, the fixed style sheets and a whole
// page against golden files, and the page read by an HTML checker.
#include "engine/calendar/calendarhtml.h"

#include "support/testfiles.h"
#include "support/wcag.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace calendarHtml;

// Builds the path from the source directory given at compile time, so the files are found whatever
// the working directory is. They are read as UTF-8, which the umlaut in the page's texts needs.
QString golden(const char* name)
{
    const QDir here(QStringLiteral(QT_TESTCASE_SOURCEDIR "/engine/calendar/golden"));
    return QString::fromUtf8(testfiles::readFile(here.filePath(QString::fromLatin1(name))));
}

CalendarEvent event(const QDate& day, const QString& name, const QString& details, const QString& category)
{
    // Events carry a date and time; midnight serves here because the tests place them by day.
    return {QDateTime(day, QTime(0, 0)), name, details, category};
}

// The day numbers of the cells of one kind, in page order.
QStringList dayNumbers(const QString& month, const QString& cellStart)
{
    // Works on the exact text of the markup, line breaks included. Since cellStart must match in
    // full, "<td>" finds the month's plain cells and skips those with a class; the optional
    // section lets today's cell be read too.
    QStringList days;
    const QRegularExpression cell(QRegularExpression::escape(cellStart)
                                  + QStringLiteral("\n<div class='day-cell'>\n(?:<section id='today'>)?"
                                                   "<div class='day-number'>(\\d+)</div>"));
    for (auto match = cell.globalMatch(month); match.hasNext();) days << match.next().captured(1);
    return days;
}

TEST(CalendarHtml, DaysInMonthFollowsTheGregorianRule)
{
    // 1900 divides by 100 but not by 400 and has 28 days in February, while 2000 divides by 400
    // and has 29. A month outside 1 to 12 gives 0 rather than an error.
    const struct {
        int month;
        qint64 year;
        int days;
    } cases[] = {{2, 2024, 29}, {2, 2023, 28}, {2, 1900, 28}, {2, 2000, 29}, {4, 2023, 30},
                 {12, 2023, 31}, {1, 2023, 31}, {0, 2023, 0}, {13, 2023, 0}, {-1, 2023, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days);
    }
}

TEST(CalendarHtml, HtmlEncodeWritesTheFiveEntitiesAndNothingElse)
{
    // The first text fails if the ampersand is replaced after the others, because "&lt;" would
    // then turn into "&amp;lt;". The second shows that text already encoded is encoded once more,
    // so a text must pass through here exactly once. Umlauts and line breaks stay as they are.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"Tom & Jerry's <b>\"x\"", "Tom &amp; Jerry&#39;s &lt;b&gt;&quot;x&quot;"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
        {"Müller\nzwei", "Müller\nzwei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HTMLEncode(QString::fromUtf8(c.text)), QString::fromUtf8(c.encoded));
    }
}

TEST(CalendarHtml, CategoriesAreComparedWholeInSmallLetters)
{
    // Capitals do not matter, but blanks and endings do: " heat" is not trimmed, "Reminder" is not
    // "Reminders" and "birthdays" is not "birthday". Whatever does not match falls back to
    // "default", including an empty category.
    const struct {
        const char* category;
        const char* cssClass;
    } cases[] = {{"Health", "health"},       {"FEEDING", "feeding"},  {"Reminder", "default"},
                 {" heat", "default"},        {"", "default"},         {"breeding", "breeding"},
                 {"Reminders", "reminders"},  {"BIRTHDAY", "birthday"}, {"heat", "heat"},
                 {"birthdays", "default"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(GetCategoryClass(QString::fromUtf8(c.category)), QString::fromUtf8(c.cssClass));
    }
}

TEST(CalendarHtml, MonthGridsHaveTheWeeksTheyTouchWithOtherMonthCellsAround)
{
    // The weeks begin on Sunday. 1 January 2025 is a Wednesday, so three December days lead, 3 +
    // 31 = 34 cells are taken and one February day fills the fifth row. February 2015 starts on a
    // Sunday and fills four rows exactly. August 2020 starts on a Saturday: 6 + 31 = 37 cells need
    // six rows and five trailing days.
    const struct {
        int month;
        int year;
        int rows;
        QStringList others;
        int current;
    } cases[] = {
        {1, 2025, 5, {"29", "30", "31", "1"}, 31},
        {2, 2015, 4, {}, 28},
        {8, 2020, 6, {"26", "27", "28", "29", "30", "31", "1", "2", "3", "4", "5"}, 31},
        {7, 2023, 6, {"25", "26", "27", "28", "29", "30", "1", "2", "3", "4", "5"}, 31},
        {9, 2023, 5, {"27", "28", "29", "30", "31"}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        // A day far from all the cases, so no cell is marked as today and each day of the month
        // itself starts with a plain "<td>".
        const QString month = GenerateSingleMonthHTML(c.month, c.year, {}, monthNames(), true, QDate(2000, 1, 1));
        // One row is the line of weekday names, not a week.
        EXPECT_EQ(month.count(QStringLiteral("<tr>")) - 1, c.rows);
        EXPECT_EQ(dayNumbers(month, QStringLiteral("<td class='other-month'>")), c.others);
        EXPECT_EQ(dayNumbers(month, QStringLiteral("<td>")).size(), c.current);
        EXPECT_EQ(month.count(QStringLiteral("<th>")), 7);
    }
}

TEST(CalendarHtml, JanuaryTwentyTwentyFiveAsItsGoldenFile)
{
    // Two events share 6 January, which also fixes their order within the cell. 31 December and 1
    // February are days the January grid shows in its outer cells, and 6 January 2024 differs from
    // the first two in the year alone, so the golden file also settles how events outside the
    // month are treated.
    const std::vector<CalendarEvent> events{
        event({2025, 1, 6}, QStringLiteral("Bella"), QStringLiteral("Wormer done"), QStringLiteral("health")),
        event({2025, 1, 6}, QStringLiteral("Reminder"), QStringLiteral("Order hay"), QStringLiteral("reminders")),
        event({2025, 1, 15}, QStringLiteral("Today"), QString(), QString()),
        event({2024, 12, 31}, QStringLiteral("Max"), QStringLiteral("Other month"), QStringLiteral("heat")),
        event({2025, 2, 1}, QStringLiteral("Max"), QStringLiteral("Next month"), QStringLiteral("heat")),
        event({2024, 1, 6}, QStringLiteral("Max"), QStringLiteral("Last year"), QStringLiteral("heat")),
    };
    EXPECT_EQ(GenerateSingleMonthHTML(1, 2025, events, monthNames(), true, QDate(2025, 1, 15)),
              golden("january2025.html"));
}

TEST(CalendarHtml, TodayIsMarkedOnlyInItsOwnMonth)
{
    // The grid of January 2025 runs from 29 December to 1 February, so the first and third days
    // have a cell there, yet it must stay unmarked. The fourth agrees in day and month but not in
    // year.
    const struct {
        QDate today;
        int month;
        int year;
        int marked;
    } cases[] = {
        {{2025, 2, 1}, 1, 2025, 0},  // a trailing cell of January
        {{2025, 2, 1}, 2, 2025, 1},
        {{2024, 12, 31}, 1, 2025, 0}, // a leading cell of January
        {{2024, 1, 15}, 1, 2025, 0},  // the same day a year before
        {{2025, 1, 31}, 1, 2025, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString() + " in " + std::to_string(c.month));
        // No events are passed: the mark comes from the date given as today, not from an event
        // named "Today".
        const QString month = GenerateSingleMonthHTML(c.month, c.year, {}, monthNames(), false, c.today);
        EXPECT_EQ(month.count(QStringLiteral("<td class='today'>")), c.marked);
        EXPECT_EQ(month.count(QStringLiteral("<section id='today'>")), c.marked);
        // The counts above do not say which cell is marked, so the number inside the section is
        // compared with today's day. An unmarked month has nothing to look for.
        if (c.marked == 1) {
            EXPECT_TRUE(month.contains(QStringLiteral("<section id='today'><div class='day-number'>")
                                       + QString::number(c.today.day()) + QStringLiteral("</div>\n")));
        }
    }
}

TEST(CalendarHtml, DetailsHoldingDoneGetTheCheckMarkBeforeTheClosingDiv)
{
    // Written out in full because the page must contain precisely this text; a changed blank in
    // the style would make the searches below fail.
    const QString mark = QStringLiteral(
        "<div style='display: inline-block; width: 20px; height: 20px; position: relative;'><div style='position: "
        "absolute; left: 6px; top: 3px; width: 6px; height: 12px; border: solid #90EE90; border-width: 0 3px 3px 0; "
        "transform: rotate(45deg);'></div></div>");
    // Guards the literal itself, which is joined from three pieces. If its length is off, the test
    // stops here instead of reporting a puzzling mismatch in each case.
    ASSERT_EQ(mark.size(), 251);
    // The word counts in any capitals and anywhere in the details, here at the end, at the start
    // and after a blank. Empty details give no details line at all, not an empty one.
    const struct {
        const char* details;
        bool detailsLine;
        bool checked;
    } cases[] = {{"Wormer done", true, true}, {"DONE by vet", true, true}, {" done", true, true},
                 {"Wormer", true, false},     {"", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.details);
        const QString details = QString::fromUtf8(c.details);
        const QString month = GenerateSingleMonthHTML(
            3, 2025, {event({2025, 3, 4}, QStringLiteral("Bella"), details, QStringLiteral("health"))}, monthNames(),
            true, QDate(2000, 1, 1));
        // The details go in unescaped, which works because none of these texts holds a character
        // that HTMLEncode changes. The leading blank of " done" has to survive on the page.
        const QString line = QStringLiteral("<div class='event-details'>") + details + QStringLiteral("</div>\n");
        EXPECT_EQ(month.contains(line), c.detailsLine);
        // Fixes the place of the mark: directly after the details line and before the div that
        // closes the event's block.
        EXPECT_EQ(month.contains(line + mark + QStringLiteral("</div>\n")), c.checked);
        // Looks for the mark anywhere in the month, so a mark in the wrong place fails as well as
        // a missing one.
        EXPECT_EQ(month.contains(mark), c.checked);
        EXPECT_TRUE(month.contains(QStringLiteral("<div class='event-name'>Bella</div>\n")));
    }
}

TEST(CalendarHtml, TextsFromTheRecordsAreEscapedAndAMonthWithoutANameFails)
{
    // Puts special characters into all three texts of an event. Name and details must arrive
    // encoded, while the category is not written out at all: it is unknown, so the block gets the
    // class "default".
    const QString month = GenerateSingleMonthHTML(
        3, 2025,
        {event({2025, 3, 4}, QStringLiteral("<script>alert(1)</script>"), QStringLiteral("Tom & \"Jerry's\""),
               QStringLiteral("x'><b>"))},
        monthNames(), true, QDate(2000, 1, 1));
    EXPECT_FALSE(month.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(month.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_TRUE(month.contains(QStringLiteral("Tom &amp; &quot;Jerry&#39;s&quot;")));
    EXPECT_TRUE(month.contains(QStringLiteral("<div class='event default'>")));
    EXPECT_TRUE(month.contains(QStringLiteral("<h1 class='month-title'>March 2025</h1>")));
    // A month number without a name gives an empty text instead of part of a page. The null date
    // passed as today plays no part, since there is no grid to mark.
    EXPECT_EQ(GenerateSingleMonthHTML(13, 2025, {}, monthNames(), true, {}), QString());
    EXPECT_EQ(GenerateSingleMonthHTML(0, 2025, {}, monthNames(), true, {}), QString());
    // Four names remain, January to April, so May is a valid month but has no entry in the list.
    EXPECT_EQ(GenerateSingleMonthHTML(5, 2025, {}, monthNames().mid(0, 4), true, {}), QString());
}

TEST(CalendarHtml, TheStyleSheetsAreTheFixedTexts)
{
    const QString tables = GetEnhancedCalendarTableCSS();
    EXPECT_EQ(tables, golden("tablesheet.css"));
    // Counts the lines apart from the golden file, so that exchanging that file by mistake does
    // not go unnoticed.
    EXPECT_EQ(tables.count(QLatin1Char('\n')), 172);
    EXPECT_TRUE(tables.startsWith(QStringLiteral(".calendar {\n")));
    EXPECT_TRUE(tables.endsWith(QStringLiteral("  .dual-calendar-container { gap: 20px; }\n}\n")));
    const QString page = GetDualCalendarCSS();
    // Two calls must give the same text, so nothing may be carried over from one call to the next.
    EXPECT_EQ(page, GetDualCalendarCSS());
    EXPECT_TRUE(page.startsWith(QStringLiteral("<style>\n* { margin: 0; padding: 0; box-sizing: border-box; }\n")));
    // The table sheet is embedded unchanged at the end of the page's own sheet, inside the same
    // style element.
    EXPECT_TRUE(page.endsWith(QStringLiteral("    background: white !important;\n  }\n}\n") + tables
                              + QStringLiteral("</style>\n")));
    // The opening tag, 70 lines of the page's own rules, the 172 lines of the table sheet and the
    // closing tag: 244 in all.
    EXPECT_EQ(page.count(QLatin1Char('\n')), 1 + 70 + 172 + 1);
}

TEST(CalendarHtml, TheJanuaryPageAsItsGoldenFile)
{
    // The page for January covers December to March. The first and third dates lie in its outer
    // months, 31 March being its last day, and 1 April is one day too late.
    const std::vector<CalendarEvent> events{
        event({2024, 12, 24}, QStringLiteral("Müller's Bella"), QStringLiteral("Birth Due"), QStringLiteral("breeding")),
        event({2025, 1, 15}, QStringLiteral("Today"), QString(), QString()),
        event({2025, 3, 31}, QStringLiteral("Reminder"), QStringLiteral("Shots done"), QStringLiteral("reminders")),
        event({2025, 4, 1}, QStringLiteral("Max"), QStringLiteral("Beyond the page"), QStringLiteral("heat")),
    };
    const QString page = GenerateFourMonthHTMLCalendar(1, 2025, events, QDateTime(QDate(2025, 1, 15), QTime(9, 30)));
    EXPECT_EQ(page, golden("page-january2025.html"));
    EXPECT_TRUE(page.startsWith(QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset='utf-8'>\n<title>Velmoran Calendar - December to March 2025</title>\n")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</div>\n</body>\n</html>\n")));
    const QStringList titles{QStringLiteral("December 2024"), QStringLiteral("January 2025"),
                             QStringLiteral("February 2025"), QStringLiteral("March 2025")};
    // Each search starts at the title found before, so a title that is present but too early also
    // fails. After a miss the position is -1, which Qt takes as the last character, so the titles
    // after it fail too.
    qsizetype at = 0;
    for (const QString& title : titles) {
        at = page.indexOf(QStringLiteral("<h1 class='month-title'>") + title, at);
        EXPECT_GT(at, 0) << title.toStdString() << " in page order";
    }
    EXPECT_EQ(page.count(QStringLiteral("<div class='calendar-container first-month'>")), 2);
    EXPECT_EQ(page.count(QStringLiteral("<div class='calendar-container second-month'>")), 2);
    // The last container of the first kind must come before the first of the second kind, so the
    // two kinds are grouped and do not alternate.
    EXPECT_LT(page.lastIndexOf(QStringLiteral("container first-month")),
              page.indexOf(QStringLiteral("container second-month")));
}

TEST(CalendarHtml, TheBlocksAndTitleAroundTheTurnOfTheYear)
{
    // The title names the first and last month with the year passed in, once. The headings carry
    // each month's own year: for month 11 the title ends in "January 2025" and the last block is
    // January 2026, and for month 1 the first block is December 2024.
    const struct {
        int month;
        QDateTime now;
        const char* title;
        QStringList blocks;
    } cases[] = {
        {1, {{2025, 1, 15}, {}}, "December to March 2025",
         {"December 2024", "January 2025", "February 2025", "March 2025"}},
        {11, {{2025, 11, 2}, {}}, "October to January 2025",
         {"October 2025", "November 2025", "December 2025", "January 2026"}},
        {12, {{2025, 12, 15}, {}}, "November to February 2025",
         {"November 2025", "December 2025", "January 2026", "February 2026"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString page = GenerateFourMonthHTMLCalendar(c.month, 2025, {}, c.now);
        EXPECT_TRUE(page.contains(QStringLiteral("<title>Velmoran Calendar - ") + QString::fromLatin1(c.title)
                                  + QStringLiteral("</title>\n")));
        QStringList shown;
        // Collects the headings as they follow each other in the page, so the comparison covers
        // the order and the number of blocks.
        const QRegularExpression heading(QStringLiteral("<h1 class='month-title'>([^<]+)</h1>"));
        for (auto match = heading.globalMatch(page); match.hasNext();) shown << match.next().captured(1);
        EXPECT_EQ(shown, c.blocks);
    }
}

TEST(CalendarHtml, AnHtmlCheckerFindsNoErrorsInPagesWithHostileTexts)
{
    // The directory and the pages in it are removed when this object goes out of scope, so tidy
    // has to finish before the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The three months whose four-month page crosses a year boundary.
    for (const int month : {1, 11, 12}) {
        SCOPED_TRACE(month);
        const QDate day(2025, month, 10);
        // The texts hold tags, both kinds of quotes, ampersands and accented letters, and one
        // category is a tag itself. The third event falls on the day passed as today, so the
        // marked cell also holds an event block.
        const std::vector<CalendarEvent> events{
            event(day, QStringLiteral("<script>alert('x')</script>"), QStringLiteral("Tom & \"Jerry\" done"),
                  QStringLiteral("health")),
            event(day, QStringLiteral("Renée"), QStringLiteral("café & crème"), QStringLiteral("<b>")),
            event(day.addDays(1), QStringLiteral("Today"), QString(), QString())};
        const QString path = dir.filePath(QStringLiteral("page%1.html").arg(month));
        testfiles::writeFile(path, GenerateFourMonthHTMLCalendar(month, 2025, events, QDateTime(day.addDays(1), {}))
                                       .toUtf8());
        QProcess tidy;
        // With -e tidy only reports and writes no corrected page; -q drops its general remarks.
        // The report goes to standard error.
        tidy.start(QStringLiteral("tidy"), {QStringLiteral("-e"), QStringLiteral("-q"), path});
        // Also false when the program cannot be started, so the test needs tidy installed and
        // fails without it. The limit of 30 seconds keeps a hanging process from blocking the run.
        ASSERT_TRUE(tidy.waitForFinished(30000));
        const QString report = QString::fromUtf8(tidy.readAllStandardError());
        // tidy exits with 0 for a valid page, 1 for warnings and 2 for errors, so warnings are
        // accepted.
        EXPECT_LT(tidy.exitCode(), 2) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("Error:"))) << report.toStdString();
        // The section round today's number is opened and not closed, which tidy reports as a
        // warning. The test expects that message, so closing the section would mean changing this
        // line as well.
        EXPECT_TRUE(report.contains(QStringLiteral("Warning: missing </section>"))) << "the open section is only a warning";
    }
}

// The page's style sheet as rules outside the @ blocks (print and small
// screens, animations): selector to its declarations, property to value,
// later declarations after earlier ones.
using Declarations = std::vector<std::pair<QString, QString>>;

// Reads the sheet block by block: the text before a brace is the selector, the text up to the
// matching brace its body. The selector is kept as written, so a lookup must use its exact text
// and a list of selectors stays a single key. The style tag before the first rule becomes part of
// that rule's key, which no lookup here uses.
std::map<QString, Declarations> screenRules(const QString& css)
{
    std::map<QString, Declarations> rules;
    qsizetype at = 0;
    while (at < css.size()) {
        const qsizetype open = css.indexOf(QLatin1Char('{'), at);
        // Reached after the last rule, when the closing style tag is all that remains.
        if (open < 0) break;
        const QString selector = css.mid(at, open - at).trimmed();
        // Counting the depth finds the brace that closes the whole block. The first closing brace
        // would end an @ block after its first inner rule, and the others would then pass for
        // screen rules.
        int depth = 1;
        qsizetype close = open + 1;
        for (; close < css.size() && depth > 0; ++close) {
            if (css.at(close) == QLatin1Char('{')) ++depth;
            if (css.at(close) == QLatin1Char('}')) --depth;
        }
        if (!selector.startsWith(QLatin1Char('@'))) {
            // After the loop close is one past the closing brace, hence the 2. In "a{b:c}" open is
            // 1 and close is 6, and the three characters from position 2 are "b:c".
            for (const QString& line : css.mid(open + 1, close - open - 2).split(QLatin1Char(';'))) {
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                // Splits at the first colon, so a value may contain more of them. The blank rest
                // after the last semicolon has no colon and is passed over. Appending lets a
                // selector that occurs twice keep both sets of declarations in order.
                if (colon > 0) rules[selector].emplace_back(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
            }
        }
        at = close;
    }
    return rules;
}

QString valueOf(const Declarations& rule, const QString& property)
{
    // The last declaration wins, as it does in a browser. A missing property gives an empty text,
    // from which coloursIn reads no colour, and the size checks of the caller then fail.
    QString value;
    for (const auto& [name, text] : rule)
        if (name == property) value = text;
    return value;
}

// Every colour a value names: hex, rgb() and rgba(), white and black.
std::vector<QColor> coloursIn(const QString& value)
{
    std::vector<QColor> colours;
    // Hex colours need six or three digits up to a word boundary, so the start of a longer number
    // is not taken for a short one. Only the rgb forms fill the capture group, which tells them
    // apart below.
    const QRegularExpression colour(
        QStringLiteral("#[0-9a-fA-F]{6}\\b|#[0-9a-fA-F]{3}\\b|rgba?\\(([^)]*)\\)|\\bwhite\\b|\\bblack\\b"));
    for (auto match = colour.globalMatch(value); match.hasNext();) {
        const auto found = match.next();
        // Hex values, white and black are spellings QColor reads itself.
        if (found.captured(1).isEmpty()) {
            colours.emplace_back(found.captured(0));
            continue;
        }
        const QStringList parts = found.captured(1).split(QLatin1Char(','));
        QColor c(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(), parts.value(2).trimmed().toInt());
        // A fourth part is the opacity from 0 to 1. Without it the colour stays opaque, QColor's
        // default.
        if (parts.size() > 3) c.setAlphaF(parts.value(3).trimmed().toFloat());
        colours.push_back(c);
    }
    return colours;
}

// A text of the page and what lies under it, from its own box outward to
// the first opaque one.
struct PagePair {
    QString colourFrom;  // the rule giving the text its colour
    QString opacityFrom; // a rule that fades the text; empty for none
    // The innermost layer comes first. The test walks the list backwards, since mixing has to
    // start with what lies lowest.
    QStringList layers;
};

// Rebuilds from the sheet what a reader sees: for each text it mixes the layers under it from the
// outside in, keeps all the colours that can result, and requires enough contrast on each of them.
// A changed colour, gradient or opacity in the sheet is therefore checked without touching the
// test, while a renamed selector stops it.
TEST(CalendarHtml, EveryTextOfThePageReadsOnItsBackground)
{
    const QString css = GetDualCalendarCSS();
    ASSERT_FALSE(css.isEmpty());
    const std::map<QString, Declarations> rules = screenRules(css);
    // A day number appears twice for both kinds of cell, once on the resting background and once
    // on the hover colour, since the text has to stay readable while the pointer is over it.
    std::vector<PagePair> pairs{
        {".month-title", {}, {".first-month .month-header"}},
        {".month-title", {}, {".second-month .month-header"}},
        {".calendar th", {}, {".calendar th"}},
        {".day-number", {}, {".calendar-container", "body"}},
        {".day-number", {}, {".calendar td:hover"}},
        {".other-month .day-number", {}, {".calendar-container", "body"}},
        {".other-month .day-number", {}, {".calendar td:hover"}},
        {".today .day-number", {}, {".today"}},
    };
    // Each category's block, with the event's name and its faded details.
    int categories = 0;
    // Matches the two-class selectors such as ".event.health" and nothing longer, so rules for
    // parts of a block or for its hover state do not count as categories.
    const QRegularExpression category(QStringLiteral("^\\.event\\.[a-z]+$"));
    for (const auto& [selector, declarations] : rules) {
        if (!category.match(selector).hasMatch()) continue;
        ++categories;
        pairs.push_back({".event", {}, {selector}});
        // The details take their colour from the same rule as the name but are faded by the
        // opacity of their own rule, so they need a check of their own.
        pairs.push_back({".event", ".event-details", {selector}});
    }
    // The six named categories and "default". Without this count a renamed selector would drop its
    // category from the check unnoticed.
    EXPECT_EQ(categories, 7);

    for (const PagePair& pair : pairs) {
        SCOPED_TRACE((pair.colourFrom + QStringLiteral(" on ") + pair.layers.join(QStringLiteral(" over "))).toStdString());
        // Checked before at(), which would throw on a missing selector without saying which pair
        // was meant.
        ASSERT_TRUE(rules.count(pair.colourFrom));
        const std::vector<QColor> text = coloursIn(valueOf(rules.at(pair.colourFrom), QStringLiteral("color")));
        ASSERT_EQ(text.size(), 1u);
        // An opacity that is missing from the rule reads as 0, not as 1, so the text would count
        // as wholly faded.
        const double opacity = pair.opacityFrom.isEmpty()
                                   ? 1.0
                                   : valueOf(rules.at(pair.opacityFrom), QStringLiteral("opacity")).toDouble();
        // What shows under the text: every colour of each layer's background,
        // the plain colour a viewer without gradients shows among them.
        std::vector<QColor> under{QColor(Qt::white)}; // the page's own, under everything
        // Starts with the outermost layer. The result of each round is the ground for the next, so
        // a translucent container is mixed with the body and not directly with white.
        for (auto layer = pair.layers.crbegin(); layer != pair.layers.crend(); ++layer) {
            ASSERT_TRUE(rules.count(*layer)) << layer->toStdString();
            const Declarations& rule = rules.at(*layer);
            const std::vector<QColor> plain = coloursIn(valueOf(rule, QStringLiteral("background-color")));
            ASSERT_EQ(plain.size(), 1u) << "a plain colour under every gradient: " << layer->toStdString();
            std::vector<QColor> shown = plain;
            // The stops of a gradient join the plain colour as further possible backgrounds; none
            // replaces another.
            for (const QColor& c : coloursIn(valueOf(rule, QStringLiteral("background")))) shown.push_back(c);
            std::vector<QColor> composed;
            // Each colour of this layer is laid over each one found so far. Two layers with three
            // colours apiece would turn the single white into 3 and then 9 backgrounds.
            for (const QColor& top : shown)
                for (const QColor& bottom : under) composed.push_back(wcag::composite(top, bottom));
            under = composed;
        }
        for (const QColor& background : under) {
            QColor seen = text.front();
            if (opacity < 1.0) {
                // Fading mixes the text with whatever is behind it, so the visible colour differs
                // from background to background and is worked out inside this loop.
                seen.setAlphaF(static_cast<float>(opacity));
                seen = wcag::composite(seen, background);
            }
            // No average is taken: one background that is too close to the text is enough to fail,
            // and the message names the two colours as seen.
            EXPECT_GE(wcag::contrast(seen, background), wcag::textMinimum)
                << seen.name().toStdString() << " on " << background.name().toStdString();
        }
    }
}

} // namespace
