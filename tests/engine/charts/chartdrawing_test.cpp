// The weight and produce charts as drawn: what the recording surface lists,
// and pixel probes on a 72-dpi picture of the main window's chart size.

#include "chartfixture.h"

#include "base/validate.h"

#include <QDate>

#include <cmath>
#include <functional>
#include <string>

namespace {

using charts::Mode;
using Kind = RecordingGraphics::Kind;

// The probes compare exact colours. The subject is drawn in red and the axis texts in black; green
// marks the comparison animals of the weight chart, while the produce chart uses (0, 222, 12) for
// them.
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);

// The point of age `age` days and value `value` on the 690 x 229 chart.
QPoint placed(double age, double value, double maximum, int span = 425)
{
    // The y axis runs downwards, hence the subtraction from 229. Both casts cut the fraction off:
    // age 100 and value 1.5 under a maximum of 1.65 give 162.35 and 20.8, so the point (162, 20).
    return QPoint(static_cast<int>(age / span * 690), static_cast<int>(229 - 229 * (value / maximum)));
}

// The chart drawn the plain way: as the painter surface draws it, except
// that each thin line's segments are drawn one by one, none left out.
class PlainHairlines final : public Graphics {
public:
    // Both members work on the same painter: painter_ for the thin lines drawn here, g_ for what
    // is passed on. The painter is only referenced and must outlive this object.
    explicit PlainHairlines(QPainter& painter) : painter_(painter), g_(painter) {}

