#include "engine/reports/pedigreepage.h"

#include "base/language.h"
#include "data/animal.h"
#include "data/logostore.h"
#include "data/printtemplates.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "engine/certificate/certificatelayout.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartmodel.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/pdf/pdfdocument.h"

namespace pdfs {

namespace {

// The master template of that name; none for a name no master bears.
std::optional<PrintSettings> masterTemplate(const QString&)
{
    return std::nullopt;
}

bool photosStored()
{
    return publicVar.U && publicVar.U->storePhotos.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<PrintSettings> reportTemplate(const QString& listedName)
{
    QString name = listedName;
    name.remove(QLatin1Char('*'));
    if (name.isEmpty()) return masterTemplate(language::gl(QStringLiteral("Basic")));
    if (const auto stored = printTemplates::readTemplate(name)) return stored->settings;
    return masterTemplate(name);
}

certificate::Certificate reportCertificate(const PrintSettings& settings)
{
    const Animal* animal = publicVar.A.get();
    const QString id = animal ? animal->id : QString();

    charts::ChartModel model(charts::fiveGeneration::items());
    model.recolour(false, true);
    charts::FillOptions options;
    options.printMode = true;
    options.generationTemplates = settings.generationTemplates();
    charts::processTree(model, id, options);

    charts::CertificateTexts texts;
    if (publicVar.U) {
        texts.boldTitle = publicVar.U->stud;
        texts.details = publicVar.U->customDetails;
        texts.association = publicVar.U->organisation;
    }
    if (animal) texts.name = animal->titleName;
    texts.customDetails[0] = settings.otherDetails;
    texts.customDetails[1] = settings.otherDetails_1;
    texts.certification = settings.signed_;
    texts.plainText = settings.plainText;
    charts::fillDetails(model, texts);
    // The template's own arrangement, when it holds one.
    QString positions = settings.objectPositions;
    if (!positions.trimmed().isEmpty()) charts::AssignObjectPosition(model.items(), positions);

    certificate::Certificate page;
    page.layout = certificate::snapshotOf(model, charts::fiveGeneration::designSize);
    page.settings = settings;
    page.background = certificate::backgroundPicture(settings);
    page.logo = logoStore::read().value_or(QImage());
    page.animalId = id;
    page.storePhotos = photosStored();
    return page;
}

bool drawPedigreePage(pdf::Document& document, const QString& templateName, QString& error)
{
    const std::optional<PrintSettings> settings = reportTemplate(templateName);
    if (!settings) {
        error = language::gl(QStringLiteral("No template is called ")) + templateName;
        return false;
    }
    const certificate::RenderResult result = certificate::formatPrintout(document.graphics(), reportCertificate(*settings));
    if (!result) error = result.message();
    return static_cast<bool>(result);
}

} // namespace pdfs
