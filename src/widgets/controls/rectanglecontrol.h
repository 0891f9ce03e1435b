/*
 * Declares a widget whose look is held in a few plain fields, read afresh at each paint, and which
 * signals when the pointer enters or leaves.
 */
#pragma once
// A filled frame, square or with rounded corners, that can hold controls.

#include <QColor>
#include <QWidget>

class RectangleControl : public QWidget {
    Q_OBJECT
public:
    explicit RectangleControl(QWidget* parent = nullptr);

    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }
    // Leaving out `bottomRight` gives an invalid colour, which means one colour all round.
    void setBorder(int thickness, const QColor& colour, const QColor& bottomRight = QColor());
    void setCornerRadius(int radius);
    void setTransparentFill(bool on);

Q_SIGNALS:
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // A default QColor is invalid, so nothing is filled until a colour is set.
    QColor fill_;
    QColor border_;
    QColor borderBottomRight_;
    int borderThickness_ = 0;
    int radius_ = 0;
    bool transparent_ = false;
};
