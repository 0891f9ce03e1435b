#pragma once
// A plain window with one large text area for long results the user reads and copies.

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

class frmLargeMessage : public QDialog {
    Q_OBJECT
public:
    // The shared window, created on first use and released when closed.
    static frmLargeMessage* instance();
    static bool isOpen();

    QPlainTextEdit* txtDisplay = nullptr;

private:
    frmLargeMessage();
    static QPointer<frmLargeMessage>& current();
};
