// The picture folder of a large breeder: 36,000 picture files (4,000 animals
// with nine slots). Building the dictionary whole at database open, and one
// add (a scaled JPEG written in place of the slot's former file) and one
// caption rename, each with its single-entry dictionary change; on the
// 50,000-animal herd, the picture panel showing an animal with nine photos,
// and a swap of two slots.

#include "benchherd.h"

#include "data/pictures/displaygraphics.h"
#include "data/pictures/picturefiles.h"
#include "data/animals/animal.h"
#include "data/db/dataconnect.h"
#include "data/pictures/pictureswap.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/picturechooser.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int animals = 4000;
constexpr int slots = 9;

class PictureFolder {
public:
    PictureFolder()
    {
        publicVar.VelmoranFolder = root_.path();
        QDir().mkpath(displayGraphics::imageFolder(publicVar.VelmoranFolder));
        const QDir folder(displayGraphics::imageFolder(publicVar.VelmoranFolder));
        for (int animal = 0; animal < animals; ++animal) {
            for (int slot = 0; slot < slots; ++slot) {
                QFile file(folder.filePath(QStringLiteral("Oakfield_Animal %1(%2)[Show %3].jpg").arg(animal).arg(slot).arg(slot)));
                if (!file.open(QIODevice::WriteOnly) || file.write("jpeg") != 4) ok_ = false;
            }
        }
    }
    bool ok() const { return ok_ && root_.isValid(); }
    QString path(const QString& name) const { return QDir(displayGraphics::imageFolder(publicVar.VelmoranFolder)).filePath(name); }

private:
    QTemporaryDir root_;
    bool ok_ = true;
};

PictureFolder& pictureFolder()
{
    static PictureFolder folder;  // made once: 36,000 files take a while
    return folder;
}

void BM_PictureDictionaryBuild(benchmark::State& state)
{
    if (!pictureFolder().ok()) return state.SkipWithError("picture folder not made");
    displayGraphics::DictionaryHolder dictionary;
    for (auto _ : state) dictionary = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(publicVar.VelmoranFolder));
    state.counters["files"] = static_cast<double>(dictionary->size());
}
BENCHMARK(BM_PictureDictionaryBuild)->Unit(benchmark::kMillisecond);

void BM_PictureAddByClick(benchmark::State& state)
{
    if (!pictureFolder().ok()) return state.SkipWithError("picture folder not made");
    displayGraphics::DictionaryHolder dictionary = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(publicVar.VelmoranFolder));
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    int round = 0;
    for (auto _ : state) {
        const QString former = dictionary->find(QStringLiteral("Oakfield_Animal 17(3)"));
        const QImage scaled = displayGraphics::scaledPicture(photo, displayGraphics::filePictureLimit);
        const QString name = displayGraphics::clickFileName(QStringLiteral("Oakfield"), QStringLiteral("Animal 17"), 3,
                                                            QStringLiteral("Round %1").arg(++round));
        if (!displayGraphics::writePictureFile(displayGraphics::imageFolder(publicVar.VelmoranFolder), dictionary, scaled, name, former).ok) return state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PictureAddByClick)->Unit(benchmark::kMillisecond);

void BM_PictureCaptionRename(benchmark::State& state)
{
    if (!pictureFolder().ok()) return state.SkipWithError("picture folder not made");
    displayGraphics::DictionaryHolder dictionary = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(publicVar.VelmoranFolder));
    int round = 0;
    for (auto _ : state) {
        const QString current = dictionary->find(QStringLiteral("Oakfield_Animal 29(5)"));
        if (!displayGraphics::renameCaption(dictionary, current, QStringLiteral("Caption %1").arg(++round)))
            return state.SkipWithError("rename failed");
    }
}
BENCHMARK(BM_PictureCaptionRename)->Unit(benchmark::kMillisecond);

// One animal of the herd with nine real photos (800 x 600 JPEG) among the
// 36,000 files; it becomes the current animal.
std::shared_ptr<Animal> herdAnimalWithPhotos(const Herd* herd)
{
    if (!pictureFolder().ok() || !herd) return nullptr;
    const QString id = dataConnect::GetFieldString(
        dataConnect::GetRecordset(herd->connection(), QStringLiteral("SELECT id FROM tree WHERE name <> '' ORDER BY id LIMIT 1")).get(),
        QStringLiteral("id"), true);
    auto animal = std::make_shared<Animal>();
    // The herd's dictionary, of the bench's picture folder.
    herd->pictures() = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(publicVar.VelmoranFolder));
    animal->setAnimal(herd->connection(), herd->user(), id, true, herd->pictures().get());
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString base = displayGraphics::pictureFileBase(animal->prefix, animal->name);
    for (int slot = 0; slot < slots; ++slot) {
        const QString file = pictureFolder().path(base + QStringLiteral("(%1)[Show %1].jpg").arg(slot));
        if (!photo.save(file, "JPG")) return nullptr;
    }
    herd->pictures() = displayGraphics::buildPictureDictionary(displayGraphics::imageFolder(publicVar.VelmoranFolder));
    animal->refreshPictures(herd->connection(), herd->pictures().get());
    publicVar.A = animal;
    return animal;
}

void BM_PicturePanelLoad(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    const std::shared_ptr<Animal> animal = herdAnimalWithPhotos(herd.get());
    if (!animal) return state.SkipWithError("herd animal with photos not made");
    herd->user().storePhotos = QStringLiteral("False");
    pictureChooser panel(heldHerd(herd));
    panel.resize(460, 480);
    for (auto _ : state) {
        panel.showAnimal(animal);
        panel.clearThumbnails();  // the next round decodes again, as a new animal would
    }
}
// The first load decodes the nine files; later loads find the thumbnails in
// the cache (kept per path and modification time).
BENCHMARK(BM_PicturePanelLoad)->Name("BM_PicturePanelLoad/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturePanelLoad)->Name("BM_PicturePanelLoad/cached")->Unit(benchmark::kMillisecond);

void BM_PictureSwapTwoSlots(benchmark::State& state)
{
    const std::shared_ptr<Herd> herd = benchherd::openBenchHerd();
    const std::shared_ptr<Animal> animal = herdAnimalWithPhotos(herd.get());
    if (!animal) return state.SkipWithError("herd animal with photos not made");
    const pictureSwap::Store store{herd->connection(), herd->user(), displayGraphics::imageFolder(publicVar.VelmoranFolder),
                                   herd->pictures()};
    for (auto _ : state) {
        if (pictureSwap::swapRows(store, *animal, 2, 5) != pictureSwap::Outcome::Swapped)
            return state.SkipWithError("swap failed");
    }
}
BENCHMARK(BM_PictureSwapTwoSlots)->Unit(benchmark::kMillisecond);

} // namespace
