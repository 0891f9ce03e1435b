#include "widgets/picturedisplay.h"

#include "widgets/controls/imagewell.h"

namespace displayGraphics {

void drawImageWellPic(ImageWell* well, const QPixmap& picture, int transparency)
{
    if (!well) return;
    Q_UNUSED(transparency)
    well->setImage(picture);
}

} // namespace displayGraphics
