#pragma once
// Putting pictures on screen: image wells and the page of further
// certificate backgrounds.

#include <QPixmap>
#include <QSize>

class ImageWell;

namespace displayGraphics {

// The size a picture is drawn at in a well: a portrait picture takes the
// well's height, a landscape or square one the well's width, the aspect ratio
// kept; when that would reach beyond the well, the picture is fitted inside
// it instead. Small pictures are enlarged.
QSize wellPictureSize(const QSize& picture, const QSize& well);

// Shows the picture in the well at wellPictureSize, transparency in percent
// (0 opaque, 100 invisible), and counts it in publicVar.intSplashPic. Every
// sixth count, starting with the first, a landscape or square picture is also
// written full size as "splash.jpg" (JPEG quality 50) into the Pictures
// folder for the splash window; when that write fails the count stays, so the
// next such picture tries again. No picture leaves the well as it was.
void drawImageWellPic(ImageWell* well, const QPixmap& picture, int transparency);

// Opens the maker's page of further certificate backgrounds in the desktop's browser.
void showBackgrounds();

} // namespace displayGraphics
