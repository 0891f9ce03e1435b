#pragma once
// What the Animal section asks of the rest of the main window. The window implements it;
// the Animal section reaches nothing else of the window.

#include <QRect>
#include "windows/mainwindow/windowparts.h"

#include <QString>

class QItemSelectionModel;

namespace mainwindow {

// The record buttons a page of the Animal section, or a row chosen on it,
// calls for.
enum class AnimalRecordButtons {
    Individual,
    Journal,
    JournalEntry,
    Tree,
    DescendantsTable,
    // The Descendants tree and ancestor views have no record buttons.
    DescendantsTree,
    Shows,
    ShowEntry,
    Documents,
    DocumentEntry,
};

class AnimalSectionHost : public OpenHerd {
public:
    // The section reads from openHerd(): none while no file is open.
    // The record bar offers those buttons.
    virtual void showAnimalRecordButtons(AnimalRecordButtons buttons) = 0;
    // The window that moves the current animal's pictures opens.
    virtual void showPictureSwap() = 0;
    // Deletes the animal after asking; once it went it also leaves the search
    // list. Refreshes no page: the section does.
    virtual void deleteAnimalAfterAsking(const QString& id) = 0;
    // The search pane's place in the window's coordinates: the chart's
    // details pop-up covers it.
    virtual QRect searchPaneArea() const = 0;
    // The animals picked in the search list, which a new group is made of.
    virtual QItemSelectionModel* pickedSearchAnimals() const = 0;
    // Whether the Animal section is the face on show (not another section
    // nor the open page).
    virtual bool animalSectionOnShow() const = 0;

protected:
    ~AnimalSectionHost() = default;
};

} // namespace mainwindow
