#include "data/animals/animalrelations.h"

#include "data/db/dataconnect.h"

#include <QStringList>

#include <memory>

namespace animalrelations {

QHash<QString, QString> titleNames(db::Connection& connection)
{
    QHash<QString, QString> names;
    std::unique_ptr<RecordSet> rs =
        dataConnect::GetRecordset(connection, QStringLiteral("SELECT id, prefix, name, suffix FROM tree"));
    for (; rs && !rs->eof(); rs->moveNext()) {
        const QStringList parts = {dataConnect::GetFieldString(rs.get(), QStringLiteral("prefix")),
                                   dataConnect::GetFieldString(rs.get(), QStringLiteral("name")),
                                   dataConnect::GetFieldString(rs.get(), QStringLiteral("suffix"))};
        names.insert(dataConnect::GetFieldString(rs.get(), QStringLiteral("id"), true),
                     parts.join(QLatin1Char(' ')).simplified());
    }
    return names;
}

QString parentId(db::Connection& connection, const QString& id, const QString& which)
{
    const bool father = which.compare(QLatin1String("father"), Qt::CaseInsensitive) == 0;
    const std::unique_ptr<RecordSet> rs = dataConnect::GetRecordset(connection,
        father ? QStringLiteral("SELECT fatherId AS parent FROM tree WHERE id = ?")
               : QStringLiteral("SELECT motherId AS parent FROM tree WHERE id = ?"),
        {id});
    return dataConnect::GetFieldString(rs.get(), QStringLiteral("parent"), true).trimmed();
}

} // namespace animalrelations
