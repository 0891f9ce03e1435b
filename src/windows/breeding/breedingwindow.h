#pragma once
// The window that records one mating, or one clutch of an egg-laying
// species, as a row of `breeding`, and makes the records of its young.
// The two twins differ only by their tables (breedingspec.h).
//
// Save decides by the window's own mode and row id: Add inserts a row, Edit
// updates the row it was filled from. Make Records stores the row first;
// a new row turns the window to editing it, so nothing stores it twice.

#include "data/breedingrecords.h"
#include "windows/breeding/breedingspec.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/layoutbuilder.h"

#include <QString>

#include <memory>

class MenuAddEdit;
class QLabel;

namespace breeding {

class BreedingWindow : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Builds the window over `parent` and runs its open steps; the caller shows it.
    BreedingWindow(const BreedingSpec& spec, editwindows::TabListOwner& lists, QWidget* parent);
    ~BreedingWindow() override;

    const BreedingSpec& spec() const { return spec_; }
    const layout::ControlRegistry& controls() const { return builder_->registry(); }
    MenuAddEdit* menus() const { return menus_; }

    // ---- the commands of the buttons
    // Save: validates, then updates the row (Edit) or inserts one (Add) and
    // offers to add another.
    void startSave();
    // Delete: asks, deletes the row, closes.
    void deleteRecord();
    // Make Records: validates, stores the row, asks the temporary name and
    // the duplicate-name questions, then inserts every young in one go.
    void makeRecords();

    // ---- the steps they are made of
    // True when the entries have faults; they have been shown. May complete
    // the first date from the date born.
    bool findValidateBoxErrors();
    // Whether the chosen parents may be stored: a parent of the other
    // recorded sex only when the user says Yes.
    bool parentsConfirmed() const;
    // Inserts (updates) the row; false when nothing was stored, after the
    // database's message.
    bool SaveRecord();
    bool UpdateRecord();
    // Shows or hides the births box with all it holds.
    void ShowLitterDetails(bool show);

protected:
    void closeEvent(QCloseEvent* event) override;
    // What closing does besides leaving edit mode: the Matings list is
    // refilled with the option kept at opening, and no row counts as chosen.
    virtual void closeSteps();
    // The female of the last row this window stored; empty before.
    const QString& savedFemaleId() const { return savedFemaleId_; }

private:
    void build();
    void applyTextSize();
    void fitText(QWidget* control) const;
    void refitText(QLabel* caption) const;
    void connectHandlers();
    void openSteps();
    void showDueDate();
    void addAnother();
    void becomeEditOf(qint64 id);

    bool insertRow(breedingRecords::CommandCopy& copy);
    bool updateRow(breedingRecords::CommandCopy& copy);
    bool storeRow(breedingRecords::CommandCopy& copy);
    breedingRecords::Columns rowColumns() const;
    QList<breedingRecords::Young> plannedYoung(const QString& litterName) const;
    QList<breedingRecords::Young> withoutDeclinedNames(const QList<breedingRecords::Young>& young) const;
    breedingRecords::Litter litter() const;
    QString defaultLitterName() const;

    // The validation's parts.
    QString collectFaults();
    QString dateFault();
    QString futureBirthFault() const;
    QString parentsWarning() const;

    // Texts of controls by name: a field's, a combo's, a chooser's name.
    QString textOf(const char* name) const;
    QString chosenId(const char* chooser) const;

    const BreedingSpec& spec_;
    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menus_ = nullptr;
    QString savedFemaleId_;
    qint64 lastInsertedId_ = 0;
    bool closeStepsDone_ = false;
};

} // namespace breeding
