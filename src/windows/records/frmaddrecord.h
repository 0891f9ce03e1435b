#pragma once
// The animal record window: one animal added or edited on six pages
// (Details, Status, Custom Fields, Notes/Awards, Heat Cycle, Photos).
// One shared window serves the main window and the other openers; a second,
// separate window is made only to create a missing parent.
//
// The window keeps its own mode, animal id and sale/purchase delete marks,
// fixed when it is opened or filled: Save decides by them alone, never by
// the program-wide edit flag, which another window may change meanwhile.

#include "base/backgroundrun.h"
#include "windows/layout/layoutbuilder.h"
#include "windows/records/layout/recordcontrols.h"
#include "data/records/animalform.h"
#include "data/records/animalsave.h"
#include "data/records/multieditsave.h"
#include "data/herd/herd.h"
#include "windows/herdwindows/herdwindows.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace records {

class AgeEstimate;
class ChoiceCombos;
class CustomFields;
class NewRecordButtons;
class GroupButtons;
class StatusRules;
// Tag numbers
class TagNumbers;

enum class RecordMode {
    Add,       // a new animal
    Edit,      // the stored animal of id()
    AddParent, // a second window creating a missing father or mother
    MultiEdit, // every animal selected in the search list
};

} // namespace records

class Animal;

// The controls are typed members (recordwindow::Controls), bound once the
// window has made them.
class frmAddRecord : public QMainWindow, public recordwindow::Controls, public herdwindows::HoldsHerd {
    Q_OBJECT
public:
    ~frmAddRecord() override;

    // The shared window: the open one, or a new one (built, opened, shown)
    // working on `herd`, the opener's (none while no file is open). Every
    // opener below takes the herd so.
    static frmAddRecord* shared(std::shared_ptr<Herd> herd);
    // The shared window when one is open, else null.
    static frmAddRecord* sharedIfOpen();
    // The openers: the shared window for a new animal, or loaded with a
    // stored animal (empty id: the current animal). Both centre and show it;
    // a window waiting to save many animals or a chart's missing parent is
    // closed and a fresh one opens.
    // For a new animal, an open window that is adding stays as it is; one
    // that edits an animal gives way to a fresh, empty add form, after the
    // question about its unsaved input. Null when the user keeps that input:
    // the edit window is raised unchanged and nothing else is done.
    static frmAddRecord* openForNewAnimal(std::shared_ptr<Herd> herd);
    // Where `herd` is read-only: says so and gives true. Adding (a new
    // animal, a similar one, a parent, the multi-record edit) is refused
    // before the window opens; Save with the typing kept.
    static bool refusesNewRecords(const std::shared_ptr<Herd>& herd);
    // Loading a stored animal (and the similar animal below, and a chart's
    // missing parent) asks first when the open window holds unsaved input:
    // null when the user keeps it.
    static frmAddRecord* openForEdit(std::shared_ptr<Herd> herd, const QString& id = QString());
    // A new animal with every detail of the current one but its name: Save
    // adds a row and leaves the current animal as it is.
    static frmAddRecord* openForSimilar(std::shared_ptr<Herd> herd);

    // The text size changed while the window is open: its controls take it
    // as in a window opened at that size, their texts as they stand.
    void followTextSize();

    // The user changed the form since the window was opened or filled.
    bool hasUnsavedInput() const;

    // ---- mode and state, fixed by the opener or by a fill ----
    records::RecordMode mode() const { return mode_; }
    void setMode(records::RecordMode mode) { mode_ = mode; }
    // The stored animal's tree id; empty while adding.
    QString id() const { return id_; }

    // Properties the openers set.
    QString pageToRefresh;       // "", "Cage", "Litters" or "Tree"
    int cageSortBy = 0;          // the cage list's order choice to restore
    QString linkRecordafterSave; // "father" or "mother"
    QString childId;             // the animal a parent is created for
    bool updateCalendar = false; // opened from the calendar to add an animal
    QString oldRecordPrefix;
    QString oldRecordSuffix;
    // Set when Sold (Purchased) is unticked; cleared when an animal is loaded.
    bool promptSaleDelete = false;
    bool promptPurchaseDelete = false;
    QStringList localGroupList;
    QString groupAction; // "join", "leave" or "new"
    QStringList addGroupsToMulti;
    QStringList removeGroupsFromMulti;

