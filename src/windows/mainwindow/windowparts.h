#pragma once
// The small interfaces the main window's parts share. The window implements
// them and hands each part the ones it needs; no part reaches the window or
// another part in any other way.

#include <QString>

class QComboBox;

namespace mainwindow {

// The animal the sections show, and its change.
class CurrentAnimal {
public:
    // Makes the animal current: the subject line, the recent list and the
    // shown page follow.
    virtual void SetCurrentAnimal(const QString& id) = 0;
    // The current animal leaves the subject line and the Animal section.
    virtual void forgetCurrentAnimal() = 0;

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

} // namespace mainwindow
