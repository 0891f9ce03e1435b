#pragma once
// The label text editor of the certificate layout: changes the text of one
// pedigree chart label on screen for the certificate being prepared, and has
// the print preview repainted. Nothing is stored.
//
// It reaches the print designer as the top-level window named "frmPrint":
// OK sets that window's property `changedText` to true and calls its
// invokable `RefreshPreview`. Without an open designer, OK changes only the
// label.

#include <QDialog>
#include <QPointer>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTextEdit;

class frmChangeText : public QDialog {
    Q_OBJECT
public:
    // The open editor, or a new one (shown at once, where the desktop puts
    // new windows) when none is open. It is released when it closes.
    static frmChangeText* instance();
    static bool isOpen();

    // "Change text" on a chart label: shows the editor (brought forward when
    // open), targets the label and puts its text into the text area;
    // unconfirmed edits for an earlier label are dropped.
    static frmChangeText* editLabel(QLabel* label);

    // The chart label being edited. Held weakly: when the label's window has
    // closed and the label is gone, OK only closes the editor.
    QPointer<QLabel> labelName;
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
