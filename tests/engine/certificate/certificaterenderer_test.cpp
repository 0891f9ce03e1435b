// The certificate page as drawn: what the recording surface lists for each
// step, and pixels of 72-dpi pictures.

#include "certificatefixture.h"

#include "base/pictures.h"
#include "data/db/errorlog.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/certificatetext.h"

#include <QFile>

#include <cmath>

namespace {

using charts::Family;
using Kind = RecordingGraphics::Kind;

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

class CertificateRenderer : public CertificateFixture {
protected:
    // Drawn on a page of the layout's own size: layout places are page places.
    RecordingGraphics record(const certificate::Certificate& c, QSizeF size = QSizeF())
    {
        if (size.isEmpty()) size = QSizeF(c.layout.width, c.layout.height);
        RecordingGraphics g(size.width(), size.height());
        const certificate::RenderResult result = certificate::formatPrintout(g, c);
        EXPECT_TRUE(result.ok) << result.message().toStdString();
        return g;
    }

    static const certificate::LayoutObject& object(const certificate::Certificate& c, Family family,
                                                    int index = charts::singleIndex)
    {
        const certificate::LayoutObject* found = c.layout.find(family, index);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    static std::vector<RecordingGraphics::Item> textsAt(const RecordingGraphics& g, double y)
    {
        std::vector<RecordingGraphics::Item> found;
        for (const auto& item : g.itemsOf(Kind::Text))
            if (std::abs(item.position.y() - y) < 0.001) found.push_back(item);
        return found;
    }
};

TEST_F(CertificateRenderer, TheSnapshotHoldsTheSurfacesObjectsInControlOrder)
{
    certificate::SurfaceSnapshot snapshot = layout();
    ASSERT_EQ(snapshot.objects.size(), 109u);
    EXPECT_EQ(snapshot.width, 983);
    EXPECT_EQ(snapshot.objects[0].family, Family::Box);
    EXPECT_EQ(snapshot.objects[0].animalId, ids[0]);
    EXPECT_EQ(snapshot.find(Family::Box, 62)->animalId, ids[62]);
    EXPECT_EQ(snapshot.objects[1].family, Family::Bracket);
    EXPECT_EQ(snapshot.objects[1].index, 1);
    // Labels and canvases listed apart, each kind in control order.
    snapshot.objects[0].place.left = -5;
    snapshot.objects[0].place.top = 12;
    snapshot.objects[1].place.left = 4000000000;
    EXPECT_TRUE(certificate::getLabelPositions(snapshot).startsWith(QStringLiteral("-5,12,")));
    EXPECT_TRUE(certificate::getCanvasPositions(snapshot).startsWith(QStringLiteral("4000000000,")));
    const qsizetype labels = certificate::getLabelPositions(snapshot).count(QLatin1Char(','));
    const qsizetype canvases = certificate::getCanvasPositions(snapshot).count(QLatin1Char(','));
    EXPECT_EQ(labels + canvases, 2 * 109);
    EXPECT_EQ(canvases, 2 * 33);
    certificate::SurfaceSnapshot empty;
    EXPECT_EQ(certificate::getLabelPositions(empty), QString());
}

TEST_F(CertificateRenderer, TheMarginFramesBackgroundOverlayAndBorder)
{
    QImage background = filled(QSize(30, 10), QColor(200, 180, 120));
    struct Case {
        const char* margin;
        const char* transparency;
        bool overlay;
        QRectF frame;
        double opacity;
    };
    const Case cases[] = {
        {"0", "0", false, QRectF(0, 0, 842, 595), 1.0},
        {"20", "40", true, QRectF(84.2, 59.5, 673.6, 476), 0.6},
        {"20", "100", true, QRectF(84.2, 59.5, 673.6, 476), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin + std::string("/") + c.transparency);
        settings.Margin = QLatin1String(c.margin);
        settings.transparency = QLatin1String(c.transparency);
        settings.showBorder = QStringLiteral("True");
        settings.lineColour = QStringLiteral("10,20,30");
        settings.overlay = c.overlay ? QStringLiteral("True") : QStringLiteral("False");
        settings.overlayType = QString();
        certificate::Certificate cert = certificateOf();
        cert.background = background;
        const RecordingGraphics g = record(cert, QSizeF(842, 595));

        const auto pictures = g.itemsOf(Kind::Picture);
        ASSERT_EQ(pictures.size(), c.overlay ? 2u : 1u);
        for (const auto& picture : pictures) {
            EXPECT_NEAR(picture.rect.x(), c.frame.x(), 1e-9);
            EXPECT_NEAR(picture.rect.y(), c.frame.y(), 1e-9);
            EXPECT_NEAR(picture.rect.width(), c.frame.width(), 1e-9);
            EXPECT_NEAR(picture.rect.height(), c.frame.height(), 1e-9);
        }
        EXPECT_EQ(pictures[0].pictureSize, QSize(30, 10));
        EXPECT_DOUBLE_EQ(pictures[0].opacity, c.opacity);
        // An overlay without a type is the four-generation box.
        if (c.overlay) { EXPECT_EQ(pictures[1].pictureSize, pictures::background_box_4g().size()); }
        const auto border = g.itemsOf(Kind::Rect);
        ASSERT_FALSE(border.empty());
        EXPECT_EQ(border[0].colour, QColor(10, 20, 30));
        EXPECT_NEAR(border[0].rect.width(), c.frame.width(), 1e-9);
    }
}

TEST_F(CertificateRenderer, AnInvisibleBackgroundLeavesThePageWhite)
{
    settings.transparency = QStringLiteral("100");
    certificate::Certificate cert = certificateOf();
    cert.background = filled(QSize(20, 20), QColor(0, 0, 0));
    QImage image = page(QSizeF(983, 667));
    ASSERT_TRUE(draw(image, cert).ok);
    EXPECT_EQ(image.pixelColor(3, 660), QColor(Qt::white));
    settings.transparency = QStringLiteral("0");
    cert.settings = settings;
    ASSERT_TRUE(draw(image, cert).ok);
    EXPECT_EQ(image.pixelColor(3, 660), QColor(Qt::black));
}

TEST_F(CertificateRenderer, BracketsAreLinesInTheirColoursOrOrnamentsByGeneration)
{
    struct Case {
        const char* style;
        const char* width;
        Kind kind;
        QColor upper; // colour of the upper arm and quarter
        QColor lower; // colour of the lower quarter and arm
    };
    const Case cases[] = {
        {"Lines", "3", Kind::Fill, QColor(10, 20, 30), QColor(10, 20, 30)},
        {"old lines", "1", Kind::Fill, QColor(10, 20, 30), QColor(10, 20, 30)},
        {"LINES (Blue and Pink)", "2", Kind::Fill, QColor(0, 153, 255), QColor(255, 144, 144)},
        {"Curly Brown", "3", Kind::Picture, QColor(), QColor()},
        {"swirls", "2", Kind::Picture, QColor(), QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        settings.bracketType = QLatin1String(c.style);
        settings.bracketWidth = QLatin1String(c.width);
        settings.lineColour = QStringLiteral("10,20,30");
        certificate::Certificate cert = certificateOf();
        // A hidden bracket draws nothing.
        for (auto& o : cert.layout.objects)
            if (o.family == Family::Bracket && o.index == 30) o.visible = false;
        const RecordingGraphics g = record(cert);
        const double v = QString::fromLatin1(c.width).toDouble();
        const auto& bracket = object(cert, Family::Bracket, 0);
        const double l = bracket.place.left, t = bracket.place.top, h = bracket.place.height;
        const auto items = g.itemsOf(c.kind);
        if (c.kind == Kind::Fill) {
            ASSERT_EQ(items.size(), 4u * 30);
            EXPECT_EQ(items[0].rect, QRectF(l, t, 2 * v, v + 1));
            EXPECT_EQ(items[1].rect, QRectF(l, t, v, h * 0.25));
            EXPECT_EQ(items[2].rect, QRectF(l, t + h * 0.75, v, h * 0.25));
            EXPECT_EQ(items[3].rect, QRectF(l, t + h - v, 2 * v, v + 1));
            EXPECT_EQ(items[0].colour, c.upper);
            EXPECT_EQ(items[1].colour, c.upper);
            EXPECT_EQ(items[2].colour, c.lower);
            EXPECT_EQ(items[3].colour, c.lower);
        } else {
            ASSERT_EQ(items.size(), 30u);
            EXPECT_EQ(items[0].pictureSize, certificate::bracketPicture(QLatin1String(c.style)).size());
            // The subject's bracket 5 times as wide as the outermost ones.
            EXPECT_EQ(items[0].rect, QRectF(l - 15, t, 2 * v * 5, h));
            const auto& outer = object(cert, Family::Bracket, 29);
            EXPECT_EQ(items[29].rect, QRectF(outer.place.left - 3.0, outer.place.top, 2 * v, outer.place.height));
        }
    }
}

TEST_F(CertificateRenderer, ThePhotoKeepsItsProportionsAtItsSizeAndComesFromTheChosenStore)
{
    struct Case {
        const char* what;
        const char* storePhotos;
        bool file;
        const char* extension;
        bool stored;
        bool drawn;
    };
    const Case cases[] = {
        {"a JPEG file", "False", true, "JPG", false, true},
        {"a PNG file", "False", true, "png", false, false},
        {"stored", "True", false, "jpg", true, true},
        {"stored store, only a file", "TRUE", true, "jpg", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database.exec(QStringLiteral("DELETE FROM pictures"));
        const QDir pictureFolder(displayGraphics::imageFolder(dataFolder.path()));
        for (const QString& f : pictureFolder.entryList(QDir::Files)) QFile::remove(pictureFolder.filePath(f));
        if (c.file) addPictureFile(0, QSize(800, 600), c.extension);
        if (c.stored) storePicture(0, QSize(800, 600));
        user->storePhotos = QLatin1String(c.storePhotos);
        settings.picsize = QStringLiteral("150");
        settings.showShadow = QStringLiteral("True");
        settings.lineColour = QStringLiteral("0,128,0");
        const certificate::Certificate cert = certificateOf();
        // The preview: a page unit is a preview pixel.
        const RecordingGraphics g = record(cert, QSizeF(760, 532));
        const auto pictures = g.itemsOf(Kind::Picture);
        ASSERT_EQ(pictures.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        const auto& frame = object(cert, Family::Picture);
        const QRectF expected(frame.place.left * 760.0 / 983, frame.place.top * 532.0 / 667, 195, 146.25);
        EXPECT_EQ(pictures[0].rect, expected);
        const auto outline = g.itemsOf(Kind::Rect);
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_EQ(outline[0].rect, expected);
        EXPECT_EQ(outline[0].colour, QColor(0, 128, 0));
    }
}

TEST_F(CertificateRenderer, TheLogoFollowsItsSizeAndTransparency)
{
    struct Case {
        const char* size;
        const char* transparency;
        QSizeF drawn;
        double opacity;
    };
    const Case cases[] = {
        {"100", "0", QSizeF(97.5, 130), 1.0},
        {"200", "30", QSizeF(195, 260), 0.7},
        {"100", "100", QSizeF(97.5, 130), 0.0},
        {"0", "0", QSizeF(0, 0), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size + std::string("/") + c.transparency);
        settings.logoSize = QLatin1String(c.size);
        settings.transparencyLogo = QLatin1String(c.transparency);
        certificate::Certificate cert = certificateOf();
        cert.logo = filled(QSize(600, 800), red);
        const RecordingGraphics g = record(cert, QSizeF(760, 532));
        const auto pictures = g.itemsOf(Kind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].rect.size(), c.drawn);
        EXPECT_DOUBLE_EQ(pictures[0].opacity, c.opacity);
    }
}

TEST_F(CertificateRenderer, EachGenerationColumnTakesItsOwnTemplate)
{
    settings.gen0 = QStringLiteral("Gen0 [name]");
    settings.gen1 = QStringLiteral("Gen1 [name]");
    settings.gen2 = QStringLiteral("Gen2 [name]");
    settings.gen3 = QStringLiteral("Gen3 [name]");
    settings.gen4 = QStringLiteral("Gen4 [name]");
    settings.gen5 = QStringLiteral("Gen5 [name]");
    const RecordingGraphics g = record(certificateOf());
    for (int column = 0; column <= 5; ++column) {
        const QString leading = QStringLiteral("Gen%1 ").arg(column);
        EXPECT_EQ(g.texts().count(leading), 1 << column) << column;
    }
    for (int box : {0, 1, 2, 3, 6, 7, 14, 15, 30, 31, 62})
        EXPECT_EQ(certificate::getGenerationColumn(box), box == 0 ? 0 : static_cast<int>(std::log2(box + 1)));
    for (qint64 outside : {63, 127, -1}) EXPECT_EQ(certificate::getGenerationColumn(outside), 5);
}

TEST_F(CertificateRenderer, NameRunsAbutOnOneBaselineInTheirColours)
{
    struct Case {
        const char* wholePrefix;
        const char* wholeSuffix;
        QColor prefix, name, suffix;
    };
    const QColor nameColour(0, 100, 0);
    const Case cases[] = {
        {"", "", red, nameColour, blue},
        {"True", "", red, red, red},
        {"", "True", blue, blue, blue},
        {"True", "True", blue, red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wholePrefix + std::string("/") + c.wholeSuffix);
        settings.gen1 = QStringLiteral("Sire: [prefix] [name] [suffix] born [dob]");
        settings.nameColour = QStringLiteral("0,100,0");
        settings.FontBold = QStringLiteral("True");
        settings.prefixPartColour = QLatin1String(c.wholePrefix);
        settings.suffixPartColour = QLatin1String(c.wholeSuffix);
        const certificate::Certificate cert = certificateOf();
        const RecordingGraphics g = record(cert);
        const auto* sireName = g.findText(QStringLiteral("Sire"));
        ASSERT_NE(sireName, nullptr) << g.texts().join('|').toStdString();
        const auto line = textsAt(g, sireName->position.y());
        QStringList runs;
        for (const auto& run : line) runs << run.text;
        EXPECT_EQ(runs, (QStringList{"Sire: ", "Ch ", "Sire", " BIS", "  born 02/05/2020"}));
        ASSERT_EQ(line.size(), 5u);
        EXPECT_EQ(line[0].colour, black);
        EXPECT_FALSE(line[0].bold);
        EXPECT_EQ(line[1].colour, c.prefix);
        EXPECT_EQ(line[2].colour, c.name);
        EXPECT_EQ(line[3].colour, c.suffix);
        EXPECT_EQ(line[4].colour, black);
        EXPECT_FALSE(line[4].bold);
        const auto& sire = object(cert, Family::Box, 1);
        EXPECT_DOUBLE_EQ(line[0].position.x(), sire.place.left + 2);
        // Each run starts where the one before ends, measured in the bold
        // style (the last in the regular one), cut to whole points.
        RecordingGraphics measure(10, 10);
        measure.setFontName(settings.FontName);
        measure.setTextSize(8);
        measure.setBold(true);
        double x = line[0].position.x();
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (i == 4) measure.setBold(false);
            x = std::trunc(x + measure.stringWidth(line[i - 1].text));
            EXPECT_DOUBLE_EQ(line[i].position.x(), x) << i;
        }
    }
}

TEST_F(CertificateRenderer, DetailsFollowTheNameLineBesideTheBoxPicture)
{
    settings.gen0 = QStringLiteral("[name]\n[sex]\n\n\n[dob]");
    settings.genPicSize = QStringLiteral("100");
    addPictureFile(0, QSize(200, 100));
    const certificate::Certificate cert = certificateOf();
    const RecordingGraphics g = record(cert, QSizeF(760, 532));
    const auto* name = g.findText(QStringLiteral("Bella"));
    ASSERT_NE(name, nullptr);
    // The picture 50 high at the box's text left, 4 below the name's baseline.
    const double textLeft = object(cert, Family::Box, 0).place.left * 760.0 / 983 + 2;
    const auto pictures = g.itemsOf(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect, QRectF(textLeft, name->position.y() + 4, 100, 50));
    const auto* sex = g.findText(QStringLiteral("female"));
    const auto* dob = g.findText(QStringLiteral("01/05/2020"));
    ASSERT_NE(sex, nullptr);
    ASSERT_NE(dob, nullptr) << g.texts().join('|').toStdString();
    EXPECT_EQ(sex->position, QPointF(std::trunc(textLeft + 100 + 4), std::trunc(8 + name->position.y() + 4)));
    // Three line ends in a row leave one empty line.
    EXPECT_EQ(dob->position.y(), sex->position.y() + 16);
    EXPECT_EQ(sex->colour, black);
    EXPECT_EQ(sex->size, 8);
}

TEST_F(CertificateRenderer, TheLabelsTakeTheirFontsAndHandTheRestOn)
{
    settings.otherDetails = QStringLiteral("[sex]\r\nB\rC");
    settings.customFontColour = QStringLiteral("0,0,200");
    const certificate::Certificate cert = certificateOf();
    const RecordingGraphics g = record(cert);

    const auto* title = g.findText(QStringLiteral("Oakridge Stud"));
    ASSERT_NE(title, nullptr);
    const auto& titleLabel = object(cert, Family::BoldTitle);
    EXPECT_EQ(title->position, QPointF(titleLabel.place.left, titleLabel.place.top + 12));
    EXPECT_EQ(title->fontName, QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->colour, QColor(0, 0, 128));
    const auto* name = g.findText(QStringLiteral("Ch Bella"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->size, 10);
    EXPECT_EQ(name->fontName, QStringLiteral("Liberation Sans"));

    // Custom lines one other-text size + 2 apart, the first filled for Bella.
    const auto& custom = object(cert, Family::CustomDetails, 0);
    const double top = custom.place.top;
    for (const auto& [text, y] : {std::pair{"female", top + 12}, {"B", top + 22}, {"C", top + 32}}) {
        const auto* line = g.findText(QLatin1String(text));
        ASSERT_NE(line, nullptr) << text;
        EXPECT_EQ(line->position.y(), y) << text;
        EXPECT_EQ(line->colour, QColor(0, 0, 200));
    }
    const auto* details = g.findText(QStringLiteral("Bred with care"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->colour, black);
    EXPECT_EQ(details->size, 8);
    // The organisation takes the colour of the last heading drawn.
    const auto* heading = g.findText(QStringLiteral("G.G.G. Grandparents"));
    const auto* organisation = g.findText(QStringLiteral("Cavy Club"));
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(organisation, nullptr);
    EXPECT_EQ(organisation->colour, heading->colour);
    EXPECT_EQ(organisation->size, 8);
}

TEST_F(CertificateRenderer, ObjectsParkedFarOffThePageDrawNothing)
{
    certificate::Certificate cert = certificateOf();
    for (auto& o : cert.layout.objects)
        if (o.family == Family::Name || (o.family == Family::Box && o.index == 1)) o.place.left = -2147482645;
    const RecordingGraphics g = record(cert);
    EXPECT_EQ(g.findText(QStringLiteral("Ch Bella")), nullptr);
    EXPECT_EQ(g.findText(QStringLiteral("Sire")), nullptr);
    EXPECT_NE(g.findText(QStringLiteral("Dam")), nullptr);
}

TEST_F(CertificateRenderer, AFailingStepEndsThePageAndIsReturnedAndLogged)
{
    struct Case {
        const char* what;
        std::function<void(certificate::Certificate&)> spoil;
        certificate::Step step;
        bool nameDrawn;
    };
    const Case cases[] = {
        {"a bracket missing",
         [](certificate::Certificate& c) {
             std::erase_if(c.layout.objects, [](const auto& o) { return o.family == Family::Bracket && o.index == 5; });
         },
         certificate::Step::Brackets, false},
        {"no animal", [](certificate::Certificate& c) { c.animalId.clear(); }, certificate::Step::Labels, true},
        {"a surface of no size", [](certificate::Certificate& c) { c.layout.width = 0; }, certificate::Step::Frame, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        certificate::Certificate cert = certificateOf();
        c.spoil(cert);
        RecordingGraphics g(cert.layout.width > 0 ? cert.layout.width : 983, 667);
        const certificate::RenderResult result = certificate::formatPrintout(g, cert);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failedStep, c.step);
        EXPECT_EQ(g.findText(QStringLiteral("Ch Bella")) != nullptr, c.nameDrawn);
        QFile log(Error::logFilePath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(result.message()));
    }
}

TEST_F(CertificateRenderer, TheTitleNamePictureColoursPrefixNameAndSuffix)
{
    const auto colours = [](const QImage& image) {
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255) found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    struct Case {
        bool wholePrefix;
        QSet<QRgb> shown;
    };
    const Case cases[] = {
        {false, {0xFF0000, 0x00FF00, 0x0000FF}},
        {true, {0xFF0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wholePrefix);
        QImage picture(300, 20, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        const certificate::TitleNameColours painted{red, QColor(0, 255, 0), blue, c.wholePrefix, false};
        const QImage drawn =
            certificate::makePrintTitleName(database.connection(), QStringLiteral("[prefix] [name] [suffix]"), ids[1],
                                            painted, 45, picture);
        // Anti-aliased edges aside, every opaque pixel has one of the colours.
        EXPECT_EQ(colours(drawn), c.shown);
    }
}

// A size text that holds no font size (stored templates may hold any text)
// draws at its box's default, so no text of the page shrinks out of sight.
TEST_F(CertificateRenderer, SizesThatHoldNoFontSizeDrawAtTheirBoxesDefault)
{
    settings.otherDetails = QStringLiteral("First custom");
    settings.otherDetails_1 = QStringLiteral("Second custom");
    // Each font's size and a text drawn in it.
    const struct {
        QString PrintSettings::*size;
        const char* text;
        double fallback;
    } fonts[] = {
        {&PrintSettings::titlefontSize, "Oakridge Stud", 12},
        {&PrintSettings::subjectfontSize, "Ch Bella", 10},
        {&PrintSettings::fontSize, "Bred with care", 8},
        {&PrintSettings::customFontSize, "First custom", 12},
        {&PrintSettings::customFontSize_1, "Second custom", 12},
    };
    const struct {
        const char* stored;
        double drawn; // 0: the box's default
    } cases[] = {
        {"abc", 0}, {"", 0},     {"0", 0},       {"-3", 0},       {"12", 12},     {"12.5", 12.5}, {"1e9", 0},
        {"9", 9},   {" 14 ", 14}, {"6", 6},      {"128", 128},    {"5.9", 0},     {"129", 0},     {"1,5", 0},
        {"nan", 0}, {"inf", 0},  {"14pt", 0},   {"+12", 0},      {"0x10", 0},    {"20.", 20},    {".5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        for (const auto& font : fonts) settings.*font.size = QString::fromUtf8(c.stored);
        const RecordingGraphics g = record(certificateOf());
        for (const auto& font : fonts) {
            const auto* drawn = g.findText(QLatin1String(font.text));
            ASSERT_NE(drawn, nullptr) << font.text << ": " << g.texts().join('|').toStdString();
            EXPECT_EQ(drawn->size, c.drawn == 0 ? font.fallback : c.drawn) << font.text;
        }
        // The other text's size also spaces the details lines and sizes the boxes' names.
        const auto* sire = g.findText(QStringLiteral("Sire"));
        ASSERT_NE(sire, nullptr);
        EXPECT_EQ(sire->size, c.drawn == 0 ? 8 : c.drawn);
    }
}

TEST_F(CertificateRenderer, ThePreviewPictureMatchesTheRecordingToAPoint)
{
    const certificate::Certificate cert = certificateOf();
    certificate::RenderResult result;
    const QImage preview = certificate::renderPreview(cert, &result);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(preview.size(), QSize(760, 532));
    const RecordingGraphics g = record(cert, QSizeF(760, 532));
    const auto* bella = g.findText(QStringLiteral("Bella"));
    ASSERT_NE(bella, nullptr);
    // Ink of the subject's name where the recording put it.
    bool ink = false;
    for (int dx = 0; dx < 20 && !ink; ++dx)
        for (int dy = 1; dy < 8 && !ink; ++dy)
            ink = preview.pixelColor(static_cast<int>(bella->position.x()) + dx, static_cast<int>(bella->position.y()) - dy) !=
                  QColor(Qt::white);
    EXPECT_TRUE(ink);
    for (const auto& [orientation, size] :
         {std::pair{"0", QSizeF(760, 760)}, {"1", QSizeF(760, 532)}, {"2", QSizeF(760, 380)}, {"", QSizeF(760, 532)}})
        EXPECT_EQ(certificate::previewSize(QLatin1String(orientation)), size) << orientation;
}

} // namespace
