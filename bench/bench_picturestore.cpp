// The picture folder of a large breeder: 36,000 picture files (4,000 animals
// with nine slots). Building the dictionary whole at database open, and one
// add (a scaled JPEG written in place of the slot's former file) and one
// caption rename, each with its single-entry dictionary change.

#include "benchherd.h"

#include "data/displaygraphics.h"
#include "data/picturefiles.h"
#include "data/publicvar.h"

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
        QDir().mkpath(displayGraphics::imageFolder());
        const QDir folder(displayGraphics::imageFolder());
        for (int animal = 0; animal < animals; ++animal) {
            for (int slot = 0; slot < slots; ++slot) {
                QFile file(folder.filePath(QStringLiteral("Oakfield_Animal %1(%2)[Show %3].jpg").arg(animal).arg(slot).arg(slot)));
                if (!file.open(QIODevice::WriteOnly) || file.write("jpeg") != 4) ok_ = false;
            }
        }
        displayGraphics::buildPictureDictionary();
    }
    bool ok() const { return ok_ && root_.isValid(); }
    QString path(const QString& name) const { return QDir(displayGraphics::imageFolder()).filePath(name); }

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
    for (auto _ : state) displayGraphics::buildPictureDictionary();
    state.counters["files"] = static_cast<double>(publicVar.dictPictures->size());
}
BENCHMARK(BM_PictureDictionaryBuild)->Unit(benchmark::kMillisecond);

void BM_PictureAddByClick(benchmark::State& state)
{
    if (!pictureFolder().ok()) return state.SkipWithError("picture folder not made");
    displayGraphics::buildPictureDictionary();
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    int round = 0;
    for (auto _ : state) {
        const QString former = publicVar.dictPictures->find(QStringLiteral("Oakfield_Animal 17(3)"));
        const QImage scaled = displayGraphics::scaledPicture(photo, displayGraphics::filePictureLimit);
        const QString name = displayGraphics::clickFileName(QStringLiteral("Oakfield"), QStringLiteral("Animal 17"), 3,
                                                            QStringLiteral("Round %1").arg(++round));
        if (!displayGraphics::writePictureFile(scaled, name, former).ok) return state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_PictureAddByClick)->Unit(benchmark::kMillisecond);

void BM_PictureCaptionRename(benchmark::State& state)
{
    if (!pictureFolder().ok()) return state.SkipWithError("picture folder not made");
    displayGraphics::buildPictureDictionary();
    int round = 0;
    for (auto _ : state) {
        const QString current = publicVar.dictPictures->find(QStringLiteral("Oakfield_Animal 29(5)"));
        if (!displayGraphics::renameCaption(current, QStringLiteral("Caption %1").arg(++round)))
            return state.SkipWithError("rename failed");
    }
}
BENCHMARK(BM_PictureCaptionRename)->Unit(benchmark::kMillisecond);

} // namespace
