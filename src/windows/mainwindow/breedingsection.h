#pragma once
// The Breeding section: the Heat, Matings (or Hatching) and Pairs pages.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "windows/mainwindow/breedingsectionhost.h"
#include "windows/mainwindow/layout/breedingcontrols.h"
#include "windows/mainwindow/windowparts.h"
#include "windows/layout/controlbinding.h"

#include <QCheckBox>
#include <QDateTime>
#include <QObject>
#include <QRadioButton>
#include <QString>

#include <functional>
#include <vector>

class nameChooser;
class QAction;
class QButtonGroup;
class QMenu;

class BreedingSection : public QObject {
    Q_OBJECT
public:
    // What the section reaches of the window around it.
    struct Window {
        mainwindow::BreedingSectionHost& host;
        mainwindow::OptionCombos& optionCombos;
        mainwindow::ListFillHolder& listFills;
        mainwindow::RecordWindows& recordWindows;
    };

    // Takes its controls from those the window made and connects their events.
    BreedingSection(const Window& window, const layout::ControlRegistry& controls, QObject* parent);

    OSTREVANE_BREEDING_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_BREEDING_SETS(OSTREVANE_DECLARE_SET)
    // The litter options as a group (id = member index).
    QButtonGroup* optLitterGroup() const { return optLitterGroup_; }

    // ---- State ----
    QString currentMatingId;
    QString currentHeatId;
    QString currentPairsId;
    // The moment the lists' "last twelve months" end at; tests set their own.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    // ---- Pages ----
    // The chosen page: its key, its record buttons, its content.
    void LoadBreeds();
    void LoadBreedsHeat();
    void LoadBreedsMatings();
    void LoadBreedsHatch();
    void hideHatchColumns();
    void LoadBreedsPairs();

    // ---- Lists ----
    // The Heat Cycle list by its option (0 the last 12 months, 1 all, any
    // other the current animal's); two notice rows while the settings lack a
    // stage length.
    void fillHeatList(int option);
    // The Matings list by its option (0 the last 12 months ... 6 the chosen
    // mate), in the mammals' form and in the clutches' form. The mammals'
    // form waits while the window's dontFillList is set.
    void fillMatingList(int option);
    void fillHatchList(int option);
    // The Pairs list by the options the page shows.
    void fillLitterList();
    // The age-and-status text of the animal, followed by three blanks when
    // there is one.
    QString getStatusDetails(const QString& id);
    // Whether the settings give a number of days for each of the four heat
    // stages; when not, says so if asked to.
    bool checkHeatSettings(bool showMessage);
    // The bulk mating window for the females among the search list's
    // selection, once a database is open and two or more rows are selected.
    void addBulkMatings();

    // ---- Control event handlers ----
    void TabStripBreeding_Change();
    void cboHeatOptions_Change();
    void lstHeat_CellClick(int row);
    void lstHeat_ConstructContextualMenu(QMenu* menu);
    bool lstHeat_ContextualMenuAction(const QAction* action);
    void cboBreedOptions_Change();
    void cboYearBreed_Change();
    void picBreedMate_Change();
    void lstMating_CellClick(int row);
    void optLitter_Action();
    void cboLitterYear_Change();
    void chkLitterBreeder_Action();
    void picPairsMate_Change();
    void lstLitters_CellClick(int row);

private:
    void connectHandlers();
    void prepareLists();
    // The Matings list in either form, by the species.
    void refillMatingsList();
    void fillBreedingList(int option, bool clutches);

    mainwindow::BreedingSectionHost& host_;
    mainwindow::OptionCombos& optionCombos_;
    mainwindow::ListFillHolder& listFills_;
    mainwindow::RecordWindows& recordWindows_;
    QButtonGroup* optLitterGroup_;
};
