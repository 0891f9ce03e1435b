#include "engine/reports/reportsections.h"

#include "base/graphics.h"
#include "base/language.h"
#include "base/messages.h"
#include "data/animals/animal.h"
#include "data/pictures/picturefiles.h"
#include "engine/charts/chartdrawing.h"
#include "engine/pdf/pdftable.h"
#include "engine/reports/listsource.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pdfs {

namespace {

// The details page's frame.
constexpr double frameLeft = 20;
constexpr double frameTop = 20;
constexpr double frameWidth = 800;
constexpr double frameHeight = 550;
constexpr double frameLine = 2;

// A list's table.
constexpr double tableLeft = 50;
constexpr double tableTop = 80;
constexpr double continuedTop = 50;
constexpr double tableWidth = 700;
// The room a table leaves at the foot of the page.
constexpr double tableFoot = 100;

// The two charts of a chart page.
constexpr double chartLeft = 50;
constexpr double upperChartTop = 70;
constexpr double lowerChartTop = 320;
// The largest picture that keeps the two charts apart and on the page.
constexpr double chartWidth = 742;
constexpr double chartHeight = lowerChartTop - upperChartTop - 5;

// The gap between the details text and the photo beside it.
constexpr double photoGap = 10;

} // namespace

QSizeF photoBox(const QSize& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    if (ratio < 1) return {std::trunc(photoSide * ratio), photoSide};
    return {photoSide, std::trunc(photoSide / ratio)};
}

