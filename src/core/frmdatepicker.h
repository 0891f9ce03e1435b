#pragma once
// The shared date picker: a calendar and OK, attached to one date text field
// at a time. An ordinary window, not a modal dialog: its caller goes on at once
// and the date comes back into the field when OK is pressed.

#include <QPointer>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QDate;
class QLineEdit;
class QPushButton;

class frmDatePicker : public QWidget {
    Q_OBJECT
public:
    // The open picker, or a new hidden one when none is open. It is released
    // when it closes.
    static frmDatePicker* instance();
    static bool isOpen();

    // Sets the calendar's date; counts as a change even when the date is the
    // one shown already, so the pending text follows it.
    void setDate(const QDate& date);

    // The field that OK writes into; may be gone by the time OK is pressed.
    QPointer<QLineEdit> txtDate;
    // The pending text: today's short date when the picker opens, then the
    // short display date of every date the calendar is set to.
    QString strDate;
    QCalendarWidget* dtPicker = nullptr;
    QPushButton* btnOK = nullptr;

private:
    frmDatePicker();
    void dtPicker_DateChanged();
    void btnOK_Action();
    static QPointer<frmDatePicker>& current();
};
