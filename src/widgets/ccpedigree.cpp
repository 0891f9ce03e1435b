#include "widgets/ccpedigree.h"

#include <QPainter>

namespace {

constexpr int margin = 4;
constexpr int columnGap = 8;
constexpr int rowGap = 4;
// Below this height a box would be a smear of lines: only the frame is drawn.
constexpr int smallestBoxHeight = 4;

} // namespace

pedigreeChartBase::pedigreeChartBase(int shownGenerations, QWidget* parent)
    : QWidget(parent), shownGenerations_(shownGenerations)
{
    // No background of its own: the tree background canvas beneath shows through.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void pedigreeChartBase::processTree(const QString& id)
{
    // Filling the boxes comes with the chart drawing; nothing to show yet.
    Q_UNUSED(id)
}

void pedigreeChartBase::hidedetails()
{
    // The certificate labels come with the chart drawing; none exist yet.
}

QRect pedigreeChartBase::boxRect(int generation, int row, int shownGenerations, const QSize& area)
{
    if (shownGenerations < 1 || generation < 0 || generation >= shownGenerations) return {};
    const int rows = 1 << generation;
    if (row < 0 || row >= rows) return {};

    const int usableWidth = area.width() - 2 * margin - (shownGenerations - 1) * columnGap;
    const int usableHeight = area.height() - 2 * margin;
    const int columnWidth = usableWidth / shownGenerations;
    if (columnWidth <= 0 || usableHeight <= 0) return {};

    // Every box is as tall as the slots of the last generation allow, so the
    // chart reads as one grid; earlier generations centre theirs in a taller slot.
    const int lastRows = 1 << (shownGenerations - 1);
    const int boxHeight = usableHeight / lastRows - rowGap;
    if (boxHeight <= 0) return {};

    const double slotHeight = double(usableHeight) / rows;
    const int left = margin + generation * (columnWidth + columnGap);
    const int top = margin + int(slotHeight * row + (slotHeight - boxHeight) / 2);
    return {left, top, columnWidth, boxHeight};
}

void pedigreeChartBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    if (boxRect(shownGenerations_ - 1, 0, shownGenerations_, size()).height() < smallestBoxHeight) return;
    for (int generation = 0; generation < shownGenerations_; ++generation) {
        for (int row = 0; row < (1 << generation); ++row) {
            painter.drawRect(boxRect(generation, row, shownGenerations_, size()));
        }
    }
}

ccPedigree::ccPedigree(QWidget* parent) : pedigreeChartBase(5, parent) {}

ccPedigreeSeven::ccPedigreeSeven(QWidget* parent) : pedigreeChartBase(6, parent) {}
