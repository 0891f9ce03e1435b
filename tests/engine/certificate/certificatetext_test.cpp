// Measuring the certificate's texts, the free text around the name fields,
// and where the background comes from.

#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/certificatetext.h"

#include "base/builtinpictures.h"
#include "base/recordinggraphics.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace certificate;

TEST(CertificateText, TheFreeTextAroundTheNameFields)
{
    struct Case {
        const char* line;
        const char* before;
        const char* after;
        bool otherFields;
    };
    const Case cases[] = {
        {"[prefix] [name] [suffix]", "", "", false},
        {" [PREFIX]  [Name] [suffix] ", "", "", false},
        {"Sire: [prefix] [name] [suffix]", "Sire: ", "", true},
        {"Ch [name]", "", "", true},
        {"Ch. [name] [suffix]", "Ch. ", "", true},
        {"[name] of Oakridge", "", "  of Oakridge", true},
        {"[name] x", "", "", true},
        {"[prefix] [name] [suffix] born [dob]", "", "  born [dob]", true},
        {"the prefix [name]", "", "", true},
        // The word "suffix" without its field: the text from its eighth character.
        {"a suffix line", "", " x line", true},
        {"suffix: here [name]", "suffix: here ", "  here [name]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(getFieldsBeforeName(line), QLatin1String(c.before));
        EXPECT_EQ(getFieldsafterName(line), QLatin1String(c.after));
        EXPECT_EQ(checkOtherFieldsInName(line), c.otherFields);
    }
}

TEST(CertificateText, LeadingLineEndsGo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\r\n\r\nBella", "Bella"}, {"\n \nBella", " \nBella"}, {"Bella\n", "Bella\n"}, {"\r\n\n\r", ""}, {"", ""},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimLeadingLineEndings(QString::fromLatin1(text)), QLatin1String(trimmed)) << text;
}

TEST(CertificateText, WidthsAndHeightsAreTakenOnTheSurfaceInItsFont)
{
    RecordingGraphics g(100, 100);
    g.setTextSize(8);
    EXPECT_EQ(getStringWidth(g, QString()), 0);
    const double regular = getStringWidth(g, QStringLiteral("Ch Bella"));
    g.setBold(true);
    EXPECT_GT(getStringWidth(g, QStringLiteral("Ch Bella")), regular);
    EXPECT_DOUBLE_EQ(getStringWidth(g, QStringLiteral("Ch\nBella")), g.stringWidth(QStringLiteral("Bella")));
    // A height is a whole number, the text laid out within its own width cut
    // to whole points: a line of words that just misses that width wraps.
    const double oneLine = std::trunc(g.textHeight(QStringLiteral("Bella"), 0));
    EXPECT_EQ(getStringHeight(g, QStringLiteral("Bella"), true), oneLine);
    const double wide = g.stringWidth(QStringLiteral("[prefix] [name] [suffix]"));
    const double expected = std::trunc(g.textHeight(QStringLiteral("[prefix] [name] [suffix]"), std::trunc(wide)));
    EXPECT_EQ(getStringHeight(g, QStringLiteral("[prefix] [name] [suffix]"), true), expected);
}

class CertificateBackground : public ::testing::Test {
protected:
    CertificateBackground()
    {
        EXPECT_TRUE(dir.isValid());
        pictures = QDir(dir.path()).filePath(QStringLiteral("Pictures"));
        backgrounds = QDir(dir.path()).filePath(QStringLiteral("Backgrounds"));
        QDir().mkpath(pictures);
        QDir().mkpath(backgrounds);
        save(pictures, "both.jpg", 10);
        save(backgrounds, "both.jpg", 20);
        save(backgrounds, "mine.jpg", 30);
        save(dir.path(), "outside.jpg", 40);
    }
    static void save(const QString& folder, const char* name, int width)
    {
        QImage image(width, 5, QImage::Format_RGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(QDir(folder).filePath(QLatin1String(name))));
    }
    QTemporaryDir dir;
    QString pictures;
    QString backgrounds;
};

TEST_F(CertificateBackground, ComesFromTheTemplatePicturesBackgroundsOrTheBuiltIns)
{
    QImage held(7, 7, QImage::Format_RGB32);
    held.fill(Qt::red);
    const int parchment = displayGraphics::getBuiltInBackgroundName(QStringLiteral("Parchment")).width();
    struct Case {
        const char* name;
        bool storePhotos;
        bool holds;
        int width; // 0: none
    };
    const Case cases[] = {
        {"both.jpg", false, true, 10},    {"mine.jpg", false, false, 30},      {"mine.jpg", true, false, 30},
        {"mine.jpg", true, true, 7},      {"parchment", false, false, parchment}, {"../outside.jpg", false, false, 0},
        {"..", false, false, 0},          {"nothing.jpg", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.storePhotos ? " stored" : " files"));
        PrintSettings settings;
        settings.background = QLatin1String(c.name);
        if (c.holds) settings.backgroundPic = held;
        const QImage picture = backgroundPicture(settings, c.storePhotos, pictures, backgrounds);
        EXPECT_EQ(picture.isNull() ? 0 : picture.width(), c.width);
    }
}

TEST(CertificateOverlay, IsThePictureOfItsTypeWhileTicked)
{
    PrintSettings settings;
    settings.overlayType = QStringLiteral("5G BOX");
    EXPECT_TRUE(overlayPicture(settings).isNull());
    settings.overlay = QStringLiteral("true");
    const QImage fiveGenerations = overlayPicture(settings);
    EXPECT_FALSE(fiveGenerations.isNull());
    settings.overlayType = QStringLiteral("unknown");
    EXPECT_NE(overlayPicture(settings).size(), QSize());
}

} // namespace
