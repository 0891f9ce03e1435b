#pragma once
// The support request window: the user's address, a subject and a message
// prefilled with the installation's facts, posted to the maker's support
// form by Send. "Message sent" is said only once the form has answered that
// it took the message; otherwise the window stays open with everything typed.
//
// One window at a time: instance() builds and shows it, later uses return it
// untouched while it is open; closing releases it.

#include "engine/supportrequest.h"
#include "widgets/controls/basiccontrols.h"
#include "windows/emaillayout.h"
#include "windows/layout/controlbinding.h"
#include "windows/toolwindow/toolwindow.h"

#include <QPushButton>
#include <QTextEdit>

#include <memory>

class User;

class frmEmail : public toolwindow::ToolWindow<frmEmail> {
    Q_OBJECT
public:
    // The open window, or a new one when none is open; either way shown,
    // centred over the main window. A new one prefills the country and the
    // address of `settings`: those of the file open, or of the one open
    // last (none before any was opened).
    static frmEmail* instance(std::shared_ptr<const User> settings);
    // The open window; null when none is open.
    static frmEmail* existing();

    ~frmEmail() override;

    OSTREVANE_EMAIL_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // Where Send posts the form; tests point it at a server of their own.
    supportPost::Options postOptions = supportPost::programOptions();

    // The window's handlers.
    void Event_Open();
    void cmdSend_Action();
    void emailContents_ConstructContextualMenu(const QPoint& at);

    // The prompt line of the message, in the user's language.
    static QString prompt();

private:
    explicit frmEmail(std::shared_ptr<const User> settings);
    void bindControls();
    void sendAnswered(bool sent);

    const std::shared_ptr<const User> settings_;
};
