#pragma once
// The start-up sequence and the routines that settle the program's folders,
// configuration and language file before the main window is built.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "base/version.h"
#include "data/herd/programfolders.h"
#include "windows/closeallforms.h"

namespace startup {

struct LogEntry {
    QString source;
    QString message;
};

struct Options {
    // Folder holding the program file; a database file there means portable mode.
    QString programFolder;
    App::Stage stage = App::Stage::Final;
    // Run when the user asks for a backup before trying a pre-release build.
    std::function<void()> backup;
    // Settled before the application object existed; written to the log once
    // it has been begun afresh.
    std::vector<LogEntry> earlyLog;
};

// The running program's own options.
Options defaultOptions();

struct Result {
    bool portable = false;
    // The data folder could not be made: the program ends.
    bool endProgram = false;
    // "step: reason" for each step that failed; also written to the log.
    QStringList failures;
};

// Settles folders, colours, configuration and language. A step that fails is
// logged and the steps after it still run.
Result appOpen(const Options& options = defaultOptions());

void setFontColour();
void setBackgroundColours();

} // namespace startup
