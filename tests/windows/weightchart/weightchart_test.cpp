// The chart control: its children from the layout table, the comparison
// buttons, the presentation of each mode, the slider, the dark look, the
// canvas and printing.

#include "windows/weightchart/weightchart.h"

#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/db/user.h"
#include "widgets/printdialogs.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "support/publicvarguard.h"
#include "support/testdatabase.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The tests build their charts as local variables, so each chart is destroyed before the members
// its herd source reads. Members are destroyed in reverse order of declaration: the animal pointer
// first, then the database, and the guard last.
class WeightChartTest : public ::testing::Test {
protected:
    WeightChartTest()
    {
        // The value must reach the herd that a later openHerd() call returns, because the chart
        // fetches its herd through handHerd(). The slider test depends on this: it writes
        // lifeYears here and expects the next refresh() to see it.
        settings().lifeYears = 10;
        bella = std::make_shared<Animal>();
        bella->id = QStringLiteral("7");
        bella->titleName = QStringLiteral("Star Bella");
        // The title name and the sex return as captions in weight mode: "Star Bella" on the first
        // button and "All female" on the fifth. The id 7 is the one the tests pass to
        // setSubjectAnimalId() and insert into the tree table.
        bella->sex = QStringLiteral("female");
        publicVar.A = bella;
    }

    // The herd a chart reads, as the main window hands its own.
    void handHerd(weightChart& chart)
    {
        // The lambda captures the fixture by pointer, so a chart given this source must not
        // outlive the test object. The chart gets a callable and not a herd, so it sees settings
        // changed after this call.
        chart.setHerdSource([this] { return database.openHerd(); });
    }
    User& settings() { return database.openHerd()->user(); }

    PublicVarGuard guard;
    TestDatabase database;
    std::shared_ptr<Animal> bella;
};

// The criteria are set to the marker "before" ahead of each tick, so an unchanged marker proves
// that the tick did nothing and any other text proves that it was applied.
TEST_F(WeightChartTest, EachButtonChoosesItsComparisonAlsoWhenTickedAgain)
{
    struct Case {
        const char* mode;
        int index;
        // In product mode the buttons 1 and 4 expect "before", which means that ticking them
        // leaves the criteria alone. They are the two buttons that this mode hides.
        const char* criteria; // after the tick, from "before"
    };
    const Case cases[] = {
        {"weight", 0, "current"},        {"weight", 1, "compareLitter"}, {"weight", 2, "compareSiblings"},
        {"weight", 3, "compareAll"},     {"weight", 4, "compareSex"},    {"Produce", 0, "current"},
        {"Produce", 1, "before"},        {"Produce", 2, "compareSiblings"}, {"Produce", 3, "compareAll"},
        {"Produce", 4, "before"},
    };
    // One chart runs through all the cases, so the switch from weight to product mode happens on a
    // chart that already has a ticked button.
    weightChart chart;
    handHerd(chart);
    // The chart has to be on screen for the mouse clicks further down.
    chart.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.index));
        chart.setMode(QLatin1String(c.mode));
        QRadioButton* button = chart.optCompare(c.index);
        ASSERT_NE(button, nullptr);
        chart.setSearchCriteria(QStringLiteral("before"));
        button->setChecked(true);
        EXPECT_EQ(chart.searchCriteria(), QLatin1String(c.criteria));
        // A caller's own criteria leave the ticked button as it is...
        chart.setSearchCriteria(QStringLiteral("before"));
        EXPECT_TRUE(button->isChecked());
        // ...and ticking it again, from code or by a click, applies it again.
        button->setChecked(true);
        // Qt sends no toggled() signal when a button that is already checked is set to checked, so
        // a chart that listened to that signal alone would still hold "before" here.
        EXPECT_EQ(chart.searchCriteria(), QLatin1String(c.criteria));
        // A button the mode hides cannot be clicked by a user, so for it the two ticks from code
        // are enough.
        if (!button->isHidden()) {
            chart.setSearchCriteria(QStringLiteral("before"));
            // The click lands near the left edge, on the round indicator. A radio button reacts on
            // its indicator and caption, and the middle of a wide button such as the first, 273
            // pixels, may lie beyond its text.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            EXPECT_EQ(chart.searchCriteria(), QLatin1String(c.criteria));
        }
        // The five buttons exclude each other: after each case the button of that case is checked
        // and the other four are not.
        for (int other = 0; other < 5; ++other) EXPECT_EQ(chart.optCompare(other)->isChecked(), other == c.index);
    }
    // Valid indexes are 0 to 4. One past either end gives a null pointer, so callers can probe an
    // index without a range check of their own.
    EXPECT_EQ(chart.optCompare(5), nullptr);
    EXPECT_EQ(chart.optCompare(-1), nullptr);
}

