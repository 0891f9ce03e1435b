#pragma once
// A five-generation pedigree for the certificate: the subject "Bella" (prefix
// "Ch") with 62 ancestors, some with prefixes and suffixes; the layout surface
// filled for her in print mode; the settings of a plain template; pages to
// draw on (a recording surface and 72-dpi pictures).

#include "base/graphics.h"
#include "base/recordinggraphics.h"
#include "data/pictures/displaygraphics.h"
#include "data/certificate/printsettings.h"
#include "data/db/user.h"
#include "engine/certificate/certificaterenderer.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/fivegenerationchart.h"
#include "support/fivegenerations.h"
#include "base/basevar.h"
#include "support/basevarguard.h"
#include "support/datesettingsguard.h"
#include "support/testdatabase.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CertificateFixture : public ::testing::Test {
protected:
    CertificateFixture()
    {
        EXPECT_TRUE(dataFolder.isValid());
        baseVar().VelmoranFolder = dataFolder.path();
        const QDir data(dataFolder.path());
        for (const char* child : {"Pictures", "Backgrounds", "Docfiles"}) EXPECT_TRUE(data.mkpath(QLatin1String(child)));
        user->storePhotos = QStringLiteral("False");
        user->stud = QStringLiteral("Oakridge Stud");
        user->organisation = QStringLiteral("Cavy Club");
        user->customDetails = QStringLiteral("Bred with care");
        ids = fiveGenerations::addPedigree(database);
        pictures = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(dataFolder.path()));
        settings = plainSettings();
    }

    // A picture of that size in one colour.
    static QImage filled(QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // The main picture of box's animal as a file of the picture folder.
    void addPictureFile(int box, QSize size, const char* extension = "jpg")
    {
        const QString prefix = box <= 1 ? QStringLiteral("Ch") : QString();
        const QString file = displayGraphics::pictureFileBase(prefix, fiveGenerations::boxName(box)) +
                             QStringLiteral("(0).") + QLatin1String(extension);
        EXPECT_TRUE(filled(size, QColor(90, 140, 60)).save(QDir(herd().folders().pictures).filePath(file)));
        pictures = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(dataFolder.path()));
    }

    // The main picture of box's animal stored in the database.
    void storePicture(int box, QSize size)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
        EXPECT_TRUE(filled(size, QColor(60, 90, 140)).save(&buffer, "JPEG"));
        database.exec(QStringLiteral("INSERT INTO pictures (nameId, pic0) VALUES (?, ?)"), {ids[box], bytes});
    }

    // A template close to the designer's defaults: names only, no pictures.
    static PrintSettings plainSettings()
    {
        PrintSettings s;
        s.Orientation = QStringLiteral("1");
        s.Margin = QStringLiteral("0");
        s.fontSize = QStringLiteral("8");
        s.FontName = QStringLiteral("Liberation Sans");
        s.FontColour = s.nameColour = QStringLiteral("0,0,0");
        s.FontBold = s.FontItalic = QStringLiteral("False");
        s.titlefontSize = QStringLiteral("12");
        s.TitleFontName = QStringLiteral("Liberation Serif");
        s.TitleFontColour = QStringLiteral("0,0,128");
        s.titleFontBold = QStringLiteral("True");
        s.titlefontitalic = QStringLiteral("False");
        s.subjectfontSize = QStringLiteral("10");
        s.subjectFontName = QStringLiteral("Liberation Sans");
        s.subjectFontColour = QStringLiteral("0,0,0");
        s.subjectFontBold = QStringLiteral("True");
        s.subjectfontitalic = QStringLiteral("False");
        for (QString* size : {&s.customFontSize, &s.customFontSize_1}) *size = QStringLiteral("12");
        for (QString* name : {&s.customFontName, &s.customFontName_1}) *name = QStringLiteral("Liberation Sans");
        for (QString* colour : {&s.customFontColour, &s.customFontColour_1}) *colour = QStringLiteral("0,0,0");
        for (QString* f : {&s.customfontBold, &s.customfontItalic, &s.customfontBold_1, &s.customfontItalic_1})
            *f = QStringLiteral("False");
        s.wrapLength = QStringLiteral("50");
        s.showBorder = QStringLiteral("False");
        s.showShadow = QStringLiteral("False");
        s.picsize = QStringLiteral("0");
        s.genPicSize = QStringLiteral("0");
        s.logoSize = QStringLiteral("100");
        s.lineColour = QStringLiteral("0,0,0");
        s.bracketWidth = QStringLiteral("3");
        s.bracketType = QStringLiteral("Lines");
        s.prefixColour = QStringLiteral("255,0,0");
        s.suffixColour = QStringLiteral("0,0,255");
        s.transparency = s.transparencyLogo = QStringLiteral("0");
        s.overlay = QStringLiteral("False");
        s.setDefaultProperties();
        return s;
    }

    // The layout surface filled for Bella with the settings' templates, at
    // the chart's design size.
    certificate::SurfaceSnapshot layout()
    {
        return certificate::snapshotOf(filledChart(), charts::fiveGeneration::designSize);
    }

    // The five-generation chart filled for Bella in print mode, as the
    // designer's layout surface is, with the settings' templates and texts.
    charts::ChartModel filledChart()
    {
        charts::ChartModel chart(charts::fiveGeneration::items());
        charts::FillOptions options;
        options.view = charts::DetailsOnMouseOver;
        options.printMode = true;
        options.generationTemplates = settings.generationTemplates();
        options.herd = herd();
        options.designerOpen = true;
        charts::processTree(chart, database.connection(), ids[0], options);
        charts::CertificateTexts texts;
        texts.boldTitle = user->stud;
        texts.name = QStringLiteral("Ch Bella");
        texts.details = user->customDetails;
        texts.association = user->organisation;
        texts.customDetails[0] = settings.otherDetails;
        texts.customDetails[1] = settings.otherDetails_1;
        texts.certification = settings.signed_;
        texts.plainText = settings.plainText;
        charts::fillDetails(chart, texts);
        return chart;
    }

    // The test's herd: its database, the settings record above and the data folder.
    Herd herd() const { return Herd(database.shared(), user, HerdFolders::under(dataFolder.path())); }

    certificate::Certificate certificateOf()
    {
        certificate::Certificate c;
        c.layout = layout();
        c.settings = settings;
        c.animalId = ids[0];
        c.storePhotos = user->storePhotos.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        c.connection = database.shared();
        c.user = user;
        c.pictures = pictures;
        return c;
    }

    // A 72-dpi picture of the page size, white.
    static QImage page(QSizeF size)
    {
        QImage image(size.toSize(), QImage::Format_ARGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        image.fill(Qt::white);
        return image;
    }

    static certificate::RenderResult draw(QImage& image, const certificate::Certificate& c)
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        return certificate::formatPrintout(g, c);
    }

    BaseVarGuard guard;
    QTemporaryDir dataFolder;
    TestDatabase database;
    std::shared_ptr<User> user = std::make_shared<User>();
    // The herd's date settings, as opening it installs them.
    DateSettingsGuard dates{*user};
    // The picture files of the data folder, as the herd's dictionary holds them.
    displayGraphics::DictionaryHolder pictures;
    std::vector<QString> ids;
    PrintSettings settings;
};
