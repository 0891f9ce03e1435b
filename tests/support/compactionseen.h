#pragma once
// What the scripted wait window showed of a compaction: every value its bar
// took with the compaction's line, the lines, and why Stop was greyed.

#include "support/scriptedprogress.h"

#include <QString>
#include <QStringList>

#include <vector>

class CompactionSeen {
public:
    explicit CompactionSeen(ScriptedProgress& progress)
        : progress_(progress), step_(progress.onReport([this] { sample(); }))
    {
    }
    CompactionSeen(const CompactionSeen&) = delete;
    CompactionSeen& operator=(const CompactionSeen&) = delete;

    static QString step() { return QStringLiteral("Compressing the database"); }
    const std::vector<int>& values() const { return values_; }
    int maximum() const { return maximum_; }
    const QStringList& lines() const { return lines_; }
    const QString& cannotStop() const { return cannotStop_; }

private:
    void sample()
    {
        const ScriptedProgress::Window& window = progress_.window();
        if (!window.message.startsWith(step())) return;
        if (lines_.isEmpty() || lines_.last() != window.message) lines_ << window.message;
        if (window.barShown && (values_.empty() || values_.back() != window.value)) values_.push_back(window.value);
        if (window.barShown) maximum_ = window.maximum;
        if (!window.cannotStop.isEmpty()) cannotStop_ = window.cannotStop;
    }

    ScriptedProgress& progress_;
    std::vector<int> values_;
    int maximum_ = 0;
    QStringList lines_;
    QString cannotStop_;
    ScriptedProgress::ReportStep step_;  // last: taken back before the rest goes
};
