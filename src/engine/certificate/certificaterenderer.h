#pragma once
// The pedigree certificate page: background, overlay, border, brackets,
// photo, logo, the 63 animal boxes and the certificate's labels, drawn alike
// on the designer's preview, on paper and into a PDF. The renderer reads
// only the values it is given and the database (the box animals in one
// query, each picture decoded once); it writes nothing and touches no
// widget. Field templates are filled as in print mode, also headless.

#include "data/pictures/displaygraphics.h"
#include "data/certificate/printsettings.h"
#include "engine/certificate/certificatelayout.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

class Graphics;
class User;

namespace db {
class Connection;
}

namespace certificate {

// Everything one page is drawn from.
struct Certificate {
    SurfaceSnapshot layout;   // the arranged layout surface
    PrintSettings settings;   // the designer's controls as copied into a PrintSettings
    QImage background;        // backgroundPicture(...) of the settings; null for none
    QImage logo;              // the designer's logo; null for none
    QString animalId;         // the certificate's animal: photo and custom texts
    bool storePhotos = false; // pictures are kept in the database (User.storePhotos)
    // The herd the custom texts are filled from: its connection and settings record.
    std::shared_ptr<db::Connection> connection;
    std::shared_ptr<const User> user;
    // The herd's picture files, as its dictionary stood when the page was
    // made (the pictures when they are not stored); null: none.
    displayGraphics::DictionaryHolder pictures;
};

// The drawing steps, in order.
enum class Step { Frame, Background, Overlay, Border, Brackets, Photo, Logo, Boxes, Labels };
// "frame", "background", ... for messages and the log.
QString stepName(Step step);

// What a render did: complete, or the step that failed and why. A failed
// page holds what the steps before it drew.
struct RenderResult {
    bool ok = true;
    Step failedStep = Step::Frame;
    QString reason;

    explicit operator bool() const { return ok; }
    // "" when complete, else the step and the reason.
    QString message() const;
};

// The designed preview canvas for an orientation ("0" portrait 760 x 760,
// "1" landscape 760 x 532, "2" half page 760 x 380; any other text is
// landscape). Picture sizes are in its units: previewScaleX = page width /
// its width.
QSizeF previewSize(const QString& orientation);

// Draws the certificate onto g, whose size is the page. A failure is
// returned and written to the error log.
RenderResult formatPrintout(Graphics& g, const Certificate& certificate);

// The preview: a picture of previewSize(orientation), white, with the
// certificate drawn on it; a landscape one ("1") is drawn as its landscape
// page, shown whole at the canvas's size, the other canvases at 72 dpi.
QImage renderPreview(const Certificate& certificate, RenderResult* result = nullptr);

// A fixed test page: three red texts and a blue rectangle.
void formatPrintoutTest(Graphics& g);

} // namespace certificate
