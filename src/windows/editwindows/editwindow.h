#pragma once
// The one base of the program's record windows, run from a WindowSpec: it
// makes the controls under the window's own menu bar with the one layout
// builder from the window's layout table, keeps the window's own mode and row
// id and the option it keeps, runs the open and close steps (refilling the
// owning tab list, or going back to the calendar the window was opened
// from), shows a write's failure in the window's own words, asks before a delete,
// and knows whether the user changed anything since the program last wrote
// into it.
//
// A window of its own derives from it: it binds its typed members from
// registry(), overrides prepareOpen, saveClicked and deleteClicked, and
// ends its constructor with open(). See src/windows/README.md.

#include "data/db/rowwrite.h"
#include "data/herd/herd.h"
#include "windows/herdwindows/herdwindows.h"
#include "windows/editwindows/tablistowner.h"
#include "windows/editwindows/windowspec.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class MenuAddEdit;
class User;
class QAbstractScrollArea;
class nameChooser;

namespace layout {
class Builder;
class ControlRegistry;
}

namespace editwindows {

enum class Mode { Add, Edit };

class EditWindow : public QWidget, public herdwindows::HoldsHerd {
    Q_OBJECT
public:
    // A top-level window over `parent` (the main window), its controls made
    // from its WindowSpec's layout table, working on `herd`: the herd of the
    // window that opened it (none while no file is open).
    EditWindow(const WindowSpec& table, TabListOwner& lists, std::shared_ptr<Herd> herd, QWidget* parent);
    ~EditWindow() override;

    const WindowSpec& table() const { return table_; }
    TabListOwner& lists() const { return lists_; }
    // The herd the window was handed; none while no file is open.
    const std::shared_ptr<Herd>& herd() const { return herd_; }
    // Its settings record, or one of defaults without a herd.
    const User& settings() const;
    std::shared_ptr<Herd> heldHerd() const override { return herd_; }
    // The unsaved-typing question when the user changed a control; a Yes
    // lets the changes go, so the close that follows asks nothing again.
    bool mayLetGoOfTyping() override;
    void keepTyping() override;
    // Before the program puts another record into the open window, or
    // empties it: the unsaved-typing question where the user changed a
    // control. False on No: the window stands raised, as typed. Otherwise
    // what the program writes next is what the window shows, and typing into
    // it asks again.
    [[nodiscard]] bool mayTakeAnotherRecord();

    // What the close step of a window never made does to the main window's
    // lists: the edit flag cleared, the list refilled with the option its
    // combo shows and its chosen row forgotten.
    static void runCloseStepWithoutWindow(const WindowSpec& table, TabListOwner& lists);

    // The controls made from the window's table.
    const layout::ControlRegistry& registry() const;
    // The window's own menu bar.
    MenuAddEdit* menus() const { return menus_; }

    // Opened from the calendar: closing runs `step` (the calendar made anew
    // and shown) instead of refilling the main window's list.
    void returnToCalendarOnClose(std::function<void()> step) { calendarReturn_ = std::move(step); }
    bool returnsToCalendar() const { return static_cast<bool>(calendarReturn_); }

    // What a Save does: add a record, or update the row `rowId`. Fixed when
    // Add or Edit reaches or fills the window; the program-wide edit flag is
    // only read by the open step.
    Mode mode() const { return mode_; }
    // Also turns the titles and buttons to the mode, also when the mode stays:
    // a window reached open for another row shows what its Save will do, and
    // for whom.
    void setMode(Mode mode);
    const QString& rowId() const { return rowId_; }
    void setRowId(const QString& id) { rowId_ = id; }

    int retainCboIndex = 0;
    bool forSaleOnly = false; // the sale window works for the For Sale list

    // The user changed a control since the window opened or was last filled,
    // and the form no longer holds what the program put there: text typed
    // and taken out again is no change.
    bool hasUnsavedChanges() const;
    // What the form holds now is what the program put there.
    void forgetChanges();

    // Writes by the program while one lives are not the user's changes.
    class ProgramWrite {
    public:
        explicit ProgramWrite(EditWindow& window);
        ~ProgramWrite();
        ProgramWrite(const ProgramWrite&) = delete;
        ProgramWrite& operator=(const ProgramWrite&) = delete;

    private:
        EditWindow& window_;
    };

