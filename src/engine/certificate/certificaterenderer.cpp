#include "engine/certificate/certificaterenderer.h"

#include "base/graphics.h"

#include <QPainter>

namespace certificate {

QString stepName(Step step)
{
    switch (step) {
    case Step::Frame: return QStringLiteral("frame");
    case Step::Background: return QStringLiteral("background");
    case Step::Overlay: return QStringLiteral("overlay");
    case Step::Border: return QStringLiteral("border");
    case Step::Brackets: return QStringLiteral("brackets");
    case Step::Photo: return QStringLiteral("photo");
    case Step::Logo: return QStringLiteral("logo");
    case Step::Boxes: return QStringLiteral("boxes");
    case Step::Labels: return QStringLiteral("labels");
    }
    return {};
}

QString RenderResult::message() const
{
    return ok ? QString() : stepName(failedStep) + QStringLiteral(": ") + reason;
}

QSizeF previewSize(const QString& orientation)
{
    if (orientation == QLatin1String("0")) return {760, 760};
    if (orientation == QLatin1String("2")) return {760, 380};
    return {760, 532};
}

RenderResult formatPrintout(Graphics&, const Certificate&)
{
    return {};
}

QImage renderPreview(const Certificate& certificate, RenderResult* result)
{
    const QSizeF size = previewSize(certificate.settings.Orientation);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterGraphics g(painter, size);
    const RenderResult rendered = formatPrintout(g, certificate);
    if (result) *result = rendered;
    return image;
}

void formatPrintoutTest(Graphics&) {}

} // namespace certificate