TEST_F(WeightChartTest, EachModeGivesTheButtonsItsCaptionsTooltipsAndVisibility)
{
    struct Button {
        // When this is false the caption and tooltip stay null in the table and are not compared.
        bool shown;
        const char* caption;
        const char* tooltip;
    };
    struct Case {
        const char* mode;
        std::vector<Button> buttons;
        bool pregnantShown;
    };
    const Case cases[] = {
        {"weight",
         {{true, "Star Bella", "Subject animal only"},
          {true, "Litter", "Same parents and birth date"},
          {true, "Siblings", "Same parents but may have different birth dates"},
          {true, "All Records", "All weight records"},
          {true, "All female", "Same sex as subject animal"}},
         true},
        {"produce",
         {{true, "Star Bella", "All records for this animal only"},
          {false, nullptr, nullptr},
          {true, "Siblings", "All records for animals with same mother and father"},
          {true, "All Records", "All records for this product"},
          {false, nullptr, nullptr}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new chart per mode keeps captions and visibility set for one mode from carrying over
        // into the next.
        weightChart chart;
        handHerd(chart);
        chart.setMode(QLatin1String(c.mode));
        // The subject is set after the mode and without a refresh() call, so these two setters
        // alone must bring the buttons to their final captions.
        chart.setSubjectAnimalId(QStringLiteral("7"));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const Button& b = c.buttons[static_cast<size_t>(i)];
            // The chart is not shown in this test, and isVisible() is false for every child of a
            // window that is not on screen. isHidden() tells whether the button itself was hidden,
            // which is what the mode decides.
            EXPECT_EQ(!chart.optCompare(i)->isHidden(), b.shown);
            if (!b.shown) continue;
            EXPECT_EQ(chart.optCompare(i)->text(), QLatin1String(b.caption));
            EXPECT_EQ(chart.optCompare(i)->toolTip(), QLatin1String(b.tooltip));
        }
        EXPECT_EQ(!chart.chkShowPregnant->isHidden(), c.pregnantShown);
    }
}

// The maximum is the life expectancy in days at 365 days a year, so 2 years give 730 and 20 give
// 7300. For 0 years the product would be 0, below the slider's minimum, and the maximum becomes 1
// instead.
TEST_F(WeightChartTest, TheSliderSpansTheLifeExpectancyAndAtLeastADay)
{
    struct Case {
        qint64 lifeYears;
        int maximum;
        int value;
    };
    weightChart chart;
    handHerd(chart);
    // The starting position is there before any mode is set or refresh() is called.
    EXPECT_EQ(chart.scrollChart->value(), 425);
    EXPECT_EQ(chart.scrollChart->minimum(), 1);
    // The order of the cases matters because they share one chart. The value 425 fits below 730
    // and stays; a maximum of 1 pushes it down to 1; raising the maximum to 7300 then leaves it at
    // 1, so refresh() does not bring back the starting position.
    for (const Case c : {Case{2, 730, 425}, Case{0, 1, 1}, Case{20, 7300, 1}}) {
        SCOPED_TRACE(c.lifeYears);
        settings().lifeYears = c.lifeYears;
        chart.setMode(QStringLiteral("weight"));
        chart.refresh();
        EXPECT_EQ(chart.scrollChart->maximum(), c.maximum);
        EXPECT_EQ(chart.scrollChart->value(), c.value);
        // The span the chart draws follows the slider's value and not its maximum.
        EXPECT_EQ(chart.chartState().span, c.value);
    }
    // Without a mode nothing is presented.
    weightChart blank;
    handHerd(blank);
    blank.refresh();
    // The fixture's 10 years would give 3650 if refresh() had computed the range. The 7000 is the
    // maximum the slider has before a mode is presented.
    EXPECT_EQ(blank.scrollChart->maximum(), 7000);
}

TEST_F(WeightChartTest, ItsChildrenComeFromTheTableAndKeepTheirEdges)
{
    weightChart chart;
    handHerd(chart);
    // The design rectangles below hold at this size alone, so a wrong starting size stops the test
    // before it reports every child.
    ASSERT_EQ(chart.size(), QSize(690, 319));
    struct Case {
        QWidget* control;
        QRect design;
        // The chart grows by 13 in width and shrinks by 26 in height. The canvas follows on both
        // axes, from 690 x 229 to 703 x 203. The slider keeps its height, moves up from 284 to 258
        // and widens from 614 to 627. Its label moves up with it, and the top row stays put.
        QRect resized; // at 703 x 293, as on the Weight tab
    };
    const Case cases[] = {
        {chart.picChart, {0, 51, 690, 229}, {0, 51, 703, 203}},
        {chart.scrollChart, {76, 284, 614, 35}, {76, 258, 627, 35}},
        {chart.Label1, {12, 290, 52, 20}, {12, 264, 52, 20}},
        {chart.lblCompare, {24, 0, 60, 20}, {24, 0, 60, 20}},
        {chart.optCompare(0), {96, 0, 273, 20}, {96, 0, 273, 20}},
        {chart.optCompare(4), {430, 25, 99, 20}, {430, 25, 99, 20}},
        {chart.chkShowPregnant, {430, 5, 240, 20}, {430, 5, 240, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.control->geometry(), c.design) << c.control->objectName().toStdString();
    chart.show(); // a hidden control hears of its new size only when shown
    chart.resize(703, 293);
    for (const Case& c : cases) EXPECT_EQ(c.control->geometry(), c.resized) << c.control->objectName().toStdString();

    // The keyboard goes from the slider through the buttons to the check box.
    std::vector<QWidget*> order;
    // The first comparison button comes last among the buttons, after button 4, so the tab order
    // is not the order of their indexes.
    const std::vector<QWidget*> stops{chart.scrollChart,   chart.optCompare(1), chart.optCompare(2),
                                      chart.optCompare(3), chart.optCompare(4), chart.optCompare(0),
                                      chart.chkShowPregnant};
    // The focus chain is a ring that also holds widgets which take no focus, such as labels. The
    // loop therefore picks out the expected stops and gives up after 100 steps, so a missing stop
    // ends in a failed comparison and not in an endless loop.
    QWidget* next = chart.scrollChart;
    for (int i = 0; i < 100 && order.size() < stops.size(); ++i, next = next->nextInFocusChain())
        if (std::find(stops.begin(), stops.end(), next) != stops.end()) order.push_back(next);
    EXPECT_EQ(order, stops);
    EXPECT_EQ(chart.lblCompare->text(), QStringLiteral("Display:"));
    // The mask drops the vertical part of the alignment, which this check leaves open.
    EXPECT_EQ(chart.Label1->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_TRUE(chart.scrollChart->hasTracking());
    EXPECT_EQ(chart.picChart->focusPolicy(), Qt::NoFocus);
}

// The canvas of the chart as painted, for probes.
QImage canvasOf(weightChart& chart)
{
    // The grab is taken from the chart and not from the canvas itself, so the chart's background
    // is painted beneath the transparent canvas and the probes can see it.
    return chart.grab(chart.picChart->geometry()).toImage();
}

// The colour must match exactly, so a blended pixel at the edge of a shape does not count; one
// pure pixel is enough.
bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

TEST_F(WeightChartTest, TheCanvasPaintsTheChartOfItsModeInTheLookOfTheDesktop)
{
    // One animal with one weighing and one product record gives each drawn mode a single point of
    // the subject to find.
    database.exec(QStringLiteral("INSERT INTO tree (id, name, dob) VALUES (7, 'Bella', '2023-09-23')"));
    database.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weight) VALUES ('7', '2024-01-01', '2')"));
    database.exec(QStringLiteral("INSERT INTO produce (nameId, produceDate, amount) VALUES ('7', '2024-01-01', '2')"));
    QPalette dark;
    // Only the window colour is darkened. The chart has to work out its white foreground from
    // that, as the palette's text colour is not set here.
    dark.setColor(QPalette::Window, Qt::black);
    struct Case {
        const char* mode;
        bool dark;
        bool drawn;
    };
    // The mode is matched without regard to case, so "WEIGHT" draws like "weight". An empty or
    // unknown mode draws neither dot nor frame but still takes on the background and foreground of
    // the look.
    for (const Case c : {Case{"weight", false, true}, Case{"WEIGHT", true, true}, Case{"produce", false, true},
                         Case{"", false, false}, Case{"graph", true, false}}) {
        SCOPED_TRACE(std::string(c.mode) + (c.dark ? " dark" : " light"));
        weightChart chart;
        handHerd(chart);
        chart.setBackColor(Qt::white);
        // The dark palette comes after the white back colour, and the dark cases expect a black
        // background: the later setting wins.
        if (c.dark) chart.setPalette(dark);
        chart.setMode(QLatin1String(c.mode));
        chart.setSubjectAnimalId(QStringLiteral("7"));
        chart.resize(703, 293);
        chart.refresh();
        const QImage canvas = canvasOf(chart);
        EXPECT_EQ(chart.chartState().foreColor, c.dark ? QColor(Qt::white) : QColor(Qt::black));
        // The subject's dot in red; the background through the transparent canvas.
        EXPECT_EQ(hasColour(canvas, QColor(255, 0, 0)), c.drawn);
        // The probe sits in the middle, 30 pixels above the lower edge, where the background is
        // expected to show in the drawn modes as well as in the empty ones.
        EXPECT_EQ(canvas.pixelColor(canvas.width() / 2, canvas.height() - 30), c.dark ? QColor(Qt::black)
                                                                                     : QColor(Qt::white));
        // The frame in the foreground colour.
        EXPECT_EQ(canvas.pixelColor(1, canvas.height() / 2) == chart.chartState().foreColor, c.drawn);
    }
}

// Messages and both dialogs in one list, in the order they came.
class PrintScript final : public printDialogs::Dialogs {
public:
    // The list is held by reference and shared with the message handler, which is what puts
    // messages and dialogs into one order. It must outlive this object.
    PrintScript(QStringList& events, bool setUp, bool print, QString file)
        : events_(events), setUp_(setUp), print_(print), file_(std::move(file))
    {
    }
    bool pageSetup(QPrinter& printer, QWidget*) override
    {
        events_ << QStringLiteral("page setup");
        // The orientation has to be landscape before the page setup opens, so that the dialog
        // already starts from it.
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        return setUp_;
    }
    bool print(QPrinter& printer, QWidget*) override
    {
        events_ << QStringLiteral("print");
        // The output goes to a PDF file, so the test needs no printer. This is set even when the
        // dialog then reports a cancel, so a file that appears in that case would mean the chart
        // printed anyway.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        return print_;
    }

private:
    QStringList& events_;
    bool setUp_;
    bool print_;
    QString file_;
};

class MessageScript final : public messages::Handler {
public:
    explicit MessageScript(QStringList& events) : events_(events) {}
    void show(const QString& text, const QString&, messages::Icon) override { events_ << text; }
    messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
    {
        // Printing should tell and not ask, so any question fails the test; the No merely lets the
        // call return.
        ADD_FAILURE() << "question: " << text.toStdString();
        return messages::Answer::No;
    }

private:
    QStringList& events_;
};

TEST_F(WeightChartTest, PrintingShowsTheHintThenBothDialogsAndPrintsOneLandscapePage)
{
    database.exec(QStringLiteral("INSERT INTO tree (id, name, dob) VALUES (7, 'Bella', '2023-09-23')"));
    database.exec(QStringLiteral("INSERT INTO weights (nameId, weightDate, weight) VALUES ('7', '2024-01-01', '2')"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString hint = QStringLiteral("To use the maximum space for your printout please set ALL MARGINS to 6mm or "
                                        "1/4 inch in the next dialog for paper output or 0mm for pdf output.");
    struct Case {
        const char* what;
        bool setUp;
        bool print;
        QStringList events;
    };
    // A cancelled page setup ends the run before the print dialog opens, so "print" is missing
    // from its events. A cancelled print dialog has the same events as a full run and differs only
    // in leaving no file.
    const Case cases[] = {
        {"page setup cancelled", false, true, {hint, "page setup"}},
        {"print dialog cancelled", true, false, {hint, "page setup", "print"}},
        {"both confirmed", true, true, {hint, "page setup", "print"}},
    };
    // The same chart serves all three cases, so a cancelled attempt must leave it able to print
    // later.
    weightChart chart;
    handHerd(chart);
    chart.setMode(QStringLiteral("weight"));
    chart.setSubjectAnimalId(QStringLiteral("7"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".pdf"));
        QStringList events;
        // Each setter hands back the object it replaces. Both are kept for the length of one
        // printChart() call.
        auto previousMessages = messages::setHandler(std::make_unique<MessageScript>(events));
        auto previousDialogs = printDialogs::setDialogs(std::make_unique<PrintScript>(events, c.setUp, c.print, file));
        chart.printChart();
        // The previous handlers return before the first check, because a failing ASSERT leaves the
        // test at once and would otherwise leave installed scripts that refer to the destroyed
        // event list.
        printDialogs::setDialogs(std::move(previousDialogs));
        messages::setHandler(std::move(previousMessages));

        EXPECT_EQ(events, c.events);
        QFile pdf(file);
        ASSERT_EQ(pdf.exists(), c.setUp && c.print);
        if (!pdf.exists()) continue;
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // A PDF states the number of its pages as /Count in the page tree, which can be read here
        // without parsing the file.
        EXPECT_TRUE(bytes.contains("/Count 1")) << "one page";
        // The page is wider than tall.
        const qsizetype box = bytes.indexOf("/MediaBox [");
        ASSERT_GE(box, 0);
        // The marker "/MediaBox [" is 11 characters long, so the text after it up to the bracket
        // holds the four numbers of the box. In "0 0 842 595" the third is the right edge and the
        // fourth the top, and 842 > 595 means landscape.
        const QList<QByteArray> numbers = bytes.mid(box + 11, 40).split(']').first().simplified().split(' ');
        ASSERT_EQ(numbers.size(), 4);
        EXPECT_GT(numbers[2].toDouble(), numbers[3].toDouble());
    }
}

// At the standard and the largest text size every caption and label keeps to
// its designed box, as the main window sets the size on the chart.
TEST_F(WeightChartTest, EveryCaptionFitsItsBoxAtEachTextSize)
{
    for (const int size : {11, 16}) {
        SCOPED_TRACE(size);
        publicVar.gIntFontSize = size;
        weightChart chart;
        handHerd(chart);
        // Weight mode is the one that shows all five buttons and the check box, so every caption
        // is measured.
        chart.setMode(QStringLiteral("weight"));
        chart.setSubjectAnimalId(QStringLiteral("7"));
        // The font is set before refresh(), so the captions are measured as they stand after the
        // chart has presented its mode at the new size.
        language::setLanguageAndFontSize(&chart);
        chart.refresh();
        std::vector<const QWidget*> captions = {chart.lblCompare, chart.Label1, chart.chkShowPregnant};
        for (int i = 0; i < 5; ++i) captions.push_back(chart.optCompare(i));
        for (const QWidget* caption : captions)
            EXPECT_TRUE(textFit::textFits(caption)) << caption->objectName().toStdString();
    }
}

} // namespace
