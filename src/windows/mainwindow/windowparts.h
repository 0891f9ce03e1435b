#pragma once
// The small interfaces the main window's parts share. The window implements
// them and hands each part the ones it needs; no part reaches the window or
// another part in any other way.

#include <QString>

#include <memory>
#include <vector>

class Herd;
class QComboBox;
class User;
namespace db {
class Connection;
}
namespace editwindows {
class EditWindowRegistry;
}

namespace mainwindow {

// The herd file the main window holds open. A part takes it when it reads
// and does not keep it: a list that reads its rows later keeps the herd's
// connection weakly (see SearchListModel, db::SameOpening), so once the file
// has closed it reads nothing more.
class OpenHerd {
public:
    // The open herd; none while no file is open.
    virtual std::shared_ptr<Herd> openHerd() const = 0;

protected:
    ~OpenHerd() = default;
};

// The settings record of `herd`; one of defaults while no file is open, as
// the program had before any file opened. Valid while the herd is held.
const User& settingsOf(const std::shared_ptr<Herd>& herd);
// The connection of `herd` while it is open; none without a file or once it
// has closed.
db::Connection* openConnectionOf(const std::shared_ptr<Herd>& herd);

// The animal the sections show, and its change.
class CurrentAnimal {
public:
    // Makes the animal current: the subject line, the recent list and the
    // shown page follow.
    virtual void SetCurrentAnimal(const QString& id) = 0;
    // The current animal leaves the subject line and the Animal section.
    virtual void forgetCurrentAnimal() = 0;
    // Whether the animal made current last is still being read (a note of
    // millions of letters): meanwhile there is no current animal.
    virtual bool currentAnimalArriving() const = 0;

protected:
    ~CurrentAnimal() = default;
};

// Requests that a page be shown anew.
class PageRefresh {
public:
    // The shown page of the shown section, filled again.
    virtual void refreshTab() = 0;
    // The page of that caption made the shown one and filled.
    virtual void RunTabProcess(const QString& tabCaption) = 0;

protected:
    ~PageRefresh() = default;
};

// The option and year combos of the tab lists.
class OptionCombos {
public:
    // While true the tab list fillers return at once (a loader is filling
    // its combo and picking its row).
    virtual bool dontFillList() const = 0;
    // Empties an option combo and adds its rows for the current animal.
    virtual void cboLoadOptions(QComboBox* combo) = 0;
    // Fills an option combo and chooses `row` while the lists are held back.
    virtual void loadOptionRows(QComboBox* combo, int row) = 0;
    // Empties a year combo and adds the years from this year + extra down.
    virtual void cboLoadYears(QComboBox* combo, qint64 extra) = 0;
    // The same, keeping the year chosen before.
    virtual void refreshYearCombo(QComboBox* combo, qint64 extra) = 0;

protected:
    ~OptionCombos() = default;
};

// ---- Shared by the Health and Breeding sections (and open to the others) ----

// The shared add and edit windows the pages open, by name.
class RecordWindows {
public:
    virtual editwindows::EditWindowRegistry& recordWindows() = 0;

protected:
    ~RecordWindows() = default;
};

// Holds the tab list fillers back while a loader fills its combo and picks
// its row: dontFillList() reads true until the hold is let go. Holds do not
// nest: letting one go lets the fillers fill again.
class ListFillHolder {
public:
    virtual void holdListFills(bool held) = 0;

protected:
    ~ListFillHolder() = default;
};

// A hold for its lifetime; the fillers fill again once it ends, also when
// the loader holding it fails.
class HeldListFills {
public:
    explicit HeldListFills(ListFillHolder& holder) : holder_(holder) { holder_.holdListFills(true); }
    ~HeldListFills() { holder_.holdListFills(false); }
    HeldListFills(const HeldListFills&) = delete;
    HeldListFills& operator=(const HeldListFills&) = delete;

private:
    ListFillHolder& holder_;
};

// The record buttons a page offers under its list, named for the sections'
// hosts to place in the record bar, left to right as listed.
enum class RecordButton {
    Add,
    AddBulk,
    Edit,
    Delete,
    Calendar,
    Done,
    NotDone,
    Export,
    Pdf,
    PdfChart,
    Print,
    Html,
    HtmlList,
};
using RecordButtons = std::vector<RecordButton>;

} // namespace mainwindow
