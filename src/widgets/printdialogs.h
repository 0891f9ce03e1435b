#pragma once
// The page-setup and print dialogs as an interface, so that printing code
// runs the same under the desktop's dialogs and under a test's script. The
// program installs the desktop's dialogs at start; with nothing installed
// both dialogs count as cancelled.

#include <memory>

class QPrinter;
class QWidget;

namespace printDialogs {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Lets the user set the paper, orientation and margins of the printer;
    // false when cancelled.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
    // Lets the user choose the printer and the pages; false when cancelled.
    virtual bool print(QPrinter& printer, QWidget* parent) = 0;
};

bool pageSetup(QPrinter& printer, QWidget* parent);
bool print(QPrinter& printer, QWidget* parent);

// Replaces the dialogs; returns the previous ones.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> dialogs);

// Makes the desktop's dialogs answer.
void install();

} // namespace printDialogs
