#pragma once
// For a test done with a window that holds typing it never saved: the close
// (the window's own, or the main window's quitting with it open) answers Yes
// to the unsaved-input question, as a user who lets that typing go. Every
// other message goes on to the handler in place (a message the test did not
// script still fails it).

#include "base/language.h"
#include "base/messages.h"

#include <QWidget>

#include <memory>

namespace discardingClose {

// The record windows' question before typed input goes, as it is shown.
inline QString question()
{
    return language::gl(QStringLiteral("The changes to this record have not been saved.")) + QLatin1Char('\n') +
           language::gl(QStringLiteral("Do you want to discard them")) + QLatin1Char('?');
}

// While one lives, the question is answered Yes.
class LetTypingGo {
public:
    LetTypingGo() : previous_(messages::setHandler(std::make_unique<Handler>(*this))) {}
    ~LetTypingGo() { messages::setHandler(std::move(previous_)); }
    LetTypingGo(const LetTypingGo&) = delete;
    LetTypingGo& operator=(const LetTypingGo&) = delete;

private:
    class Handler final : public messages::Handler {
    public:
        explicit Handler(LetTypingGo& owner) : owner_(owner) {}
        void show(const QString& text, const QString& title, messages::Icon icon) override
        {
            if (owner_.previous_) owner_.previous_->show(text, title, icon);
        }
        messages::Answer askYesNo(const QString& text, const QString& title, messages::Icon icon) override
        {
            if (text == question()) return messages::Answer::Yes;
            return owner_.previous_ ? owner_.previous_->askYesNo(text, title, icon) : messages::Answer::No;
        }

    private:
        LetTypingGo& owner_;
    };

    std::unique_ptr<messages::Handler> previous_;
};

// Closes `window`, letting any typing it holds go; whether it closed.
inline bool close(QWidget* window)
{
    if (!window) return true;
    LetTypingGo letGo;
    return window->close();
}

} // namespace discardingClose
