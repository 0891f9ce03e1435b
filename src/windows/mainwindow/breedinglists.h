#pragma once
// What the Breeding section's lists share in writing their cells: the
// settings' periods in days, the hidden sort keys and the dates shown.

#include "base/mysystem_dates.h"

#include <QHash>
#include <QString>

namespace breedinglists {

// A period of the settings in whole days: its leading number cut toward zero
// (63.9 gives 63); 0 for an empty or non-numeric text.
qint64 periodDays(const QString& period);

// A date as the hidden sort columns keep it: "yyyy-mm-dd"; empty for none.
QString sqlDate(const mysystem::Date& date);

// The date readings and display texts of one fill's rows: the rows share
// most of their dates, so each is read or written once.
class DateTexts {
public:
    // mysystem::convSqlToDate of a stored text.
    mysystem::Date read(const QString& stored) const;
    // mysystem::convSqlToShortDate of a stored text.
    QString shownStored(const QString& stored) const;
    // mysystem::cShortDate of a date.
    QString shown(const mysystem::Date& date) const;
    // The date `days` days later (QDateTime::addDays); none for none. A day
    // added in local time asks the system's time zone each time, and the
    // rows count the same periods from the same days.
    mysystem::Date plusDays(const mysystem::Date& date, qint64 days) const;

private:
    // A local date and time of day, and the days added to it.
    struct DayStep {
        qint64 day = 0;
        int msecs = 0;
        qint64 days = 0;
        friend bool operator==(const DayStep&, const DayStep&) = default;
    };
    friend size_t qHash(const DayStep& step, size_t seed) { return qHashMulti(seed, step.day, step.msecs, step.days); }

    mutable QHash<QString, mysystem::Date> read_;
    mutable QHash<QString, QString> shownStored_;
    mutable QHash<qint64, QString> shown_; // by day number
    mutable QHash<DayStep, QDateTime> later_;
};

} // namespace breedinglists
