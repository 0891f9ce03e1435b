#pragma once
// The start dates of the four stages of a heat cycle (0 proestrus, 1 estrus,
// 2 diestrus, 3 anestrus) from the date of any one of them: later stages lie
// forward, earlier ones back, by the breeder's stage lengths.

#include <QDate>

#include <array>
#include <optional>

class User;

namespace heatStages {

constexpr int stageCount = 4;

// Days of the proestrus, estrus and diestrus stages. The anestrus length
// only gives the next heat.
struct Lengths {
    qint64 proestrus = 0;
    qint64 estrus = 0;
    qint64 diestrus = 0;
};

// The lengths of the settings record: each text read as the number it begins
// with, a point as the decimal separator (0 for none), cut toward zero to
// whole days ("2.9" is 2, "-2.9" is -2).
Lengths settingsLengths(const User& settings);

// The four start dates when `stage` starts on `date`; the date itself stands
// at `stage`. None for a stage outside 0 to 3, an invalid date, or dates
// beyond the calendar.
std::optional<std::array<QDate, stageCount>> fromStage(int stage, const QDate& date, const Lengths& lengths);

} // namespace heatStages
