// Lists and charts as PDF files of their own, read back with the user's tools.
#include "reportfixture.h"

#include "engine/reports/listpdf.h"
#include "../pdf/pdftools.h"

#include <QUrl>

namespace {

class ListPdf : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addAnimal(QStringLiteral("Oak"), QStringLiteral("Bella"), QStringLiteral("female"));
    }
    // The left and right x of a word on page 1.
    static std::pair<double, double> placeOf(const QString& path, const QString& text)
    {
        for (const pdfTools::Word& word : pdfTools::words(path))
            if (word.text == text) return {word.xMin, word.xMax};
        return {};
    }
};

TEST_F(ListPdf, AnEmptyListSaysNothingToPrintAndWritesNothing)
{
    EXPECT_EQ(Print::printPdfList(target(), fixtureList({{"Date", 80}}, 0), QStringLiteral("Shows")), QString());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nothing to print")});
    EXPECT_FALSE(QDir(docfiles(QStringLiteral("Oak_Bella"))).exists()) << "not even the folder";
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(ListPdf, ColumnsWiderThan20PixelsMakeTheTable)
{
    const QString path = Print::printPdfList(target(), 
        fixtureList({{"Narrow", 20}, {"Wide", 21}, {"Hidden", 0}, {"Other", 80}}, 3), QStringLiteral("Diet Records"));
    EXPECT_EQ(path, docfiles(QStringLiteral("Oak_Bella/Diet Records.pdf")));
    EXPECT_TRUE(pdfTools::sound(path));
    const QString page = pdfTools::pageTexts(path).value(0);
    EXPECT_TRUE(page.contains(QLatin1String("Wide")));
    EXPECT_TRUE(page.contains(QLatin1String("r2c3")));
    EXPECT_FALSE(page.contains(QLatin1String("Narrow")));
    EXPECT_FALSE(page.contains(QLatin1String("r0c0")));
    EXPECT_FALSE(page.contains(QLatin1String("Hidden")));
    EXPECT_TRUE(desktop.urls.isEmpty()) << "the window opens it";
}

TEST_F(ListPdf, ColumnsShareTheWidthByWhatTheirTextsNeed)
{
    std::vector<std::pair<QString, int>> columns;
    for (int c = 0; c < 6; ++c) columns.push_back({QStringLiteral("Date%1").arg(c), 100});
    columns.push_back({QStringLiteral("Notes"), 100});
    ListTable list = fixtureList(columns, 3);
    const QString notes =
        QStringLiteral("Calm and steady with her litter, good feet, kept back for the show season next spring");
    for (ListTable::Row& row : list.rows) {
        for (int c = 0; c < 6; ++c) row.cells[c] = QStringLiteral("13/03/2024");
        row.cells[6] = notes;
    }
    const QString page = pdfTools::pageTexts(Print::printPdfList(target(), list, QStringLiteral("Shows"))).value(0);
    // Equal shares would wrap the notes over several lines.
    EXPECT_EQ(page.count(notes), 3) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("13/03/2024")), 18);
}

TEST_F(ListPdf, TheTitleStandsCentredOnTheFirstPageOnly)
{
    const QString path = Print::printPdfList(target(), fixtureList({{"Date", 80}, {"Entry", 200}}, 120), QStringLiteral("Heats"));
    const QStringList pages = pdfTools::pageTexts(path);
    ASSERT_GT(pages.size(), 1);
    const auto [left, right] = placeOf(path, QStringLiteral("Heats"));
    EXPECT_NEAR((left + right) / 2, 842.0 / 2, 2);
    for (qsizetype i = 1; i < pages.size(); ++i) EXPECT_FALSE(pages.at(i).contains(QLatin1String("Heats"))) << i;
    EXPECT_EQ(pdfTools::pageSizes(path), QStringList(pages.size(), QStringLiteral("842 x 595 pts (A4)")));
}

