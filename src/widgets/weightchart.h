#pragma once
// The weight and produce chart: draws, by its mode, the weights or the
// produce of one animal or of a comparison set. For now it draws an empty
// chart frame; the drawing, printing and PDF come later.

#include <QString>
#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

class weightChart : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString subjectAnimalId MEMBER subjectAnimalId)
    Q_PROPERTY(int startDay MEMBER startDay)
    Q_PROPERTY(QString searchCriteria MEMBER searchCriteria)
    Q_PROPERTY(QString mode READ mode WRITE setMode)
public:
    explicit weightChart(QWidget* parent = nullptr);

    // "weight" or "produce": what the chart draws, prints and writes as PDF.
    void setMode(const QString& mode);
    QString mode() const { return mode_; }

    void chartWeights();
    void chartProduce();
    void printChart();

    // The comparison buttons, 0 to 4; ticking one (by a click or from code)
    // sets searchCriteria and redraws. Null for another index.
    QRadioButton* optCompare(int index) const;
    // The comparison set a button selects: "current", "compareLitter",
    // "compareSiblings", "compareAll", "compareSex".
    static QString criteriaOf(int index);

    QString subjectAnimalId;
    int startDay = 1;
    QString searchCriteria;

    // Where the chart is drawn inside the control.
    QRect plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void compareChosen(int index, bool checked);

    QString mode_ = QStringLiteral("weight");
    QButtonGroup* compareGroup_ = nullptr;
    std::array<QRadioButton*, 5> compareButtons_{};
};
