#pragma once
// What the search pane asks of the rest of the main window. The window implements it;
// the search pane reaches nothing else of the window.

#include "windows/mainwindow/windowparts.h"

#include <QString>

#include <vector>

class QWidget;

namespace mainwindow {

class SearchPaneHost : public OpenHerd {
public:
    // The herd the pane reads from is openHerd(): none while no file is open.
    // ---- The sections beside the pane ----
    // The sections' tab panels take the room from `left` across `width`,
    // keeping their tops and heights.
    virtual void placeSections(int left, int width) = 0;
    // The Animal section's tab panel starts at `left`.
    virtual void moveAnimalTabs(int left) = 0;
    // The controls right of the pane's splitter, which its drags resize.
    virtual std::vector<QWidget*> controlsBesidePane() const = 0;
    // The Individual page laid out and filled again: its layout follows the pane.
    virtual void reloadIndividualPage() = 0;
    // A tip for the user in the Animal section's help line.
    virtual void showHelpTip(const QString& text) = 0;
    // Animals were deleted: the animal lists are read anew when next shown.
    virtual void markAnimalsChanged() = 0;
    // An animal picked from the list starts a new way back through the
    // pedigree: the back button goes with the way so far.
    virtual void startPedigreeHistory() = 0;

    // ---- Commands of the list ----
    // The record bar's Edit: the selected animals, or one's record window.
    virtual void editRecords() = 0;
    // Deletes the animal with that id, asking first when `ask`; true when it
    // went. Refreshes no view.
    virtual bool deleteAnimal(const QString& id, bool ask) = 0;

    // ---- The window's faces ----
    virtual bool openPageShown() const = 0;

protected:
    ~SearchPaneHost() = default;
};

} // namespace mainwindow
