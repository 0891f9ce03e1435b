#pragma once
// The support request window. For now it holds only the subject field that
// the database layer fills after a save error; the rest of the window comes
// with the support request itself.

#include <QPointer>
#include <QWidget>

class QLineEdit;

class frmEmail : public QWidget {
    Q_OBJECT
public:
    // The open window, or a new one when none is open; either way shown,
    // centred over the main window.
    static frmEmail* instance();
    // The open window; null when none is open.
    static frmEmail* existing();

    QLineEdit* emailSubject = nullptr;

private:
    frmEmail();
    static QPointer<frmEmail>& current();
};
