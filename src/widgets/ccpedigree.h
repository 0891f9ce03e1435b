#pragma once
// The pedigree charts of the Tree page: five generations (ccPedigree) and six
// generations (ccPedigreeSeven). For now each draws only the empty column of
// boxes of every generation; filling them for an animal comes later.

#include <QString>
#include <QWidget>

// What both charts share: the properties the window's layout sets and the
// empty frame they draw.
class pedigreeChartBase : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int generations MEMBER generations)
    Q_PROPERTY(QString CurrentName MEMBER CurrentName)
    Q_PROPERTY(QString strPosition MEMBER strPosition)
    Q_PROPERTY(QString tempHelpTag MEMBER tempHelpTag)
    Q_PROPERTY(int originalWidth MEMBER originalWidth)
    Q_PROPERTY(int originalHeight MEMBER originalHeight)
public:
    // Fills every box for the animal with this tree id.
    void processTree(const QString& id);
    // Hides the certificate labels, which the main window never shows.
    void hidedetails();

    // The generations the chart draws (the subject counts as the first).
    int shownGenerations() const { return shownGenerations_; }
    // The box of `row` (from the top) in generation `generation` (0: the
    // subject) within an area of this size; an empty rect outside the chart.
    static QRect boxRect(int generation, int row, int shownGenerations, const QSize& area);

Q_SIGNALS:
    // A plain click on the box of the animal with this tree id.
    void animalClicked(const QString& id);

public:
    int generations = 4;
    QString CurrentName;
    QString strPosition;
    QString tempHelpTag;
    int originalWidth = 0;
    int originalHeight = 0;

protected:
    pedigreeChartBase(int shownGenerations, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    const int shownGenerations_;
};

class ccPedigree : public pedigreeChartBase {
    Q_OBJECT
public:
    explicit ccPedigree(QWidget* parent = nullptr);
};

class ccPedigreeSeven : public pedigreeChartBase {
    Q_OBJECT
public:
    explicit ccPedigreeSeven(QWidget* parent = nullptr);
};
