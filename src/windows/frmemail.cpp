#include "windows/frmemail.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "data/herd/connectdata.h"
#include "data/db/user.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

#include <QFont>
#include <QMenu>

#include <algorithm>

using language::gl;

namespace {

const toolwindow::Spec emailSpec{
    .name = toolwindow::toolWindows("frmEmail"),
    .title = "Email request for help", // translated with the controls' texts
    .layout = emailwindow::controls,
    .designWidth = emailwindow::designWidth,
    .designHeight = emailwindow::designHeight,
    .content = toolwindow::Content::Fixed,
    // The window fits every text of its own after the language pass.
    .texts = toolwindow::Texts::LanguageOnly,
    // The next use builds a fresh window, also while this one awaits deletion.
    .release = toolwindow::Release::OnClose,
};

} // namespace

frmEmail* frmEmail::instance(std::shared_ptr<const User> settings)
{
    return sharedWindow([&settings] {
        auto* window = new frmEmail(std::move(settings)); // deletes itself when closed
        mysystem::centreMe(window);
        return window;
    });
}

frmEmail* frmEmail::existing() { return windowIfOpen(); }

QString frmEmail::prompt() { return gl("Enter your message here >>>"); }

// It reads no file: only the settings record it is handed.
frmEmail::frmEmail(std::shared_ptr<const User> settings)
    : ToolWindow(emailSpec, nullptr, mysystem::mainWindow()), settings_(std::move(settings))
{
    bindControls();
    Event_Open();
}

frmEmail::~frmEmail() = default;

void frmEmail::bindControls()
{
    const layout::ControlRegistry& controls = registry();
    OSTREVANE_EMAIL_CONTROLS(OSTREVANE_BIND_CONTROL)

    cmdSend->setAutoDefault(false);
    cmdSend->setDefault(false);
    emailContents->setTabChangesFocus(true);
    emailContents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    emailContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    emailContents->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(cmdSend, &QPushButton::clicked, this, &frmEmail::cmdSend_Action);
    connect(emailContents, &QWidget::customContextMenuRequested, this,
            &frmEmail::emailContents_ConstructContextualMenu);
}

// Each step stands on its own; without the settings of an opened database
// the message and the address stay empty.
void frmEmail::Event_Open()
{
    finishFrame();
    // The captions' boxes are narrow for this platform's fonts even at the
    // standard size: a slightly smaller caption reads better than a cut one.
    textFit::fitTexts(this, textFit::smallestTextSize);
    // The two captions of the fields read as a pair: one size for both.
    const int captionSize = std::min(StaticText1->font().pointSize(), Subject->font().pointSize());
    for (QLabel* caption : {static_cast<QLabel*>(StaticText1), static_cast<QLabel*>(Subject)}) {
        QFont font = caption->font();
        font.setPointSize(captionSize);
        caption->setFont(font);
    }
    txtDirections->setText(gl("Check your email address and enter your message below.") + QLatin1Char('\n')
                           + gl("Requests are normally answered within 12 - 24 hours."));
    textFit::fitText(txtDirections, textFit::smallestTextSize);
    if (!settings_) return;
    emailContents->setPlainText(supportRequest::prefilledMessage(mysystem::getOsName(),
                                                                 dataConnect::getVersion(true),
                                                                 settings_->country, prompt()));
    emailAddress->setText(settings_->email);
}

void frmEmail::cmdSend_Action()
{
    if (!supportRequest::addressAccepted(emailAddress->text())) {
        messages::msgBox(gl("Please enter a valid email address"));
        return;
    }
    const supportRequest::Form form{programSettings::supportRecipient(), emailAddress->text(),
                                    emailSubject->text(), emailContents->toPlainText(), prompt()};
    // One request at a time: Send comes back with the answer.
    cmdSend->setEnabled(false);
    supportPost* post = supportPost::start(supportRequest::encodedForm(form), postOptions);
    connect(post, &supportPost::finished, this, &frmEmail::sendAnswered);
}

void frmEmail::sendAnswered(bool sent)
{
    // A window closed while the post ran is told nothing.
    if (!isVisible()) return;
    cmdSend->setEnabled(true);
    if (!sent) {
        messages::msgBox(gl("Email Send failed"));
        return;
    }
    messages::msgBox(gl("Message sent"));
    close();
}

void frmEmail::emailContents_ConstructContextualMenu(const QPoint& at)
{
    // The edit items act on the focused text: the message's.
    emailContents->setFocus(Qt::PopupFocusReason);
    auto* menu = new QMenu(emailContents);  // the area owns it until it closes
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({this->menu()->EditCut, this->menu()->EditCopy, this->menu()->EditPaste, this->menu()->EditSelectAll});
    menu->popup(emailContents->viewport()->mapToGlobal(at));
}
