#include "engine/reports/pedigreepage.h"

#include "base/language.h"
#include "base/mysystem_numbers.h"
#include "data/animals/animal.h"
#include "data/herd/herd.h"
#include "data/certificate/logostore.h"
#include "data/certificate/printtemplates.h"
#include "data/db/user.h"
#include "engine/certificate/certificatelayout.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/mastertemplates.h"
#include "engine/certificate/storedtemplates.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/chartmodel.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/pdf/pdfdocument.h"
#include "engine/reports/reportpages.h"

namespace pdfs {

namespace {

// The master template of that name as a designer would hold it; none for a
// name no master bears.
std::optional<PrintSettings> masterTemplate(const QString& name)
{
    const std::optional<certificate::TemplateValues> values = certificate::masterTemplateByName(name);
    if (!values) return std::nullopt;
    return certificate::settingsFrom(*values);
}

// The size of the arrange window's layout surface: stored and master layouts
// place their objects on it.
constexpr QSize arrangeSurface{955, 669};

} // namespace

std::optional<PrintSettings> reportTemplate(db::Connection& connection, const QString& listedName)
{
    QString name = listedName;
    name.remove(QLatin1Char('*'));
    if (name.isEmpty()) return masterTemplate(language::gl(QStringLiteral("Basic")));
    // A stored row holds its texts in the stored form: the designer's way
    // of loading it gives the settings a designer would draw with.
    if (const auto stored = printTemplates::readTemplate(connection, name))
        return certificate::settingsFrom(certificate::templateFromStored(stored->settings));
    return masterTemplate(name);
}

certificate::Certificate reportCertificate(const Herd& herd, bool designerOpen,
                                           const displayGraphics::DictionaryHolder& pictures, const Animal* animal,
                                           const PrintSettings& settings)
{
    const User& user = herd.user();
    const QString id = animal ? animal->id : QString();

    charts::ChartModel model(charts::fiveGeneration::items());
    model.recolour(false, true);
    charts::FillOptions options;
    options.printMode = true;
    options.damOnTop = mysystem::CBool(user.swapMF);
    options.generationTemplates = settings.generationTemplates();
    options.herd = herd;
    options.designerOpen = designerOpen;
    charts::processTree(model, herd.connection(), id, options);
    // The certificate shows the photo and the logo frames, as the designer's surface does.
    for (const charts::Family frame : {charts::Family::Logo, charts::Family::Picture})
        if (charts::ChartItem* item = model.item(frame)) item->visible = true;

    charts::CertificateTexts texts;
    texts.boldTitle = user.stud;
    texts.details = user.customDetails;
    texts.association = user.organisation;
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
    page.layout = certificate::snapshotOf(model, arrangeSurface);
    page.settings = settings;
    page.background = certificate::backgroundPicture(settings, photosStored(user), herd.folders().pictures,
                                                   herd.folders().backgrounds);
    page.logo = logoStore::read(herd.connection()).value_or(QImage());
    page.animalId = id;
    page.storePhotos = photosStored(user);
    page.connection = herd.sharedConnection();
    page.user = herd.sharedUser();
    page.pictures = pictures;
    return page;
}

bool drawPedigreePage(pdf::Document& document, const Herd& herd, bool designerOpen,
                      const displayGraphics::DictionaryHolder& pictures, const Animal& animal,
                      const QString& templateName, QString& error)
{
    const std::optional<PrintSettings> settings = reportTemplate(herd.connection(), templateName);
    if (!settings) {
        error = language::gl(QStringLiteral("No template is called ")) + templateName;
        return false;
    }
    const certificate::RenderResult result = certificate::formatPrintout(
        document.graphics(), reportCertificate(herd, designerOpen, pictures, &animal, *settings));
    if (!result) error = result.message();
    return static_cast<bool>(result);
}

} // namespace pdfs
