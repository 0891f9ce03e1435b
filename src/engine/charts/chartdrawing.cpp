#include "engine/charts/chartdrawing.h"

#include "base/graphics.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "data/db/guarded.h"
#include "data/db/lockwait.h"
#include "data/animals/mysystem_weights.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace charts {
namespace {

const QColor red(255, 0, 0);
const QColor weightGreen(0, 255, 0);
const QColor produceGreen(0, 222, 12);

constexpr double frameWidth = 3;
constexpr double seriesWidth = 1;
constexpr double subjectWidth = 4;
constexpr double captionSize = 10;
constexpr double monthMarkSize = 24;
constexpr double markSize = 48;
constexpr double ageLabelSize = 8;
// Where the caption line at the top of a chart stands.
constexpr double captionBaseline = 12;

bool sameWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Texts without trailing zeros after the point, and without the point.
QString withoutTrailingZeros(QString text)
{
    if (!text.contains(QLatin1Char('.'))) return text;
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The dots of a herd's records: points are whole points, so many records
// share one; a dot is drawn once, and not at all when it lies wholly off
// the surface.
class Marks {
public:
    Marks(double width, double height)
        : columns_(static_cast<qsizetype>(std::max(0.0, width)) + 1),
          rows_(static_cast<qsizetype>(std::max(0.0, height)) + 1),
          taken_(static_cast<size_t>(columns_ * rows_), false)
    {
    }

    void add(const QPolygonF& places)
    {
        const double reach = markDiameter(markSize) / 2;
        for (const QPointF& place : places) {
            const qsizetype x = static_cast<qsizetype>(place.x());
            const qsizetype y = static_cast<qsizetype>(place.y());
            if (x >= 0 && x < columns_ && y >= 0 && y < rows_) {
                const size_t cell = static_cast<size_t>(y * columns_ + x);
                if (taken_[cell]) continue;
                taken_[cell] = true;
            } else if (place.x() - reach > columns_ || place.y() + reach < 0 || place.x() + reach < 0
                       || place.y() - reach > rows_) {
                continue; // out of sight
            }
            points_ << place;
        }
    }
    const QPolygonF& points() const { return points_; }

private:
    qsizetype columns_;
    qsizetype rows_;
    std::vector<bool> taken_;
    QPolygonF points_;
};

// The chart's frame on one surface: its size, scale and the places of points.
class Frame {
public:
    Frame(Graphics& g, const ChartState& state)
        : g_(g), state_(state), width_(g.width()), height_(g.height()), span_(std::max(1, state.span))
    {
    }

    // The border in the foreground colour.
    void border()
    {
        g_.setForeColor(state_.foreColor);
        g_.setPenWidth(frameWidth);
        g_.drawRect(0, 0, width_, height_);
        g_.setPenWidth(seriesWidth);
    }

    // The message of an empty chart, centred, in the size and colour set.
    void emptyMessage(const QString& text)
    {
        g_.drawString(text, width_ / 2 - g_.stringWidth(text) / 2, height_ / 2);
    }

    void setMaximum(double maximum) { maximum_ = maximum; }

    // Four lines of the value grid with their labels; the top gets none. A
    // label that would run into the caption line at the top (the unit or
    // the name, on a low chart or under a single record's scale) is left
    // out; its line stays.
    void valueGrid()
    {
        g_.setTextSize(captionSize);
        g_.setForeColor(state_.foreColor);
        const double captionBottom = captionBaseline + std::max(0.0, g_.lineSpacing() - g_.ascent());
        const double step = gridStep(maximum_);
        for (int i = 1; i <= 4; ++i) {
            const double value = i * step;
            const double y = height_ - height_ * (value / maximum_);
            if (y - g_.ascent() >= captionBottom) g_.drawString(gridLabel(value, step), 3, y);
            g_.drawLine(30, y, width_, y);
        }
    }

    // Years (365 days), months (31 days) and, on a span below 100 days,
    // weeks, counted from the day of birth.
    void ageAxis()
    {
        for (int day = 1; day <= span_; ++day) {
            const double x = day / double(span_) * width_;
            if (day % 365 == 0) {
                const QString label = QString::number(day / 365) + QLatin1Char(' ')
                                      + language::gl(day == 365 ? QStringLiteral("year") : QStringLiteral("years"));
                g_.drawString(label, g_.stringWidth(label) / 2 + x, height_ - 20);
            }
            if (day % 31 == 0) {
                g_.setTextSize(monthMarkSize);
                g_.drawString(QStringLiteral("."), x, height_ - 10);
                g_.setTextSize(captionSize);
            }
            if (span_ < 100 && day % 7 == 0) {
                const QString label = QString::number(day / 7) + QLatin1Char(' ')
                                      + language::gl(day == 7 ? QStringLiteral("week") : QStringLiteral("weeks"));
                g_.drawString(label, g_.stringWidth(label) / 2 + x, height_ - 15);
            }
        }
    }

    // A point (age in days, value) on the surface, in whole points.
    QPointF place(const QPointF& point) const
    {
        return QPointF(std::trunc(point.x() / span_ * width_),
                       std::trunc(height_ - height_ * (point.y() / maximum_)));
    }
    // The points of one animal's records.
    QPolygonF place(const ChartPoints& points, const ChartPoints::Series& series) const
    {
        QPolygonF placed(series.count);
        for (qsizetype i = 0; i < series.count; ++i) placed[i] = place(points.points.at(series.first + i));
        return placed;
    }

    // The other animals of the set, one line each, in the colour given.
    void others(const ChartPoints& points, const QColor& colour)
    {
        QList<QPolygonF> lines;
        Marks marks(width_, height_);
        for (const ChartPoints::Series& series : points.series) {
            if (series.animalId.isEmpty() || series.animalId == state_.subject.id) continue;
            QPolygonF line = place(points, series);
            marks.add(line);
            if (line.size() > 1) lines << std::move(line);
        }
        g_.setForeColor(colour);
        g_.setPenWidth(seriesWidth);
        g_.drawPolylines(lines);
        g_.setTextSize(markSize);
        g_.drawMarks(marks.points());
    }

    // The subject's line and dots in red, each dot with the age it was
    // recorded at; the subject's series, or none.
    const ChartPoints::Series* subject(const ChartPoints& points)
    {
        const auto found = std::find_if(points.series.begin(), points.series.end(), [&](const auto& series) {
            return !series.animalId.isEmpty() && series.animalId == state_.subject.id;
        });
        if (found == points.series.end()) return nullptr;
        const QPolygonF line = place(points, *found);
        g_.setForeColor(red);
        g_.setPenWidth(subjectWidth);
        g_.drawPolyline(line);
        g_.setTextSize(markSize);
        g_.drawMarks(line);
        g_.setTextSize(ageLabelSize);
        g_.setForeColor(state_.foreColor);
        const mysystem::Date dob = found->dob.isValid() ? mysystem::Date(QDateTime(found->dob, QTime(0, 0)))
                                                        : mysystem::Date();
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QDate date = points.dates.at(static_cast<size_t>(found->first + i));
            const mysystem::Date when = date.isValid() ? mysystem::Date(QDateTime(date, QTime(0, 0)))
                                                       : mysystem::Date();
            QString age = mysystem::getAge(dob, when, false);
            if (age.isEmpty()) age = language::gl(QStringLiteral("No DOB"));
            g_.drawString(age, line.at(i).x() + 3, line.at(i).y() + 10);
        }
        return &*found;
    }

private:
    Graphics& g_;
    const ChartState& state_;
    const double width_;
    const double height_;
    const int span_;
    double maximum_ = 0;
};

// The subject's gain or loss between the first and the last weighing drawn.
QString gainCaption(const ChartState& state, const ChartPoints& points, const ChartPoints::Series& subject)
{
    const double first = points.firstValue;
    const qsizetype lastPoint = subject.first + subject.count - 1;
    const double last = points.points.at(lastPoint).y();
    QString amount = state.weightMeasure.contains(QLatin1String("pounds"), Qt::CaseInsensitive)
                         ? mysystem::convertDblToLbOz(last - first)
                         : withoutTrailingZeros(QString::number(last - first, 'f', 6)) + QLatin1Char(' ')
                               + state.weightMeasure;
    if (const qsizetype minus = amount.indexOf(QLatin1Char('-')); minus >= 0) amount.remove(minus, 1);
    const QDate lastDate = points.dates.at(static_cast<size_t>(lastPoint));
    const qint64 days = points.firstDate.isValid()
                            ? points.firstDate.daysTo(lastDate.isValid() ? lastDate : QDate::currentDate())
                            : 0;
    return state.subject.titleName + QStringLiteral(" (") + (last > first ? QStringLiteral(" Gained ") : QStringLiteral(" Lost "))
           + amount + QStringLiteral(" in ") + QString::number(days) + QStringLiteral(" days") + QLatin1Char(')');
}

// What stands in place of the records when there are none to draw: nothing
// before they were read, the file in use when another program's hold kept
// them out, else the chart's message. Whether the chart is whole.
bool withoutRows(Frame& frame, const ChartPoints& points, const QString& emptyText)
{
    if (points.unread) return false;
    frame.emptyMessage(points.keptOut ? db::lockWait::stoppedWords() : emptyText);
    return !points.failed;
}

bool weightChart(Graphics& g, const ChartPoints& points, const ChartState& shown)
{
    ChartState state = shown;
    state.mode = Mode::Weight;
    Frame frame(g, state);
    frame.border();
    g.setForeColor(state.foreColor);
    g.setTextSize(captionSize);
    g.drawString(unitCaption(state.weightMeasure), 3, captionBaseline);
    if (points.rows == 0) return withoutRows(frame, points, language::gl(QStringLiteral("No weights recorded")));
    if (points.maximum <= 0) return true;
    frame.setMaximum(points.maximum);
    frame.valueGrid();
    frame.ageAxis();
    frame.others(points, weightGreen);
    const ChartPoints::Series* subject = frame.subject(points);
    // A gain or loss takes two weighings: one alone tells none.
    if (subject && subject->count > 1 && sameWord(state.criteria, "current")) {
        g.setTextSize(captionSize);
        g.setForeColor(red);
        g.drawString(gainCaption(state, points, *subject), 100, captionBaseline);
    }
    return true;
}

bool produceChart(Graphics& g, const ChartPoints& points, const ChartState& shown)
{
    ChartState state = shown;
    state.mode = Mode::Produce;
    Frame frame(g, state);
    frame.border();
    g.setForeColor(red);
    g.setTextSize(captionSize);
    g.drawString(state.subject.titleName, 10, captionBaseline);
    if (points.rows == 0) return withoutRows(frame, points, language::gl(QStringLiteral("No produce recorded")));
    if (points.maximum <= 0) return true;
    frame.setMaximum(points.maximum);
    frame.valueGrid();
    frame.ageAxis();
    frame.others(points, produceGreen);
    frame.subject(points);
    return true;
}

} // namespace

