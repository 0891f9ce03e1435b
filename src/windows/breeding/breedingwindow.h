#pragma once
// The window that records one mating, or one clutch of an egg-laying
// species, as a row of `breeding`, and makes the records of its young.
// The two twins differ only by their tables (breedingspec.h); both run on
// the one record-window base, which builds them from their layout tables.
//
// Save decides by the window's own mode and row id: Add inserts a row, Edit
// updates the row it was filled from. Make Records stores the row first;
// a new row turns the window to editing it, so nothing stores it twice.

#include "data/records/breedingrecords.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/namechooser.h"
#include "windows/breeding/breedingcontrols.h"
#include "windows/breeding/breedingspec.h"
#include "windows/editwindows/editwindow.h"
#include "windows/layout/controlbinding.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include <optional>

class QLabel;

namespace breeding {

class BreedingWindow : public editwindows::EditWindow {
    Q_OBJECT
public:
    // Builds the window over `parent` and runs its open steps; the caller shows it.
    BreedingWindow(const BreedingSpec& spec, editwindows::TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);
    ~BreedingWindow() override;

    const BreedingSpec& spec() const { return spec_; }

    OSTREVANE_BREEDING_WINDOW_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Shows a stored row for editing, as the program's write: the fields the
    // user typed into before give way to it.
    void showForEdit(const breedingRecords::Form& row);

    // ---- the commands of the buttons
    // Save: validates, then updates the row (Edit) or inserts one (Add) and
    // offers to add another.
    void saveClicked() override;
    // Delete: asks, deletes the row, closes.
    void deleteClicked() override;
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
    // Shows or hides the births box with all it holds.
    void ShowLitterDetails(bool show);

protected:
    void prepareOpen() override;
    void fitOwnTexts() override;
    // The female of the last row this window stored; empty before.
    const QString& savedFemaleId() const { return savedFemaleId_; }

private:
    void bindControls();
    void frameGroupBoxes();
    void fitText(QWidget* control) const;
    void refitText(QLabel* caption) const;
    void connectHandlers();
    void showDueDate();
    void addAnother();
    void becomeEditOf(qint64 id);

    // The new row's id, or whether the row was updated; a failure has been shown.
    std::optional<qint64> insertRow(breedingRecords::CommandCopy& copy);
    bool updateRow(breedingRecords::CommandCopy& copy);
    bool storeRow(breedingRecords::CommandCopy& copy);
    bool tookRow(const rowWrite::Outcome& outcome, bool editing);
    bool stored(const rowWrite::Outcome& outcome) const;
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

    // The window table's controls by their checked names: a field's, a combo's or a
    // chooser's name text; the field itself.
    QString textOf(const char* name) const;
    QLineEdit* fieldOf(const char* name) const;
    // The control the window's description names, of its kind; nullptr for "".
    template <typename T>
    T* specControl(const char* name) const
    {
        return *name ? qobject_cast<T*>(control(QLatin1String(name))) : nullptr;
    }

    const BreedingSpec& spec_;
    QString savedFemaleId_;
};

} // namespace breeding
