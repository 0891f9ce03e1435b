#include "widgets/frmchangetext.h"

#include "widgets/printdesigner.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The selection shows only while the text area has the focus.
void hideInactiveSelection(QTextEdit* area)
{
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    area->setPalette(palette);
}

} // namespace

QPointer<frmChangeText>& frmChangeText::current()
{
    static QPointer<frmChangeText> window;
    return window;
}

frmChangeText* frmChangeText::instance()
{
    if (current()) return current();
    auto* window = new frmChangeText();  // deletes itself when closed
    current() = window;
    window->show();
    return window;
}

bool frmChangeText::isOpen() { return !current().isNull(); }

frmChangeText* frmChangeText::editLabel(QLabel* label)
{
    frmChangeText* editor = instance();
    editor->raise();
    editor->activateWindow();
    editor->labelName = label;
    editor->txtAnimal->setPlainText(label ? label->text() : QString());
    return editor;
}

frmChangeText::frmChangeText()
{
    setObjectName(QStringLiteral("frmChangeText"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setModal(false);
    // Shown as designed: the editor's texts do not go through the language look-up.
    setWindowTitle(QStringLiteral("Change Text"));
    setMinimumSize(64, 64);
    resize(318, 198);

    txtAnimal = new QTextEdit(this);
    txtAnimal->setObjectName(QStringLiteral("txtAnimal"));
    txtAnimal->setGeometry(8, 8, 299, 150);
    txtAnimal->setAcceptRichText(true);
    txtAnimal->setTabChangesFocus(true);
    txtAnimal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnimal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtAnimal->setLineWrapMode(QTextEdit::WidgetWidth);
    txtAnimal->setToolTip(QStringLiteral("Make temporary changes to the details of this animal here. \n"
                                         "You cannot edit the name. \n"
                                         "Edits won't be saved so make a pdf file before closing the Print Preview."));
    hideInactiveSelection(txtAnimal);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(224, 170, 83, 20);
    btnOK->setDefault(true);
    setTabOrder(txtAnimal, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &frmChangeText::btnOK_Action);
}

void frmChangeText::btnOK_Action()
{
    // The label's chart may have closed meanwhile; then there is nothing to change.
    if (labelName) {
        labelName->setText(txtAnimal->toPlainText());
        if (QWidget* designer = printDesigner::window()) {
            designer->setProperty("changedText", true);
            QMetaObject::invokeMethod(designer, "RefreshPreview", Qt::DirectConnection);
        }
    }
    close();
}

void frmChangeText::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape neither hides nor closes the editor.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmChangeText::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted() && current() == this) current() = nullptr;
}