TEST_F(ListPdf, TitlesBecomeFileNamesInsideTheAnimalsFolder)
{
    const struct {
        const char* title;
        const char* file;
    } cases[] = {
        {"a/../b", "a-chr47-..-chr47-b.pdf"},
        {"", "Oak Bella.pdf"},
        {"..", "Oak Bella.pdf"},
        {"Pairs Records - Oak Bella", "Pairs Records - Oak Bella.pdf"},
        {"Coefficient 6.25 \nof 7 animals\r\n\nAverage 1.2\n", "Coefficient 6.25 of 7 animals Average 1.2.pdf"},
        {"\r\n Weights \n of Bella", "Weights of Bella.pdf"},
    };
    // ".." takes the name "" took: replaced after the question.
    replaceAnswer = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString path = Print::printPdfList(target(), fixtureList({{"Date", 80}}, 1), QString::fromLatin1(c.title));
        EXPECT_EQ(path, docfiles(QStringLiteral("Oak_Bella/") + QString::fromLatin1(c.file)));
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_EQ(QDir(documentFolder).entryList(QDir::Files), QStringList()) << "nothing beside the folders";
    EXPECT_EQ(replaceAsked, (std::vector<std::pair<QString, QString>>{{"Oak Bella.pdf", "Oak Bella (2).pdf"}}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ListPdf, AFileOfTheSameNameIsReplacedOnlyAfterYesNoTakesTheNextFreeNumber)
{
    const auto list = [](int version) {
        ListTable table = fixtureList({{"Show", 120}}, 1);
        table.rows[0].cells = QStringList{QStringLiteral("version%1").arg(version)};
        return table;
    };
    ASSERT_EQ(Print::printPdfList(target(), list(0), QStringLiteral("Shows")), docfiles(QStringLiteral("Oak_Bella/Shows.pdf")));
    EXPECT_TRUE(replaceAsked.empty()) << "a new name is not asked about";

    const struct {
        bool replace;
        const char* file;
        const char* offered;  // the name keeping the older file would write
    } cases[] = {
        {false, "Shows (2).pdf", "Shows (2).pdf"},
        {false, "Shows (3).pdf", "Shows (3).pdf"},
        {true, "Shows.pdf", "Shows (4).pdf"},
    };
    int version = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        replaceAnswer = c.replace;
        const std::size_t before = replaceAsked.size();
        const QString path = Print::printPdfList(target(), list(++version), QStringLiteral("Shows"));
        EXPECT_EQ(path, docfiles(QStringLiteral("Oak_Bella/") + QString::fromLatin1(c.file)));
        ASSERT_EQ(replaceAsked.size(), before + 1);
        EXPECT_EQ(replaceAsked.back(), std::make_pair(QStringLiteral("Shows.pdf"), QString::fromLatin1(c.offered)));
        EXPECT_TRUE(pdfTools::pageTexts(path).value(0).contains(QStringLiteral("version%1").arg(version)));
    }
    EXPECT_TRUE(messages.shown().empty()) << "the question is the window's";
    EXPECT_EQ(QDir(docfiles(QStringLiteral("Oak_Bella"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Shows (2).pdf"), QStringLiteral("Shows (3).pdf"), QStringLiteral("Shows.pdf")}));
    EXPECT_TRUE(pdfTools::pageTexts(docfiles(QStringLiteral("Oak_Bella/Shows (2).pdf"))).value(0).contains(
        QLatin1String("version1")))
        << "No keeps the earlier files";
}

TEST_F(ListPdf, PairsTitlesDropDoubleDotsFromCellsButNotFromHeadings)
{
    ListTable list = fixtureList({{"Mate..s", 120}}, 1);
    list.rows[0].cells = QStringList{QStringLiteral("A..B")};
    const QString page =
        pdfTools::pageTexts(Print::printPdfList(target(), list, QStringLiteral("Pairs Records - Oak Bella"))).value(0);
    EXPECT_TRUE(page.contains(QLatin1String("Mate..s")));
    EXPECT_TRUE(page.contains(QLatin1String("AB")));
    EXPECT_FALSE(page.contains(QLatin1String("A..B")));
}

TEST_F(ListPdf, AChartWithoutAModeGivesOneEmptyPageThatOpens)
{
    const QString path =
        Print::printPdfChart(target(), {charts::ChartState{}, QSizeF(690, 230), nullptr}, QStringLiteral("Weight - Oak Bella"));
    EXPECT_EQ(path, docfiles(QStringLiteral("Oak_Bella/Weight - Oak Bella.pdf")));
    EXPECT_EQ(pdfTools::info(path, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdfTools::pageTexts(path).value(0).trimmed().isEmpty());
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(ListPdf, AWeightChartFillsTheLandscapePage)
{
    charts::ChartState state;
    state.mode = charts::Mode::Weight;
    state.subject.id = animal->id;
    state.subject.titleName = animal->titleName;
    const QString path = Print::printPdfChart(target(), {state, QSizeF(690, 230), database.shared()},
                                              QStringLiteral("Weight - Oak Bella"));
    ASSERT_FALSE(path.isEmpty());
    const QImage page = pdfTools::page(path, folder.path(), 72);
    ASSERT_FALSE(page.isNull());
    // The chart's frame runs along the page's edges.
    int dark = 0;
    for (int x = 0; x < page.width(); ++x) dark += page.pixelColor(x, page.height() / 2).lightness() < 128;
    EXPECT_GT(dark, 0);
}

} // namespace
