#include "widgets/colourswatch.h"

#include "base/colourchoice.h"
#include "base/language.h"
#include "data/animals/mysystem_weights.h"
#include "widgets/controls/picturebutton.h"

#include <QLabel>
#include <QPainter>

ColourSwatch::ColourSwatch(PictureButton* canvas, QLabel* label, EmptyLook emptyLook)
    : QObject(canvas), canvas_(canvas), label_(label), emptyLook_(emptyLook)
{
    canvas->setAttribute(Qt::WA_TranslucentBackground);
    canvas->setFocusPolicy(Qt::NoFocus);
    connect(canvas, &PictureButton::paint, this, [this](QPainter* painter) {
        paintColour(*painter, canvas_->size(), label_ ? label_->text() : QString(), emptyLook_);
    });
    // The choice runs on the press, not on the release.
    connect(canvas, &PictureButton::mouseDown, this, [this] { chooseColour(); });
    canvas->update();
}

QColor ColourSwatch::startColour()
{
    // Each channel is 255 times one less the ink, cut to a whole number.
    return QColor(static_cast<int>(255 * (1 - 0.35)), static_cast<int>(255 * (1 - 0.9)),
                  static_cast<int>(255 * (1 - 0.6)));
}

bool ColourSwatch::chooseColour()
{
    const QColor chosen = colourChoice::choose(startColour(), language::gl(QStringLiteral("Select a Color")));
    if (!chosen.isValid() || !label_) return false;
    label_->setText(mysystem::ConvertColourToString(chosen));
    if (canvas_) canvas_->update();
    Q_EMIT colourChosen();
    return true;
}

void ColourSwatch::paintColour(QPainter& painter, const QSize& size, const QString& colourText, EmptyLook emptyLook)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The ellipse inscribed in the swatch; the ring's one-pixel pen inside it.
    const QRectF disc(0, 0, size.width(), size.height());
    const QRectF ring = disc.adjusted(0.5, 0.5, -0.5, -0.5);
    if (!colourText.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mysystem::ConvertStringToColour(colourText));
        painter.drawEllipse(disc);
    } else if (emptyLook == EmptyLook::RedDisc) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(disc);
    } else {
        painter.setPen(QPen(emptyLook == EmptyLook::BlueRing ? QColor(0, 0, 255) : QColor(0, 0, 0), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
    }
    painter.restore();
}