double gridStep(double maximum)
{
    const double fifth = maximum / 5;
    const double whole = std::round(fifth);
    if (whole > 0 && 4 * whole <= maximum) return whole;
    if (fifth <= 0) return 0;
    const double scale = std::pow(10.0, 1 - std::floor(std::log10(fifth)));
    return std::round(fifth * scale) / scale;
}

QString gridLabel(double value, double step)
{
    if (step == std::floor(step)) return QString::number(static_cast<qint64>(std::llround(value)));
    // As many decimals as the step has.
    const QString stepText = withoutTrailingZeros(QString::number(step, 'f', 12));
    const qsizetype point = stepText.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(stepText.size() - point - 1);
    return withoutTrailingZeros(QString::number(value, 'f', decimals));
}

QString unitCaption(const QString& weightMeasure)
{
    QString caption = weightMeasure;
    bool wordStart = true;
    for (QChar& c : caption) {
        if (wordStart && c.isLetter()) c = c.toUpper();
        wordStart = c.isSpace();
    }
    return caption;
}

// What was drawn stays; the caller learns the chart is not whole, and the
// error log keeps why.
bool drawWeightChart(Graphics& g, const ChartPoints& points, const ChartState& state)
{
    return guarded::valueOr("charts.drawWeightChart", false, [&] { return weightChart(g, points, state); });
}

bool drawProduceChart(Graphics& g, const ChartPoints& points, const ChartState& state)
{
    return guarded::valueOr("charts.drawProduceChart", false, [&] { return produceChart(g, points, state); });
}

bool drawChart(Graphics& g, const ChartPoints& points, const ChartState& state)
{
    switch (state.mode) {
    case Mode::Weight: return drawWeightChart(g, points, state);
    case Mode::Produce: return drawProduceChart(g, points, state);
    case Mode::None: break;
    }
    return true; // no mode: nothing to draw
}

bool drawWeightChart(Graphics& g, const std::shared_ptr<db::Connection>& connection, const ChartState& state,
                     PointCache& cache)
{
    ChartState weights = state;
    weights.mode = Mode::Weight;
    return drawWeightChart(g, cache.points(connection, weights), state);
}

bool drawProduceChart(Graphics& g, const std::shared_ptr<db::Connection>& connection, const ChartState& state,
                      PointCache& cache)
{
    ChartState produce = state;
    produce.mode = Mode::Produce;
    return drawProduceChart(g, cache.points(connection, produce), state);
}

} // namespace charts
