#pragma once
// The label text editor of the certificate layout: changes the text of one
// label of the certificate (a label, or an item of the layout's chart) on
// screen for the certificate being prepared, and has the print preview
// repainted. Nothing is stored.
//
// OK tells the open print designer (printdesigner.h) that texts were
// changed and has it refresh its preview. Without an open designer, OK
// changes only the text.

#include <QDialog>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTextEdit;

// What the editor changes: one text, read and written through the object
// that holds it. When that object is gone the target is null and writing
// does nothing.
class TextTarget {
public:
    TextTarget() = default;
    TextTarget(QObject* holder, std::function<QString()> read, std::function<void(const QString&)> write);
    // The text of a label.
    static TextTarget label(QLabel* label);

    QObject* holder() const { return holder_; }
    bool isNull() const { return holder_.isNull(); }
    QString text() const;
    void setText(const QString& text) const;

private:
    QPointer<QObject> holder_;
    std::function<QString()> read_;
    std::function<void(const QString&)> write_;
};

class frmChangeText : public QDialog {
    Q_OBJECT
public:
    // The open editor, or a new one (shown at once, where the desktop puts
    // new windows) when none is open. It is released when it closes.
    static frmChangeText* instance();
    static bool isOpen();

    // "Change text" on a certificate label: shows the editor (brought forward
    // when open), targets the text and puts it into the text area;
    // unconfirmed edits for an earlier label are dropped.
    static frmChangeText* editText(const TextTarget& target);
    static frmChangeText* editLabel(QLabel* label);

    // The text being edited. Held weakly: when the label's window has closed
    // and the label is gone, OK only closes the editor.
    TextTarget labelName;
    QTextEdit* txtAnimal = nullptr;
    QPushButton* btnOK = nullptr;

    void btnOK_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmChangeText();
    static QPointer<frmChangeText>& current();
};
