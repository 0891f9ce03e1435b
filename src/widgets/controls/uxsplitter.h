#pragma once
// A bar the user drags to share space between panes. A bar wider than tall
// moves up and down, otherwise left and right. Controls registered "before"
// (left of or above it) grow and shrink with it; controls registered "after"
// move with it and shrink or grow by the same amount.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <vector>

class uxSplitter : public QWidget {
    Q_OBJECT
public:
    explicit uxSplitter(QWidget* parent = nullptr);

    void AddControl(QWidget* control, bool before);
    void clearControls();

    // Moves the bar to `position` (its Left or Top in its parent), applying
    // the limits and moving the registered controls; returns the place taken.
    int moveTo(int position);
    // Ends a drag at the current place: docking applies here.
    void release();
    int position() const;
    bool isHorizontalBar() const; // wider than tall: moves up and down

    int MinBeforeArea = 0;
    int MinAfterArea = 0;
    bool DockBefore = false;
    int DockBeforeSize = 0;
    bool DockAfter = false;
    int DockAfterSize = 0;
    int DoubleClickAction = 0; // 0: a double click does nothing
    QColor BackColor;
    bool HasBackColor = false;

Q_SIGNALS:
    // Raised once the window has created all its controls, so the window can
    // register the controls the bar moves.
    void open();
    void moved(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Registered {
        QPointer<QWidget> widget;
        bool before;
        // How far the size shown exceeds the size wanted, once a control has
        // been squeezed to nothing; moving back first pays this off.
        int overdrawn = 0;
    };
    int parentExtent() const; // the parent's width, or height for a horizontal bar
    int along(const QPoint& point) const;
    void shiftControls(int delta);
    void updateCursor();

    std::vector<Registered> controls_;
    bool dragging_ = false;
    int dragOffset_ = 0; // the pointer's global position less the bar's place at the press
};