    // ---- the controls by a name known only while the program runs (and
    // index for the sets); code names them through the typed members ----
    const layout::ControlRegistry& controls() const;
    template <typename T>
    T* control(const QString& name) const { return controls().get<T>(name); }
    template <typename T>
    T* control(const QString& name, int index) const { return controls().get<T>(name, index); }

    // ---- public methods ----
    // Loads the animal of `id` (empty: the current animal) into the window
    // and switches it to edit mode; centres and shows the window. In
    // multi-edit mode it loads no animal and prepares the multi-edit face.
    // `read` Aside: an animal whose note is millions of letters long is read
    // on a worker while the window answers (its pages greyed meanwhile), for
    // an opener that does nothing more with the form.
    enum class FormRead { Here, AsideWhenLong };
    // False when the file could not be read (held by another program, the
    // wait stopped): the user is told, the form left as it was.
    bool fillfrmAdd(const QString& id = QString(), FormRead read = FormRead::Here);
    // Lists the groups (sorted in place) in `list`, each name once.
    void fillGroupsList(QStringList& names, RecordList* list);
    // Validates and saves as the window's mode says; `silent` skips the
    // offer of a similar record. True when something was saved.
    bool promptSave(bool silent = false);
    // A new animal with the shown one's details but its name and the fields
    // of its own; the title and the next Save add.
    void addSimilar();
    QString getDateDeceased() const;
    void hideParentInputs();

    bool wasSaved() const { return saved_; }

    // The herd the window was handed; none while no file is open.
    const std::shared_ptr<Herd>& herd() const { return herd_; }
    std::shared_ptr<Herd> heldHerd() const override { return herd_; }
    // The question about unsaved input, as a turn to another animal asks it;
    // a Yes lets that input go.
    bool mayLetGoOfTyping() override;
    void keepTyping() override;
    // Its settings record, or one of defaults without a herd.
    const User& settings() const;

    // The page change handler: the Photos page saves a new animal first.
    void TabAddRecord_Change();

    // ---- missing parents ----
    // Makes a second record window that adds the father or mother ("father",
    // "mother") of the animal this window shows, and hands the new animal
    // back to this window's father or mother chooser. The child may be
    // unsaved (empty id) and unnamed. The new window is shown beside this one.
    frmAddRecord* MakeParent(const QString& kind, const QString& childName, const QString& childRowId);
    // Turns this window to adding the missing father or mother of the stored
    // animal `childRowId`: its Save inserts the parent and links the child to
    // it as one action. For the pedigree charts' boxes.
    void prepareNewParent(const QString& kind, const QString& childRowId);
    // The shared window, prepared so and shown centred.
    static frmAddRecord* openForMissingParent(std::shared_ptr<Herd> herd, const QString& kind, const QString& childRowId);

    // ---- multi-edit: every animal selected in the search list at once ----
    // The shared window turned to multi-edit and filled (a window that shows
    // one animal is closed first, so no value of it reaches the others; with
    // unsaved input only after the user lets it go: else null, and that
    // window is raised unchanged).
    // `selected` gives the tree ids of the rows selected in the search list,
    // top to bottom, as they stand when a save asks.
    using SelectedIds = std::function<QStringList()>;
    static frmAddRecord* openForMultiEdit(std::shared_ptr<Herd> herd, SelectedIds selected = {});
    // Applies the window to every selected animal; true when that worked.
    // It runs the replaceable save below.
    bool updateRecordMulti();
    using MultiEditSave = std::function<bool(frmAddRecord&)>;
    // Replaces the multi-edit save; an empty one brings back the default:
    // the window's entries saved over the selected animals.
    // Returns the save in use before.
    static MultiEditSave setMultiEditSave(MultiEditSave save);
    // The window's entries for the save, taken once.
    multiEdit::Entries multiEditEntries() const;

