/*
 * Chooses an animal to draw and assembles the designer's page for it with no window open. The page
 * grows in a fixed sequence: settings from the template values, a chart filled from the herd, the
 * title and detail texts, the object positions, and then a snapshot of the chart as the page's
 * layout. The background picture depends on the same settings, and the connection, user and
 * pictures come from the herd itself.
 */
#include "certificatepages.h"
#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"

#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "engine/certificate/certificatepictures.h"
#include "engine/certificate/storedtemplates.h"
#include "engine/charts/certificatelabels.h"
#include "engine/charts/chartfill.h"
#include "engine/charts/fivegenerationchart.h"
#include "engine/charts/positionlist.h"
#include "engine/pedigree/familytree.h"

#include <QStringList>

namespace certificatepages {

QString fullyPedigreedAnimal(const Herd& herd)
{
    const auto graph = herd.pedigree().current();
    for (int node = graph->size() - 1; node >= 0; --node) {
        // Cheap test first: an animal lacking either parent can't have full generations, so the
        // costly array fill is skipped.
        if (!graph->hasRow(node) || graph->sire(node) < 0 || graph->dam(node) < 0) continue;
        QStringList boxes;
        Family_Tree::FillFamilyArray(*graph, graph->id(node), boxes, 62, QString(), QString(), false, false);
        // The animal and five generations make 1 + 2 + 4 + 8 + 16 + 32 = 63 boxes. A null QString
        // equals an empty one, so one blank box rejects the animal.
        if (boxes.size() >= 63 && !boxes.mid(0, 63).contains(QString())) return graph->id(node);
    }
    return {};
}

certificate::Certificate pageFor(const std::shared_ptr<Herd>& herd, const certificate::TemplateValues& values,
                                 const QString& id)
{
    certificate::Certificate page;
    page.settings = certificate::settingsFrom(values);
    charts::ChartModel chart(charts::fiveGeneration::items());
    charts::FillOptions options;
    options.view = charts::DetailsOnMouseOver;
    options.printMode = true;
    options.generationTemplates = page.settings.generationTemplates();
    options.herd = *herd;
    options.designerOpen = true;
    charts::processTree(chart, herd->connection(), id, options);
    charts::CertificateTexts texts;
    texts.boldTitle = QStringLiteral("Oakridge Stud");
    texts.name = QStringLiteral("Certificate animal");
    texts.association = QStringLiteral("National Breed Club");
    texts.customDetails[0] = page.settings.otherDetails;
    texts.customDetails[1] = page.settings.otherDetails_1;
    texts.certification = page.settings.signed_;
    texts.plainText = page.settings.plainText;
    charts::fillDetails(chart, texts);
    QString positions = values.objectPositions;
    // Positions go on before the snapshot below, which takes the chart as it stands at that
    // moment.
    charts::AssignObjectPosition(chart.items(), positions);
    // The arrange window's layout surface.
    page.layout = certificate::snapshotOf(chart, QSize(955, 669));
    const bool storePhotos = herd->user().storePhotos.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    page.background =
        certificate::backgroundPicture(page.settings, storePhotos, publicVar.imageFolder, publicVar.backgroundFolder);
    page.animalId = id;
    page.connection = herd->sharedConnection();
    page.user = herd->sharedUser();
    page.pictures = herd->pictures();
    return page;
}

} // namespace certificatepages
