#pragma once
// Answers the colour choices for one test without a dialog, and records the
// start colour and prompt of each; the previous chooser comes back when it
// goes. An invalid answer stands for Cancel.

#include "base/colourchoice.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class ScriptedColour {
public:
    explicit ScriptedColour(const QColor& answer)
        : previous_(colourChoice::setChooser([this](const QColor& start, const QString& prompt) {
              starts_.push_back(start);
              prompts_ << prompt;
              return answer_;
          })),
          answer_(answer)
    {
    }
    ~ScriptedColour() { colourChoice::setChooser(std::move(previous_)); }
    ScriptedColour(const ScriptedColour&) = delete;
    ScriptedColour& operator=(const ScriptedColour&) = delete;

    const std::vector<QColor>& starts() const { return starts_; }
    const QStringList& prompts() const { return prompts_; }

private:
    colourChoice::Chooser previous_;
    QColor answer_;
    std::vector<QColor> starts_;
    QStringList prompts_;
};
