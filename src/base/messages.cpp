#include "base/messages.h"

#include <cstdio>

namespace messages {
namespace {

// Before a window system is there: nobody can answer, so say it and decline.
class ErrorOutputHandler final : public Handler {
public:
    void show(const QString& text, const QString&, Icon) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }

    Answer askYesNo(const QString& text, const QString&, Icon) override
    {
        std::fprintf(stderr, "%s (answered No)\n", qPrintable(text));
        return Answer::No;
    }
};

struct State {
    std::unique_ptr<Handler> handler = std::make_unique<ErrorOutputHandler>();
    TextAsker asker;
    QString last;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

Answer Handler::askQuestion(const QString& text, const QString& explanation)
{
    return askYesNo(explanation.isEmpty() ? text : text + QLatin1Char('\n') + explanation, QString(), Icon::Question);
}

Answer Handler::askYesNoCancel(const QString& text, const QString& title, Icon icon)
{
    return askYesNo(text, title, icon);
}

void msgBox(const QString& text, const QString& title, Icon icon)
{
    state().last = text;
    state().handler->show(text, title, icon);
}

Answer askYesNo(const QString& text, const QString& title, Icon icon)
{
    state().last = text;
    return state().handler->askYesNo(text, title, icon);
}

Answer askQuestion(const QString& text, const QString& explanation)
{
    state().last = text;
    return state().handler->askQuestion(text, explanation);
}

Answer askYesNoCancel(const QString& text, const QString& title, Icon icon)
{
    state().last = text;
    return state().handler->askYesNoCancel(text, title, icon);
}

QString askText(const QString& prompt, const QString& defaultText)
{
    state().last = prompt;
    return state().asker ? state().asker(prompt, defaultText) : QString();
}

TextAsker setTextAsker(TextAsker asker) { return std::exchange(state().asker, std::move(asker)); }

QString lastMessage() { return state().last; }

std::unique_ptr<Handler> setHandler(std::unique_ptr<Handler> handler)
{
    std::swap(state().handler, handler);
    return handler;
}

} // namespace messages
