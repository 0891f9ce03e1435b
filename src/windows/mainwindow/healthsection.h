#pragma once
// The Health section: the Treatments, Diet, Weights and Health Notes pages.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/layout/healthcontrols.h"

#include <QObject>
#include <QString>

#include <vector>

class frmTree;
class weightChart;

class HealthSection : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    HealthSection(frmTree& window, const layout::ControlRegistry& controls);

    OSTREVANE_HEALTH_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_HEALTH_SETS(OSTREVANE_DECLARE_SET)

    // ---- State ----
    QString currentVaccinationId;
    QString currentWeightId;
    QString currentDietId;

    // ---- Pages ----
    // The chosen page: its key, its record buttons, its content.
    void LoadHealth();
    void LoadHealthTreatments();
    void LoadHealthDiet();
    void LoadHealthWeights();
    void LoadHealthNotes();
    // Refills the Treatments list: 0 the last twelve months, 1 the year of
    // the year box, 2 the current animal's, 3 its not done, 4 all not done,
    // any other all treatments; nothing while the lists are held back.
    void FillVaccinationList(int option);
    // Refills the Diet list, ordered by day, then time from the latest: 0 the
    // current animal's feedings today, 1 all its feedings, 2 all animals'
    // feedings today, 3 and any other all feedings (the current animal's
    // options list all when it has no id). The day's name heads each day's
    // first row, or every row with `dayOnEveryRow`.
    void fillDietList(int option, bool dayOnEveryRow);
    QString getWeightAge(const QString& birth, const QString& weighed);
    // A new health notes window, on the current animal's notes when one is chosen.
    void editHealth();

    // ---- Control event handlers ----
    void TabStripHealth_Change();
    void imSplitWeights_Open();

private:
    void connectHandlers();
    // What the health notes window asks: the section reloaded, the animal
    // whose notes were saved made current.
    void connectNotesEvents();

    frmTree& window_;
};
