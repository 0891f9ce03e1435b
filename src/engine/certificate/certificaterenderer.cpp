#include "engine/certificate/certificaterenderer.h"

#include "base/graphics.h"
#include "data/db/errorlog.h"
#include "data/animals/mysystem_weights.h"
#include "engine/certificate/certificatepage.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/describe/templatevariables.h"
#include "engine/pdf/pdfdocument.h"
#include "engine/pedigree/herdkinship.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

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

namespace detail {

PrintSettings withDrawableFontSizes(const PrintSettings& settings)
{
    using namespace printSettings;
    PrintSettings drawable = settings;
    const std::pair<QString PrintSettings::*, double> sizes[] = {
        {&PrintSettings::titlefontSize, titleFontSizeDefault},
        {&PrintSettings::subjectfontSize, subjectFontSizeDefault},
        {&PrintSettings::fontSize, otherFontSizeDefault},
        {&PrintSettings::customFontSize, customFontSizeDefault},
        {&PrintSettings::customFontSize_1, customFontSizeDefault},
    };
    for (const auto& [member, fallback] : sizes)
        drawable.*member = QString::number(fontSize(settings.*member).value_or(fallback));
    return drawable;
}

Page::Page(Graphics& graphics, const Certificate& c)
    : g(graphics), certificate(c), settings(withDrawableFontSizes(c.settings)), width(graphics.width()), height(graphics.height()),
      preview(previewSize(c.settings.Orientation))
{
    if (c.layout.width <= 0 || c.layout.height <= 0) throw StepFailure("the layout surface has no size");
    if (width <= 0 || height <= 0) throw StepFailure("the page has no size");
    previewScaleY = height / preview.height();
    previewScaleX = width / preview.width();
    scaleX = width / static_cast<double>(c.layout.width);
    scaleY = height / static_cast<double>(c.layout.height);
    const double marginFraction = printSettings::number(settings.Margin) / 100.0;
    const double insetX = width * marginFraction / 2;
    const double insetY = height * marginFraction / 2;
    marginRect = QRectF(insetX, insetY, width - 2 * insetX, height - 2 * insetY);
}

const LayoutObject& Page::object(charts::Family family, int index) const
{
    const LayoutObject* found = certificate.layout.find(family, index);
    if (!found) {
        QString name = QString::fromLatin1(charts::familyName(family));
        if (index != charts::singleIndex) name += QStringLiteral("(%1)").arg(index);
        throw StepFailure(("the layout has no " + name).toStdString());
    }
    return *found;
}

bool Page::reaches(double atX, double atY) const
{
    // Texts run on past their label, so only a start beyond the page's
    // right or bottom edge, or one parked far beyond the page, is left out.
    return std::isfinite(atX) && std::isfinite(atY) && atX < width && atY - 2 * g.textSize() < height &&
           atX > -10 * width && atY > -10 * height;
}

bool Page::reaches(const QRectF& rect) const
{
    return rect.intersects(QRectF(0, 0, width, height)) || (rect.width() == 0 && reaches(rect.x(), rect.y()));
}

void Page::text(const QString& text, double atX, double atY)
{
    if (!text.isEmpty() && reaches(atX, atY)) g.drawText(text, atX, atY);
}

CertificateAnimals& Page::animals()
{
    if (!animals_) {
        QStringList ids;
        QSet<QString> drawn;
        const bool boxPictures = printSettings::wholeNumber(settings.genPicSize) > 3;
        for (int box = 0; box < 63; ++box) {
            const LayoutObject* label = certificate.layout.find(charts::Family::Box, box);
            if (!label || label->animalId.isEmpty()) continue;
            ids << label->animalId;
            // The boxes of the three nearest generations show their pictures.
            if (boxPictures && box <= 14) drawn.insert(label->animalId);
        }
        if (!certificate.animalId.isEmpty()) {
            ids << certificate.animalId;
            if (printSettings::wholeNumber(settings.picsize) != 0) drawn.insert(certificate.animalId);
        }
        animals_.emplace(certificate.connection.get(), certificate.pictures.get(), ids, certificate.storePhotos,
                         drawn);
    }
    return *animals_;
}

QString Page::replaced(const QString& text, const QString& id)
{
    if (text.isEmpty()) return {};
    if (!render_) {
        // Field templates are filled as the open designer fills them, also
        // where no designer is open (reports, tests).
        describe::Render::Source source;
        source.connection = certificate.connection;
        if (certificate.connection) source.kinship = kinship::engine(*certificate.connection);
        source.settings = certificate.user;
        source.designerOpen = true;
        source.herdConnection = true;
        render_.emplace(std::move(source), describe::OutputKind::PlainText, QRandomGenerator::global()->generate());
    }
    return render_->finish(describe::replaceVariables(*render_, text, id));
}

QColor Page::colour(const QString& text)
{
    return mysystem::ConvertStringToColour(text);
}

void Page::applyFont(const FontSpec& font)
{
    g.setFontName(font.name);
    g.setForeColor(colour(font.colour));
    g.setTextSize(printSettings::number(font.size));
    g.setBold(printSettings::flag(font.bold));
    g.setItalic(printSettings::flag(font.italic));
}

namespace {

void drawBackground(Page& page)
{
    const QImage& background = page.certificate.background;
    if (background.isNull()) return;
    const double transparency = std::clamp<double>(printSettings::wholeNumber(page.settings.transparency), 0, 100);
    page.g.drawPicture(background, page.marginRect, QRectF(), (100.0 - transparency) / 100.0);
}

void drawOverlay(Page& page)
{
    if (!printSettings::flag(page.settings.overlay)) return;
    const QImage overlay = overlayPicture(page.settings);
    if (!overlay.isNull()) page.g.drawPicture(overlay, page.marginRect);
}

void drawBorder(Page& page)
{
    if (!printSettings::flag(page.settings.showBorder)) return;
    page.g.setForeColor(Page::colour(page.settings.lineColour));
    const QRectF& r = page.marginRect;
    page.g.drawRect(r.x(), r.y(), r.width(), r.height());
}

struct StepRun {
    Step step;
    void (*draw)(Page&);
};

constexpr StepRun steps[] = {
    {Step::Background, drawBackground}, {Step::Overlay, drawOverlay}, {Step::Border, drawBorder},
    {Step::Brackets, drawBrackets},     {Step::Photo, drawPhoto},     {Step::Logo, drawLogo},
    {Step::Boxes, drawBoxes},           {Step::Labels, drawLabels},
};

RenderResult failed(Step step, const QString& reason)
{
    RenderResult result{false, step, reason};
    Error::writeErrorLog(QStringLiteral("Certificate"), result.message());
    return result;
}

} // namespace
} // namespace detail

