#pragma once
// The weight and produce chart control of the main window's Weight and
// Produce tabs: one animal's weighings (mode "weight") or its produce of one
// product (mode "produce") over its age, beside a comparison set chosen with
// a row of radio buttons, over an age span set with a slider. The drawing
// itself works on any surface (engine/charts), so the canvas, paper and PDF
// pages show the same chart.

#include "engine/charts/chartpoints.h"
#include "engine/charts/chartstate.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/layout/controlbinding.h"
#include "windows/weightchart/chartcanvas.h"
#include "windows/weightchart/comparebutton.h"
#include "windows/weightchart/weightchartcontrols.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Graphics;
class Herd;
class User;
namespace db { class Connection; }
class QButtonGroup;

namespace layout {
class Builder;
}

class weightChart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString subjectAnimalId READ subjectAnimalId WRITE setSubjectAnimalId)
    Q_PROPERTY(int startDay MEMBER startDay)
    Q_PROPERTY(QString searchCriteria READ searchCriteria WRITE setSearchCriteria)
    Q_PROPERTY(QString mode READ mode WRITE setMode)
public:
    explicit weightChart(QWidget* parent = nullptr);
    ~weightChart() override;

    // The herd the window holding the chart holds open, whose records and
    // settings it reads as what it shows changes (never in a paint); none
    // while no file is open (then the chart draws no records).
    void setHerdSource(std::function<std::shared_ptr<Herd>()> herd);

    OSTREVANE_WEIGHTCHART_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // "weight" or "produce" (any letter case); with anything else the chart
    // stays blank. Gives the buttons the captions of the mode; repaints only
    // on refresh().
    void setMode(const QString& mode);
    QString mode() const { return mode_; }
    // The tree id of the animal drawn in red. Its name and keys come from the
    // current animal (publicVar.A) when that is the same animal.
    void setSubjectAnimalId(const QString& id);
    QString subjectAnimalId() const { return state_.subject.id; }
    // The comparison set; set here it leaves the buttons as they are and
    // is read after the next paint (or at readRecords).
    void setSearchCriteria(const QString& criteria);
    QString searchCriteria() const { return state_.criteria; }
    // The product charted in mode "produce", as shown; empty for all.
    void setProduct(const QString& product);
    QString product() const { return state_.product; }
    // Kept for the layout; the age span comes from the slider.
    int startDay = 1;

    // The comparison button of this index (0 to 4), null for another index.
    // Ticking one, by a click or from code, chooses its comparison and
    // repaints, also when it was ticked already.
    QRadioButton* optCompare(int index) const;
    // The comparison a button chooses in a mode; empty where it chooses none
    // (1 and 4 outside mode "weight").
    static QString criteriaOf(int index, charts::Mode mode);

    // Draws the chart of the mode on the surface from what was read last
    // (readRecords), reading nothing; false when it is not whole.
    bool chartWeights(Graphics& g);
    bool chartProduce(Graphics& g);
    // Reads the records the chart shows now and repaints. Every change of
    // what it shows reads here, never in a paint: a wait for another
    // program's hold of the file turns the event loop, and a paint inside
    // that would paint the canvas again over the painter in use. A read
    // stopped there leaves the chart saying the file is in use until the
    // next read is asked for.
    void readRecords();
    // Prints the chart on one landscape page after the margin hint, the page
    // setup and the print dialog; a cancelled dialog prints nothing.
    void printChart();
    // The captions, tooltips and slider maximum for the mode, the subject and
    // the settings now, its records read and a repaint.
    void refresh();

    // The background behind the chart (none at first: the parent shows
    // through). A dark desktop always gets black.
    void setBackColor(const QColor& colour);

    // What the chart draws now.
    const charts::ChartState& chartState() const { return state_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls();
    // The herd's connection and settings record; none without a herd.
    std::shared_ptr<db::Connection> connection() const;
    const User* settings() const;
    void optCompare_Action(int index);
    void scrollChart_ValueChanged(int value);
    void chkShowPregnant_Action(bool checked);
    void picChart_Paint(Graphics& g);
    // The chart of the state's mode from the records read; nothing (and
    // true) without a mode.
    bool drawWith(Graphics& g, const charts::ChartState& state) const;
    // A read asked from a paint that found the records older than the file:
    // made once the paint, and any wait under way, is over.
    void readAfterPaint();
    void applyPresentation();
    void presentMode();
    void fitCaptions();
    void followPalette();

    std::unique_ptr<layout::Builder> builder_;
    std::vector<CompareButton*> compareButtons_; // the set optCompare, by index
    QButtonGroup* compareGroup_ = nullptr;
    QString mode_;
    charts::ChartState state_;
    charts::PointCache cache_;
    std::function<std::shared_ptr<Herd>()> herdSource_;
    bool reading_ = false;     // a read under way (its wait turning the event loop)
    bool readAgain_ = false;   // asked again meanwhile
    bool readAsked_ = false;   // a read after a paint is on its way
    bool dark_ = false;
    QColor backColor_;
};
