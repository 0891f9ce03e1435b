#pragma once
// The export window: lists the current animal, the animal with its
// ancestors, the search list or the whole herd, and prints that list, writes
// it to CSV (or the Ahnentafel file) or starts the database exports.

#include "base/progress.h"
#include "engine/exchange/databaseexport.h"
#include "engine/exchange/tablechoices.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "windows/export/exportlayout.h"
#include "windows/import/tablechoicecaller.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ExportListModel;
class QButtonGroup;
class lpListboxPrinter;

namespace db {
class Connection;
}
class frmExport : public toolwindow::ToolWindow<frmExport, QWidget>, public TableChoiceCaller {
    Q_OBJECT
public:
    enum Records { CurrentRecord = 0, CurrentAndAncestors = 1, SearchList = 2, AllRecords = 3 };
    // The most places of the ancestor list (the subject at 0).
    static constexpr int lastAncestorIndex = 300;

    // The one export window, made over the main window on first use; callers
    // place and show it, then choose its records.
    // The open window, or one made for `herd`.
    static frmExport* shared(std::shared_ptr<Herd> herd);
    static frmExport* openWindow(); // null when closed
    ~frmExport() override;

    // Chooses the option as a click does and fills the list anew, also when
    // it was chosen already: the animals may have changed since.
    void chooseRecords(int member);
    int choice() const { return currentSelection; }
    // Whether a fill of the list is still going on.
    bool filling() const { return fill_ != nullptr; }

    OSTREVANE_EXPORT_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_EXPORT_SETS(OSTREVANE_DECLARE_SET)
    QButtonGroup* optExportGroup = nullptr;
    ExportListModel* listModel = nullptr;

    // The window's state, read by the database file export.
    int currentSelection = -1; // none chosen yet
    bool deleteAfterExport = false;
    exchange::TableChoices choices;

    // Where the printout goes: the list printer, unless a test puts a recorder in.
    std::function<void(const RecordList& list, const QString& title, bool selectedOnly)> printList;

    void optExport_Action(int index);
    void cmdExport_Action();
    void cmdPrint_Action();
    void cmdExportDatabase_Action();
    void cmdExportSplit_Action();
    // Asks for the new file's name and what goes, then writes the listed
    // animals into a new database file (and in a split removes them from the
    // herd) on a worker's own connection, under the modal wait window.
    void exportDatabase();
    // Whether a database file export is under way.
    bool exporting() const { return exporting_; }

    struct ExportEnd;

    static QString generalHelp();
    static QString helpFor(const QString& buttonName);

    // The table chooser's side: every group is written.
    exchange::TableChoices tableChoices() const override { return choices; }
    void setTableChoices(const exchange::TableChoices& chosen) override { choices = chosen; }
    bool takesGroup(exchange::TableGroup) const override { return true; }
    void runTableChoices() override;
    QMetaObject::Connection onTableRunEnded(QObject* receiver, std::function<void()> slot) override;

Q_SIGNALS:
    // A run the table chooser started has ended.
    void tableRunEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Fill;

    frmExport(std::shared_ptr<Herd> herd, QWidget* parent);
    void openWindowState();
    void fillWrapList();
    void showPreview();
    void makeHeaders();
    void runFillSlice();
    void openTableChooser();
    void countLeftBehind(const QStringList& animals);
    void planAndExport(const QStringList& animals, const exchange::LeftBehind* counted);
    void endExport(const ExportEnd& end);
    void setButtonsEnabled(bool enabled);

    lpListboxPrinter* lpListboxPrinter1 = nullptr;
    std::unique_ptr<Fill> fill_;
    quint64 fillRun_ = 0;
    bool exporting_ = false;
};
