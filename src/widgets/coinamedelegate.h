#pragma once
// Draws the Name cells of the inbreeding calculator's list: the program's
// banded row background, the name in the colour of the animal's sex (white on
// a selected row) and, after the name of an animal of the breeder's own
// stock, the small heart. The sex and the stock flag come from the model's
// roles; a cell without them (a text row) is drawn as usual.

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <optional>

class CoiNameDelegate : public QStyledItemDelegate {

public:
    CoiNameDelegate(int sexRole, int myStockRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The name's colour: white when selected; otherwise blue (purple) for a
    // male (female) in a light list, the dark-mode colours in a dark one;
    // none for another sex, which keeps the list's text colour.
    static std::optional<QColor> nameColour(const QString& sex, bool selected, const QPalette& palette);

private:
    int sexRole_;
    int myStockRole_;
};
