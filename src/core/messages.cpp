#include "core/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace messages {
namespace {

QMessageBox::Icon toBoxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

class MessageBoxHandler final : public Handler {
public:
    void show(const QString& text, const QString& title, Icon icon) override
    {
        QMessageBox box(toBoxIcon(icon), title.isEmpty() ? QApplication::applicationName() : title,
                        text, QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    Answer askYesNo(const QString& text, const QString& title, Icon icon) override
    {
        QMessageBox box(toBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
};

struct State {
    std::unique_ptr<Handler> handler = std::make_unique<MessageBoxHandler>();
    QString last;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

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

QString lastMessage() { return state().last; }

std::unique_ptr<Handler> setHandler(std::unique_ptr<Handler> handler)
{
    std::swap(state().handler, handler);
    return handler;
}

} // namespace messages
