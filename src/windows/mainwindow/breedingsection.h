#pragma once
// The Breeding section: the Heat, Matings (or Hatching) and Pairs pages.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "windows/mainwindow/layout/breedingcontrols.h"
#include "windows/layout/controlbinding.h"

#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QString>

#include <vector>

class frmTree;
class nameChooser;
class QButtonGroup;

class BreedingSection : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    BreedingSection(frmTree& window, const layout::ControlRegistry& controls);

    OSTREVANE_BREEDING_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_BREEDING_SETS(OSTREVANE_DECLARE_SET)
    // The litter options as a group (id = member index).
    QButtonGroup* optLitterGroup() const { return optLitterGroup_; }

    // ---- State ----
    QString currentMatingId;
    QString currentHeatId;
    QString currentPairsId;

    // ---- Pages ----
    // The chosen page: its key, its record buttons, its content.
    void LoadBreeds();
    void LoadBreedsHeat();
    void LoadBreedsMatings();
    void LoadBreedsHatch();
    void hideHatchColumns();
    void LoadBreedsPairs();
    // The Matings list by its option (0 the last 12 months ... 6 the chosen
    // mate), in the mammals' form and in the clutches' form.
    void fillMatingList(int option);
    void fillHatchList(int option);
    QString getStatusDetails(const QString& id);
    // Whether the settings give a number of days for each of the four heat
    // stages; when not, says so if asked to.
    bool checkHeatSettings(bool showMessage);

    // ---- Control event handlers ----
    void TabStripBreeding_Change();

private:
    frmTree& window_;
    QButtonGroup* optLitterGroup_;
};
