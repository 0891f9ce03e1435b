#pragma once
// The hover help of the settings window: for each control a title and a text
// made of pieces, each looked up in the language file on its own (or kept as
// it stands), joined by fixed spaces and line ends that are never looked up.
// The fifteen custom field boxes share one help.

#include <QString>

#include <vector>

namespace settingsHelp {

// What stands between a piece and the one before it.
enum class Join {
    None,
    Space,
    LineBreak,
    SpaceLineBreak,     // one space, then a line end
    SpaceTwoLineBreaks, // one space, then two line ends
};

struct Piece {
    const char* text;
    Join before = Join::None;
    bool translated = true;
};

struct Help {
    const char* control; // the first custom field box stands for all fifteen
    const char* title;   // always looked up
    std::vector<Piece> pieces;
};

// Every help of the window.
const std::vector<Help>& helps();

// The help of the control of that name, or null when it has none.
const Help* helpOf(const QString& control);

// The title and the text as the help panel shows them.
QString titleOf(const Help& help);
QString textOf(const Help& help);

} // namespace settingsHelp
