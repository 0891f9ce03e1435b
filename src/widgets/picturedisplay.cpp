/*
 * Scales a picture into an image well and, on some of those drawings, also saves it as the splash
 * picture. The counter publicVar.intSplashPic is shared by all wells and decides when a save is
 * due.
 */
#include "widgets/picturedisplay.h"

#include "base/atomicfile.h"
#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "widgets/controls/imagewell.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace displayGraphics {
namespace {

constexpr qint64 splashInterval = 6;
constexpr int splashQuality = 50;

bool isPortrait(const QSize& picture) { return picture.width() < picture.height(); }

bool writeSplashPicture(const QPixmap& picture)
{
    if (publicVar.imageFolder.isEmpty()) return false;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // Encoding happens in memory first, so a picture that cannot be encoded leaves the existing
    // file untouched.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPG", splashQuality)) return false;
    const QString path = QDir(publicVar.imageFolder).filePath(QStringLiteral("splash.jpg"));
    return atomicFile::writeFile(path, jpeg).ok;
}

QPixmap drawnAt(const QPixmap& picture, const QSize& size, int transparency)
{
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // 0 is opaque, 25 gives an opacity of 0.75 and 100 is invisible; values outside that range are
    // clamped.
    painter.setOpacity(1.0 - std::clamp(transparency, 0, 100) / 100.0);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    // The painter must let go of the image before it is moved away.
    painter.end();
    return QPixmap::fromImage(std::move(drawn));
}

} // namespace

QSize wellPictureSize(const QSize& picture, const QSize& well)
{
    if (picture.isEmpty() || well.isEmpty()) return {};
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    const QSize target = isPortrait(picture) ? QSize(static_cast<int>(well.height() * ratio), well.height())
                                             : QSize(well.width(), static_cast<int>(well.width() / ratio));
    // In a well of 441 by 334, a 400 by 300 picture becomes 441 by 330 and fits. A square one
    // would be 441 by 441, so it is fitted whole instead, as 334 by 334.
    const QSize drawn = target.width() <= well.width() && target.height() <= well.height()
                            ? target
                            : picture.scaled(well, Qt::KeepAspectRatio);
    // A sliver of a picture still shows as one point.
    return drawn.expandedTo(QSize(1, 1));
}

void drawImageWellPic(ImageWell* well, const QPixmap& picture, int transparency)
{
    if (!well || picture.isNull()) return;
    const QSize size = wellPictureSize(picture.size(), well->size());
    if (size.isEmpty()) return;
    // Due at counts 0, 6, 12 and so on, for pictures that are not portrait. A portrait picture
    // still advances the count, while a failed save does not, so the next drawing tries again.
    const bool splashDue = !isPortrait(picture.size()) && publicVar.intSplashPic % splashInterval == 0;
    const bool counted = !splashDue || writeSplashPicture(picture);
    well->setImage(drawnAt(picture, size, transparency));
    if (counted) ++publicVar.intSplashPic;
}

void showBackgrounds()
{
    // The desktop tells the user itself when it cannot open a browser.
    QDesktopServices::openUrl(programSettings::backgroundsPageUrl());
}

} // namespace displayGraphics
