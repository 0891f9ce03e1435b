#pragma once
// The cages and tags window: the open database's animals by cage, name or
// tag number, or the members of one group, optionally the breeder's own stock
// only, with a total line. A double-click edits the animal (its window brings
// this one back, refilled for the remembered order, when it closes); the
// context menu puts the selected animal into a new group; the list prints and
// exports. One window at a time, reached through shared(); closing releases
// it. Each view is read and put in order on a worker's own read-only
// connection, kept for the next view: the window stays usable meanwhile,
// its list waiting empty, and only the view asked for last is shown.

#include "base/backgroundrun.h"
#include "data/lists/cages.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "windows/cages/cagelayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QPoint>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <optional>

class lpListboxPrinter;
class QButtonGroup;

class frmCage : public toolwindow::ToolWindow<frmCage> {
    Q_OBJECT
public:
    // The open window, or one made for `herd`.
    static frmCage* shared(std::shared_ptr<Herd> herd);
    static frmCage* sharedIfOpen();
    // The main window's Cages and Tags command: with `herd` open the
    // window centred over the main window (an open one as it stands);
    // otherwise "Please open a database first".
    static void showCages(std::shared_ptr<Herd> herd);
    // The animal window opened from here has closed: the window (made anew
    // for `herd` when it was closed) centred and shown, the order button
    // `order` on and the list refilled for it, also when that button was on
    // already.
    static void showForOrder(std::shared_ptr<Herd> herd, int order);

    OSTREVANE_CAGE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_CAGE_SETS(OSTREVANE_DECLARE_SET)

    // The tree id of the row clicked last; empty before.
    const QString& currentCageId() const { return currentCageId_; }

    // Where the double-click's animal window opens; tests put recorders in.
    struct Outputs {
        std::function<void(const QString& id, int order)> editAnimal;
        std::function<QString()> askGroupName;
    };
    Outputs outputs;

    // Starts reading the view; the list fills once it has been read.
    void FillCageList(lists::cages::Order order);
    // A view is being read: the list waits empty.
    bool isReading() const { return reading_.isRunning(); }
    // The view the controls choose: the group while the box holds text, else
    // the order button that is on (none on: the list stays as it is).
    void checkSortOption();
    // The box's choices made anew as its list opens, its text kept.
    void refillGroups();
    void lstCage_DoubleClick();
    void createGroup();
    void printList();
    void exportList();

private:
    explicit frmCage(std::shared_ptr<Herd> herd);
    ~frmCage() override;
    void bindControls();
    void connectHandlers();
    void Event_Open();
    std::optional<int> orderOn() const;
    void switchOrdersOff();
    void showRows(const lists::cages::Request& request, const std::shared_ptr<const lists::cages::View>& animals);
    void showView(const lists::cages::Request& request, std::shared_ptr<const lists::cages::View> animals);

    lpListboxPrinter* lpListboxPrinter1 = nullptr;
    QButtonGroup* orders_ = nullptr;
    QString currentCageId_;
    QPoint lastPress_;
    int lastOrder_ = 0;
    std::shared_ptr<lists::cages::Reader> reader_;
    quint64 readerOpening_ = 0;
    background::Run<std::shared_ptr<const lists::cages::View>> reading_;
};
