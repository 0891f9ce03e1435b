#pragma once
// The inbreeding calculator: the coefficient of inbreeding of a test mating
// (or of one animal) with its common ancestors, the relationship of two
// animals, the coefficients stored for the herd or for the breeder's own
// stock in a chosen order, their averages by year of birth, the run over all
// records, the multi-partner comparison and the list's outputs.
//
// One window at a time, reached through shared(); closing releases it and
// the next reference builds a fresh one. Every calculation runs to its end
// inside the handler that started it but the run over all records, which
// writes on a worker and hands its results back; a close during it raises
// the run's Stop and the window goes only once the run has handed back.

#include "engine/pedigree/coiresultslist.h"
#include "engine/pedigree/inbreedingengine.h"
#include "widgets/coiwaitwindow.h"
#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/picturebutton.h"
#include "widgets/controls/recordlist.h"
#include "widgets/lplistboxprinter.h"
#include "widgets/namechooser.h"
#include "widgets/toolbar1.h"
#include "windows/calculator/calculatorlayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPushButton>

#include <functional>
#include <memory>

class QAction;

class frmCalculator : public toolwindow::ToolWindow<frmCalculator> {
    Q_OBJECT
public:
    // Where the outputs go; tests put recorders in.
    struct Outputs {
        std::function<void(const QString& title, RecordList* list)> exportCsv;
        // Writes the list as a PDF file under its title, named after
        // `fileTitle`, and returns it (empty when none was written).
        std::function<QString(RecordList* list, const QString& title, const QString& fileTitle)> pdfList;
        std::function<void(const QString& path)> showPdf;
        std::function<void(lpListboxPrinter& printer, RecordList* list, const QString& title)> printList;
    };

    // The open window, or a new one for `herd` (its open sequence run).
    static frmCalculator* shared(std::shared_ptr<Herd> herd);
    // The open window, or null.
    static frmCalculator* existing();
    // The main toolbar's item: always a freshly built window for `herd`, centred.
    static frmCalculator* showFresh(std::shared_ptr<Herd> herd);
    // The menu item: the open window as it stands (or a new one for `herd`),
    // centred and in front.
    static frmCalculator* showShared(std::shared_ptr<Herd> herd);

    ~frmCalculator() override;

    OSTREVANE_CALCULATOR_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // The scroll position of the stored list at the last row click.
    int savedScrollPosition = 0;
    // The stored list last chosen: the translated "Show All" or "My Stock".
    QString ListContents;
    // What a change of the generations choice repeats: "coi" or "rc".
    QString mode = QStringLiteral("coi");
    inbreedingold inbreeding1;
    // The rows of the stored-coefficient layout and of the comparisons.
    CoiResultsModel coiResults;
    Outputs outputs;

    // ---- The calculations ----
    void calculateInbreeding();
    void calculateRelationship();
    void cmdCalculateCOI_Action();
    void cmdCalculateRC_Action();
    void cboGenerations_Change();

    // ---- The list's layouts and views ----
    void formatListAncestors();
    void formatListAll();
    void formatListAverages();
    void listStored();
    void listAverageCoi();
    void cboOrder_Change();

    // ---- The window's routines ----
    void formatInbreedingStart();
    void LoadInBreeding();
    void fillGenerationChoices();
    void disableButtons();
    void resetButtons();
    void clearForm();
    void showopenToolbar();
    void Toolbar11_Action(QAction* item);

    // ---- The list's behaviour ----
    void lstCoefficient_CellClick(int row);
    void cvsBack_MouseDown();
    void lstCoefficient_MouseMove(int x);

    // The hover text of Wright's formula over the right quarter of the list.
    static QString formulaText();
    // The generations number of the choice's text (0 when it begins with no number).
    qint64 generationsChosen() const;
    // The six controls the calculations lock.
    std::vector<QObject*> lockableControls() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmCalculator(std::shared_ptr<Herd> herd, QWidget* parent);
    // The program's own outputs; the PDF list goes to the documents folder of
    // the herd the window holds when it is written.
    Outputs programOutputs();
    void bindControls();
    void connectHandlers();
    void Event_Open();
    void fitCaptions();
    void updateAll(bool onlyNew);
    // The run's hand-back on the GUI thread.
    void runEnded(CoiRunResult run);
    void tellOutcomeBeforeTheFileGoes(const CoiRunResult& run) const;
    void showRunResults(CoiResults results);
    void compare();
    void pdfCommand();
    // The PDF file's name: its title and the animals it is about.
    QString pdfFileTitle() const;
    void printCommand();
    // Writes the choice's text without running its change handler.
    void setGenerationsText(const QString& text);
    // Every text of the description label goes through here: it starts at
    // the user's size and shrinks until it fits the label's box.
    void setDescription(const QString& text);
    void setOrderShown(bool shown);
    void setGenerationsShown(bool shown);
    // Runs `work`, logging an error it raises; true when it ran to its end.
    bool quietly(const char* source, const std::function<void()>& work);

    bool closeAfterRun_ = false;
    background::Run<CoiRunResult> coiRun_;  // the last run over all records
    // The description's size at the user's text size, before any fitting.
    int descriptionTextSize_ = 0;
};
