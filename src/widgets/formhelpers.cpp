/*
 * Gives the edit windows helpers that keep no state of their own and work on the widgets passed
 * in. A yes/no question enters at showMsgbox(), which goes through messages::askQuestion();
 * execMsgbox() builds the box with makeMsgbox(), runs it and lets msgboxAnswer() turn the clicked
 * button into text. The two functions that walk a form search nested children too, so a field
 * added to a window is covered without being registered.
 */
#include "widgets/formhelpers.h"

#include "widgets/publicvar.h"
#include "base/messages.h"
#include "widgets/frmdatepicker.h"
#include "base/controlcharacters.h"
#include "base/language.h"
#include "base/mysystem_dates.h"
#include "widgets/windowplacement.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

namespace mysystem {

void setDatePicker(QLineEdit* field)
{
    frmDatePicker* picker = frmDatePicker::instance();
    centreMe(picker);
    // Set before the null check: a null field detaches the picker from an earlier one, so its OK
    // then writes nowhere. Text that is no date leaves the picker on the date it already had.
    picker->txtDate = field;
    if (!field) return;
    const QString text = field->text();
    if (!IsDate(text)) return;
    if (const Date date = CDate(text)) picker->setDate(date->date());
}

void cleanOneLineFields(QWidget* window)
{
    if (!window) return;
    const auto fields = window->findChildren<QLineEdit*>();
    // An editable combo box is reached through its inner line edit, which the search also finds.
    // isHidden() asks about the field itself, so a field on a tab page that is merely not in front
    // is still cleaned.
    for (QLineEdit* field : fields) {
        // What the user cannot type into (a chooser's name of the chosen
        // record is shown disabled) is the program's, not typing.
        if (field->isReadOnly() || field->isHidden() || !field->isEnabled()) continue;
        if (qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
        const QString text = field->text();
        // Written only when something has to go, since setText() moves the cursor and drops the
        // field's undo history.
        if (controlCharacters::holdsAny(text)) field->setText(controlCharacters::removed(text));
    }
}

void clearForm(QWidget* window)
{
    if (!window) return;
    const auto controls = window->findChildren<QWidget*>();
    // Signals are not blocked, so handlers connected to these controls run while the form is only
    // partly cleared.
    for (QWidget* control : controls) {
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setCheckState(Qt::Unchecked);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable()) combo->clearEditText();
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // The text part of a spin box or date edit is not a field of the form.
            if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget())) field->clear();
        }
    }
}

std::unique_ptr<QMessageBox> makeMsgbox(const QString& message, const QString& explanation)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QString());
    box->setText(message);
    box->setInformativeText(explanation);
    QPushButton* yes = box->addButton(language::gl(QStringLiteral("Yes")), QMessageBox::YesRole);
    // msgboxAnswer() recognises the buttons by these object names, which stay the same whatever
    // language the button texts are in.
    yes->setObjectName(QStringLiteral("yes"));
    QPushButton* no = box->addButton(language::gl(QStringLiteral("No")), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("no"));
    // The hidden cancel button takes Escape and the window's close button, so
    // closing the box another way answers neither yes nor no.
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->hide();
    box->setEscapeButton(cancel);
    // Enter therefore answers yes.
    box->setDefaultButton(yes);
    return box;
}

QString msgboxAnswer(const QMessageBox& box)
{
    const QAbstractButton* clicked = box.clickedButton();
    // Null as long as no button has closed the box, for example when it was built but never run.
    if (!clicked) return {};
    if (clicked->objectName() == QLatin1String("yes")) return QStringLiteral("yes");
    if (clicked->objectName() == QLatin1String("no")) return QStringLiteral("no");
    return {};
}

QString execMsgbox(const QString& message, const QString& explanation)
{
    const auto box = makeMsgbox(message, explanation);
    box->exec();
    return msgboxAnswer(*box);
}

QString showMsgbox(const QString& message, const QString& explanation)
{
    switch (messages::askQuestion(message, explanation)) {
    case messages::Answer::Yes: return QStringLiteral("yes");
    case messages::Answer::No: return QStringLiteral("no");
    case messages::Answer::Ok:
    case messages::Answer::Cancel: break;
    }
    return {};
}

QString screenResolutionWarning(const QSize& screen)
{
    // Either side alone is enough to warn: 1000 x 700 passes, 1366 x 699 does not.
    if (screen.width() >= 1000 && screen.height() >= 700) return {};
    return language::gl(QStringLiteral("Velmoran is designed for a screen resolution of at least 1024 x 768 pixels."))
           + QLatin1Char('\n') + language::gl(QStringLiteral("You may have difficulty viewing some program windows."));
}

QString checkScreenResolution()
{
    // QScreen::size() counts device-independent pixels: where a scale factor of 2 applies, a 1920
    // x 1080 panel counts as 960 x 540 and gets the warning.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenResolutionWarning(screen->size()) : QString();
}

int GetTargetFontSize()
{
    return publicVar.gIntFontSize;
}

QString cleanOsName(const QString& text)
{
    QString name = text;
    name.remove(QLatin1String("\\n"));
    name.remove(QLatin1String("\\l"));
    // Trimming comes last because the removals can leave blanks at the end: "System 12 \n \l"
    // first becomes "System 12" with two trailing spaces.
    return name.trimmed();
}

QString getOsName()
{
    return cleanOsName(QSysInfo::prettyProductName());
}

QString CtrlClick()
{
    return QStringLiteral("(Ctrl+Click)");
}

} // namespace mysystem