    double width() const override { return g_.width(); }
    double height() const override { return g_.height(); }
    void drawRect(double x, double y, double width, double height) override { use().drawRect(x, y, width, height); }
    void drawLine(double x1, double y1, double x2, double y2) override { use().drawLine(x1, y1, x2, y2); }
    void drawPolylines(const QList<QPolygonF>& polylines) override
    {
        // A line two or more device pixels thick goes the normal way. Below that the segments are
        // drawn by hand in the lines that follow.
        if (penWidth() * g_.scale() >= 2) return use().drawPolylines(polylines);
        QPen pen(foreColor(), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // A cosmetic pen stays one pixel wide whatever transformation the painter has.
        pen.setCosmetic(true);
        painter_.setPen(pen);
        // Without antialiasing a segment drawn twice leaves the same pixels as one drawn once.
        // With it, half-covered pixels would darken at each repeat, and the picture could not
        // equal one that skips repeats.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // The painter works in device pixels here, so the points are scaled by hand; calls through
        // g_ pass chart units. Each segment joins a point to the one before it, and a line of
        // fewer than two points draws nothing.
        for (const QPolygonF& line : polylines)
            for (qsizetype i = 1; i < line.size(); ++i)
                painter_.drawLine(line.at(i - 1) * g_.scale(), line.at(i) * g_.scale());
    }
    void drawString(const QString& text, double x, double y) override { use().drawString(text, x, y); }
    void drawMarks(const QPolygonF& centres) override { use().drawMarks(centres); }
    double stringWidth(const QString& text) const override { return use().stringWidth(text); }
    void fillRect(double x, double y, double width, double height) override { use().fillRect(x, y, width, height); }
    void drawPicture(const QImage& picture, const QRectF& target, const QRectF& source, double opacity) override
    {
        use().drawPicture(picture, target, source, opacity);
    }
    double lineSpacing() const override { return use().lineSpacing(); }
    double textHeight(const QString& text, double wrapWidth) const override { return use().textHeight(text, wrapWidth); }
    double ascent() const override { return use().ascent(); }

private:
    // The painter surface with this one's colour, pen and font.
    PainterGraphics& use() const
    {
        // The chart sets colour, pen and font on this object, and g_ keeps a set of its own.
        // Copying them before each forwarded call keeps the two in step; a drawing or measuring
        // call that went to g_ directly would use the values of an earlier call.
        g_.setForeColor(foreColor());
        g_.setPenWidth(penWidth());
        g_.setTextSize(textSize());
        g_.setFontName(fontName());
        g_.setBold(bold());
        g_.setItalic(italic());
        g_.setUnderline(underline());
        return g_;
    }

    QPainter& painter_;
    // Mutable because the const measuring methods, such as stringWidth, must set the font on it
    // before they can measure.
    mutable PainterGraphics g_;
};

// Gives these tests a suite name of their own; the database, the cache and the helpers that add
// animals and records come from the base.
class ChartDrawing : public ChartFixture {};

// The gain is the last weight less the first: 2.25 - 1.5 = 0.75 kilograms. Equal weights are
// worded as a loss of 0. In pounds, 3.25 - 2.0 = 1.25, and the quarter pound is written as 4
// ounces.
TEST_F(ChartDrawing, TheSubjectChartedAloneShowsItsGainOrLossInTheUnitOfTheSettings)
{
    struct Case {
        const char* measure;
        std::vector<std::pair<const char*, const char*>> weighings;
        const char* unitCaption;
        const char* gainCaption;
    };
    const Case cases[] = {
        {"kilograms", {{"2024-01-01", "1.5"}, {"2024-01-31", "2.25"}}, "Kilograms",
         "Bella ( Gained 0.75 kilograms in 30 days)"},
        {"kilograms", {{"2024-01-01", "2"}, {"2024-01-11", "2"}}, "Kilograms", "Bella ( Lost 0 kilograms in 10 days)"},
        {"pounds and ounces", {{"2024-01-01", "3.25"}, {"2024-01-31", "2.0"}}, "Pounds And Ounces",
         "Bella ( Lost 1 lb 4 oz in 30 days)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gainCaption);
        // The cases share one database. Each adds a new Bella, and the weighings of the one before
        // are removed so that a case starts with its own alone.
        database.exec(QStringLiteral("DELETE FROM weights"));
        const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
        for (const auto& [date, weight] : c.weighings) weigh(bella, QLatin1String(date), QLatin1String(weight));
        charts::ChartState shown = state(Mode::Weight, bella, QStringLiteral("current"));
        shown.weightMeasure = QLatin1String(c.measure);

        const RecordingGraphics g = record(shown);
        const auto* unit = g.findText(QLatin1String(c.unitCaption));
        // Stops the test when the text is missing, since the next lines read through the pointer.
        // The message lists the texts that were drawn.
        ASSERT_NE(unit, nullptr) << g.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(unit->position, QPointF(3, 12));
        EXPECT_EQ(unit->colour, black);
        EXPECT_EQ(unit->size, 10);
        const auto* gain = g.findText(QLatin1String(c.gainCaption));
        ASSERT_NE(gain, nullptr) << g.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(gain->position, QPointF(100, 12));
        EXPECT_EQ(gain->colour, red);
        EXPECT_EQ(gain->size, 10);
        // One mark for each weighing shows that both were drawn and nothing else was.
        EXPECT_EQ(g.itemsOf(Kind::Mark).size(), c.weighings.size());

        const QImage image = paint(shown);
        // The recorded list says what was asked for, the picture what arrived. These strips cover
        // rows 3 to 12, down to the texts' y of 12, and start at the x of each caption.
        EXPECT_TRUE(colourIn(image, QRect(100, 3, 120, 10), red));
        EXPECT_TRUE(colourIn(image, QRect(3, 3, 60, 10), black));
    }
}

// One weighing tells no gain or loss: its point and age are drawn, no
// sentence. On a chart as low as the main window's at 1024 x 640 (and under
// a single record's scale) no figure of the value axis stands under the
// unit's caption; their lines stay.
TEST_F(ChartDrawing, ASingleWeighingDrawsItsPointAndNoGainOrLossAndTheFiguresKeepClearOfTheUnit)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("62.5"));
    const charts::ChartState shown = state(Mode::Weight, bella, QStringLiteral("current"));
    // The same record at three heights: the lower the chart, the closer the grid lines lie, and
    // the sooner a figure would run into the caption at the top.
    for (const double height : {229.0, 135.0, 60.0}) {
        SCOPED_TRACE(height);
        RecordingGraphics g(chartWidth, height);
        ASSERT_TRUE(charts::drawWeightChart(g, database.shared(), shown, cache));
        const auto marks = g.itemsOf(Kind::Mark);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].colour, red);
        for (const QString& text : g.texts()) {
            EXPECT_FALSE(text.contains(QLatin1String(" Lost ")) || text.contains(QLatin1String(" Gained ")))
                << text.toStdString();
        }
        const auto* unit = g.findText(QStringLiteral("Kilograms"));
        ASSERT_NE(unit, nullptr);
        // Line spacing depends on the current text size, and the drawing may have left another one
        // set. Size 10 is that of the unit's caption.
        g.setTextSize(10);
        int figures = 0;
        for (const auto& item : g.itemsOf(Kind::Text)) {
            // Figures of the value axis stand at x 3. The unit's caption does too, so it is left
            // out by address or by its text.
            if (&item == unit || item.position.x() != 3 || item.text == unit->text) continue;
            ++figures;
            // The difference is signed: a figure less than one line below the caption fails, and
            // so does one above it.
            EXPECT_GE(item.position.y() - unit->position.y(), g.lineSpacing())
                << item.text.toStdString() << " stands under the unit";
        }
        // Keeps the check above from passing merely because no figures were drawn at all.
        EXPECT_GE(figures, 2);
        // Four lines at each height: a figure may be dropped for lack of room, its grid line may
        // not.
        EXPECT_EQ(g.itemsOf(Kind::Line).size(), 4u) << "a grid line went with its figure";
    }
}