std::optional<QImage> mainPhoto(const Animal& animal, bool photosStored)
{
    if (photosStored) return animal.dbPic0;
    // Any picture the file holds, whatever its name ends in: the reader goes
    // by the file's content.
    QImage picture = displayGraphics::openPicture(animal.picture);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

bool addPdfBasicInfo(ReportPages& pages, const QString& name, const QString& details, const QColor& accent,
                     const std::optional<QImage>& photo)
{
    if (!pages.append()) return false;
    Graphics& page = pages.page();
    page.setPenWidth(frameLine);
    page.setForeColor(accent);
    page.drawRect(frameLeft, frameTop, frameWidth, frameHeight);

    // The photo first: it belongs on the details page also when the text
    // runs on to another.
    const bool withPhoto = photo && !photo->isNull() && !photoBox(photo->size()).isEmpty();
    if (withPhoto) {
        const QSizeF box = photoBox(photo->size());
        page.drawPicture(*photo, QRectF(QPointF(photoLeft, photoTop), box));
        page.setPenWidth(1);
        page.setForeColor(Qt::black);
        page.drawRect(photoLeft, photoTop, box.width(), box.height());
    }

    pdf::TextCursor& text = pages.text();
    // The text keeps clear of the photo beside it.
    if (withPhoto) text.keepClearRightOf(photoLeft - photoGap);
    text.setColour(Qt::black);
    text.setFont(fontName, 14, true);
    if (!text.write(name)) return false;
    text.setFont(fontName, 11, false);
    return text.write(QStringLiteral("\n\n") + details);
}

QString pairsCell(const QString& cell, const QString& title)
{
    if (!title.contains(QLatin1String("Pairs"), Qt::CaseInsensitive)) return cell;
    QString text = cell;
    return text.remove(QStringLiteral(".."));
}

pdf::Table listTable(const ListSource& list, const QString& title, int narrowest, double width,
                     const pdf::Table::Style& style)
{
    std::vector<int> shown;
    for (int column = 0; column < list.columnCount(); ++column)
        if (list.actualWidth(column) > narrowest) shown.push_back(column);
    // Fitted to the texts, so that a date or a number is never broken.
    pdf::Table::Style fitted = style;
    fitted.fitColumns = true;
    fitted.headingRows = 1;
    pdf::Table table(static_cast<int>(shown.size()), width, fitted);
    QStringList headings;
    for (int column : shown) headings << list.heading(column);
    table.addRow(headings);
    for (int row = 0; row < list.rowCount(); ++row) {
        QStringList cells;
        for (int column : shown) cells << pairsCell(list.cell(row, column), title);
        table.addRow(cells);
    }
    return table;
}

bool addPdflist(ReportPages& pages, const ListSource& list, const QString& title, const QColor& accent)
{
    if (list.rowCount() < 1) return true;
    if (!pages.append()) return false;
    pdf::TextCursor& text = pages.text();
    text.setColour(Qt::black);
    text.setFont(fontName, 14, false);
    if (!text.write(title + QLatin1Char('\n'))) return false;
    const double height = std::trunc(pages.document().pageSize().height() - tableFoot);

    pdf::Table::Style style;
    style.fontFamily = fontName;
    style.fontSize = 8;
    style.padding = 5;
    style.gridWidthHorizontal = 1;
    style.gridWidthVertical = 1;
    style.gridColourHorizontal = QColor(244, 244, 244);
    style.gridColourVertical = QColor(100, 100, 100);
    style.borderWidth = 2;
    style.borderColour = accent;
    pdf::Table table = listTable(list, title, 0, tableWidth, style);
    table.draw(pages.page(), tableLeft, tableTop, height);
    while (table.haveMore()) {
        if (!pages.continuation()) return false;
        table.draw(pages.page(), tableLeft, continuedTop, height);
    }
    return true;
}

bool addPdfTextBlock(ReportPages& pages, const QString& heading, const QString& text)
{
    if (text.isEmpty()) return true;
    if (!pages.append()) return false;
    pdf::TextCursor& flow = pages.text();
    flow.setColour(Qt::black);
    flow.setFont(fontName, 14, true);
    if (!flow.write(heading)) return false;
    flow.setFont(fontName, 11, false);
    return flow.write(QStringLiteral("\n\n") + text);
}

namespace {

// One chart at its size with its top left corner at (left, top), framed.
bool drawChart(pdf::Document& document, const std::shared_ptr<db::Connection>& connection,
               const charts::ChartState& state, const QSizeF& size, double left, double top)
{
    QPainter& painter = document.painter();
    const double scale = document.graphics().width() > 0
                             ? painter.device()->width() / document.graphics().width()
                             : 1.0;
    painter.save();
    painter.translate(left * scale, top * scale);
    painter.setClipRect(QRectF(0, 0, size.width() * scale, size.height() * scale));
    PainterGraphics area(painter, size);
    charts::PointCache cache;
    bool whole = true;
    switch (state.mode) {
    case charts::Mode::Weight: whole = charts::drawWeightChart(area, connection, state, cache); break;
    case charts::Mode::Produce: whole = charts::drawProduceChart(area, connection, state, cache); break;
    case charts::Mode::None: break;
    }
    painter.restore();
    Graphics& page = document.graphics();
    page.setPenWidth(1);
    page.setForeColor(Qt::black);
    page.drawRect(left, top, size.width(), size.height());
    return whole;
}

} // namespace

bool addPdfChart(ReportPages& pages, const ChartPicture& chart, const QString& title)
{
    if (!pages.append()) return false;
    pdf::TextCursor& text = pages.text();
    text.setColour(Qt::black);
    text.setFont(fontName, 14, false);
    if (!text.write(title + QLatin1Char('\n'))) return false;

    // The control's own comparison stays: each picture draws from a copy.
    charts::ChartState upper = chart.state;
    upper.foreColor = Qt::black;
    charts::ChartState lower = upper;
    if (upper.mode == charts::Mode::Weight) {
        upper.criteria = QStringLiteral("compareAll");
        lower.criteria = QStringLiteral("compareLitter");
    } else {
        // Only the weight chart has a litter comparison; the lower box stays empty.
        lower.mode = charts::Mode::None;
    }
    const QSizeF size(std::min(chart.size.width(), chartWidth), std::min(chart.size.height(), chartHeight));
    bool whole = drawChart(pages.document(), chart.connection, upper, size, chartLeft, upperChartTop);
    whole = drawChart(pages.document(), chart.connection, lower, size, chartLeft, lowerChartTop) && whole;
    if (!whole) messages::msgBox(language::gl(QStringLiteral("The weight chart could not be drawn whole.")));
    return pages.document().isOpen();
}

} // namespace pdfs
