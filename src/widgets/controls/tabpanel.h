#pragma once
// Pages of controls chosen by a row of tabs. Every page covers the whole
// panel (the tab bar lies over its top), so a control's place on a page is
// its place relative to the panel, whichever page it is on.

#include <QStringList>
#include <QWidget>

#include <vector>

class QTabBar;

class TabPanel : public QWidget {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    void setCaptions(const QStringList& captions);
    QStringList captions() const;
    int pageCount() const { return static_cast<int>(pages_.size()); }
    QWidget* page(int index) const; // 0-based
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    // Takes the page (0-based) and its tab out; the pages after it move up
    // one place. The page and its controls stay alive, hidden, with the
    // panel: other code may still hold them. Removing the shown page shows
    // the one that takes its tab and raises change().
    void removePage(int index);

    // The shown page, 0-based. Setting it raises change() as a click does.
    int value() const;
    void setValue(int index);

    QTabBar* tabBar() const { return bar_; }
    int barHeight() const;
    // The tab row never grows taller than this (0: no limit); its text gets
    // smaller instead, so the row stays clear of what lies below it. Its text
    // gets smaller too where the tabs would not show within the panel's width.
    void setMaximumBarHeight(int height);

Q_SIGNALS:
    void change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPage(int index);
    void placeChildren();

    void fitBarFont();
    bool barFits() const;

    static constexpr int smallestBarTextSize = 7;

    QTabBar* bar_ = nullptr;
    int maximumBarHeight_ = 0;
    std::vector<QWidget*> pages_;
    std::vector<QWidget*> removedPages_;
};
