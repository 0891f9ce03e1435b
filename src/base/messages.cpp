#include "base/messages.h"

#include "base/laterroads.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <utility>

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
    int open = 0; // boxes shown and not yet answered
    LaterRoads waiting;
};

State& state()
{
    static State s;
    return s;
}

// The roads that waited, once the box's own event loop has unwound.
void runWaitingRoads()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (state().open > 0) return; // another box came meanwhile: its answer runs them
        state().waiting.runAll();
    });
}

// Counts a box as open while it is asked.
class Asking {
public:
    explicit Asking(const QString& text)
    {
        state().last = text;
        ++state().open;
    }
    ~Asking()
    {
        if (--state().open == 0 && !state().waiting.empty()) runWaitingRoads();
    }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

} // namespace

Answer Handler::askQuestion(const QString& text, const QString& explanation)
{
    return askYesNo(explanation.isEmpty() ? text : text + QLatin1Char('\n') + explanation, QString(), Icon::Question);
}

Answer Handler::askYesNoCancel(const QString& text, const QString& title, Icon icon)
{
    return askYesNo(text, title, icon);
}

Answer Handler::askYesNoDefaultNo(const QString& text, const QString& title, Icon icon)
{
    return askYesNo(text, title, icon);
}

void msgBox(const QString& text, const QString& title, Icon icon)
{
    const Asking asking(text);
    state().handler->show(text, title, icon);
}

Answer askYesNo(const QString& text, const QString& title, Icon icon)
{
    const Asking asking(text);
    return state().handler->askYesNo(text, title, icon);
}

Answer askQuestion(const QString& text, const QString& explanation)
{
    const Asking asking(text);
    return state().handler->askQuestion(text, explanation);
}

Answer askYesNoCancel(const QString& text, const QString& title, Icon icon)
{
    const Asking asking(text);
    return state().handler->askYesNoCancel(text, title, icon);
}

Answer askYesNoDefaultNo(const QString& text, const QString& title, Icon icon)
{
    const Asking asking(text);
    return state().handler->askYesNoDefaultNo(text, title, icon);
}

QString askText(const QString& prompt, const QString& defaultText)
{
    const Asking asking(prompt);
    return state().asker ? state().asker(prompt, defaultText) : QString();
}

TextAsker setTextAsker(TextAsker asker) { return std::exchange(state().asker, std::move(asker)); }

bool boxOpen() { return state().open > 0; }

void afterBoxes(QObject* context, std::function<void()> road)
{
    state().waiting.runOrAdd(boxOpen(), context, std::move(road));
}

int roadsAfterBoxes() { return state().waiting.size(); }

QString lastMessage() { return state().last; }

std::unique_ptr<Handler> setHandler(std::unique_ptr<Handler> handler)
{
    std::swap(state().handler, handler);
    return handler;
}

} // namespace messages
