#pragma once
// The Health section: the Treatments, Diet, Weights and Health Notes pages.

#include "widgets/controls/basiccontrols.h"
#include "widgets/controls/recordlist.h"
#include "widgets/controls/tabpanel.h"
#include "widgets/controls/uxsplitter.h"
#include "windows/layout/controlbinding.h"
#include "windows/mainwindow/healthsectionhost.h"
#include "windows/mainwindow/layout/healthcontrols.h"
#include "windows/mainwindow/windowparts.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class weightChart;

class HealthSection : public QObject {
    Q_OBJECT
public:
    // What the section reaches of the window around it.
    struct Window {
        mainwindow::HealthSectionHost& host;
        mainwindow::CurrentAnimal& currentAnimal;
        mainwindow::PageRefresh& pageRefresh;
        mainwindow::OptionCombos& optionCombos;
        mainwindow::ListFillHolder& listFills;
        mainwindow::RecordWindows& recordWindows;
    };

    // Takes its controls from those the window made and connects their events.
    HealthSection(const Window& window, const layout::ControlRegistry& controls, QObject* parent);

    OSTREVANE_HEALTH_CONTROLS(OSTREVANE_DECLARE_CONTROL)
    OSTREVANE_HEALTH_SETS(OSTREVANE_DECLARE_SET)

    // ---- State ----
    QString currentVaccinationId;
    QString currentWeightId;
    QString currentDietId;

    // The moment the lists count from: now, unless a test fixes it.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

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
    // Refills the Weight list, newest first: 0 the current animal's
    // weighings, 1 every weighing (the chart then compares with all
    // records), 2 those of the year box's year; any other index lists every
    // weighing.
    void fillWeightList(int option);
    // Refills the Diet list, by day from Sunday and within a day from the
    // latest time: 0 the current animal's feedings today, 1 all its feedings,
    // 2 all animals' feedings today, 3 and any other all feedings (the
    // animal's options list all when it has no id). The day's name heads
    // each day's first row, or every row with `dayOnEveryRow`.
    void fillDietList(int option, bool dayOnEveryRow);
    // A new health notes window, on the current animal's notes when one is chosen.
    void editHealth();

    // ---- Control event handlers ----
    void TabStripHealth_Change();
    void imSplitWeights_Open();
    // A row click: its id becomes the chosen treatment, and the buttons that
    // act on chosen rows show.
    void lstReminders_CellClick(int row);
    void lstWeight_CellClick(int row);
    void lstDiet_CellClick(int row);
    void lstDiet_HeaderPressed(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void connectTreatmentHandlers();
    void connectWeightHandlers();
    void connectDietHandlers();
    // What the health notes window asks: the section reloaded, the animal
    // whose notes were saved made current.
    void connectNotesEvents();

    mainwindow::HealthSectionHost& host_;
    mainwindow::CurrentAnimal& currentAnimal_;
    mainwindow::PageRefresh& pageRefresh_;
    mainwindow::OptionCombos& optionCombos_;
    mainwindow::ListFillHolder& listFills_;
    mainwindow::RecordWindows& recordWindows_;
    Clock clock_;
};
