#pragma once
// The inside of the certificate renderer: one page being drawn, with its
// geometry and what the steps share. The steps (brackets, pictures, boxes,
// labels) each live in a file of their own and throw StepFailure for an
// object they need and do not find.

#include "engine/certificate/certificateanimals.h"
#include "engine/certificate/certificaterenderer.h"
#include "engine/describe/render.h"

#include <QColor>
#include <QRectF>

#include <optional>
#include <stdexcept>

class Graphics;

namespace certificate::detail {

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A font as the designer's controls give it: texts read as numbers and flags.
struct FontSpec {
    QString name;
    QString size;
    QString bold;
    QString italic;
    QString colour;
};

class Page {
public:
    Page(Graphics& g, const Certificate& certificate);

    Graphics& g;
    const Certificate& certificate;
    // The certificate's settings, each font size one the page can draw.
    const PrintSettings settings;
    double width = 0;  // the page, in g's units
    double height = 0;
    QSizeF preview;    // the designed preview canvas
    double previewScaleX = 1;
    double previewScaleY = 1;
    double scaleX = 1; // layout units to page units
    double scaleY = 1;
    QRectF marginRect;

    // The object of the layout surface; throws StepFailure when absent.
    const LayoutObject& object(charts::Family family, int index = charts::singleIndex) const;
    // Layout places on the page.
    double x(const LayoutObject& o) const { return static_cast<double>(o.place.left) * scaleX; }
    double y(const LayoutObject& o) const { return static_cast<double>(o.place.top) * scaleY; }
    // Whether something starting at (x, y) can show on the page; objects
    // parked far away are not drawn.
    bool reaches(double atX, double atY) const;
    bool reaches(const QRectF& rect) const;
    // Draws the text (it may hold line ends) when it can show on the page.
    void text(const QString& text, double atX, double atY);

    // The certificate's animals, read on first use.
    CertificateAnimals& animals();
    // A template filled for the animal as in print mode.
    QString replaced(const QString& text, const QString& id);

    static QColor colour(const QString& text);
    void applyFont(const FontSpec& font);

private:
    std::optional<CertificateAnimals> animals_;
    std::optional<describe::Render> render_;
};

// The settings with every size text that holds no font size (see
// printSettings::fontSize) replaced by its box's default: a stored "abc" or
// "0" would draw every text of that font too small to see.
PrintSettings withDrawableFontSizes(const PrintSettings& settings);

void drawBrackets(Page& page);
void drawPhoto(Page& page);
void drawLogo(Page& page);
void drawBoxes(Page& page);
void drawLabels(Page& page);

} // namespace certificate::detail