    // ---- duplicating an animal ----
    // Stores a copy of the current animal as a new animal named "name(n)"
    // (the first n no animal has) with an empty tag. The copy is made in a
    // hidden window of its own, so an open record window keeps its unsaved
    // input. True when the copy was saved.
    static bool duplicateRecord(std::shared_ptr<Herd> herd);
    // A window of this class that is never shown, for work through the form
    // alone; closing it does not delete it: its owner does.
    static std::unique_ptr<frmAddRecord> makeWorkingCopy(std::shared_ptr<Herd> herd);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its title bar's button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmAddRecord(std::shared_ptr<Herd> herd);
    static QPointer<frmAddRecord>& sharedSlot();
    // False when the user keeps the busy window's unsaved input.
    [[nodiscard]] static bool closeSharedIfBusyElsewhere();
    // Closes the shared window; the next reach makes a fresh one. False when
    // the user keeps its unsaved input: the window stays as it stands.
    [[nodiscard]] static bool closeShared();
    // True when the window holds no unsaved input or the user lets it go;
    // else the window is raised as it stands and false.
    bool mayDropInput();
    // A close the program makes once the form is stored: nothing is asked.
    void closeDone();
    // What the window shows now counts as shown by the program, not typed.
    void rememberShownInput();

    void buildControls();
    void applyTextSize();
    void fitTextsToBoxes();
    void keepCaptionsToBoxes();
    void connectHandlers();
    void Event_Open();
    // The form rules' opening steps (custom field names, sex choices, the
    // colour word).
    void openFormRules();
    void connectSaveHandlers();
    void cmdAddSimilar_Action();

    AnimalForm currentForm() const;
    // ---- an animal with a long note (frmaddrecord_note.cpp) ----
    void showLoaded(const animalRecord::LoadedAnimal& loaded);
    void readFormAside(const QString& id);
    void dropFormRead();
    // Save waits while the form is read aside, the note is not whole in its
    // box, or typing in it is kept for when it is.
    void followNoteFill();
    void showReadState();
    background::Run<std::optional<animalRecord::LoadedAnimal>> formRead_;
    bool readingForm_ = false;
    // The stored animal the window shows, as validation and update compare it.
    animalRecord::ValidationContext loadedAnimal() const;
    bool validateForm() const;
    // Inserts the form; in add mode with a parent link, links the child too.
    std::optional<QString> insertNewAnimal();
    bool saveNewParent();
    bool saveEdit();
    bool saveNewAnimal(bool silent);
    void becomeEditOf(const QString& id);
    void startAdding();
    void reloadPhotos();
    void connectPhotoHandlers();

    // ---- multi-edit ----
    void prepareMultiEdit();
    void hideSingleAnimalInputs();
    void removeSingleAnimalPages();
    bool saveMultiEdit();
    static MultiEditSave& multiEditSave();
    bool multiEditPrepared_ = false;
    SelectedIds selectedIds_;
    std::unique_ptr<records::GroupButtons> groupButtons_;

    records::RecordMode mode_ = records::RecordMode::Add;
    QString id_;
    QString oldRecordName_;
    bool holdEditMode_ = false;
    bool saved_ = false;
    // The form as the program last filled or prepared it, but for its note:
    // the Notes box itself says whether it was typed into.
    AnimalForm shownInput_;
    // The user let the input shown go (or it was stored): the close asks no more.
    bool inputLetGo_ = false;
    QString loadedTitleName_;
    QString loadedDateDeceased_;
    std::shared_ptr<Herd> herd_;
    std::unique_ptr<layout::Builder> builder_;
    std::unique_ptr<records::ChoiceCombos> choiceCombos_;
    std::unique_ptr<records::StatusRules> statusRules_;
    std::unique_ptr<records::CustomFields> customFields_;
    std::unique_ptr<records::AgeEstimate> ageEstimate_;
    // Tag numbers: the "Next record #" and "Random #" buttons.
    std::unique_ptr<records::TagNumbers> tagNumbers_;

    // ---- missing parents ----
    // The link a Save makes: only a window adding an animal for a child.
    std::optional<animalRecord::ChildLink> childLinkToMake() const;
    void lockSexFor(const QString& kind);
    // Shows the new parent in the father or mother chooser.
    void takeNewParent(const QString& kind, const QString& id);
    // The window whose New button made this one; it takes the new parent.
    QPointer<frmAddRecord> parentRequester_;
    std::unique_ptr<records::NewRecordButtons> newRecordButtons_;

    // A window made by makeWorkingCopy(): never shown, owned by its maker.
    bool workingCopy_ = false;

    // ---- the current animal while a new one is added ----
    // An empty animal is the current one while the window adds; closed
    // without a save, the window gives back the animal current before, unless
    // another became current meanwhile (a pick in the list, a save, a file
    // closed).
    void standInForCurrentAnimal();
    void giveBackCurrentAnimal();
    std::shared_ptr<Animal> animalBefore_;
    std::shared_ptr<Animal> standIn_;
};
