#pragma once
// The program's own pictures chosen by a word: the species icons and the
// built-in certificate backgrounds; and the copy with an alpha channel that
// the certificate draws into with a transparency.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace displayGraphics {

// The species icon of a species word: compared as a whole, letter case
// ignored, with the user's-language text of each species word in order; no
// match (also an empty word) gives `add`.
const QPixmap& getIcon(const QString& word);

// The built-in certificate background of a background name (compared as a
// whole, letter case ignored, untranslated); an empty name gives `blank`, an
// unknown one a null picture.
const QPixmap& getBuiltInBackgroundName(const QString& name);

// A new picture of the same size with an alpha channel, holding a copy of the
// picture; a null picture gives a null picture. An image, since a pixmap
// drops an alpha channel that no pixel uses yet.
QImage ConvertToAlphaPicture(const QPixmap& picture);

} // namespace displayGraphics
