#pragma once
// What a weight or produce chart shows: the subject animal, the comparison
// set, the age span and the words and colours of the drawing. The chart
// control keeps one; a page writer makes its own.

#include <QColor>
#include <QString>

class Animal;

namespace charts {

enum class Mode { None, Weight, Produce };

// "weight" and "produce", in any letter case; anything else draws nothing.
Mode modeOf(const QString& text);

// The animal whose records are drawn in red, and the keys of its comparison
// sets.
struct Subject {
    QString id{};        // tree id
    QString titleName{}; // shown in the captions
    QString dob{};       // SQL date; empty when unknown
    QString sex{};
    QString fatherId{};
    QString motherId{};

    // The subject with this id, its name and keys taken from the animal when
    // the animal is the one with that id.
    static Subject of(const QString& id, const Animal* animal);
};

struct ChartState {
    Mode mode = Mode::None;
    Subject subject;
    // "current", "compareLitter", "compareSiblings", "compareAll" or
    // "compareSex" (letter case ignored); anything else finds nothing.
    QString criteria = QStringLiteral("current");
    // Weighings made during pregnancy are drawn.
    bool pregnantShown = false;
    // The product charted, as shown; empty charts every product together.
    QString product;
    // The days of age across the whole width (at least 1).
    int span = 425;
    // The settings' unit of weight, as stored.
    QString weightMeasure = QStringLiteral("kilograms");
    // The colour of the frame, grid and axis: white on a dark background.
    QColor foreColor = Qt::black;
};

} // namespace charts
