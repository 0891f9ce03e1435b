#include "widgets/frmdatepicker.h"

#include "base/mysystem_dates.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDate>
#include <QDebug>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

frmDatePicker::frmDatePicker()
{
    setObjectName(QStringLiteral("frmDatePicker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Shown as designed: the picker's texts do not go through the language look-up.
    setWindowTitle(QStringLiteral("Date Picker"));
    resize(254, 220);

    dtPicker = new QCalendarWidget(this);
    dtPicker->setObjectName(QStringLiteral("dtPicker"));
    dtPicker->setGeometry(20, 11, 222, 146);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(62, 189, 130, 22);
    btnOK->setAutoDefault(false);
    btnOK->setDefault(false);
    setTabOrder(dtPicker, btnOK);

    connect(dtPicker, &QCalendarWidget::selectionChanged, this,
            [this] { dtPicker_DateChanged(dtPicker->selectedDate()); });
    connect(btnOK, &QPushButton::clicked, this, &frmDatePicker::btnOK_Action);

    Event_Open();
}

void frmDatePicker::Event_Open()
{
    // The desktop's short form, not the program's own display form.
    strDate = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);

    setFixedSize(230, 300);
    // The calendar keeps its margins of 11 to the top and 63 to the bottom;
    // OK keeps 9 to the bottom and 62 to either side, centred.
    dtPicker->setGeometry(5, 11, width() - 10, height() - 11 - 63);
    const int okWidth = width() - 2 * 62;
    const int okLeft = static_cast<int>(width() / 2.0 - okWidth / 2.0);
    btnOK->setGeometry(okLeft, height() - 9 - 22, okWidth, 22);
}

QPointer<frmDatePicker>& frmDatePicker::current()
{
    static QPointer<frmDatePicker> picker;
    return picker;
}

frmDatePicker* frmDatePicker::instance()
{
    QPointer<frmDatePicker>& picker = current();
    if (!picker) picker = new frmDatePicker();  // deletes itself when closed
    return picker;
}

bool frmDatePicker::isOpen()
{
    return !current().isNull();
}

void frmDatePicker::dtPicker_DateChanged(const QDate& value)
{
    // Through the date's SQL text, as every stored date is read back.
    const QString sql = value.toString(Qt::ISODate);
    strDate = mysystem::cShortDate(mysystem::convSqlToDate(sql));
    qDebug().noquote() << QStringLiteral("Date picker selected date - ") + strDate;
}

void frmDatePicker::setDate(const QDate& date)
{
    {
        const QSignalBlocker quiet(dtPicker);  // one change, reported once below
        dtPicker->setSelectedDate(date);
    }
    dtPicker_DateChanged(dtPicker->selectedDate());
}

void frmDatePicker::btnOK_Action()
{
    if (txtDate) txtDate->setText(strDate);
    qDebug().noquote() << QStringLiteral("Date picker date on OK - ") + strDate;
    close();
}

void frmDatePicker::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Released at once: the next opening creates a fresh picker.
    if (event->isAccepted() && current() == this) current() = nullptr;
}
