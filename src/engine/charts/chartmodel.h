#pragma once
// A pedigree chart without widgets: every item's live place, text, colour,
// boldness and visibility, and the animal each box shows. The chart on the
// main window paints it, the certificate page and PDF draw from it, and its
// items' places are the stored layout. Nothing here queries the database:
// the fill (chartfill.h) writes the boxes.

#include "engine/charts/chartitems.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <span>
#include <vector>

namespace charts {

class ChartModel {
public:
    // Items in control order from their design values.
    explicit ChartModel(std::span<const ItemSpec> design);

    std::span<const ChartItem> items() const { return items_; }
    std::span<ChartItem> items() { return items_; }

    // The control-order position of a family member; -1 when there is none.
    int positionOf(Family family, int index = singleIndex) const;
    // The member, or null when there is none (no failure).
    ChartItem* item(Family family, int index = singleIndex);
    const ChartItem* item(Family family, int index = singleIndex) const;
    int boxCount() const { return static_cast<int>(boxes_.size()); }
    // The generations of ancestors the boxes hold (5 for 63 boxes).
    int generations() const;

    // The animal a box shows: its `tree` id and its title name; empty for a
    // box that holds none (past the ancestor array, or not yet filled).
    const QString& boxId(int box) const;
    const QString& boxTitle(int box) const;
    void setBoxAnimal(int box, const QString& id, const QString& title);

    // The topmost visible item at a point, in reverse control order; -1 for
    // none. Lines are never hit.
    int itemAt(const QPoint& point) const;
    // The box at a point that holds an animal: its number, or -1 when the
    // point is on blank space, on another item or on a box holding none.
    int boxAt(const QPoint& point) const;

    // Empties every box's text and animal and takes its bold off (its
    // visibility and colour stay); hides every bracket and heading.
    void clearTree();
    // Hides the certificate's eight labels.
    void hidedetails();
    // Gives every label in the standard font the text size; boxes 31 to 62
    // one point less. Texts stay as they are.
    void setFontSize(int size);
    // Passes the design text of every label in the standard font but the
    // boxes through `translate` (once, when the chart opens).
    template <typename Translate>
    void translateDesignTexts(Translate translate)
    {
        for (ChartItem& item : items_)
            if (item.usesStandardFont() && item.family != Family::Box) item.text = translate(item.text);
    }
    // Gives the item a colour role and works its colour out.
    void setColour(ChartItem& item, ColourRole role, const QColor& fixed = {});
    // Works every item's colour out again for the desktop's look and the
    // chart's mode.
    void recolour(bool darkDesktop, bool printMode);
    bool darkDesktop() const { return dark_; }
    bool printMode() const { return print_; }

private:
    QColor colourFor(const ChartItem& item, const QColor& fixed) const;

    struct BoxAnimal {
        int position = -1;
        QString id;
        QString title;
    };
    std::vector<ChartItem> items_;
    std::vector<BoxAnimal> boxes_;
    QHash<quint64, int> positions_;
    bool dark_ = false;
    bool print_ = false;
};

// The chart's plain text colour: white on a dark desktop's screen chart,
// otherwise red 0, green 0, blue 1.
QColor plainTextColour(bool darkDesktop, bool printMode);

} // namespace charts
