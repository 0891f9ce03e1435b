#pragma once
// Paints the animal picker's rows: each cell's text in the colour of the
// animal's sex (white on a selected row), and a small heart after the name
// of an animal of My Stock. It paints from the model only.

#include <QColor>
#include <QStyledItemDelegate>

class PickerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct SexColours {
        QColor male;
        QColor female;
    };
    // The light colours, or in dark mode the program's male and female name
    // colours.
    static SexColours coloursFor(bool dark);
    // The colour of a row's text; invalid keeps the view's own.
    static QColor textColour(const QString& sex, bool selected, const SexColours& colours);

    explicit PickerDelegate(QObject* parent = nullptr);
    // Set when the palette changes, never while painting.
    void setColours(const SexColours& colours) { colours_ = colours; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    SexColours colours_;
};
