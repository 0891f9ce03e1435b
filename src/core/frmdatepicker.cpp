#include "core/frmdatepicker.h"

#include "core/language.h"
#include "core/mysystem_dates.h"
#include "core/translation.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

frmDatePicker::frmDatePicker()
{
    setObjectName(QStringLiteral("frmDatePicker"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Date Picker"));

    dtPicker = new QCalendarWidget(this);
    dtPicker->setObjectName(QStringLiteral("dtPicker"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dtPicker);
    layout->addWidget(btnOK, 0, Qt::AlignRight);

    resize(230, 300);
    strDate = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    language::setLanguageAndFontSize(this);

    connect(dtPicker, &QCalendarWidget::selectionChanged, this, &frmDatePicker::dtPicker_DateChanged);
    connect(btnOK, &QPushButton::clicked, this, &frmDatePicker::btnOK_Action);
}

QPointer<frmDatePicker>& frmDatePicker::current()
{
    static QPointer<frmDatePicker> picker;
    return picker;
}

frmDatePicker* frmDatePicker::instance()
{
    QPointer<frmDatePicker>& picker = current();
    if (!picker) picker = new frmDatePicker();
    return picker;
}

bool frmDatePicker::isOpen()
{
    return !current().isNull();
}

void frmDatePicker::dtPicker_DateChanged()
{
    // Through the date's SQL text, as every stored date is read back.
    const QString sql = dtPicker->selectedDate().toString(Qt::ISODate);
    strDate = mysystem::cShortDate(mysystem::convSqlToDate(sql));
}

void frmDatePicker::setDate(const QDate& date)
{
    dtPicker->setSelectedDate(date);
    dtPicker_DateChanged();
}

void frmDatePicker::btnOK_Action()
{
    if (txtDate) txtDate->setText(strDate);
    close();
}
