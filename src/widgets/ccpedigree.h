#pragma once
// The pedigree charts of the Tree page: five generations (ccPedigree) and six
// generations (ccPedigreeSeven), one widget over the items of either.
//
// ccPedigree paints a widget-free chart model (engine/charts): animal boxes
// joined by brackets under generation headings, and the certificate's
// labels and frames, which the main window keeps hidden. A click on a box
// makes its animal current, its menu edits, deletes or adds photos to the
// animal or gives it a parent, resting on it shows its name or, in the
// details view, a pop-up. Boxes that hold no animal take no click, hover or
// menu.
//
// While the print designer is open (print mode) the boxes show the print
// settings' templates, and the chart made as the certificate layout surface
// lays the certificate out: its parts are dragged, relabelled and brought
// back when parked off the page, with the position read-out in the title of
// the window that holds it; each drag ends in the designer's update.

#include "engine/charts/chartlayout.h"
#include "engine/charts/chartmodel.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class Herd;
class QHelpEvent;
class QMenu;
class User;

// What the five- and six-generation charts do differently; all else they
// share.
struct PedigreeRules {
    // Items follow the mouse on the main window too: any button drags a
    // bracket, heading, certificate label but the plain text, or frame, and a
    // box while the print designer is open; nothing reads the new places.
    // Otherwise the chart drags only as the certificate layout surface.
    bool dragsOnMainWindow = false;
    // In print mode only a box with an animal offers a menu, "Change text",
    // which retitles an open arrange window. Otherwise every label offers
    // it, blank space "Show hidden controls", and the chart's own window
    // takes the title.
    bool printMenuOnBoxesOnly = false;
    // resizePedigree's scale across, on top of the ratio of the widths.
    double resizeAcross = 0.8;
    // The brackets' colours.
    charts::ColourRole bracketColour = charts::ColourRole::Plain;
    // Filldetails lays the designer's background under the chart and writes
    // the breed association; otherwise the association stays empty.
    bool certificateOnBackdrop = true;
};

class ccPedigree : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int generations MEMBER generations)
    Q_PROPERTY(QString CurrentName MEMBER CurrentName)
    Q_PROPERTY(QString strPosition MEMBER strPosition)
    Q_PROPERTY(int originalWidth MEMBER originalWidth)
    Q_PROPERTY(int originalHeight MEMBER originalHeight)
public:
    // Which of its two places a chart serves, fixed when it is made. Whether
    // the print designer is open is read at each event.
    enum class Surface { MainWindow, CertificateLayout };

    explicit ccPedigree(QWidget* parent = nullptr);
    ccPedigree(Surface surface, QWidget* parent);

    Surface surface() const { return surface_; }
    const charts::ChartModel& model() const { return model_; }
    charts::ChartModel& model() { return model_; }

    // Fills every box for the animal with this tree id.
    void processTree(const QString& id);
    // Hides the certificate labels, which the main window never shows.
    void hidedetails();

    // The places of the labels and canvases as a position list, and the
    // list in strPosition applied (what is not read stays in strPosition).
    QString getObjectPositions() const;
    void AssignObjectPosition();

    // The program's text size for the chart's labels (boxes 31 to 62 one
    // point less); texts stay as they are.
    void setFontSize(int size);

    // What the chart reads of the window that holds it, at each event: the
    // index of the Tree page's view choice, and the search pane's place in
    // that window, which the details pop-up covers.
    void setViewSource(std::function<int()> view);
    void setPopupArea(std::function<QRect()> searchPane);
    // The herd that window holds open, whose animals, names and settings the
    // chart reads at each fill, pop-up and menu; none while no file is open.
    void setHerdSource(std::function<std::shared_ptr<Herd>()> herd);

    // ---- the certificate's parts ----
    // The backdrop anew, then the certificate labels' plain colour and texts
    // from the settings, the current animal and the designer's text areas
    // (a text area the designer lacks leaves its label's text).
    void Filldetails();
    // The backdrop: a picture of the chart's size with the background
    // stretched over it and the designer's overlay over that.
    void FillBackground(const QImage& background);
    const QImage& backdrop() const { return backdrop_; }
    // Shows the logo and picture frames.
    void showPictures();

    // ---- laying the certificate out ----
    // Parks every label and canvas that is off the page at the page's right
    // edge, named and coloured, and tells the user how to reach them.
    void showHiddenControls();
    // The designer's default layout, its preview hidden.
    void resetControls();
    void moveBracket(int bracket, qint64 left);
    void moveHeading(int heading, qint64 left);
    void moveLabel(int firstBox, int lastBox, qint64 left);
    void moveLabelsAndBrackets(int generations);
    void compressVertical(qint64 step);
    void compressHorizontal(qint64 step);
    void moveLeft(qint64 step);
    void moveDown(qint64 step);
    // Scales every item from its place at the last paint to the chart's
    // size now; nothing calls it when the chart is resized.
    void resizePedigree();

    // The box's place on the chart; an empty rect for no box.
    QRect boxGeometry(int box) const;
    // The box the pointer rests on (holding an animal), or -1.
    int hoveredBox() const { return hoveredBox_; }
    // The hint for a point of the chart: a box's animal's title name (none
    // in the details view, whose pop-up takes its place), another item's
    // own hint, or nothing.
    QString toolTipAt(const QPoint& point) const;
    // Fills the menu of the box at a point of the chart; false (and no
    // item) when the point holds no box with an animal.
    bool buildBoxMenu(QMenu& menu, const QPoint& point);
    // Fills the menu of a context click at a point: in print mode "Change
    // text" on a box, heading or certificate label and "Show hidden
    // controls" on blank space (none on a bracket or frame); outside it the
    // box menu. False when the menu stays empty.
    bool buildContextMenu(QMenu& menu, const QPoint& point);

    int generations = 4;
    QString CurrentName;
    // A position list that AssignObjectPosition applies.
    QString strPosition;
    int originalWidth = 0;
    int originalHeight = 0;

