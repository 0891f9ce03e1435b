#pragma once
// The canvas a chart is painted on: each paint hands a drawing surface in
// points to the chart's drawing.

#include <QWidget>

#include <functional>

class Graphics;

class ChartCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent = nullptr);

    using Drawing = std::function<void(Graphics&)>;
    void setDrawing(Drawing drawing) { drawing_ = std::move(drawing); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
};
