#pragma once
// The viewer's page in a scroll area: the page keeps the height of the
// area and a width of its own, so zooming widens or narrows the page (its
// text keeps its size) and the area scrolls across it. Until a width is set
// the page follows the area's width.

#include <QScrollArea>

class QWebEngineView;

class ZoomedPage : public QScrollArea {
    Q_OBJECT
public:
    // The widths a page may take: beyond these the web view and the toolkit
    // stop drawing sensibly.
    static constexpr int narrowest = 100;
    static constexpr int widest = 8000;

    explicit ZoomedPage(QWidget* parent = nullptr);

    QWebEngineView* view() const { return view_; }
    int pageWidth() const;
    // Sets the page's width, kept within narrowest and widest.
    void setPageWidth(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitHeight();

    QWebEngineView* view_;
    bool widthSet_ = false;
};
