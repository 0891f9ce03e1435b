#include "widgets/messageboxes.h"

#include "base/language.h"
#include "base/messages.h"
#include "widgets/formhelpers.h"
#include "widgets/inputbox.h"
#include "widgets/windowplacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace messageBoxes {
namespace {

QMessageBox::Icon toBoxIcon(messages::Icon icon)
{
    switch (icon) {
    case messages::Icon::Information: return QMessageBox::Information;
    case messages::Icon::Question: return QMessageBox::Question;
    case messages::Icon::Warning: return QMessageBox::Warning;
    case messages::Icon::Critical: return QMessageBox::Critical;
    case messages::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Runs the box over the window the user works in, which has the focus
// again once the box has closed (some desktops hand it to another window).
int ranOver(QMessageBox& box, QWidget* owner)
{
    const int answer = box.exec();
    if (owner && owner->isVisible()) owner->activateWindow();
    return answer;
}

class MessageBoxHandler final : public messages::Handler {
public:
    void show(const QString& text, const QString& title, messages::Icon icon) override
    {
        QWidget* owner = mysystem::workingWindow();
        QMessageBox box(toBoxIcon(icon), title.isEmpty() ? QApplication::applicationName() : title,
                        text, QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        ranOver(box, owner);
    }

    messages::Answer askYesNo(const QString& text, const QString& title, messages::Icon icon) override
    {
        QWidget* owner = mysystem::workingWindow();
        QMessageBox box(toBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, owner);
        box.setTextFormat(Qt::PlainText);
        return ranOver(box, owner) == QMessageBox::Yes ? messages::Answer::Yes : messages::Answer::No;
    }

    messages::Answer askYesNoDefaultNo(const QString& text, const QString& title, messages::Icon icon) override
    {
        QWidget* owner = mysystem::workingWindow();
        QMessageBox box(toBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, owner);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return ranOver(box, owner) == QMessageBox::Yes ? messages::Answer::Yes : messages::Answer::No;
    }

    messages::Answer askYesNoCancel(const QString& text, const QString& title, messages::Icon icon) override
    {
        QWidget* owner = mysystem::workingWindow();
        QMessageBox box(toBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        owner);
        box.setTextFormat(Qt::PlainText);
        box.setEscapeButton(QMessageBox::Cancel);
        // Yes and No come with their keyboard marks; Cancel gets one too.
        box.button(QMessageBox::Cancel)->setText(QLatin1Char('&') + language::gl(QStringLiteral("Cancel")));
        switch (ranOver(box, owner)) {
        case QMessageBox::Yes: return messages::Answer::Yes;
        case QMessageBox::No: return messages::Answer::No;
        default: return messages::Answer::Cancel;
        }
    }

    messages::Answer askQuestion(const QString& text, const QString& explanation) override
    {
        const QString answer = mysystem::execMsgbox(text, explanation);
        if (answer == QLatin1String("yes")) return messages::Answer::Yes;
        if (answer == QLatin1String("no")) return messages::Answer::No;
        return messages::Answer::Cancel;
    }
};

} // namespace

void install()
{
    messages::setHandler(std::make_unique<MessageBoxHandler>());
    messages::setTextAsker(&Inputbox::showBox);
}

} // namespace messageBoxes
