#pragma once
// The program's one progress window: a message, a progress bar and Stop.

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

class frmWait : public QDialog {
    Q_OBJECT
public:
    // The open wait window, or a new hidden one when none is open.
    static frmWait* instance();
    static bool isOpen();
    static void closeIfOpen();

    QLabel* lblMessage = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnStop = nullptr;
    // A stop request made with the Stop button of this window.
    bool stopCommand = false;

Q_SIGNALS:
    void stopRequested();

private:
    frmWait();
    void btnStop_Action();
    static QPointer<frmWait>& current();
};
