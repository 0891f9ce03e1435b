#pragma once
// Putting pictures on screen: image wells, built-in backgrounds, species icons.

#include <QPixmap>

class ImageWell;

namespace displayGraphics {

// Shows the picture in the well, fitted inside it with its aspect ratio kept
// (a picture that fits already keeps its size); transparency in percent
// (0 opaque, 100 invisible). No picture empties the well.
void drawImageWellPic(ImageWell* well, const QPixmap& picture, int transparency);

} // namespace displayGraphics
