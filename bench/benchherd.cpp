/*
 * Makes the benchmark herd once, caches it as a file and opens it for the benchmarks, either
 * directly or through the main window. Paths and sizes are worked out on first use and kept in
 * function statics, so every caller in a run shares the same file. Benchmarks that write work on a
 * copy in a temporary data folder, which leaves the cached file as generated. The fixture objects
 * swap in their own message handler, point the global publicVar at their folders, and put the
 * previous handler back in their destructors.
 */
#include "benchherd.h"

#include "herdgenerator.h"

#include "base/programsettings.h"
#include "widgets/publicvar.h"
#include "data/animals/animal.h"
#include "data/db/undodata.h"
#include "data/lineage/animalsdictionary.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "data/lineage/herdcaches.h"
#include "windows/mainwindow/frmtree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace benchherd {
namespace {

// Raised whenever the generator writes different data, so that an older
// cached file is not taken for the current one.
constexpr int herdFormat = 8;

QString generateHerd()
{
    const int herdSize = benchherd::herdSize();
    messages::setHandler(std::make_unique<PrintedMessages>());
    QString path = qEnvironmentVariable("OSTREVANE_BENCH_DB");
    if (path.isEmpty()) {
        path = QDir(QStringLiteral(OSTREVANE_BENCH_CACHE))
                   .filePath(QStringLiteral("herd-%1-v%2.qbx").arg(herdSize).arg(herdFormat));
    }
    // A file already there is reused by its name alone. On the default path a new size or format
    // gives a new name: 1000 animals in format 8 become herd-1000-v8.qbx.
    if (QFileInfo::exists(path)) return path;

    std::fprintf(stderr, "Generating %d animals into %s ...\n", herdSize, qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    herdgen::Options options;
    options.animals = herdSize;
    herdgen::Summary summary;
    QString error;
    if (!herdgen::generate(path, programSettings::databaseKey(), options, &summary, &error)) {
        std::fprintf(stderr, "Cannot generate the herd: %s\n", qPrintable(error));
        std::exit(1);
    }
    std::fprintf(stderr, "  %d animals, %d litters, %d close matings, %d further rows in %.1f s\n", summary.animals,
                 summary.litters, summary.closeMatings, summary.childRows, double(timer.elapsed()) / 1000.0);
    return path;
}

} // namespace

int herdSize()
{
    // Read once, so a later change of the environment has no effect in this run. Unset, zero,
    // negative or non-numeric values fall back to the default: "0" and "abc" both give 50000.
    static const int size = [] {
        bool ok = false;
        const int asked = qEnvironmentVariableIntValue("OSTREVANE_BENCH_ANIMALS", &ok);
        return ok && asked > 0 ? asked : defaultHerdSize;
    }();
    return size;
}

const QString& herdFile()
{
    // A failed generation ends the process inside this initialiser, so no caller is handed the
    // path of a herd that could not be made.
    static const QString path = generateHerd();
    return path;
}

std::shared_ptr<Herd> openHerd(const QString& path) { return dataConnect::connectData(path, publicVar.herdFolders()); }

std::shared_ptr<Herd> openBenchHerd()
{
    return openHerd(herdFile());
}

void closeHerd(Herd& herd) { dataConnect::CloseData(&herd.connection()); }

void PrintedMessages::show(const QString& text, const QString&, messages::Icon)
{
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
}

messages::Answer PrintedMessages::askYesNo(const QString& text, const QString&, messages::Icon)
{
    std::fprintf(stderr, "question (answered No): %s\n", qPrintable(text));
    return messages::Answer::No;
}

void YesMessages::show(const QString& text, const QString&, messages::Icon)
{
    std::fprintf(stderr, "message: %s\n", qPrintable(text.left(200)));
}

messages::Answer YesMessages::askYesNo(const QString&, const QString&, messages::Icon) { return messages::Answer::Yes; }

ProgramFolders::ProgramFolders()
{
    publicVar.appDataFolder = folders_.filePath(QStringLiteral("appdata"));
    publicVar.VelmoranFolder = folders_.filePath(QStringLiteral("data"));
    QDir().mkpath(publicVar.appDataFolder);
    QDir().mkpath(publicVar.VelmoranFolder);
    publicVar.checkForUpdates = false;
}

MainWindowHerd::MainWindowHerd() : previous_(messages::setHandler(std::make_unique<PrintedMessages>())) {}

MainWindowHerd::~MainWindowHerd()
{
    // The window is null until open() has run; a fixture that opened nothing only hands the
    // handler back.
    if (window_) {
        if (const std::shared_ptr<Herd> open = herd()) open->animals().cancel();
        window_->close();
        // Qt leaves deferred deletions to the event loop, and none runs here. They are sent by
        // hand while the handler and the temporary folders still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    messages::setHandler(std::move(previous_));
}

bool MainWindowHerd::open(const QString& file)
{
    window_ = frmTree::instance();
    window_->show();
    window_->OpenFile(file, true);
    QCoreApplication::processEvents();
    // Success is judged by the herd the window now holds. The window stays set after a failure, so
    // window() can be used either way.
    return herd() != nullptr;
}

std::shared_ptr<Herd> MainWindowHerd::herd() const { return window_ ? window_->openHerd() : nullptr; }

bool MainWindowHerd::openCopy(const char* name, const QString& sqlBefore)
{
    // The round before's copy is closed (its closing writes made) before a
    // new copy takes its name: writes to a file replaced under them fail.
    if (const std::shared_ptr<Herd> open = window_ ? herd() : nullptr) {
        open->animals().cancel();
        dataConnect::CloseData(&open->connection());
    }
    const QString copy = QDir(publicVar.VelmoranFolder).filePath(QLatin1String(name));
    // QFile::copy does not overwrite, so the copy of an earlier round has to go first. In the
    // first round there is nothing to remove, which is why the result is not looked at.
    QFile::remove(copy);
    if (!QFile::copy(herdFile(), copy)) return false;
    if (!sqlBefore.isEmpty()) {
        // The block ends this connection's life before the main window opens the same file.
        db::Connection c;
        if (!c.open(copy, programSettings::databaseKey()) || !c.exec(sqlBefore)) return false;
    }
    return open(copy);
}

const QString& otherHerd()
{
    // Static like the path, so the folder and its file last until the program ends and not just
    // for the first call.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("Other herd.qbx"));
        herdgen::Options options;
        options.animals = 5000;
        options.seed = 7;
        QString error;
        if (!herdgen::generate(file, programSettings::databaseKey(), options, nullptr, &error))
            std::fprintf(stderr, "no source herd: %s\n", qPrintable(error));
        // Another breeder's names: none of them in the herd already.
        db::Connection other;
        // "Rex" becomes "Rex of Elsewhere". A failure is printed only, and the path is returned
        // all the same.
        if (!other.open(file, programSettings::databaseKey())
            || !other.exec(QStringLiteral("UPDATE tree SET name = name || ' of Elsewhere'")))
            std::fprintf(stderr, "the source herd keeps its names: %s\n", qPrintable(other.lastError()));
        return file;
    }();
    return path;
}

ProgramHerd::ProgramHerd(bool writable, const QString& copyName)
    : previous_(messages::setHandler(std::make_unique<PrintedMessages>()))
{
    QString file = herdFile();
    if (writable) {
        const QString copy = QDir(publicVar.VelmoranFolder).filePath(copyName);
        // Returning here leaves the herd null and isOpen() false; the destructor still runs and
        // restores the handler.
        if (!QFile::copy(file, copy)) return;
        file = copy;
    }
    herd_ = openHerd(file);
    open_ = herd_ != nullptr;
    if (!publicVar.A) publicVar.A = std::make_shared<Animal>();
}

ProgramHerd::~ProgramHerd()
{
    // The wait comes first because the members are destroyed after this body: the herd, then the
    // temporary folder under it.
    undoData::waitForFinished();
    messages::setHandler(std::move(previous_));
}

} // namespace benchherd
