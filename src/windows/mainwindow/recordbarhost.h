#pragma once
// What the record bar and the tab record commands (their Add, Edit, Delete,
// Export, PDF and Print tables, the record window fills and the animal
// report's source) ask of the rest of the main window. The window implements
// it; they reach nothing else of the window.

#include "windows/editwindows/windowspec.h"
#include "data/herd/herd.h"
#include "windows/mainwindow/windowparts.h"

#include <QString>

class ComboBox;
class DescendantsTable;
class QWidget;
class RecordList;
class lpListboxPrinter;
class weightChart;
namespace editwindows {
class EditWindowRegistry;
}

namespace mainwindow {

// The windows the record bar opens are handed openHerd(): none while no file is open.
class RecordBarHost : public OpenHerd {
public:
    using TabList = editwindows::TabList;

    // ---- The sub-tabs' lists, by tab (null for a tab without one) ----
    virtual RecordList* tabList(TabList list) const = 0;
    // The option combo the list is filled for.
    virtual ComboBox* tabOption(TabList list) const = 0;
    // The year combo of a Finance list that keeps to one year.
    virtual ComboBox* tabYear(TabList list) const = 0;
    // The id of the list's chosen row; empty while none is chosen.
    virtual QString tabRowId(TabList list) const = 0;
    // The chart beside the list (Weights, Produce).
    virtual weightChart* tabChart(TabList list) const = 0;
    // The list filled afresh for the current animal, as its page's loader
    // fills it (Journal, Shows, Treatments, Weights, Matings).
    virtual void loadTabList(TabList list) = 0;
    // The list refilled for the option row, as a record window's close does.
    virtual void refillList(TabList list, int option) = 0;

    // ---- The other pages' controls the bar reads ----
    virtual DescendantsTable* descendantsList() const = 0;
    virtual RecordList* documentsList() const = 0;
    // The document a click on the Documents list chose; empty for none.
    virtual QString chosenDocument() const = 0;
    // The Individual page's notes and its group's caption.
    virtual QString individualText() const = 0;
    virtual QString individualCaption() const = 0;
    virtual QString healthNotesText() const = 0;
    // The animal list of the search pane.
    virtual RecordList* searchList() const = 0;

    // ---- What the bar's commands hand on ----
    // The shared add and edit windows, by name.
    virtual editwindows::EditWindowRegistry& recordWindows() const = 0;
    virtual lpListboxPrinter& listPrinter() const = 0;
    // The shown page filled again.
    virtual void refreshShownPage() = 0;
    // The animals selected in the search list deleted, after the user's yes.
    virtual void deleteSelectedAnimals() = 0;
    // The heat stage lengths are numbers; told when not.
    virtual bool heatSettingsUsable() = 0;
    virtual void addDocument() = 0;
    virtual void editHealthNotes() = 0;
    virtual void showPrintDesigner() = 0;

protected:
    ~RecordBarHost() = default;
};

// The tables' accessors of one tab's list, option combo and row id.
template <editwindows::TabList list>
RecordList* listOf(const RecordBarHost& host)
{
    return host.tabList(list);
}

template <editwindows::TabList list>
ComboBox* optionOf(const RecordBarHost& host)
{
    return host.tabOption(list);
}

template <editwindows::TabList list>
ComboBox* yearOf(const RecordBarHost& host)
{
    return host.tabYear(list);
}

template <editwindows::TabList list>
QString rowIdOf(const RecordBarHost& host)
{
    return host.tabRowId(list);
}

} // namespace mainwindow
