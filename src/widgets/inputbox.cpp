/*
 * Asks the user for one line of text through a single dialog that is kept and reused. getInputbox
 * passes the question to messages::askText, and setHandler chooses who answers there: a given
 * handler or, for an empty one, showBox. showBox fills the shared box, runs it modally and then
 * reads the OK flag, which the buttons and closeEvent set. That flag is the only word showBox gets
 * on how the box ended, so it is reset before each question.
 */
#include "widgets/inputbox.h"

#include "base/messages.h"
#include "base/pictures.h"
#include "widgets/translation.h"
#include "widgets/windowplacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

QPushButton* makeButton(const char* name, const QString& caption, const QRect& geometry, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Tab reaches only the field; no button takes the default from focus.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

} // namespace

QPointer<Inputbox>& Inputbox::current()
{
    static QPointer<Inputbox> box;
    return box;
}

Inputbox* Inputbox::instance()
{
    // The QPointer turns null by itself when the box is destroyed, so a deleted box is replaced
    // here and never handed out.
    if (!current()) current() = new Inputbox();
    return current();
}

bool Inputbox::isOpen() { return !current().isNull(); }

Inputbox::Handler Inputbox::setHandler(Handler handler)
{
    return messages::setTextAsker(handler ? std::move(handler) : Handler(&Inputbox::showBox));
}

Inputbox::Inputbox()
{
    setObjectName(QStringLiteral("Inputbox"));
    // CustomizeWindowHint switches off the platform's default title bar buttons; only the title
    // and the close button are then asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Velmoran"));
    setFixedSize(349, 132);

    lblCaption = new QLabel(QStringLiteral("#"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setGeometry(76, 7, 253, 53);
    lblCaption->setWordWrap(true);
    lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a prompt with "<" or "&" in it from being read as markup.
    lblCaption->setTextFormat(Qt::PlainText);
    lblCaption->setTextInteractionFlags(Qt::NoTextInteraction);

    txtInput = new QLineEdit(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    txtInput->setGeometry(10, 72, 319, 26);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(10, 7, 54, 53);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap& logo = pictures::Logo_png();
    // The proportions are kept inside the 54 by 53 label: a logo of 200 by 100 pixels is drawn 54
    // by 27.
    if (!logo.isNull()) Canvas1->setPixmap(logo.scaled(Canvas1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    btnOK = makeButton("btnOK", QStringLiteral("OK"), QRect(104, 102, 65, 22), this);
    btnCancel = makeButton("btnCancel", QStringLiteral("Cancel"), QRect(181, 102, 65, 22), this);
    // Return in the field answers OK; Escape cancels (the dialog's reject
    // hides the box with OK left false).
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &Inputbox::btnOK_Action);
    connect(btnCancel, &QPushButton::clicked, this, &Inputbox::btnCancel_Action);

    txtInput->setFocus();
    Event_Open();
}

void Inputbox::Event_Open()
{
    language::setLanguageAndFontSize(this);
}

QString Inputbox::getInputbox(const QString& caption, const QString& defaultText)
{
    return messages::askText(caption, defaultText);
}

QString Inputbox::showBox(const QString& caption, const QString& defaultText)
{
    // Guarded, because closeEvent schedules the box for deletion: it may be gone by the time exec
    // returns.
    const QPointer<Inputbox> box = instance();
    box->OK = false;
    box->lblCaption->setText(caption);
    box->txtInput->setText(defaultText);
    box->txtInput->setFocus();
    mysystem::centreMe(box, true);
    // The caller needs the answer before it goes on: the one modal loop of the box.
    box->exec();
    if (!box || !box->OK) return {};
    const QString typed = box->txtInput->text();
    // Null is kept for "cancelled", so a null text from an empty field is turned into an empty one
    // that is not null.
    return typed.isNull() ? QStringLiteral("") : typed;
}

void Inputbox::btnOK_Action()
{
    OK = true;
    // Hiding a dialog ends its exec loop, which lets showBox go on. The box stays alive, so the
    // typed text can still be read from the field.
    hide();
}

void Inputbox::btnCancel_Action()
{
    OK = false;
    hide();
}

void Inputbox::closeEvent(QCloseEvent* event)
{
    OK = false;
    QDialog::closeEvent(event);
    // A refused close leaves the box on screen, so it must stay the current one and not be
    // deleted.
    if (!event->isAccepted()) return;
    // The title bar's close releases the box; the next question makes a new one.
    if (current() == this) current() = nullptr;
    deleteLater();
}
