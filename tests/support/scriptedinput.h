#pragma once
// Answers the text questions (the input box) for one test without opening
// anything, and records what was asked.

#include "base/messages.h"

#include <QStringList>

#include <deque>

class ScriptedInput {
public:
    // Gives the answers in turn, then the null text (as Cancel does); an
    // answer of QStringLiteral("") is OK on an emptied field.
    explicit ScriptedInput(std::deque<QString> answers) : answers_(std::move(answers)) { install(); }
    // Gives the same answer every time.
    explicit ScriptedInput(const QString& answer) : always_(answer), repeat_(true) { install(); }
    ~ScriptedInput() { messages::setTextAsker(std::move(previous_)); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    const QStringList& prompts() const { return prompts_; }
    const QStringList& defaults() const { return defaults_; }

private:
    void install()
    {
        previous_ = messages::setTextAsker([this](const QString& prompt, const QString& defaultText) {
            prompts_ << prompt;
            defaults_ << defaultText;
            if (repeat_) return always_;
            if (answers_.empty()) return QString();
            QString answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
    }

    std::deque<QString> answers_;
    QString always_;
    bool repeat_ = false;
    QStringList prompts_;
    QStringList defaults_;
    messages::TextAsker previous_;
};
