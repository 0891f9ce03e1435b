#pragma once
// A colour swatch: a small canvas showing one colour as a disc, or as a ring
// when there is none, and letting the user choose another. The colour is not
// the swatch's: it is the text ("r,g,b") of a hidden label beside it, which
// the swatch reads when it paints and writes when a colour is chosen.

#include "widgets/controls/picturebutton.h"

#include <QPointer>

class QLabel;
class QPainter;

class ColourSwatch : public PictureButton {
    Q_OBJECT
public:
    // What an empty colour text shows.
    enum class EmptyLook { BlackRing, BlueRing, RedDisc };

    explicit ColourSwatch(QWidget* parent = nullptr);

    // The label that holds the colour text.
    void setColourLabel(QLabel* label);
    QLabel* colourLabel() const { return label_; }
    void setEmptyLook(EmptyLook look) { emptyLook_ = look; update(); }
    EmptyLook emptyLook() const { return emptyLook_; }

    // The colour dialog, always starting on the same colour: a chosen colour
    // becomes the label's text and the swatch repaints; Cancel changes
    // nothing. True when a colour was chosen.
    bool chooseColour();

    // The colour every choice starts on: cyan 0.35, magenta 0.9, yellow 0.6.
    static QColor startColour();

    // Paints the look of a colour text into a rectangle of that size: a
    // filled disc in the text's colour, or the empty look for an empty text
    // (any other text, blanks included, is a colour).
    static void paintColour(QPainter& painter, const QSize& size, const QString& colourText, EmptyLook emptyLook);

Q_SIGNALS:
    // A colour was chosen (after the label and the swatch took it).
    void colourChosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QLabel> label_;
    EmptyLook emptyLook_ = EmptyLook::BlackRing;
};
