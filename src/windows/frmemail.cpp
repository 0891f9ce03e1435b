#include "windows/frmemail.h"

#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "data/connectdata.h"
#include "widgets/publicvar.h"
#include "data/user.h"
#include "widgets/formhelpers.h"
#include "widgets/menuaddedit.h"
#include "widgets/textfit.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"
#include "windows/layout/layoutbuilder.h"

#include <QCloseEvent>
#include <QFont>
#include <QLayout>
#include <QMenu>

#include <algorithm>

using language::gl;

QPointer<frmEmail>& frmEmail::current()
{
    static QPointer<frmEmail> window;
    return window;
}

frmEmail* frmEmail::instance()
{
    if (!current()) {
        current() = new frmEmail();  // deletes itself when closed
        mysystem::centreMe(current());
    }
    return current();
}

frmEmail* frmEmail::existing() { return current(); }

QString frmEmail::prompt() { return gl("Enter your message here >>>"); }

frmEmail::frmEmail() : QMainWindow(mysystem::mainWindow())
{
    setObjectName(QStringLiteral("frmEmail"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Email request for help"));  // translated with the controls' texts
    buildControls();
    Event_Open();
}

frmEmail::~frmEmail() = default;

void frmEmail::buildControls()
{
    menu_ = MenuAddEdit::attachTo(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->setFixedSize(emailwindow::designWidth, emailwindow::designHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    builder_ = std::make_unique<layout::Builder>(this, content);
    builder_->build(emailwindow::controls(), {});
    const layout::ControlRegistry& controls = builder_->registry();
    OSTREVANE_EMAIL_CONTROLS(OSTREVANE_BIND_CONTROL)
    builder_->applyTabOrder();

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
    language::setLanguageAndFontSize(this);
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
    if (!publicVar.U) return;
    emailContents->setPlainText(supportRequest::prefilledMessage(mysystem::getOsName(),
                                                                 dataConnect::getVersion(true),
                                                                 publicVar.U->country, prompt()));
    emailAddress->setText(publicVar.U->email);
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
    menu->addActions({menu_->EditCut, menu_->EditCopy, menu_->EditPaste, menu_->EditSelectAll});
    menu->popup(emailContents->viewport()->mapToGlobal(at));
}

void frmEmail::closeEvent(QCloseEvent* event)
{
    // The next use builds a fresh window, also while this one awaits deletion.
    if (current() == this) current() = nullptr;
    QMainWindow::closeEvent(event);
}
