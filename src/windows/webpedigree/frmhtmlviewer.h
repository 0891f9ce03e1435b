#pragma once
// The program's HTML viewer: an address field over an embedded web view with
// JavaScript off (pages hold texts from the records). One instance, shown
// maximised; its first timer tick loads the address in the field, so an
// address set just after the viewer was reached is the one shown.

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QWebEngineView;

class frmHTMLviewer : public QWidget {
    Q_OBJECT
public:
    // The viewer, made and shown when none is open.
    static frmHTMLviewer* instance();
    static frmHTMLviewer* existing();

    QLineEdit* txtURL = nullptr;
    QWebEngineView* HTMLViewer1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1_Action();

private:
    frmHTMLviewer();
    static QPointer<frmHTMLviewer>& current();
};
