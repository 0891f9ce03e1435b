#pragma once
// For tests that answer the real input box as the user does: while one lives,
// the text questions show the box itself instead of failing as unscripted.

#include "widgets/inputbox.h"

#include <QTimer>

#include <functional>
#include <utility>

class RealInputbox {
public:
    using Action = std::function<void(Inputbox* box)>;

    RealInputbox() : previous_(Inputbox::setHandler({})) { watch_.setInterval(0); }
    ~RealInputbox() { Inputbox::setHandler(std::move(previous_)); }
    RealInputbox(const RealInputbox&) = delete;
    RealInputbox& operator=(const RealInputbox&) = delete;

    // Runs `act` inside the box's modal showing once the next question has
    // put it on screen; `act` must answer it.
    void whenShown(Action act)
    {
        act_ = std::move(act);
        QObject::disconnect(&watch_, nullptr, nullptr, nullptr);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            if (!Inputbox::isOpen() || !Inputbox::instance()->isVisible()) return;
            watch_.stop();
            act_(Inputbox::instance());
        });
        watch_.start();
    }

private:
    Inputbox::Handler previous_;
    QTimer watch_;
    Action act_;
};