TEST_F(ChartDrawing, AnEmptyChartSaysSoInTheMiddle)
{
    struct Case {
        Mode mode;
        const char* message;
        QColor colour;
    };
    const Case cases[] = {{Mode::Weight, "No weights recorded", black}, {Mode::Produce, "No produce recorded", red}};
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const charts::ChartState shown = state(c.mode, bella, QStringLiteral("current"));
        const RecordingGraphics g = record(shown);
        const auto* message = g.findText(QLatin1String(c.message));
        ASSERT_NE(message, nullptr);
        // A text's x is its left edge, so the expected start is the middle of the chart, 690 / 2 =
        // 345, less half of this width.
        const double width = g.stringWidth(QLatin1String(c.message)); // size 10, as drawn
        EXPECT_DOUBLE_EQ(message->position.x(), 345 - width / 2);
        EXPECT_DOUBLE_EQ(message->position.y(), 114.5);
        EXPECT_EQ(message->colour, c.colour);
        EXPECT_EQ(message->size, 10);
        // The produce chart names its subject in red also then.
        if (c.mode == Mode::Produce) {
            const auto* title = g.findText(QStringLiteral("Bella"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->position, QPointF(10, 12));
            EXPECT_EQ(title->colour, red);
        }
        // Without a value there is no scale, and so no grid either.
        EXPECT_TRUE(g.itemsOf(Kind::Line).empty());

        const QImage image = paint(shown);
        // Three strips in rows 104 to 114: the message must colour the middle one and leave the
        // others clear. The left strip ends 5 pixels before the text and the right one starts 5
        // after it. The red title of the produce chart lies higher up and does not disturb them.
        const int left = static_cast<int>(345 - width / 2);
        EXPECT_TRUE(colourIn(image, QRect(left, 104, static_cast<int>(width), 11), c.colour));
        EXPECT_FALSE(colourIn(image, QRect(20, 104, left - 25, 11), c.colour));
        EXPECT_FALSE(colourIn(image, QRect(left + static_cast<int>(width) + 5, 104, 100, 11), c.colour));
    }
}

TEST_F(ChartDrawing, APointStandsAtItsAgeOverTheSpanAndItsValueUnderTheTop)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("1.5")); // 100 days old
    charts::ChartState shown = state(Mode::Weight, bella, QStringLiteral("current"));
    shown.span = 425;
    // The top of the scale is a tenth above the greatest value, 1.5 * 1.1 = 1.65, so the highest
    // point does not touch the edge.
    const QPoint point = placed(100, 1.5, 1.65);
    // Pins the helper to fixed numbers. The tests below compare the chart with placed(), and an
    // error made in both would otherwise go unseen.
    ASSERT_EQ(point, QPoint(162, 20));

    const RecordingGraphics g = record(shown);
    const auto marks = g.itemsOf(Kind::Mark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].points.first(), QPointF(point));
    EXPECT_EQ(marks[0].colour, red);
    EXPECT_EQ(marks[0].size, 48);
    // One weighing: no line; its age beside it.
    EXPECT_TRUE(g.itemsOf(Kind::Polyline).empty());
    // 100 days are 14 weeks of 7 and 2 days over.
    const auto* age = g.findText(QStringLiteral("14 weeks 2 days"));
    ASSERT_NE(age, nullptr) << g.texts().join(QLatin1Char('|')).toStdString();
    // 3 to the right of the point at (162, 20) and 10 below it.
    EXPECT_EQ(age->position, QPointF(165, 30));
    EXPECT_EQ(age->size, 8);

    const QImage image = paint(shown);
    EXPECT_EQ(image.pixelColor(point), red);
    // Looks at the same height but at 200 days, where there is no weighing: a line drawn onwards
    // from the single point would show here.
    EXPECT_FALSE(colourNear(image, placed(200, 1.5, 1.65).x(), point.y(), red, 2));
}

