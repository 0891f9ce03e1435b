#pragma once
// A bar the user drags to share space between panes. A bar wider than tall
// moves up and down, otherwise left and right (a square bar too). Controls
// registered "before" (left of or above it) keep their near edge and grow or
// shrink with it; controls registered "after" keep their far edge and move
// their edge facing the bar with it; controls registered without resizing
// travel with the bar at their size. The bar can dock: jump to its limit on
// one side and stay docked until it is moved again.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

class uxSplitter : public QWidget {
    Q_OBJECT
public:
    enum class uxSplitterIs : qint64 { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

    explicit uxSplitter(QWidget* parent = nullptr);

    // Registration moves nothing; a control registered twice follows twice.
    void AddControl(QWidget* control, bool before);
    void AddControlNoResize(QWidget* control, bool before);
    void clearControls();

    // Moves the bar by a distance; only the distance along its axis counts.
    void MoveSplitter(int deltaX, int deltaY);
    // Moves the bar to `position` (its Left or Top in its parent): a move
    // beyond a limit stops there. The registered controls follow; returns
    // the place taken.
    int moveTo(int position);
    // Jumps to the limit on one side and stays docked until the next move.
    void Dock(bool before);
    // Ends a drag at the current place: docking applies here.
    void release();

    bool IsDocked() const { return docked_ != uxSplitterIs::NotDocked; }
    uxSplitterIs IsDockedPosition() const { return docked_; }
    int position() const;
    bool isHorizontalBar() const; // wider than tall: moves up and down

    int MinBeforeArea = 0;
    int MinAfterArea = 0;
    bool DockBefore = true;
    int DockBeforeSize = 40; // a release below this docks before
    bool DockAfter = true;
    int DockAfterSize = 40;  // a release further than the extent less this docks after
    int DoubleClickAction = 0; // 1: a double click docks before, 2: after, else nothing
    // Shown from the next repaint on.
    QColor BackColor{192, 192, 192};
    bool HasBackColor = false;

Q_SIGNALS:
    // Raised once the window has created all its controls, so the window can
    // register the controls the bar moves.
    void open();
    // Raised after every move, before the registered controls follow.
    void SplitterMoved(int left, int top);
    void Docked(bool before);
    // A move has ended the docked state; `wasBefore` tells the side it had.
    void Undocked(bool wasBefore);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The registration lists, in the order their controls follow a move.
    enum List { GrowBefore, TravelBefore, ShrinkAfter, TravelAfter, ListCount };
    struct Registered {
        QPointer<QWidget> widget;
        // How far the size shown exceeds the size wanted, once a control has
        // been squeezed to nothing; moving back first pays this off.
        int overdrawn = 0;
    };
    int parentExtent() const; // the parent's width, or height for a horizontal bar
    int along(const QPoint& point) const;
    int dockTarget(bool before) const;
    void endDocking();
    void shiftControls(int delta);
    void updateCursor();

    std::array<std::vector<Registered>, ListCount> controls_;
    uxSplitterIs docked_ = uxSplitterIs::NotDocked;
    bool dragging_ = false;
    int dragOffset_ = 0; // the pointer's global position less the bar's place at the press
};
