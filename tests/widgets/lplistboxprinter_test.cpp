// The list printer through the scripted printer dialog to a PDF-format
// printer, read back as text and as pixels.
#include "engine/reports/listsource.h"
#include "support/paperscript.h"
#include "../engine/pdf/pdftools.h"
#include "support/scriptedmessages.h"
#include "widgets/lplistboxprinter.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Builds a list whose texts name their own place: column c is headed Head followed by c, and its
// cell in row r reads like r2c1. The widths decide how many columns there are, so fixture(3) gives
// three rows with the cells r0c0 to r2c1. No text holds a space, so each one comes back from the
// PDF as a single word.
ListTable fixture(int rows, std::vector<int> widths = {100, 100})
{
    ListTable list;
    list.family = QStringLiteral("DejaVu Sans");
    list.size = 10;
    for (size_t c = 0; c < widths.size(); ++c) list.columns.push_back({QStringLiteral("Head%1").arg(c), widths[c]});
    for (int r = 0; r < rows; ++r) {
        ListTable::Row row;
        for (size_t c = 0; c < widths.size(); ++c) row.cells << QStringLiteral("r%1c%2").arg(r).arg(c);
        list.rows.push_back(row);
    }
    return list;
}

// Where pdftotext finds each word on the first page.
std::map<QString, pdfTools::Word> wordPlaces(const QString& path)
{
    std::map<QString, pdfTools::Word> places;
    // A text that occurs twice keeps the place of its last occurrence, so look up texts that are
    // unique on the page, such as r0c1.
    for (const pdfTools::Word& word : pdfTools::words(path)) places[word.text] = word;
    return places;
}

// Googletest builds this anew for each test, so no paper choice or message carries over. Within
// one test paper.files grows with every printout, which is why the tests read constLast() for the
// latest.
class ListPrinter : public ::testing::Test {
protected:
    lpListboxPrinter printer;
    PaperScript paper;
    ScriptedMessages messages;
};

TEST_F(ListPrinter, AnEmptyListSaysNothingToPrintWithoutADialog)
{
    // The third argument stretches the columns to the page width and the fourth limits the
    // printout to selected rows.
    printer.Print(fixture(0), QStringLiteral("Shows"), true, false);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nothing to print")});
    EXPECT_EQ(paper.dialogs, 0);
}

TEST_F(ListPrinter, EveryPrintoutNumbersItsPagesFromOne)
{
    printer.Print(fixture(3), QStringLiteral("Shows"), true, false);
    printer.Print(fixture(3), QStringLiteral("Shows"), true, false);
    ASSERT_EQ(paper.files.size(), 2);
    for (const QString& file : paper.files) {
        const QStringList pages = pdfTools::pageTexts(file);
        ASSERT_EQ(pages.size(), 1);
        // Both printouts came from the same printer object, so a page counter kept between calls
        // would show up as "Page 2." in the second file.
        EXPECT_TRUE(pages.at(0).contains(QLatin1String("Page 1."))) << pages.at(0).toStdString();
    }
    // Comparing whole vectors checks the number of dialogs as well as the landscape orientation of
    // each.
    EXPECT_EQ(paper.orientations, (std::vector<QPageLayout::Orientation>(2, QPageLayout::Landscape)));
}

TEST_F(ListPrinter, EachPrinterKeepsThePaperChosenInItsDialog)
{
    paper.choosePaper = QPageSize::Letter;
    printer.Print(fixture(2), QStringLiteral("Shows"), true, false);
    // From here the script chooses no paper, so what the next dialog finds was carried over by the
    // printer itself.
    paper.choosePaper.reset();
    printer.Print(fixture(2), QStringLiteral("Shows"), true, false);
    lpListboxPrinter other;
    other.Print(fixture(2), QStringLiteral("Contacts"), true, false);
    ASSERT_EQ(paper.papersFound.size(), 3u);
    EXPECT_EQ(paper.papersFound[1], QPageSize::Letter) << "the same printer's next printout";
    EXPECT_NE(paper.papersFound[2], QPageSize::Letter) << "another printer has its own";
}

TEST_F(ListPrinter, LongListsBreakWithHeadingsAndNumbersOnEveryPage)
{
    printer.Print(fixture(120), QStringLiteral("Shows"), false, false);
    const QStringList pages = pdfTools::pageTexts(paper.files.constLast());
    // The assertion ends the test when the list did not break; a single page would prove nothing
    // about repeated headings.
    ASSERT_GE(pages.size(), 3);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages.at(p).contains(QLatin1String("Head0"))) << p;
        EXPECT_TRUE(pages.at(p).contains(QStringLiteral("Page %1.").arg(p + 1))) << p;
    }
    // The last cell of the last row must be on the last page, so no rows are lost at the end.
    EXPECT_TRUE(pages.constLast().contains(QLatin1String("r119c1")));
}

