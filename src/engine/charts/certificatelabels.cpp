#include "engine/charts/certificatelabels.h"

#include <QPainter>

namespace charts {
namespace {

void fillLabel(ChartModel& chart, Family family, int index, const std::optional<QString>& text)
{
    ChartItem* item = chart.item(family, index);
    if (!item) return;
    chart.setColour(*item, ColourRole::Plain);
    if (text) item->text = *text;
}

} // namespace

void fillDetails(ChartModel& chart, const CertificateTexts& texts)
{
    fillLabel(chart, Family::BoldTitle, singleIndex, texts.boldTitle);
    fillLabel(chart, Family::Name, singleIndex, texts.name);
    fillLabel(chart, Family::Details, singleIndex, texts.details);
    fillLabel(chart, Family::Association, singleIndex, texts.association);
    fillLabel(chart, Family::CustomDetails, 0, texts.customDetails[0]);
    fillLabel(chart, Family::CustomDetails, 1, texts.customDetails[1]);
    fillLabel(chart, Family::Signed, singleIndex, texts.certification);
    fillLabel(chart, Family::PlainText, singleIndex, texts.plainText);
}

QImage makeBackdrop(const QSize& size, const QImage& background, const QImage& overlay)
{
    QImage backdrop(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    backdrop.fill(Qt::transparent);
    if (backdrop.isNull()) return backdrop;
    QPainter painter(&backdrop);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect all(QPoint(0, 0), size);
    if (!background.isNull()) painter.drawImage(all, background);
    if (!overlay.isNull()) painter.drawImage(all, overlay);
    return backdrop;
}

} // namespace charts
