/*
 * Edits one text in a small window and writes it back only on OK. editText() takes the single
 * window from instance(), stores the target in labelName and loads its text; btnOK_Action() writes
 * the text, informs printDesigner and closes. current() is the shared weak pointer behind
 * instance() and isOpen(), and closeEvent() empties it so that a closing window is not handed out
 * again.
 */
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
    // Only the Inactive colour group changes: a selection there takes the area's plain background
    // and text colours, so it stays selected but cannot be seen.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    area->setPalette(palette);
}

} // namespace

// The holder must be the object that read and write depend on, because its destruction is the one
// thing that stops text() and setText() from calling them.
TextTarget::TextTarget(QObject* holder, std::function<QString()> read, std::function<void(const QString&)> write)
    : holder_(holder), read_(std::move(read)), write_(std::move(write))
{
}

TextTarget TextTarget::label(QLabel* label)
{
    if (!label) return {};
    // Both lambdas keep the raw pointer; the label passed as holder is what guards them once it is
    // destroyed.
    return {label, [label] { return label->text(); }, [label](const QString& text) { label->setText(text); }};
}

QString TextTarget::text() const
{
    return holder_ && read_ ? read_() : QString();
}

void TextTarget::setText(const QString& text) const
{
    if (holder_ && write_) write_(text);
}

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

frmChangeText* frmChangeText::editText(const TextTarget& target)
{
    frmChangeText* editor = instance();
    editor->raise();
    editor->activateWindow();
    // Replaces any earlier target, so OK writes to this one only. A null target leaves the text
    // area empty.
    editor->labelName = target;
    editor->txtAnimal->setPlainText(target.text());
    return editor;
}

frmChangeText* frmChangeText::editLabel(QLabel* label) { return editText(TextTarget::label(label)); }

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
    // Tab moves on to OK instead of typing a tab character into the text.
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
    if (!labelName.isNull()) {
        // Plain text only: formatting pasted into the area is lost here. The write comes before
        // the refresh so that the preview is repainted with the new text.
        labelName.setText(txtAnimal->toPlainText());
        printDesigner::setChangedText(true);
        printDesigner::RefreshPreview();
    }
    // close() leads to closeEvent(), where current() is emptied, and through WA_DeleteOnClose to
    // the deletion.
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
    // Qt deletes the closed window later, from the event loop, so the weak pointer would stay set
    // until then and instance() could return a window on its way out. The comparison keeps the
    // entry of another window untouched.
    if (event->isAccepted() && current() == this) current() = nullptr;
}
