// The certificate animal's photo and the breeder's logo, sized in preview
// units (130 on the longer side at 100 percent).

#include "base/graphics.h"
#include "engine/certificate/certificatepage.h"

namespace certificate::detail {
namespace {

constexpr double viewSize = 130;

// The picture's box at 100 percent: its proportions kept, the longer side 130.
QSizeF viewBox(const QSize& picture)
{
    const double ratio = static_cast<double>(picture.width()) / static_cast<double>(picture.height());
    return ratio < 1 ? QSizeF(viewSize * ratio, viewSize) : QSizeF(viewSize, viewSize / ratio);
}

QRectF placed(const Page& page, const LayoutObject& frame, const QSize& picture, qint64 percent)
{
    const QSizeF box = viewBox(picture);
    const double p = static_cast<double>(percent);
    return QRectF(page.x(frame), page.y(frame), p * box.width() / 100 * page.previewScaleX,
                  p * box.height() / 100 * page.previewScaleX);
}

} // namespace

void drawPhoto(Page& page)
{
    const qint64 percent = printSettings::wholeNumber(page.settings.picsize);
    if (percent == 0) return;
    if (page.certificate.animalId.isEmpty()) throw StepFailure("no animal for the photo");
    const QImage& photo = page.animals().picture(page.certificate.animalId);
    if (photo.isNull()) return;
    const QRectF target = placed(page, page.object(charts::Family::Picture), photo.size(), percent);
    if (!page.reaches(target)) return;
    page.g.drawPicture(photo, target);
    if (printSettings::flag(page.settings.showShadow)) {
        page.g.setForeColor(Page::colour(page.settings.lineColour));
        page.g.drawRect(target.x(), target.y(), target.width(), target.height());
    }
}

void drawLogo(Page& page)
{
    const QImage& logo = page.certificate.logo;
    if (logo.isNull()) return;
    const qint64 transparency = std::clamp<qint64>(printSettings::wholeNumber(page.settings.transparencyLogo), 0, 100);
    const QRectF target =
        placed(page, page.object(charts::Family::Logo), logo.size(), printSettings::wholeNumber(page.settings.logoSize));
    if (page.reaches(target))
        page.g.drawPicture(logo, target, QRectF(), (100.0 - static_cast<double>(transparency)) / 100.0);
}

} // namespace certificate::detail
