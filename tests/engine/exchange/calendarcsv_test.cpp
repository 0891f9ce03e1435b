// The outside calendar's import file made from an event list: the heading,
// the line layout, the month-first start date and the quoting.
#include "engine/exchange/calendarcsv.h"

#include "base/csv.h"
#include "engine/reports/listsource.h"


#include <gtest/gtest.h>

namespace {

// Nine columns; an event line must have as many cells, empty ones included.
const QString heading =
    QStringLiteral("Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,Private");

// Rows of the calendar's list: shown date, name, description, done, category, SQL date.
ListTable events(const std::vector<QStringList>& rows, const QList<int>& selected = {})
{
    ListTable list;
    for (int column = 0; column < 6; ++column) list.columns.push_back({QStringLiteral("c%1").arg(column)});
    for (const QStringList& cells : rows) list.rows.push_back({cells, {}});
    for (const int row : selected) list.rows.at(static_cast<size_t>(row)).selected = true;
    return list;
}

// Keeps empty pieces, so the text's last line feed shows as a final empty string, which the
// expected list must include.
QStringList lines(const QByteArray& text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// The subject is the name without its %f or %m ending, and the start date comes from the sixth
// cell, the SQL date, not from the shown one: 9/3/2024 with 2024-09-03 gives 09/03/2024. If the
// SQL date is empty, the shown text goes out as it is, as with "soon".
TEST(CalendarCsv, WritesTheHeadingThenEveryEventAsAnAllDayPrivateEntry)
{
    const struct {
        QStringList row;
        const char* line;
    } cases[] = {
        // A day-first breeder sees 03/09/2024; the outside calendar reads month first.
        {{"03/09/2024", "Bella due%f", "Litter due", "", "Breeding", "2024-09-03"},
         "Bella due,09/03/2024,,,,True,Litter due,,True"},
        {{"9/3/2024", "Rex%m", "Vet, 10am", "", "Health", "2024-09-03"}, "Rex,09/03/2024,,,,True,\"Vet, 10am\",,True"},
        {{"12/25/2024", "Dot", "Said \"hi\"", "", "", "2024-12-25"}, "Dot,12/25/2024,,,,True,\"Said \"\"hi\"\"\",,True"},
        {{"soon", "Heat", "two\nlines", "", "", ""}, "Heat,soon,,,,True,\"two\nlines\",,True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray text = exchange::calendarFileText(events({c.row}));
        EXPECT_EQ(QString::fromUtf8(text), heading + QLatin1Char('\n') + QString::fromUtf8(c.line) + QLatin1Char('\n'));
        const std::vector<QStringList> read = csv::parse(QString::fromUtf8(text));
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read.at(1).size(), 9);
        // Column 6 is the description; parsed back it must equal the cell that went in, commas,
        // quotes and line breaks included.
        EXPECT_EQ(read.at(1).at(6), c.row.at(2));
    }
}

// With row 1 selected, row 0 is still written, so the file holds the whole list. An empty list
// still gives a heading that ends in a line feed.
TEST(CalendarCsv, AnEmptyListGivesTheHeadingOnlyAndSelectionChangesNothing)
{
    EXPECT_EQ(QString::fromUtf8(exchange::calendarFileText(events({}))), heading + QLatin1Char('\n'));
    const std::vector<QStringList> rows = {{"a", "One", "x", "", "", "2024-01-02"},
                                           {"b", "Two", "y", "", "", "2024-01-03"}};
    EXPECT_EQ(lines(exchange::calendarFileText(events(rows, {1}))),
              (QStringList{heading, QStringLiteral("One,01/02/2024,,,,True,x,,True"),
                           QStringLiteral("Two,01/03/2024,,,,True,y,,True"), QString()}));
}

} // namespace
