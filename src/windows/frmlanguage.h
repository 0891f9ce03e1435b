#pragma once
// The language editor: the pairs of program text and substitute of the
// language file as a two-column list, edited in place, with Add, Clear and
// Save. Save writes "Language.csv" in the application-data folder (texts
// kept as typed, commas and quotes included), loads it again and translates
// the main window anew at once, as Clear does; closing after an edit offers
// to save. One instance at a time, released when closed.

#include "widgets/controls/basiccontrols.h"
#include "windows/languagelayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTableView>

class QModelIndex;
class QStandardItemModel;

class frmLanguage : public toolwindow::ToolWindow<frmLanguage> {
    Q_OBJECT
public:
    // Opens the editor centred over the main window, or brings the open one
    // forward and centres it again.
    static frmLanguage* showEditor();
    static bool isOpen();

    // Rebuilds the list from the language dictionary, sorted by Substitute.
    void FillLanguageList();
    // Writes the list as the language file, reloads the dictionary and
    // translates the main window; false (reported, the old file kept,
    // nothing reloaded) when the write failed.
    bool saveLanguage();

    // True once a cell has been clicked for editing or a row added; cleared
    // by a save.
    bool promptSave = false;

    OSTREVANE_LANGUAGE_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    // The list's rows: column 0 the program text, column 1 its substitute.
    QStandardItemModel* model = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmLanguage();
    void bindControls();
    void lstLanguage_CellClick(const QModelIndex& index);
    void cmdSave_Action();
    void cmdClear_Action();
    void cmdAdd_Action();
};
