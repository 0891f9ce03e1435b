#pragma once
// The import window: lists the animals of another herd's database file and
// starts the import of the selected ones, or hands a text file to the CSV
// import. It holds only controls and state; the copying is engine work
// (engine/exchange) that reports through messages and progress. One
// instance, not modal, released when closed.
#include "base/progress.h"
#include "engine/exchange/databaseimport.h"
#include "engine/exchange/tablechoices.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "windows/import/importlayout.h"
#include "windows/import/tablechoicecaller.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <memory>

class frmImport : public toolwindow::ToolWindow<frmImport, QWidget>, public TableChoiceCaller {
    Q_OBJECT
public:
    // The window's one instance, made on first use on `herd` (the opener's,
    // null when no file is open), shown centred over the main window; an
    // open one keeps its state and comes to the front. `onClosed` is what
    // closing it runs (the opener's search again).
    static frmImport* showWindow(std::shared_ptr<Herd> herd, std::function<void()> onClosed = {});
    static frmImport* openWindow(); // null when closed
    ~frmImport() override;

    // The CSV import (the animal import by default; tests replace it):
    // receives the delimiter and the "Find parents by Name field only" tick.
    using CsvImport = std::function<void(const QString& delimiter, bool parentsByName)>;
    static CsvImport setCsvImport(CsvImport import);
    // Opens the log when a run has written it (the desktop by default).
    using LogOpener = std::function<void(const QString& path)>;
    static LogOpener setLogOpener(LogOpener opener);

    OSTREVANE_IMPORT_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    bool matchingCustomfields = false;
    // The table groups of the next run, as the table chooser wrote them.
    exchange::TableChoices choices;
    // Every listed row is selected (also when selected by hand).
    bool selectedAll() const;
    bool running() const { return running_; }

    void cmdOpen_Action();
    void cmdOpenCSV_Action();
    void cmdImport_Action();
    void FindDatabaseFile();
    void ChooseSelect(bool selected);
    // The run with the chooser's boxes as they stood at its OK.
    void importDatabase(const exchange::TableChoices& choices);

    // The table chooser's side.
    exchange::TableChoices tableChoices() const override { return choices; }
    void setTableChoices(const exchange::TableChoices& chosen) override { choices = chosen; }
    bool takesGroup(exchange::TableGroup group) const override;
    void runTableChoices() override { importDatabase(choices); }
    QMetaObject::Connection onTableRunEnded(QObject* receiver, std::function<void()> slot) override;

Q_SIGNALS:
    // A run the table chooser started has ended (or did not start).
    void tableRunEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmImport(std::shared_ptr<Herd> herd);
    void connectHandlers();
    void openWindowState();
    void setContentHeight(int height);
    // The import's closing lines under the list, whole: the window grows to
    // hold them as far as its screen allows, and they scroll beyond.
    void showResult(const QString& text);
    void setRunning(bool on);
    void endRun(const exchange::ImportOutcome& outcome);
    void closeTableChooser();
    std::vector<ImportRecord> selectedRecords() const;
    exchange::ImportOptions options(const exchange::TableChoices& choices) const;

    QScrollArea* resultArea_ = nullptr; // holds lblSuccessful
    QString sourcePath_; // the copy in the Import folder, once listed
    std::function<void()> onClosed_; // the opener's, run as the window closes
    bool running_ = false;
};
