#pragma once
// The pictures behind and over the certificate: the background a template
// names or holds, and the overlay.

#include "data/certificate/printsettings.h"

#include <QImage>
#include <QString>

namespace certificate {

// The background: with pictures stored in the database, the template's own
// picture when it holds one; otherwise a picture file of that name in the
// pictures folder, then in the backgrounds folder; then the built-in
// background of that name ("" is the blank one). Null for none (an unknown name, a name that
// would lead out of its folder, a file that is no picture).
QImage backgroundPicture(const PrintSettings& settings, bool storePhotos, const QString& picturesFolder,
                         const QString& backgroundsFolder);

// The overlay: null unless the template's overlay flag is on; then the
// picture of its overlay type ("4g box", "5g box", "3g vert", "4g vert",
// any other text "4g box").
QImage overlayPicture(const PrintSettings& settings);

// The ornament drawn for each bracket in a picture style; null for the line
// styles and unknown styles.
QImage bracketPicture(const QString& style);

} // namespace certificate
