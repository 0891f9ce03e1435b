#pragma once
// A colour swatch: a small canvas showing one colour as a disc, or as a ring
// when there is none, and letting the user choose another on a press. The
// colour is not the swatch's: it is the text ("r,g,b") of a hidden label
// beside it, which the swatch reads when it paints and writes when a colour
// is chosen. The swatch attaches itself to the window's canvas (a picture
// button) and lives as long as it.

#include <QObject>
#include <QPointer>

class PictureButton;
class QLabel;
class QPainter;
class QSize;

class ColourSwatch : public QObject {
    Q_OBJECT
public:
    // What an empty colour text shows.
    enum class EmptyLook { BlackRing, BlueRing, RedDisc };

    ColourSwatch(PictureButton* canvas, QLabel* label, EmptyLook emptyLook = EmptyLook::BlackRing);

    PictureButton* canvas() const { return canvas_; }
    QLabel* colourLabel() const { return label_; }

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

private:
    QPointer<PictureButton> canvas_;
    QPointer<QLabel> label_;
    EmptyLook emptyLook_;
};