TEST_F(ChartDrawing, WeeksAreLabelledOnlyWhileTheSpanIsBelowOneHundredDays)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-06-01"), QStringLiteral("5")); // beyond both spans
    struct Case {
        int span;
        bool weeks;
    };
    // The two sides of the limit: 99 still has labels, 100 has none.
    for (const Case c : {Case{99, true}, Case{100, false}}) {
        SCOPED_TRACE(c.span);
        charts::ChartState shown = state(Mode::Weight, bella, QStringLiteral("current"));
        shown.span = c.span;
        QStringList axis;
        // The week labels are recognised by their y alone, 229 - 15 = 214, so other texts stay out
        // of the count.
        for (const auto& text : record(shown).itemsOf(Kind::Text))
            if (text.position.y() == 229 - 15) axis << text.text;
        // 99 days hold 14 whole weeks, the last ending on day 98.
        EXPECT_EQ(axis.size(), c.weeks ? 14 : 0);
        EXPECT_EQ(axis.contains(QStringLiteral("1 week")), c.weeks) << axis.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(axis.contains(QStringLiteral("14 weeks")), c.weeks);
        // The labels' band above the month marks, right of the value labels.
        EXPECT_EQ(colourIn(paint(shown), QRect(40, 229 - 22, 640, 7), black), c.weeks);
    }
}

// Each animal has one ordinary and one pregnant weighing, so a tick turns one mark into two for
// each animal shown. The same must hold whether the set is all animals, one sex or the subject
// alone.
TEST_F(ChartDrawing, PregnantWeighingsAreLeftOutUnlessTicked)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    const QString daisy = animal(QStringLiteral("Daisy"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("3"));
    weigh(bella, QStringLiteral("2024-02-01"), QStringLiteral("4"), true);
    weigh(daisy, QStringLiteral("2024-01-01"), QStringLiteral("3"));
    weigh(daisy, QStringLiteral("2024-02-01"), QStringLiteral("4.4"), true);
    struct Case {
        const char* criteria;
        bool ticked;
        size_t red;
        size_t green;
    };
    const Case cases[] = {
        {"compareAll", false, 1, 1}, {"compareAll", true, 2, 2}, {"current", false, 1, 0}, {"current", true, 2, 0},
        {"compareSex", false, 1, 1}, {"compareSex", true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.criteria) + (c.ticked ? " ticked" : " unticked"));
        charts::ChartState shown = state(Mode::Weight, bella, QLatin1String(c.criteria), {.sex = "female"});
        shown.pregnantShown = c.ticked;
        size_t reds = 0;
        size_t greens = 0;
        // Whatever is not red is counted as green, so a mark in a wrong colour would also upset
        // the totals.
        for (const auto& mark : record(shown).itemsOf(Kind::Mark)) (mark.colour == red ? reds : greens)++;
        EXPECT_EQ(reds, c.red);
        EXPECT_EQ(greens, c.green);
        // The scale follows the weighings drawn: Bella's 4 makes the top 4.4 when ticked.
        const QImage image = paint(shown);
        // Unticked, the greatest weight is 3 and the top 3.3. Ticked, Daisy's 4.4 reaches the top
        // that Bella's 4 has set but does not pass it, and the scale stays at 4.4.
        const double top = c.ticked ? 4.4 : 3.3;
        EXPECT_TRUE(colourNear(image, placed(100, 3, top).x(), placed(100, 3, top).y(), red, 0));
    }
}

