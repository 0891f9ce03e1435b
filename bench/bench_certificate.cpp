// The Basic certificate of an animal with five full generations on the
// 50,000-animal herd: into the designer's preview picture (the first render
// of the run, then warm ones) and into its one-page PDF.

#include "benchherd.h"

#include "data/pedigreegraph.h"
#include "data/publicvar.h"
#include "engine/certificate/certificateoutput.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/pedigree/familytree.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <optional>

namespace {

QString flagText(qint64 value)
{
    return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

// The designer's settings for Basic, as its controls hold them.
PrintSettings basicSettings()
{
    const certificate::TemplateValues v = certificate::masterTemplateValues(certificate::MasterTemplate::Basic);
    PrintSettings s;
    s.Orientation = QString::number(v.Orientation);
    s.Margin = QString::number(v.Margin);
    s.fontSize = QString::number(v.fontSize);
    s.FontName = v.FontName;
    s.FontColour = s.nameColour = v.nameColour;
    s.FontBold = flagText(v.FontBold);
    s.FontItalic = flagText(v.FontItalic);
    s.titlefontSize = QString::number(v.titlefontSize);
    s.TitleFontName = v.TitleFontName;
    s.TitleFontColour = v.TitleFontColour;
    s.titleFontBold = flagText(v.titleFontBold);
    s.titlefontitalic = flagText(v.titlefontitalic);
    s.subjectfontSize = QString::number(v.subjectfontSize);
    s.subjectFontName = v.subjectFontName;
    s.subjectFontColour = v.subjectFontColour;
    s.subjectFontBold = flagText(v.subjectFontBold);
    s.subjectfontitalic = flagText(v.subjectfontitalic);
    s.customFontSize = QString::number(v.customFontSize);
    s.customFontName = v.customFontName;
    s.customFontColour = v.customFontColour;
    s.customfontBold = flagText(v.customfontBold);
    s.customfontItalic = flagText(v.customfontItalic);
    s.customFontSize_1 = QString::number(v.customFontSize_1);
    s.customFontName_1 = v.customFontName_1;
    s.customFontColour_1 = v.customFontColour_1;
    s.customfontBold_1 = flagText(v.customfontBold_1);
    s.customfontItalic_1 = flagText(v.customfontItalic_1);
    s.otherDetails = v.otherDetails;
    s.otherDetails_1 = v.otherDetails_1;
    s.showBorder = flagText(v.showBorder);
    s.showShadow = flagText(v.showShadow);
    s.bracketWidth = QString::number(v.bracketWidth);
    s.lineColour = v.lineColour;
    s.picsize = QString::number(v.pictureSize());
    s.genPicSize = QString::number(v.generationPictureSize());
    s.logoSize = QString::number(certificate::TemplateValues::leadingNumber(v.logoSize));
    s.background = v.background;
    s.wrapLength = QString::number(v.wrapLength);
    s.prefixPartColour = v.prefixPartColour ? QStringLiteral("True") : QString();
    s.suffixPartColour = v.suffixPartColour ? QStringLiteral("True") : QString();
    s.prefixColour = v.prefixColour;
    s.suffixColour = v.suffixColour.isEmpty() ? QStringLiteral("0,0,255") : v.suffixColour;
    s.bracketType = v.bracketType.isEmpty() ? QStringLiteral("Lines") : v.bracketType;
    s.gen0 = v.gen0;
    s.gen1 = v.gen1;
    s.gen2 = v.gen2;
    s.gen3 = v.gen3;
    s.gen4 = v.gen4;
    s.gen5 = v.gen5;
    s.objectPositions = v.objectPositions;
    s.transparency = QString::number(v.transparency);
    s.transparencyLogo = QString::number(v.transparencyLogo);
    s.signed_ = v.signed_;
    s.plainText = v.plainText;
    s.overlay = flagText(v.overlay);
    s.overlayType = v.overlayType;
    return s;
}

// The first animal from the end of the herd whose five generations of
// ancestors are all recorded.
QString fullyPedigreed()
{
    const auto graph = pedigreeGraph::current();
    for (int node = graph->size() - 1; node >= 0; --node) {
        if (!graph->hasRow(node) || graph->sire(node) < 0 || graph->dam(node) < 0) continue;
        QStringList boxes;
        Family_Tree::FillFamilyArray(graph->id(node), boxes, 62, QString(), QString(), false, false);
        if (boxes.size() >= 63 && !boxes.mid(0, 63).contains(QString())) return graph->id(node);
    }
    return {};
}

// The layout surface as the arrange window holds it after Basic: filled for
// the animal in print mode, Basic's positions applied.
certificate::Certificate basicCertificate(const QString& id)
{
    const bool wasOpen = publicVar.frmPrintIsOpen;
    publicVar.frmPrintIsOpen = true;
    certificate::Certificate c;
    c.settings = basicSettings();
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::FillOptions options;
    options.view = charts::DetailsOnMouseOver;
    options.printMode = true;
    options.generationTemplates = c.settings.generationTemplates();
    charts::processTree(chart, id, options);
    charts::CertificateTexts texts;
    texts.boldTitle = QStringLiteral("Oakridge Stud");
    texts.name = QStringLiteral("Certificate animal");
    texts.association = QStringLiteral("National Breed Club");
    texts.customDetails[0] = c.settings.otherDetails;
    texts.customDetails[1] = c.settings.otherDetails_1;
    texts.certification = c.settings.signed_;
    texts.plainText = c.settings.plainText;
    charts::fillDetails(chart, texts);
    QString positions = c.settings.objectPositions;
    charts::AssignObjectPosition(chart.items(), positions);
    publicVar.frmPrintIsOpen = wasOpen;
    c.layout = certificate::snapshotOf(chart, QSize(955, 669));
    c.background = certificate::backgroundPicture(c.settings);
    QImage logo(400, 300, QImage::Format_ARGB32);
    logo.fill(QColor(30, 60, 120, 200));
    c.logo = logo;
    c.animalId = id;
    return c;
}

struct CertificateHerd {
    bool ready = false;
    certificate::Certificate certificate;

    CertificateHerd()
    {
        if (!benchherd::connectHerd()) return;
        const QString id = fullyPedigreed();
        if (id.isEmpty()) return;
        certificate = basicCertificate(id);
        ready = true;
    }
};

CertificateHerd& herd()
{
    static CertificateHerd shared;
    return shared;
}

// The first render of the run: fonts, built-in pictures and the database's
// pages are read for it.
void BM_CertificatePreviewCold(benchmark::State& state)
{
    if (!herd().ready) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    for (auto _ : state) {
        certificate::RenderResult result;
        benchmark::DoNotOptimize(certificate::renderPreview(herd().certificate, &result));
        if (!result) state.SkipWithError(result.message().toUtf8().constData());
    }
}
BENCHMARK(BM_CertificatePreviewCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CertificatePreview(benchmark::State& state)
{
    if (!herd().ready) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(certificate::renderPreview(herd().certificate));
}
BENCHMARK(BM_CertificatePreview)->Unit(benchmark::kMillisecond);

void BM_CertificatePdf(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!herd().ready || !folder.isValid()) {
        state.SkipWithError("no fully pedigreed animal in the herd");
        return;
    }
    const QString path = folder.filePath(QStringLiteral("certificate.pdf"));
    for (auto _ : state) {
        const certificate::OutputResult result = certificate::writeCertificatePdf(herd().certificate, path);
        if (!result) state.SkipWithError(result.error.toUtf8().constData());
    }
}
BENCHMARK(BM_CertificatePdf)->Unit(benchmark::kMillisecond);

} // namespace