Q_SIGNALS:
    // A plain click on the box of the animal with this tree id.
    void animalClicked(const QString& id);
    // The box menu's items, each for the animal of the box it was opened on.
    void editRequested(const QString& id);
    void addPhotosRequested(const QString& id);
    void deleteRequested(const QString& id);
    // kind: "father" or "mother".
    void createParentRequested(const QString& kind, const QString& id);
    void chooseParentRequested(const QString& kind, const QString& id);

protected:
    // A chart of these items, which answers by these rules.
    ccPedigree(Surface surface, std::span<const charts::ItemSpec> items, const PedigreeRules& rules,
               QWidget* parent);

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Event_Open();
    void applyLook();
    int view() const;
    std::shared_ptr<Herd> herd() const;
    // The settings record of the herd; null without one.
    const User* settings() const;
    bool detailsMode() const;
    void updateHover(const QPoint& point);
    void enterBox(int box);
    void leaveBox();
    void showDetails(const QString& id) const;
    void showToolTip(const QHelpEvent& help);
    // The templates of the boxes' generations in print mode.
    QStringList generationTemplates() const;

    // The certificate layout surface's side (ccpedigree_layout.cpp).
    bool pressForLayout(const QPoint& point, Qt::MouseButton button);
    // The main window's drag of the chart's loose items (dragsOnMainWindow).
    bool pressToDrag(const QPoint& point);
    bool followsTheMouse(const charts::ChartItem& item) const;
    bool dragStep(const QPoint& point);
    bool releaseDrag();
    void showReadout(const charts::ChartItem& item);
    void changeText(int position);
    void addChangeText(QMenu& menu, int position);

    // The control recorded by the last press on the layout surface, the
    // grip point within it, and whether the press was taken (drag steps and
    // the release follow only a taken press).
    struct DragRecord {
        int position = -1;
        qint64 gripX = 0;
        qint64 gripY = 0;
        bool taken = false;
    };

    const Surface surface_;
    const PedigreeRules rules_;
    charts::ChartModel model_;
    std::function<int()> viewSource_;
    std::function<QRect()> popupArea_;
    std::function<std::shared_ptr<Herd>()> herdSource_;
    QColor background_;
    QImage backdrop_;
    int hoveredBox_ = -1;
    DragRecord drag_;
    charts::LayoutSnapshot lastPaint_{QSize(0, 0), {}};
};

// The six generations: the same chart with 127 boxes, whose brackets,
// headings and certificate parts follow the mouse on the main window too.
class ccPedigreeSeven : public ccPedigree {
    Q_OBJECT
public:
    explicit ccPedigreeSeven(QWidget* parent = nullptr);
};
