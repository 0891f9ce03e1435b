#pragma once
// The shared date picker: a calendar and OK, attached to one date text field
// at a time. An ordinary window, not a modal dialog: its caller goes on at once
// and the date reaches the field only when OK is pressed. Opened and
// re-targeted through mysystem::setDatePicker.

#include <QPointer>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QCloseEvent;
class QDate;
class QLineEdit;
class QPushButton;

class frmDatePicker : public QWidget {
    Q_OBJECT
public:
    // The open picker, or a new one when none is open (shown by its opener,
    // which places it). It is released when it closes.
    static frmDatePicker* instance();
    static bool isOpen();

    // Sets the calendar's date; counts as a change even when the date is the
    // one shown already, so the pending text follows it.
    void setDate(const QDate& date);

    // The field that OK writes into. Held weakly: when the field's window has
    // been closed and the field is gone, OK only closes the picker.
    QPointer<QLineEdit> txtDate;
    // The pending text: today's date in the locale's short form when the
    // picker opens, then the program's short display date of every date the
    // calendar is set to.
    QString strDate;
    QCalendarWidget* dtPicker = nullptr;
    QPushButton* btnOK = nullptr;

    void dtPicker_DateChanged(const QDate& value);
    void btnOK_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmDatePicker();
    void Event_Open();
    static QPointer<frmDatePicker>& current();
};
