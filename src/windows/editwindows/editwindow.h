#pragma once
// A record window of a sub-tab made from its table: the named controls, its
// own mode and row id, the option it keeps, its open and close steps, and
// whether the user changed anything since the program last wrote into it.

#include "windows/editwindows/standintable.h"
#include "windows/editwindows/tablistowner.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class contactChooser;
class nameChooser;

namespace editwindows {

enum class Mode { Add, Edit };

class EditWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level stand-in window over `parent` (the main window), built from
    // the table's rows. Its Save tells the user that these records cannot be
    // stored yet.
    EditWindow(const StandInTable& table, TabListOwner& lists, QWidget* parent);

    const StandInTable& table() const { return table_; }
    TabListOwner& lists() const { return lists_; }

    // The open step: the mode from the program's edit flag, the option
    // kept, titles and buttons by mode, then the window's own preparations.
    void runOpenStep();

    // What a Save does: add a record, or update the row `rowId`. Fixed when
    // Add or Edit reaches or fills the window; the program-wide edit flag is
    // only read by the open step.
    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    const QString& rowId() const { return rowId_; }
    void setRowId(const QString& id) { rowId_ = id; }

    int retainCboIndex = 0;
    bool forSaleOnly = false; // the sale window works for the For Sale list

    // The user changed a control since the window opened or was last filled.
    bool hasUnsavedChanges() const { return changed_; }
    void forgetChanges() { changed_ = false; }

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

    // The controls by their names; nullptr for a name the window lacks or
    // one of another kind.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QLineEdit* field(const QString& name) const;
    QPlainTextEdit* area(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QCheckBox* check(const QString& name) const;
    QLabel* label(const QString& name) const;
    nameChooser* chooser(const QString& name) const;
    contactChooser* contact(const QString& name) const;
    QPushButton* button(const QString& name) const;
    QGroupBox* group(const QString& name) const;
    QListWidget* list(const QString& name) const;
    QRadioButton* radio(const QString& name, int index) const;
    QLineEdit* field(const QString& name, int index) const; // a member of a TextFieldSet
    // The caption shown beside a control; nullptr for a control without one.
    QLabel* caption(const QString& name) const;
    // Shows or hides a control together with its caption.
    void showControl(const QString& name, bool shown);

Q_SIGNALS:
    void closed();

protected:
    // A finished window: it makes its own controls and hands over, by name,
    // those the fills and the common steps address. The table then gives
    // the window's name, option combo, list, titles and buttons; its rows
    // are not used.
    struct OwnControls {};
    EditWindow(const StandInTable& table, TabListOwner& lists, QWidget* parent, OwnControls);
    // Under its objectName (or the name given); its changes count as the user's.
    void adopt(QWidget* control);
    void adopt(const QString& name, QWidget* control);
    // A set of fields under one name, reached by index.
    void adoptSet(const QString& name, const std::vector<QLineEdit*>& members);

    // Whether a ProgramWrite is alive.
    bool isProgramWriting() const { return programWrites_ > 0; }

    // The close step: the edit flag cleared, the list refilled with the kept
    // option and its chosen row forgotten, then the table's own part. Runs
    // once, whatever closes the window.
    virtual void runCloseStep();

    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    // The button of the table, if it has one, tells the user its work is not
    // available yet.
    void sayNotAvailable(const char* buttonName, const char* message);
    QWidget* make(const ControlRow& row, QWidget* parent);
    void watch(QWidget* control);
    void noteChange();
    void setCaptionsByMode();

    const StandInTable& table_;
    TabListOwner& lists_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, std::vector<QRadioButton*>> radios_;
    QHash<QString, std::vector<QLineEdit*>> fieldSets_;
    QHash<QString, QLabel*> captions_;
    Mode mode_ = Mode::Add;
    QString rowId_;
    bool changed_ = false;
    int programWrites_ = 0;
    bool closeStepDone_ = false;
};

} // namespace editwindows