// Ann and Bob share Bella's mother and birth date and so form her litter, whatever their sex.
// Other has the same mother but an earlier birth date. Bella has a single weighing and therefore
// no line.
TEST_F(ChartDrawing, EachComparisonAnimalIsALineOfItsOwn)
{
    const QString mother = animal(QStringLiteral("Mother"), QStringLiteral("female"), QStringLiteral("2020-01-01"));
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"), {}, mother);
    const QString ann = animal(QStringLiteral("Ann"), QStringLiteral("female"), QStringLiteral("2023-09-23"), {}, mother);
    const QString bob = animal(QStringLiteral("Bob"), QStringLiteral("male"), QStringLiteral("2023-09-23"), {}, mother);
    const QString other = animal(QStringLiteral("Other"), QStringLiteral("male"), QStringLiteral("2023-05-01"), {}, mother);
    weigh(bella, QStringLiteral("2023-10-23"), QStringLiteral("1"));
    weigh(ann, QStringLiteral("2023-10-23"), QStringLiteral("2"));
    weigh(ann, QStringLiteral("2024-04-20"), QStringLiteral("8"));
    weigh(bob, QStringLiteral("2023-10-03"), QStringLiteral("9"));
    weigh(bob, QStringLiteral("2024-01-01"), QStringLiteral("4"));
    weigh(other, QStringLiteral("2023-10-23"), QStringLiteral("5"));

    const charts::ChartState shown =
        state(Mode::Weight, bella, QStringLiteral("compareLitter"), {.dob = "2023-09-23", .motherId = mother});
    const RecordingGraphics g = record(shown);
    const auto lines = g.itemsOf(Kind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    // Bob's 9 is the greatest weight in the set and makes the top 9 * 1.1 = 9.9, well above what
    // the subject's own 1 would give.
    const double top = 9.9;
    for (const auto& line : lines) {
        EXPECT_EQ(line.colour, green);
        EXPECT_EQ(line.size, 1);
        EXPECT_EQ(line.points.size(), 2);
    }
    // Weighings become ages: Ann's at 30 and 210 days, Bob's at 10 and 100. Bob's first point lies
    // left of Ann's, so one line run through all four points would jump back.
    EXPECT_EQ(lines[0].points, QPolygonF({QPointF(placed(30, 2, top)), QPointF(placed(210, 8, top))}));
    EXPECT_EQ(lines[1].points, QPolygonF({QPointF(placed(10, 9, top)), QPointF(placed(100, 4, top))}));
    EXPECT_EQ(g.itemsOf(Kind::Mark).size(), 5u); // Other is of another litter

    // Along each mate's line lies green; from one mate's last point to the next
    // mate's first there is none.
    const QImage image = paint(shown);
    const auto middle = [](QPoint a, QPoint b) { return (a + b) / 2; };
    const QPoint annLine = middle(placed(30, 2, top), placed(210, 8, top));
    // Halfway between Ann's last point (340, 43) and Bob's first (16, 20), a spot neither line
    // passes. Green here would mean that the two had been joined.
    const QPoint gap = middle(placed(210, 8, top), placed(10, 9, top));
    EXPECT_TRUE(colourNear(image, annLine.x(), annLine.y(), green));
    EXPECT_FALSE(colourNear(image, gap.x(), gap.y(), green, 3));
}

// Two things are left out: a dot that would cover an equal one, and a dot beyond the chart. Of the
// three weighings by Ann and Bob one green mark remains.
TEST_F(ChartDrawing, ADotIsDrawnOnceAndNotOutOfSight)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    const QString ann = animal(QStringLiteral("Ann"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    const QString bob = animal(QStringLiteral("Bob"), QStringLiteral("male"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("5"));
    weigh(ann, QStringLiteral("2023-10-23"), QStringLiteral("2"));
    weigh(bob, QStringLiteral("2023-10-23"), QStringLiteral("2")); // on Ann's dot
    weigh(bob, QStringLiteral("2025-01-01"), QStringLiteral("3")); // past the right edge
    const RecordingGraphics g = record(state(Mode::Weight, bella, QStringLiteral("compareAll")));
    size_t greens = 0;
    for (const auto& mark : g.itemsOf(Kind::Mark)) greens += mark.colour == green;
    EXPECT_EQ(greens, 1u);
    // Bob's line still runs to the edge.
    const auto lines = g.itemsOf(Kind::Polyline);
    // Ann and Bella have one weighing each, so the single line is Bob's.
    ASSERT_EQ(lines.size(), 1u);
    // At 466 days under a span of 425 the point lies near x 756. It must stay in the line although
    // its dot is dropped, or the line would end short of the edge.
    EXPECT_GT(lines[0].points.last().x(), 690);
}

TEST_F(ChartDrawing, AHerdOfAlikeRecordsLooksAsEachRecordDrawnAlone)
{
    // 2,000 produce entries of 20 animals: those of one birth date share
    // their ages and often their amounts; older animals lie beyond the right
    // edge, animals born after their entries before the left one, animals
    // without a birth date on it.
    const char* const births[] = {"2023-01-01", "2023-01-01", "2023-01-01", "2023-01-01", "2023-01-01",
                                  "2023-01-01", "2023-01-01", "2023-03-15", "2023-03-15", "2023-03-15",
                                  "2015-05-01", "2015-05-01", "2019-07-01", "2026-06-01", "2026-06-01",
                                  "",           "",           "2023-01-01", "2022-11-30", "2023-01-01"};
    // One transaction for all the inserts; otherwise each statement would be committed by itself.
    database.exec(QStringLiteral("BEGIN"));
    QString bella;
    for (int a = 0; a < 20; ++a) {
        const QString id = animal(QStringLiteral("Animal %1").arg(a), QStringLiteral("female"), QLatin1String(births[a]));
        // The first animal is the subject; the other nineteen are compared with it.
        if (a == 0) bella = id;
        for (int entry = 0; entry < 100; ++entry) {
            // 25 dates, 17 days apart, each used by four entries of an animal. The last lies 408
            // days after the first.
            const QString date = QDate(2023, 2, 1).addDays((entry % 25) * 17).toString(Qt::ISODate);
            // The amounts are 1, 3.5, 6 and 8.5. Entries 25 apart fall on one date, and 25 * 3
            // leaves 3 when divided by 4, so the four entries of a date get four different
            // amounts. Animals whose numbers differ by 4 have equal series.
            produce(id, QStringLiteral("Wool"), date, QString::number(((entry * 3 + a) % 4) * 2.5 + 1));
        }
    }
    database.exec(QStringLiteral("COMMIT"));

    struct Case {
        int dpi;
        int span;
    };
    // The resolutions change how chart units fall on pixels. A span of 60 days puts most of the
    // entries past the right edge; 3000 squeezes them together at the left, where many share a
    // pixel.
    for (const Case c : {Case{72, 425}, Case{96, 425}, Case{72, 60}, Case{96, 3000}, Case{120, 425}}) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, span " + std::to_string(c.span));
        charts::ChartState shown = state(Mode::Produce, bella, QStringLiteral("compareAll"));
        shown.span = c.span;
        // Builds both pictures the same way, so that any difference between them comes from the
        // surface used for drawing.
        const auto picture = [&](const std::function<bool(QPainter&)>& draw) {
            QImage image(QSize(chartWidth, chartHeight) * c.dpi / 72, QImage::Format_ARGB32_Premultiplied);
            // Qt wants dots per metre, and an inch is 0.0254 m: 72 dpi become 2835. Set before the
            // painter is opened, since text in point sizes follows the resolution of the image.
            image.setDotsPerMeterX(qRound(c.dpi / 0.0254));
            image.setDotsPerMeterY(qRound(c.dpi / 0.0254));
            // A new QImage has undefined pixels; unfilled, two equal drawings could still compare
            // as different.
            image.fill(Qt::white);
            QPainter painter(&image);
            EXPECT_TRUE(draw(painter));
            return image;
        };
        const QImage drawn = picture([&](QPainter& painter) {
            PainterGraphics g(painter);
            return charts::drawProduceChart(g, database.shared(), shown, cache);
        });
        const QImage plain = picture([&](QPainter& painter) {
            PlainHairlines g(painter);
            return charts::drawProduceChart(g, database.shared(), shown, cache);
        });
        // Two empty pictures would be equal as well, so one of them must contain the colour of the
        // comparison animals.
        EXPECT_TRUE(colourIn(drawn, drawn.rect(), QColor(0, 222, 12))); // the herd shows
        // Compares every pixel with no tolerance: leaving out hidden or repeated parts may not
        // change the picture at all.
        EXPECT_EQ(drawn, plain);
    }
}

TEST_F(ChartDrawing, SmallMaximaGetAGridOfTheirOwnSize)
{
    struct Case {
        double maximum;
        double step;
        QStringList labels;
    };
    // The steps are a fifth of the maximum, rounded to a whole number where that is not 0 and four
    // lines still fit. 11 gives 2.2 and so 2; 4.4 gives 0.88 and so 1. For 7.5 a step of 2 would
    // put the fourth line at 8, so 1.5 stays.
    const Case cases[] = {
        {1.65, 0.33, {"0.33", "0.66", "0.99", "1.32"}},
        {3.0, 0.6, {"0.6", "1.2", "1.8", "2.4"}}, // a whole step of 1 would put lines above the top
        {0.011, 0.0022, {"0.0022", "0.0044", "0.0066", "0.0088"}},
        {7.5, 1.5, {"1.5", "3", "4.5", "6"}},
        {11.0, 2, {"2", "4", "6", "8"}},
        {55.0, 11, {"11", "22", "33", "44"}},
        {4.4, 1, {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        const double step = charts::gridStep(c.maximum);
        EXPECT_NEAR(step, c.step, 1e-12);
        QStringList labels;
        // The label is given the step as well as the value. In binary, 3 * 0.6 comes out slightly
        // below 1.8, and the label must still read "1.8".
        for (int i = 1; i <= 4; ++i) labels << charts::gridLabel(i * step, step);
        EXPECT_EQ(labels, c.labels);
        EXPECT_LE(4 * step, c.maximum);
    }

    // Drawn: one weighing of 1.5 makes the top 1.65.
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("1.5"));
    const charts::ChartState shown = state(Mode::Weight, bella, QStringLiteral("current"));
    const RecordingGraphics g = record(shown);
    const QImage image = paint(shown);
    const QStringList labels{"0.33", "0.66", "0.99", "1.32"};
    const auto lines = g.itemsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The lines come from the bottom up: 183.2, 137.4, 91.6 and 45.8. Label and line are both
        // held to this height.
        const double y = 229 - 229 * ((i + 1) * 0.33 / 1.65);
        const auto* label = g.findText(labels.at(i));
        ASSERT_NE(label, nullptr) << labels.at(i).toStdString();
        EXPECT_NEAR(label->position.y(), y, 1e-9);
        EXPECT_EQ(label->position.x(), 3);
        EXPECT_NEAR(lines[static_cast<size_t>(i)].points.at(0).y(), y, 1e-9);
        // Probed at x 400, away from the figures at the left and from the only point at x 162.
        EXPECT_TRUE(colourNear(image, 400, static_cast<int>(y), black)) << y;
    }
}

// Two animals that both lack a birth date or parent are not related by that. If empty keys were
// compared like others, Stray would turn up beside Bella.
TEST_F(ChartDrawing, AnEmptyKeyMatchesNobody)
{
    const QString mother = animal(QStringLiteral("Mother"), QStringLiteral("female"), QStringLiteral("2020-01-01"));
    const QString father = animal(QStringLiteral("Father"), QStringLiteral("male"), QStringLiteral("2020-01-01"));
    // Bella lacks what the sets are keyed on; so does Stray, Full has it all.
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QString());
    const QString stray = animal(QStringLiteral("Stray"), QStringLiteral("female"), QString());
    const QString full = animal(QStringLiteral("Full"), QStringLiteral("female"), QStringLiteral("2023-09-23"), father,
                                mother);
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("2"));
    weigh(stray, QStringLiteral("2024-01-01"), QStringLiteral("3"));
    weigh(full, QStringLiteral("2024-01-01"), QStringLiteral("4"));
    struct Case {
        const char* criteria;
        charts::Subject keys;
        size_t green;
    };
    // The keys come from the state given here, not from Bella's stored record. A litter needs both
    // birth date and mother, siblings both parents; one alone finds nobody. By sex, Stray and Full
    // match, while Bella herself is drawn as the subject and not counted as green.
    const Case cases[] = {
        {"compareLitter", {}, 0},
        {"compareLitter", {.dob = "2023-09-23"}, 0},
        {"compareSiblings", {}, 0},
        {"compareSiblings", {.motherId = mother}, 0},
        {"compareSex", {}, 0},
        {"compareLitter", {.dob = "2023-09-23", .motherId = mother}, 1},
        {"compareSiblings", {.fatherId = father, .motherId = mother}, 1},
        {"compareSex", {.sex = "female"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        const RecordingGraphics g = record(state(Mode::Weight, bella, QLatin1String(c.criteria), c.keys));
        size_t greens = 0;
        for (const auto& mark : g.itemsOf(Kind::Mark)) greens += mark.colour == green;
        EXPECT_EQ(greens, c.green);
        // An empty comparison set still leaves the subject's own weighing on the weight chart.
        EXPECT_EQ(g.itemsOf(Kind::Mark).size() - greens, 1u); // the subject, always
    }
    // No subject: a record of no animal is nobody's either.
    weigh(QString(), QStringLiteral("2024-01-01"), QStringLiteral("9"));
    // The subject's id is empty, and so is the animal of the record just added; they must not be
    // taken for a match.
    const RecordingGraphics none = record(state(Mode::Weight, QString(), QStringLiteral("current")));
    EXPECT_TRUE(none.texts().contains(QStringLiteral("No weights recorded")));
}

// The product is stored in the form validate::rma gives it, while the chart is asked for it by its
// plain name. The chart has to convert the name before it searches.
TEST_F(ChartDrawing, TheProductIsFoundThroughItsStoredForm)
{
    const QString mother = animal(QStringLiteral("Mother"), QStringLiteral("female"), QStringLiteral("2020-01-01"));
    const QString father = animal(QStringLiteral("Father"), QStringLiteral("male"), QStringLiteral("2020-01-01"));
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"), father,
                                 mother);
    const QString sister = animal(QStringLiteral("Sister"), QStringLiteral("female"), QStringLiteral("2023-06-01"),
                                  father, mother);
    const QString milk = QStringLiteral("Farmer's Milk");
    // The test depends on the two forms being different; if they were equal, a search without the
    // conversion would succeed too.
    ASSERT_NE(validate::rma(milk), milk);
    produce(bella, validate::rma(milk), QStringLiteral("2024-01-01"), QStringLiteral("3"));
    produce(bella, validate::rma(milk), QStringLiteral("2024-02-01"), QStringLiteral("4"));
    produce(bella, QStringLiteral("Wool"), QStringLiteral("2024-03-01"), QStringLiteral("9"));
    produce(sister, validate::rma(milk), QStringLiteral("2024-01-01"), QStringLiteral("5"));
    struct Case {
        const char* product;
        const char* criteria;
        size_t red;
        size_t green;
        size_t lines;
    };
    // An empty product takes milk and wool together, hence 3 marks for Bella. Her sister has one
    // milk entry, so she adds a mark but no line. With "compareLitter" even the subject is
    // missing, unlike on the weight chart.
    const Case cases[] = {
        {"Farmer's Milk", "current", 2, 0, 1},
        {"Farmer's Milk", "compareSiblings", 2, 1, 1},
        {"Farmer's Milk", "compareAll", 2, 1, 1},
        {"", "current", 3, 0, 1}, // every product together
        {"Wool", "compareAll", 1, 0, 0},
        {"Farmer's Milk", "compareLitter", 0, 0, 0}, // the produce chart has no litters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.criteria);
        charts::ChartState shown = state(Mode::Produce, bella, QLatin1String(c.criteria),
                                         {.fatherId = father, .motherId = mother});
        shown.product = QString::fromUtf8(c.product);
        const RecordingGraphics g = record(shown);
        size_t reds = 0;
        size_t greens = 0;
        for (const auto& mark : g.itemsOf(Kind::Mark)) {
            reds += mark.colour == red;
            greens += mark.colour == QColor(0, 222, 12);
        }
        EXPECT_EQ(reds, c.red);
        EXPECT_EQ(greens, c.green);
        EXPECT_EQ(g.itemsOf(Kind::Polyline).size(), c.lines);
        // The message must appear exactly when the subject has no mark: never beside one, and
        // never missing from an empty chart.
        EXPECT_EQ(g.texts().contains(QStringLiteral("No produce recorded")), c.red == 0);
        // No gain or loss on a produce chart.
        EXPECT_TRUE(g.texts().filter(QStringLiteral("Gained")).isEmpty());
    }
}

// The result tells whether the data could be read, not whether there was something to draw. An
// unknown set or a span of 0 still counts as whole; a failed query or a missing connection does
// not.
TEST_F(ChartDrawing, EachDrawingSaysWhetherItIsWhole)
{
    const QString bella = animal(QStringLiteral("Bella"), QStringLiteral("female"), QStringLiteral("2023-09-23"));
    weigh(bella, QStringLiteral("2024-01-01"), QStringLiteral("1.5"));
    produce(bella, QStringLiteral("Wool"), QStringLiteral("2024-01-01"), QStringLiteral("2"));
    struct Case {
        const char* what;
        // The connection is passed by reference, so a case can take it away from the drawing.
        std::function<void(charts::ChartState&, std::shared_ptr<db::Connection>&)> change;
        bool whole;
    };
    // The order matters: the failing query drops a table for good, so the cases that need their
    // data stand before it.
    const Case cases[] = {
        {"as it is", [](charts::ChartState&, std::shared_ptr<db::Connection>&) {}, true},
        {"a span of 0 days", [](charts::ChartState& s, std::shared_ptr<db::Connection>&) { s.span = 0; }, true},
        {"a set no chart has",
         [](charts::ChartState& s, std::shared_ptr<db::Connection>&) { s.criteria = QStringLiteral("compareNothing"); },
         true},
        {"a failing query",
         [this](charts::ChartState&, std::shared_ptr<db::Connection>&) {
             // This runs once for each chart, and the second time the table is already gone; IF
             // EXISTS lets the statement pass.
             database.exec(QStringLiteral("DROP TABLE IF EXISTS tree"));
             // Without clearing, a drawing could be served from what an earlier one had left in
             // the cache and would never meet the missing table.
             cache.clear();
         },
         false},
        {"no database", [](charts::ChartState&, std::shared_ptr<db::Connection>& connection) { connection.reset(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Mode mode : {Mode::Weight, Mode::Produce}) {
            charts::ChartState shown = state(mode, bella, QStringLiteral("current"));
            // A copy of the shared pointer, taken anew for each chart; resetting it leaves the
            // fixture's own connection open.
            std::shared_ptr<db::Connection> connection = database.shared();
            c.change(shown, connection);
            RecordingGraphics g(690, 229);
            const bool whole = mode == Mode::Weight ? charts::drawWeightChart(g, connection, shown, cache)
                                                    : charts::drawProduceChart(g, connection, shown, cache);
            EXPECT_EQ(whole, c.whole);
            for (const auto& mark : g.itemsOf(Kind::Mark)) {
                // Dividing an age by a span of 0 gives infinity, or no number at all for age 0. No
                // such position may reach the drawing surface.
                EXPECT_TRUE(std::isfinite(mark.points.first().x()));
                EXPECT_GE(mark.points.first().x(), 0);
            }
        }
    }
}

} // namespace
