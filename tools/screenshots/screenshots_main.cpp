// ostrevane_screenshots: takes the README's pictures from the program's own
// windows over a generated herd of cavies: the main window on the Tree tab,
// the Breeding section's Matings list and the print designer's certificate.
//
//   ostrevane_screenshots --out FOLDER
//
// scripts/make-screenshots runs it under a virtual display, in a home folder
// of its own, so the start-up makes its folders there and nothing of the
// user's is read or written. The herd comes from a fixed seed, its dates run
// up to today. Any message the program would show is printed and makes the
// run fail, as it would show in a picture.

#include "herdgenerator.h"
#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"

#include "app/application.h"
#include "app/startup.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "base/version.h"
#include "data/lineage/animalsdictionary.h"
#include "data/lineage/pedigreegraph.h"
#include "widgets/publicvar.h"
#include "data/db/undodata.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "windows/mainwindow/animalsection.h"
#include "windows/mainwindow/breedingsection.h"
#include "windows/mainwindow/frmtree.h"
#include "windows/mainwindow/searchpane.h"
#include "windows/printdesigner/frmprint.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int herdSize = 1000;
constexpr int generations = 12;
constexpr quint32 herdSeed = 20240611;
// Boxes of the five-generation chart: the animal and five generations.
constexpr int chartBoxes = 63;

int fail(const QString& message)
{
    std::fprintf(stderr, "ostrevane_screenshots: %s\n", qPrintable(message));
    return 1;
}

// Prints what the program says; a picture taken after a message would show it.
class PrintedMessages final : public messages::Handler {
public:
    void show(const QString& text, const QString&, messages::Icon) override { note("message", text); }
    messages::Answer askYesNo(const QString& text, const QString&, messages::Icon) override
    {
        note("question (answered No)", text);
        return messages::Answer::No;
    }
    int count() const { return count_; }

private:
    void note(const char* kind, const QString& text)
    {
        std::fprintf(stderr, "ostrevane_screenshots: %s: %s\n", kind, qPrintable(text));
        ++count_;
    }
    int count_ = 0;
};

// The herd the main window holds; null while no file is open.
std::shared_ptr<Herd> openHerd()
{
    const frmTree* window = frmTree::existing();
    return window ? window->openHerd() : nullptr;
}

bool readingAnimals()
{
    const std::shared_ptr<Herd> herd = openHerd();
    return herd && herd->animals().isRunning();
}

// Lets the event loop run until the animals dictionary is in and queued
// work (list fills, preview renders) is done.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (readingAnimals() && waited.elapsed() < 60000) QTest::qWait(20);
    for (int round = 0; round < 10; ++round) QTest::qWait(20);
}

// How many of the chart's 63 boxes the node's pedigree fills, and whether an
// ancestor stands in two boxes (the chart then shows common ancestors).
struct Fill {
    int boxes = 0;
    bool common = false;
};

Fill chartFill(const PedigreeGraph& graph, int node)
{
    Fill fill;
    std::vector<int> boxes(chartBoxes, -1);
    boxes[0] = node;
    std::vector<int> seen;
    for (int box = 0; box < chartBoxes; ++box) {
        const int here = boxes[static_cast<std::size_t>(box)];
        if (here < 0) continue;
        ++fill.boxes;
        if (box > 0) {
            for (const int other : seen) fill.common = fill.common || other == here;
            seen.push_back(here);
        }
        const int sireBox = 2 * box + 1;
        if (sireBox + 1 < chartBoxes) {
            boxes[static_cast<std::size_t>(sireBox)] = graph.sire(here);
            boxes[static_cast<std::size_t>(sireBox + 1)] = graph.dam(here);
        }
    }
    return fill;
}

// The young animal whose chart is fullest, one with common ancestors first.
QString pedigreedAnimal()
{
    const std::shared_ptr<Herd> herd = openHerd();
    const std::shared_ptr<const PedigreeGraph> graph = herd ? currentPedigree(&herd->connection()) : nullptr;
    if (!graph) return {};
    int best = -1;
    Fill bestFill;
    for (int node = graph->size() - 1; node >= 0 && node >= graph->size() - herdSize / 3; --node) {
        if (!graph->hasRow(node)) continue;
        const Fill fill = chartFill(*graph, node);
        if (best < 0 || fill.boxes > bestFill.boxes || (fill.boxes == bestFill.boxes && fill.common && !bestFill.common)) {
            best = node;
            bestFill = fill;
        }
    }
    return best < 0 ? QString() : graph->id(best);
}

