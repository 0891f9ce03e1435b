#pragma once
// For tests that answer the program's real message boxes as the user does:
// while one lives, messages and questions show the real boxes, and each box
// is answered with the next scripted button once it is on screen. A box the
// script did not expect fails the test and is closed.

#include "base/messages.h"
#include "widgets/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

class RealMessageBoxes {
public:
    RealMessageBoxes() : previous_(messages::setHandler(nullptr)), previousAsker_(messages::setTextAsker({}))
    {
        messageBoxes::install();
        watch_.setInterval(0);
        QObject::connect(&watch_, &QTimer::timeout, [this] { answerShownBox(); });
        watch_.start();
    }
    ~RealMessageBoxes()
    {
        messages::setHandler(std::move(previous_));
        messages::setTextAsker(std::move(previousAsker_));
    }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    void answer(QMessageBox::StandardButton button) { answers_.push_back({button, 0}); }
    // The next box is answered with Enter, whichever button is its default;
    // the answer is the button it pressed.
    void answerWithEnter() { answers_.push_back({QMessageBox::NoButton, 0, true}); }
    // The buttons the boxes answered with Enter pressed, in order.
    const std::vector<QMessageBox::StandardButton>& entered() const { return entered_; }
    // The next box is answered with the button whose keyboard mark is Alt
    // and `key`; a button without that mark fails the test and closes the box.
    void answerWithKey(QMessageBox::StandardButton button, int key) { answers_.push_back({button, key}); }
    // The texts of the boxes shown, in order.
    const QStringList& texts() const { return texts_; }
    // The object name of the window each box stood on: its parent's, else
    // the one the desktop keeps it in front of ("" for none).
    const QStringList& owners() const { return owners_; }

private:
    void answerShownBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_) return;
        answered_ = box;
        texts_ << box->text();
        owners_ << ownerOf(*box);
        if (answers_.empty()) {
            ADD_FAILURE() << "unscripted message box: " << box->text().toStdString();
            box->reject();
            return;
        }
        const Answer answer = answers_.front();
        answers_.pop_front();
        if (answer.enter) {
            entered_.push_back(box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton);
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        QAbstractButton* button = box->button(answer.button);
        if (!button) {
            ADD_FAILURE() << "the box offers no such button: " << box->text().toStdString();
            box->reject();
            return;
        }
        // The key the button's mark gives it, as the desktop's keys reach it
        // (the offscreen platform delivers no mnemonic, so it is clicked then).
        const QKeySequence mark(QKeyCombination(Qt::AltModifier, Qt::Key(answer.key)));
        if (answer.key && static_cast<QPushButton*>(button)->shortcut() != mark) {
            ADD_FAILURE() << mark.toString().toStdString() << " answers no " << button->text().toStdString()
                          << " in: " << box->text().toStdString();
            box->reject();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QString ownerOf(const QWidget& box)
    {
        if (const QWidget* parent = box.parentWidget()) return parent->window()->objectName();
        const QWindow* under = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (under && window->windowHandle() == under) return window->objectName();
        }
        return QString();
    }

    std::unique_ptr<messages::Handler> previous_;
    messages::TextAsker previousAsker_;
    QTimer watch_;
    struct Answer {
        QMessageBox::StandardButton button;
        int key; // 0: a click
        bool enter = false;
    };
    std::vector<QMessageBox::StandardButton> entered_;
    std::deque<Answer> answers_;
    QStringList texts_;
    QStringList owners_;
    QMessageBox* answered_ = nullptr;
};
