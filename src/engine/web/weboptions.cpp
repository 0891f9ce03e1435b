#include "engine/web/weboptions.h"

#include "base/mysystem_numbers.h"
#include "base/validate.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/lists/rowreader.h"
#include "data/db/rowrecord.h"
#include "data/db/user.h"

namespace web {

namespace {

const QString layoutName = QStringLiteral("default");

} // namespace

std::optional<StoredOptions> loadWebOptions(db::Connection& connection)
{
    // The later four columns are added by the schema step; a file opened
    // without it still has the first eight.
    std::optional<StoredOptions> stored;
    const auto take = [&stored](const lists::Row& row, bool later) {
        if (stored) return;
        stored = StoredOptions{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5),
                               row.text(6), later ? row.text(7) : QString(), later ? row.text(8) : QString(),
                               later ? row.text(9) : QString(), later ? row.text(10) : QString()};
    };
    const QString first = QStringLiteral("SELECT style, generations, subjectPic, genPic, subjectDetails, genDetails, "
                                         "fields");
    const QString where = QStringLiteral(" FROM web WHERE layoutName = ? ORDER BY id");
    const bool complete = lists::forEachRow(
        connection, first + QStringLiteral(", genFields, studDetails, showLogo, recordChoice") + where, {layoutName},
        QStringLiteral("web.loadWebOptions"), [&](const lists::Row& row) { take(row, true); });
    if (!complete && !stored) {
        const bool older = lists::forEachRow(connection, first + where, {layoutName},
                                             QStringLiteral("web.loadWebOptions"),
                                             [&](const lists::Row& row) { take(row, false); });
        static_cast<void>(older);  // logged; no row leaves the built-in states
    }
    return stored;
}

QStringList splitFields(const QString& stored)
{
    return stored.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString saveWebOptions(db::Connection& connection, const User& user, const WebOptions& options)
{
    db::Transaction transaction(connection);
    if (!connection.exec(QStringLiteral("DELETE FROM web WHERE layoutName = ?"), {layoutName}))
        return connection.lastError();
    RowRecord record;
    record.setValue(QStringLiteral("layoutName"), layoutName);
    record.setValue(QStringLiteral("style"), QString::number(options.style));
    record.setValue(QStringLiteral("generations"), validate::rma(options.generations));
    record.setValue(QStringLiteral("subjectPic"), mysystem::getBooleanString(options.subjectPic));
    record.setValue(QStringLiteral("genPic"), mysystem::getBooleanString(options.genPic));
    record.setValue(QStringLiteral("subjectDetails"), QString::number(options.subjectDetails));
    record.setValue(QStringLiteral("genDetails"), QString::number(options.genDetails));
    record.setValue(QStringLiteral("fields"), validate::rma(options.fields.join(QLatin1Char(','))));
    record.setValue(QStringLiteral("genFields"), validate::rma(options.genFields.join(QLatin1Char(','))));
    record.setValue(QStringLiteral("studDetails"), mysystem::getBooleanString(options.studDetails));
    record.setValue(QStringLiteral("showLogo"), mysystem::getBooleanString(options.showLogo));
    record.setValue(QStringLiteral("recordChoice"), QString::number(options.recordChoice));
    if (!dataConnect::saveToFile(connection, user, record, QStringLiteral("web"), false)) {
        const QString reason = connection.lastError();
        return reason.isEmpty() ? QStringLiteral("the row was refused") : reason;
    }
    if (!transaction.commit()) return connection.lastError();
    return {};
}

} // namespace web
