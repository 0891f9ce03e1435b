#pragma once
// A plain window with one large text area for long results the user reads,
// selects and copies. Its callers fill it; it has no logic of its own.

#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class QPlainTextEdit;

class frmLargeMessage : public QMainWindow {
    Q_OBJECT
public:
    // The shared window. When none is open a new one is created and shown at
    // once, centred over the window it is opened from, titled "Results" with
    // an empty text area; it is released when closed.
    static frmLargeMessage* instance();
    static bool isOpen();

    QPlainTextEdit* txtDisplay = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmLargeMessage();
    static QPointer<frmLargeMessage>& current();
};
