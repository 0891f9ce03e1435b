#pragma once
// Replaces the message boxes for one test: records every message and answers
// questions from a script (No when the script is empty).

#include "base/messages.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ScriptedMessages {
public:
    struct Shown {
        QString text;
        QString title;
        messages::Icon icon;
        bool question;
    };

    ScriptedMessages()
    {
        auto handler = std::make_unique<Handler>(*this);
        previous_ = messages::setHandler(std::move(handler));
    }
    ~ScriptedMessages() { messages::setHandler(std::move(previous_)); }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answer(messages::Answer a) { answers_.push_back(a); }
    // Called as each message or question is shown, before it is answered:
    // what the program shows behind it can be read then.
    std::function<void(const Shown&)> onShown;
    // Runs `act` inside the next question, before it is answered: what events
    // do while a question is open.
    void whileNextAsked(std::function<void()> act) { whileAsked_ = std::move(act); }
    const std::vector<Shown>& shown() const { return shown_; }
    QStringList texts() const
    {
        QStringList list;
        for (const Shown& s : shown_) list << s.text;
        return list;
    }

private:
    class Handler final : public messages::Handler {
    public:
        explicit Handler(ScriptedMessages& owner) : owner_(owner) {}
        void show(const QString& text, const QString& title, messages::Icon icon) override
        {
            record({text, title, icon, false});
        }
        messages::Answer askYesNo(const QString& text, const QString& title, messages::Icon icon) override
        {
            record({text, title, icon, true});
            if (owner_.whileAsked_) std::exchange(owner_.whileAsked_, {})();
            if (owner_.answers_.empty()) return messages::Answer::No;
            const messages::Answer a = owner_.answers_.front();
            owner_.answers_.pop_front();
            return a;
        }

    private:
        void record(const Shown& shown)
        {
            owner_.shown_.push_back(shown);
            // A copy: what the hook does may show more and move the list.
            if (owner_.onShown) owner_.onShown(shown);
        }

        ScriptedMessages& owner_;
    };

    std::unique_ptr<messages::Handler> previous_;
    std::deque<messages::Answer> answers_;
    std::vector<Shown> shown_;
    std::function<void()> whileAsked_;
};
