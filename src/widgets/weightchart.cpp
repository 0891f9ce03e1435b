#include "widgets/weightchart.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>

namespace {

constexpr int margin = 8;

} // namespace

weightChart::weightChart(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);

    // The window ticks these from code; their captions and places come with
    // the chart drawing, so until then they exist out of sight.
    compareGroup_ = new QButtonGroup(this);
    compareGroup_->setExclusive(true);
    for (int index = 0; index < int(compareButtons_.size()); ++index) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("optCompare"));
        button->hide();
        compareGroup_->addButton(button, index);
        compareButtons_[index] = button;
    }
    connect(compareGroup_, &QButtonGroup::idToggled, this, &weightChart::compareChosen);
}

void weightChart::setMode(const QString& mode)
{
    mode_ = mode;
    update();
}

void weightChart::chartWeights()
{
    // Drawing the weights comes with the chart drawing; the frame stays empty.
}

void weightChart::chartProduce()
{
    // Drawing the produce comes with the chart drawing; the frame stays empty.
}

void weightChart::printChart()
{
    // Printing comes with the chart drawing; there is nothing to print yet.
}

QRadioButton* weightChart::optCompare(int index) const
{
    if (index < 0 || index >= int(compareButtons_.size())) return nullptr;
    return compareButtons_[index];
}

QString weightChart::criteriaOf(int index)
{
    static const std::array<const char*, 5> criteria{"current", "compareLitter", "compareSiblings", "compareAll",
                                                     "compareSex"};
    if (index < 0 || index >= int(criteria.size())) return {};
    return QLatin1String(criteria[index]);
}

void weightChart::compareChosen(int index, bool checked)
{
    if (!checked) return;
    searchCriteria = criteriaOf(index);
    update();
}

QRect weightChart::plotArea() const { return rect().adjusted(margin, margin, -margin, -margin); }

void weightChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QRect plot = plotArea();
    if (plot.width() <= 0 || plot.height() <= 0) return;
    // The empty axes: the age runs along the bottom, the amount up the left.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
}
