#pragma once
// File and folder choices for code below the windows: the program installs
// the desktop's dialogs at start; tests install a script. Without a chooser
// every choice is cancelled (the empty path).

#include <QString>

#include <memory>

namespace choosers {

class Chooser {
public:
    virtual ~Chooser() = default;
    // A folder; the empty path when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& prompt, const QString& startFolder) = 0;
    // An existing file to open, offered under the dialog filter
    // ("Database Files (*.qbx)"); the empty path when cancelled.
    virtual QString chooseOpenFile(const QString& title, const QString& startFolder, const QString& filter) = 0;
    // A file to write; the empty path when cancelled.
    virtual QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) = 0;
};

QString chooseFolder(const QString& title, const QString& prompt, const QString& startFolder);
QString chooseOpenFile(const QString& title, const QString& startFolder, const QString& filter);
QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter);

// Replaces the chooser; returns the previous one.
std::unique_ptr<Chooser> setChooser(std::unique_ptr<Chooser> chooser);

} // namespace choosers