// Clicks a row of a list, as the user picks it; false when there is no such row.
bool clickRow(RecordList* list, int row)
{
    if (row < 0 || row >= list->rowCount()) return false;
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    settle();
    return true;
}

int rowOf(const RecordList* list, const QString& text)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cell(row, 0) == text) return row;
    return -1;
}

bool save(QWidget* widget, const QDir& folder, const char* name)
{
    settle();
    const QString path = folder.filePath(QString::fromLatin1(name));
    // Quality 0: the strongest compression.
    if (!widget->grab().save(path, "PNG", 0)) return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The three pictures; false with the reason when one could not be taken.
bool takePictures(const QDir& out, QString* error)
{
    const QString herd = QDir(publicVar.VelmoranFolder).filePath(QStringLiteral("Briarwood Cavies.qbx"));
    herdgen::Options options;
    options.animals = herdSize;
    options.generations = generations;
    options.seed = herdSeed;
    if (!herdgen::generate(herd, programSettings::databaseKey(), options, nullptr, error)) return false;

    frmTree& window = *frmTree::instance();
    window.show();
    // Room for the five generations of the chart.
    window.resize(1280, 900);
    window.OpenFile(herd, true);
    settle();
    if (!window.openHerd()) return (*error = QStringLiteral("the herd did not open")), false;
    const QString animal = pedigreedAnimal();
    if (!clickRow(window.searchPane().lstSearch, static_cast<int>(window.searchPane().searchListIds().indexOf(animal))))
        return (*error = QStringLiteral("the animal is not in the search list")), false;

    // The Animal section's Tree tab: the five-generation chart.
    window.chooseTabHeading(0);
    window.animalSection().tabstripIndividual->setValue(2);
    if (!save(&window, out, "main-window-tree.png")) return (*error = QStringLiteral("cannot write a picture")), false;

    // The Breeding section's Matings tab over the herd's last twelve months.
    window.chooseTabHeading(2);
    window.breedingSection().TabStripBreeding->setValue(1);
    settle();
    window.breedingSection().cboBreedOptions->setCurrentIndex(0);
    if (!save(&window, out, "breeding-matings.png")) return (*error = QStringLiteral("cannot write a picture")), false;

    // The print designer on the animal's certificate, as the toolbar opens it.
    window.chooseTabHeading(0);
    designer::openPrintDesigner(window.openHerd(), false);
    ::frmPrint* designerWindow = designer::frmPrintIfOpen();
    if (!designerWindow) return (*error = QStringLiteral("the print designer did not open")), false;
    if (!clickRow(designerWindow->lstPresets, rowOf(designerWindow->lstPresets, QStringLiteral("5g (Box)"))))
        return (*error = QStringLiteral("the designer lists no five-generation template")), false;
    designerWindow->flushPreview();
    if (!save(designerWindow, out, "print-designer.png"))
        return (*error = QStringLiteral("cannot write a picture")), false;
    designerWindow->close();
    settle();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    Application::setApplicationName(App::name());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Takes the README's screenshots over a generated herd."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The folder for the pictures."),
                                       QStringLiteral("FOLDER"));
    parser.addOption(outOption);
    parser.process(app);
    const QString out = parser.value(outOption);
    if (out.isEmpty()) return fail(QStringLiteral("--out FOLDER is required"));
    if (!QDir().mkpath(out)) return fail(QStringLiteral("cannot make ") + out);

    // Day-first dates, as the herd's British breeder writes them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto printed = std::make_unique<PrintedMessages>();
    const PrintedMessages& said = *printed;
    messages::setHandler(std::move(printed));

    startup::Options options = startup::defaultOptions();
    options.stage = App::Stage::Final;
    if (!application::eventOpen(options)) return fail(QStringLiteral("the program's start-up ended it"));
    publicVar.checkForUpdates = false;
    publicVar.showCalendarOnStartup = false;

    QString error;
    const bool taken = takePictures(QDir(out), &error);
    if (const std::shared_ptr<Herd> herd = openHerd()) herd->animals().cancel();
    undoData::waitForFinished();
    if (frmTree* window = frmTree::existing()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!taken) return fail(error);
    if (said.count() > 0) return fail(QStringLiteral("the program showed a message; the pictures may show it"));
    return 0;
}
