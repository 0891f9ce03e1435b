#pragma once
// The weight chart and the produce chart, drawn on any surface: the chart
// control's canvas, a printed page, a PDF page or a picture. Both draw the
// subject's records as a red line of dots over its age in days beside the
// records of its comparison set in green, in a frame with a value grid and
// an age axis scaled to the surface.

#include "engine/charts/chartpoints.h"
#include "engine/charts/chartstate.h"

class Graphics;

namespace charts {

// Each draws the records read before (readPoints, PointCache) and reads
// nothing, so a paint may call them; each returns whether the drawing is
// complete: false when the records were not read or could not be (the
// connection null or closed, a failed query, another program's hold of the
// file) or a failure ended the drawing part way, so that a page writer does
// not take a part drawing for the chart. drawChart draws the state's mode.
bool drawWeightChart(Graphics& g, const ChartPoints& points, const ChartState& state);
bool drawProduceChart(Graphics& g, const ChartPoints& points, const ChartState& state);
bool drawChart(Graphics& g, const ChartPoints& points, const ChartState& state);

// For page writers: each reads the records from `connection` (through the
// cache) first, then draws them. A read may wait for another program's hold
// of the file with the event loop turning: never from a paint.
bool drawWeightChart(Graphics& g, const std::shared_ptr<db::Connection>& connection, const ChartState& state,
                     PointCache& cache);
bool drawProduceChart(Graphics& g, const std::shared_ptr<db::Connection>& connection, const ChartState& state,
                      PointCache& cache);

// The distance between the lines of the value grid for a scale top: the top
// over 5, rounded to a whole number, unless that gives 0 or puts the fourth
// line above the top; then the top over 5 to two significant digits.
double gridStep(double maximum);
// A grid value as its label: a plain number without trailing zeros.
QString gridLabel(double value, double step);

// The unit of weight as the chart's caption: each word with a capital.
QString unitCaption(const QString& weightMeasure);

} // namespace charts
