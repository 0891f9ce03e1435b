#include "widgets/colourswatch.h"

#include "base/colourchoice.h"
#include "base/language.h"
#include "data/mysystem_weights.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(QWidget* parent) : PictureButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &PictureButton::paint, this, [this](QPainter* painter) {
        paintColour(*painter, size(), label_ ? label_->text() : QString(), emptyLook_);
    });
}

void ColourSwatch::setColourLabel(QLabel* label)
{
    label_ = label;
    update();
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
    update();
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

void ColourSwatch::mousePressEvent(QMouseEvent* event)
{
    PictureButton::mousePressEvent(event);
    // The choice runs on the press, not on the release.
    if (event->button() == Qt::LeftButton) chooseColour();
}
