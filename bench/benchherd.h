#pragma once
// The herd file that the herd benchmarks share: 50,000 animals, or as many
// as $OSTREVANE_BENCH_ANIMALS asks (a studbook of 500,000 for the large-file
// figures). Generated once into the build folder (or $OSTREVANE_BENCH_DB)
// and reused by later runs.

#include "base/messages.h"
#include "data/herd/herd.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class User;
class frmTree;

namespace benchherd {

constexpr int defaultHerdSize = 50000;

// The number of animals in the herd file.
int herdSize();

// The herd file's path; generates it on first use.
const QString& herdFile();

// Opens a herd file as opening a file does (its folders are the program's
// data folder's); null when it did not open.
std::shared_ptr<Herd> openHerd(const QString& path);
// Opens the bench herd (the open file's path becomes the herd file's); null
// when it did not open.
std::shared_ptr<Herd> openBenchHerd();
// Closes the herd with its closing steps.
void closeHerd(Herd& herd);

// The benchmarks run without a window system: messages go to stderr and
// questions are answered No.
class PrintedMessages final : public messages::Handler {
public:
    void show(const QString& text, const QString& title, messages::Icon icon) override;
    messages::Answer askYesNo(const QString& text, const QString& title, messages::Icon icon) override;
};

// Messages go to stderr and questions are answered Yes: the runs go to their
// end, and a window a benchmark typed into closes without keeping it.
class YesMessages final : public messages::Handler {
public:
    void show(const QString& text, const QString& title, messages::Icon icon) override;
    messages::Answer askYesNo(const QString& text, const QString& title, messages::Icon icon) override;
};

// The program's own folder and a data folder in a temporary folder, for the
// benchmarks that run the main window; update checks off.
class ProgramFolders {
public:
    ProgramFolders();

private:
    QTemporaryDir folders_;
};

// The herd opened without a main window; a copy of it (named `copyName` in
// the data folder) when the benchmark writes. Printed messages and program
// folders of its own; on leaving it waits for the undo copy and hands the
// messages back.
class ProgramHerd {
public:
    ProgramHerd(bool writable, const QString& copyName);
    ~ProgramHerd();
    ProgramHerd(const ProgramHerd&) = delete;
    ProgramHerd& operator=(const ProgramHerd&) = delete;

    bool isOpen() const { return open_; }
    // The herd opened, for the windows a bench opens; null when it did not open.
    const std::shared_ptr<Herd>& herd() const { return herd_; }

private:
    ProgramFolders folders_;
    std::shared_ptr<Herd> herd_;
    std::unique_ptr<messages::Handler> previous_;
    bool open_ = false;
};

// A second herd of another breeder (5,000 animals, other seed, none of the
// bench herd's names), made once per run.
const QString& otherHerd();

// The main window shown over a herd file, with printed messages and program
// folders of its own; closed again, and the messages handed back, when done.
class MainWindowHerd {
public:
    MainWindowHerd();
    ~MainWindowHerd();
    MainWindowHerd(const MainWindowHerd&) = delete;
    MainWindowHerd& operator=(const MainWindowHerd&) = delete;

    // Opens the file in the main window, as the open page does; false when
    // it did not open.
    bool open(const QString& file);
    // Copies the bench herd under `name` into the program's data folder,
    // runs `sqlBefore` on the copy, and opens the copy as above.
    bool openCopy(const char* name, const QString& sqlBefore = {});
    frmTree& window() const { return *window_; }
    // The herd the main window holds; null while no file is open.
    std::shared_ptr<Herd> herd() const;

private:
    std::unique_ptr<messages::Handler> previous_;
    ProgramFolders folders_;
    frmTree* window_ = nullptr;
};

} // namespace benchherd