RenderResult formatPrintout(Graphics& g, const Certificate& certificate)
{
    using namespace detail;
    std::optional<Page> page;
    try {
        page.emplace(g, certificate);
    } catch (const std::exception& e) {
        return failed(Step::Frame, QString::fromStdString(e.what()));
    }
    for (const StepRun& run : steps) {
        try {
            run.draw(*page);
        } catch (const std::exception& e) {
            return failed(run.step, QString::fromStdString(e.what()));
        }
    }
    return {};
}

QImage renderPreview(const Certificate& certificate, RenderResult* result)
{
    const QSizeF size = previewSize(certificate.settings.Orientation);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A landscape certificate is the landscape page, shown whole on the
    // canvas: every text and picture stands where the PDF and paper put it,
    // at its size in points. The other shapes of canvas show a point as a
    // pixel.
    const bool landscape = certificate.settings.Orientation == QLatin1String("1");
    const QSizeF drawn = landscape ? pdf::pageSize(pdf::Orientation::Landscape) : size;
    const double pixelsPerPoint = std::min(size.width() / drawn.width(), size.height() / drawn.height());
    const int dotsPerMeter = static_cast<int>(std::lround(2834.6 * pixelsPerPoint));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterGraphics g(painter, drawn);
    const RenderResult rendered = formatPrintout(g, certificate);
    if (result) *result = rendered;
    return image;
}

void formatPrintoutTest(Graphics& g)
{
    g.setFontName(QStringLiteral("Helvetica"));
    g.setTextSize(20);
    g.setForeColor(QColor(255, 0, 0));
    g.drawString(QStringLiteral("TEST TEXT"), 100, 100);
    g.drawString(QStringLiteral("TEST TEXT 2"), 100, 400);
    g.drawString(QStringLiteral("TEST TEXT 3"), 100, g.height() - 100);
    g.setForeColor(QColor(0, 0, 255));
    g.drawRect(50, 50, 200, 50);
}

} // namespace certificate
