// Every master template drawn for a five-generation pedigree: the page is
// complete and no text is drawn over another text or over the photo.
#include "certificatefixture.h"

#include "engine/certificate/mastertemplates.h"
#include "engine/certificate/storedtemplates.h"
#include "engine/charts/positionlist.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace {

using certificate::MasterTemplate;
using M = MasterTemplate;
using Kind = RecordingGraphics::Kind;

// The arrange window's layout surface.
const QSize surfaceSize(955, 669);

class MasterPages : public CertificateFixture {
protected:
    MasterPages()
    {
        // The certificate text of the settings, on three lines.
        user->customDetails = QStringLiteral("Oakridge Stud\n12 Oak Lane\nTel 01234 567890");
        addPictureFile(0, QSize(800, 600));
    }

    // The page of a master: its settings, and the surface filled for Bella
    // with the master's layout applied.
    certificate::Certificate masterPage(M master)
    {
        const certificate::TemplateValues values = certificate::masterTemplateValues(master);
        settings = certificate::settingsFrom(values);
        charts::ChartModel chart = filledChart();
        QString positions = values.objectPositions;
        charts::AssignObjectPosition(chart.items(), positions);
        certificate::Certificate page;
        page.layout = certificate::snapshotOf(chart, surfaceSize);
        page.settings = settings;
        page.animalId = ids[0];
        page.connection = database.shared();
        page.user = user;
        return page;
    }
};

// The body of each line of text drawn, from its baseline up to the height of
// its capitals, as wide as it is drawn: lines of one box stand closer than
// the font's own line spacing, but their letters never meet.
std::vector<std::pair<QString, QRectF>> textRects(const RecordingGraphics& g)
{
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    std::vector<std::pair<QString, QRectF>> rects;
    for (const RecordingGraphics::Item& item : g.itemsOf(Kind::Text)) {
        QFont font(item.fontName);
        font.setPointSizeF(item.size);
        font.setBold(item.bold);
        font.setItalic(item.italic);
        const QFontMetricsF metrics(font, &device);
        double baseline = item.position.y();
        for (const QString& line : item.text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                rects.emplace_back(line, QRectF(item.position.x(), baseline - metrics.capHeight(),
                                                metrics.horizontalAdvance(line), metrics.capHeight()));
            baseline += metrics.lineSpacing();
        }
    }
    return rects;
}

TEST_F(MasterPages, EveryMasterIsDrawnWithoutTextOverText)
{
    const M masters[] = {M::Basic,
                         M::Individual,
                         M::BirthCertificate,
                         M::Story,
                         M::ThreeGenerationsVertical,
                         M::ThreeGenerationsLandscape,
                         M::ThreeGenerationsPortrait,
                         M::FourGenerationsLandscape,
                         M::FourGenerationsVertical,
                         M::FourGenerationsPortrait,
                         M::FiveGenerationsLandscape,
                         M::FiveGenerationsPortrait,
                         M::FiveGenerationsBox};
    for (const M master : masters) {
        SCOPED_TRACE(int(master));
        const certificate::Certificate page = masterPage(master);
        const bool portrait = page.settings.Orientation == QLatin1String("0");
        const QSizeF size = portrait ? QSizeF(595.28, 841.89) : QSizeF(841.89, 595.28);
        RecordingGraphics g(size.width(), size.height());
        const certificate::RenderResult result = certificate::formatPrintout(g, page);
        ASSERT_TRUE(result.ok) << result.message().toStdString();

        const auto texts = textRects(g);
        EXPECT_GT(texts.size(), 8u);
        const QRectF pageRect(QPointF(0, 0), size);
        // Touching is allowed: each rectangle is narrowed by half a point.
        const auto inner = [](const QRectF& r) { return r.adjusted(0.5, 0.5, -0.5, -0.5); };
        for (size_t a = 0; a < texts.size(); ++a) {
            if (!pageRect.intersects(texts[a].second)) continue;
            for (size_t b = a + 1; b < texts.size(); ++b)
                EXPECT_FALSE(inner(texts[a].second).intersects(inner(texts[b].second)))
                    << texts[a].first.toStdString() << " | " << texts[b].first.toStdString();
        }
        // The photo lies on the page clear of every text.
        for (const auto& picture : g.itemsOf(Kind::Picture)) {
            if (picture.pictureSize != QSize(800, 600)) continue;
            for (const auto& [text, rect] : texts)
                EXPECT_FALSE(inner(picture.rect).intersects(inner(rect))) << "photo | " << text.toStdString();
        }
    }
}

// The preview of a landscape certificate is its page made smaller: the
// birth certificate's title stands as far across the preview as across the
// PDF's page (it stood further right in the preview, whose texts kept their
// points on a narrower canvas).
TEST_F(MasterPages, TheBirthCertificatesTitleStandsInThePreviewWhereThePageHasIt)
{
    const certificate::Certificate page = masterPage(M::BirthCertificate);
    ASSERT_EQ(page.settings.Orientation, QStringLiteral("1"));
    const QSizeF a4(841.89, 595.28);
    RecordingGraphics g(a4.width(), a4.height());
    ASSERT_TRUE(certificate::formatPrintout(g, page).ok);
    QRectF title;
    for (const auto& [line, rect] : textRects(g))
        if (line == QLatin1String("BIRTH CERTIFICATE")) title = rect;
    ASSERT_FALSE(title.isNull());

    certificate::RenderResult result;
    const QImage preview = certificate::renderPreview(page, &result);
    ASSERT_TRUE(result.ok) << result.message().toStdString();
    const QSizeF canvas = certificate::previewSize(page.settings.Orientation);
    ASSERT_EQ(preview.size(), canvas.toSize());
    // The page fills the canvas's width or height, whichever it meets first.
    const double pixelsPerPoint = std::min(canvas.width() / a4.width(), canvas.height() / a4.height());
    int left = preview.width();
    int right = -1;
    for (int y = static_cast<int>(title.top() * pixelsPerPoint); y <= static_cast<int>(title.bottom() * pixelsPerPoint); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            const QColor pixel = preview.pixelColor(x, y);
            if (pixel.red() < 80 && pixel.green() < 80 && pixel.blue() < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    ASSERT_LE(left, right) << "no title in the preview";
    const double shown = (left + right) / 2.0 / (a4.width() * pixelsPerPoint);
    EXPECT_NEAR(shown, title.center().x() / a4.width(), 0.005);
}

} // namespace