    // The choosers the window's spec names for Add's preset with the
    // current animal; nullptr where it names none.
    nameChooser* animalChooser() const;
    nameChooser* motherChooser() const;
    // The text size changed while the window is open: its controls take it
    // as in a window opened at that size, their texts as they stand.
    void followTextSize();

Q_SIGNALS:
    void closed();

protected:
    // The last step of a window's constructor: the open step, then the
    // window sized to its content and centred over the main window.
    void open();

    // The window's own part of the open step, after the common part.
    virtual void prepareOpen() {}
    // The title for the window's mode; "" keeps the title as it stands. By
    // default its WindowSpec's title by mode; a window whose title names an
    // animal gives its own.
    virtual QString titleByMode() const;
    // The window's own fits of texts to their boxes (a date field sized for
    // any date, say), after the common ones: run where the window makes its
    // controls, and again when the text size changes while it is open.
    virtual void fitOwnTexts() {}
    // The commands of the table's Save and Delete buttons. Only a window
    // whose spec names a Delete button is asked to delete: it overrides
    // deleteClicked.
    virtual void saveClicked() = 0;
    virtual void deleteClicked() {}
    // The save of a window whose Save button its spec does not name: its
    // one-line fields cleaned as every Save cleans them, then saveClicked.
    void saveWithOneLineFieldsCleaned();

    // Whether the write went through; a failure is shown in the table's
    // words (by the window's mode) with the database's own.
    bool reportWrite(const rowWrite::Outcome& outcome) const;
    // The outcome of `write` on the window's herd; a failure saying so
    // when none is open.
    rowWrite::Outcome onDatabase(const std::function<rowWrite::Outcome(db::Connection&)>& write) const;
    // On a read-only herd: says so and gives true; the window stays as typed.
    bool refusedAsReadOnly() const;
    // Yes to the question.
    static bool confirmed(const QString& question);
    // After a write: the window leaves edit mode and closes.
    void closeSaved();
    // A close the program makes once what was typed is stored or its record
    // deleted: nothing is lost, so nothing is asked.
    void closeDone();
    // Save by the window's mode: Edit rewrites the row (`update`) and
    // closes, Add stores a new record (`insert`); a failure of either is
    // said. True when Add stored one: the window's own next step follows.
    bool storedAnew(const std::function<bool()>& update, const std::function<bool()>& insert);
    // The area's context menu: the window's own Edit items (Cut, Copy, Paste
    // and Select All of its menu bar), acting on the area.
    void offerEditItems(QAbstractScrollArea* area) const;

    // The control of that name in the window's table; nullptr for a name it
    // lacks.
    QWidget* control(const QString& name) const;

    // Whether a ProgramWrite is alive.
    bool isProgramWriting() const { return programWrites_ > 0; }

    // The close step: the edit flag cleared, the list refilled with the kept
    // option and its chosen row forgotten. Runs once, whatever closes the
    // window.
    virtual void runCloseStep();

    // Every close but the program's after a save, a delete or the question
    // answered asks before typed input goes; No keeps the window as it
    // stands and its close() returns false.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The open step: the mode from the program's edit flag, the option
    // kept, titles and buttons by mode, then the window's own preparations
    // (prepareOpen). The program's writes meanwhile are not the user's
    // changes.
    void runOpenStep();
    void buildFromLayout();
    void adoptMadeControls();
    void applyTextSize();
    void fitTextsToBoxes();
    void keepCaptionsToBoxes();
    void connectCommands();
    // Whether every checked box holds what it should; otherwise one message
    // names each box that does not.
    bool typedEntriesAccepted() const;
    QPushButton* specButton(const char* name) const;
    nameChooser* specChooser(const char* name) const;
    void watch(QWidget* control);
    void noteChange();
    // What every control the window watches holds, in creation order.
    QStringList formState() const;
    void setCaptionsByMode();
    bool startUndoCopy() const;

    const WindowSpec& table_;
    TabListOwner& lists_;
    std::shared_ptr<Herd> herd_;
    std::unique_ptr<layout::Builder> builder_;
    MenuAddEdit* menus_ = nullptr;
    std::function<void()> calendarReturn_;
    Mode mode_ = Mode::Add;
    QString rowId_;
    bool changed_ = false;
    QStringList shownState_; // the form as the program last filled it
    int programWrites_ = 0;
    bool closeStepDone_ = false;
    bool typingLetGo_ = false; // the user let the typing go: its close asks nothing
};

} // namespace editwindows