TEST_F(ListPrinter, TheTitleStandsAboveTheHeadingsOnEveryPage)
{
    // Both width modes are run, since the title must not depend on the stretching of the columns.
    for (const bool fit : {true, false}) {
        SCOPED_TRACE(fit);
        printer.Print(fixture(120), QStringLiteral("Shows - 01/02/2026"), fit, false);
        const QStringList pages = pdfTools::pageTexts(paper.files.constLast());
        ASSERT_GE(pages.size(), 3);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            // The place in the extracted text stands for the order on the page. A missing text
            // gives -1, so a page without title fails the first check and a page without headings
            // the second.
            const qsizetype title = pages.at(p).indexOf(QLatin1String("Shows - 01/02/2026"));
            EXPECT_GE(title, 0) << p;
            EXPECT_LT(title, pages.at(p).indexOf(QLatin1String("Head0"))) << p;
        }
    }
}

TEST_F(ListPrinter, CellsLoseTheirSexMarkers)
{
    ListTable list = fixture(1);
    list.rows[0].cells = QStringList{QStringLiteral("Rex%m"), QStringLiteral("Bella%f")};
    list.sexMarkers = true; // a descendant list
    printer.Print(list, QStringLiteral("Descendants"), true, false);
    // value(0) yields an empty string when there are no pages, so the checks below fail instead of
    // reading past the end.
    const QString page = pdfTools::pageTexts(paper.files.constLast()).value(0);
    EXPECT_TRUE(page.contains(QLatin1String("Rex")));
    EXPECT_TRUE(page.contains(QLatin1String("Bella")));
    EXPECT_FALSE(page.contains(QLatin1String("%"))) << page.toStdString();
}

TEST_F(ListPrinter, CellsOfOtherListsKeepTheirPercentTexts)
{
    // These texts hold the same %m and %f as a sex marker, inside words and at the end, but
    // sexMarkers is not set. The first column is 300 wide to give the long text room on one line.
    ListTable list = fixture(1, {300, 100});
    list.rows[0].cells = QStringList{QStringLiteral("5%mix and 2%fat"), QStringLiteral("Rex%m")};
    printer.Print(list, QStringLiteral("Journal"), false, false);
    const QString page = pdfTools::pageTexts(paper.files.constLast()).value(0);
    EXPECT_TRUE(page.contains(QLatin1String("5%mix and 2%fat"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QLatin1String("Rex%m"))) << page.toStdString();
}

TEST_F(ListPrinter, OnlySelectedRowsWhenAsked)
{
    ListTable list = fixture(4);
    // Selected and unselected rows alternate, so the choice has to be made row by row and cannot
    // pass by printing one block.
    list.rows[1].selected = true;
    list.rows[3].selected = true;
    printer.Print(list, QStringLiteral("Export"), false, true);
    const QString page = pdfTools::pageTexts(paper.files.constLast()).value(0);
    EXPECT_FALSE(page.contains(QLatin1String("r0c0")));
    EXPECT_TRUE(page.contains(QLatin1String("r1c0")));
    EXPECT_FALSE(page.contains(QLatin1String("r2c0")));
    EXPECT_TRUE(page.contains(QLatin1String("r3c0")));
}

TEST_F(ListPrinter, EvenRowsOfTheListAreShaded)
{
    printer.Print(fixture(4, {300, 100}), QStringLiteral("Shows"), false, false);
    const auto places = wordPlaces(paper.files.constLast());
    QTemporaryDir pictures;
    // At 72 the picture has one pixel for each point, so the word places from pdftotext serve
    // directly as pixel positions.
    const QImage page = pdfTools::page(paper.files.constLast(), pictures.path(), 72);
    ASSERT_FALSE(page.isNull());
    // Right of each row's first cell text, level with it.
    const auto shade = [&](const char* text) {
        const pdfTools::Word& word = places.at(QString::fromLatin1(text));
        // Forty pixels past the text is clear of its letters and still inside the wide first
        // column, so the pixel shows the row's background.
        return page.pixelColor(static_cast<int>(word.xMax) + 40, static_cast<int>((word.yMin + word.yMax) / 2));
    };
    EXPECT_EQ(shade("r0c0"), QColor(0xE6, 0xE6, 0xE6));
    EXPECT_EQ(shade("r1c0"), QColor(Qt::white));
    EXPECT_EQ(shade("r2c0"), QColor(0xE6, 0xE6, 0xE6));
}

TEST_F(ListPrinter, FitToPageStretchesTheColumnsToThePrintableWidth)
{
    printer.Print(fixture(1, {100, 100}), QStringLiteral("Shows"), true, false);
    // The printable width of the printer the dialog gave.
    QPrinter reference(QPrinter::HighResolution);
    reference.setOutputFormat(QPrinter::PdfFormat);
    reference.setPageOrientation(QPageLayout::Landscape);
    const QRectF printable = reference.pageLayout().paintRect(QPageLayout::Point);
    // The two columns of 100 and a margin of 20 on each side share the printable width. With 720
    // points the factor would be 720 / 240 = 3, the first column 300 wide and the second 320 from
    // the printable edge.
    const double factor = printable.width() / (20 + 20 + 200);
    const auto places = wordPlaces(paper.files.constLast());
    // places.at() throws for a missing word, so the test ends here first.
    ASSERT_TRUE(places.count(QStringLiteral("r0c1")));
    // The second column begins at the left margin plus the first column's width.
    const double secondColumn = printable.left() + 20 + std::trunc(100 * factor);
    // The text starts 4 points inside its column; 1.5 points of difference are allowed.
    EXPECT_NEAR(places.at(QStringLiteral("r0c1")).xMin, secondColumn + 4, 1.5);
}

} // namespace
