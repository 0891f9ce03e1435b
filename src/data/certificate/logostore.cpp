#include "data/certificate/logostore.h"

#include "base/messages.h"
#include "data/db/database.h"
#include "data/db/dataconnect.h"
#include "data/db/undodata.h"
#include "data/db/user.h"

#include <QBuffer>
#include <QVariant>

namespace logoStore {
namespace {

bool hasSettingsRow(db::Connection& connection)
{
    db::Statement query = connection.prepare(QStringLiteral("SELECT id FROM settings WHERE id = 1"));
    return query.isValid() && query.step() == db::Statement::Step::Row;
}

bool fail(db::Connection& connection)
{
    messages::msgBox(QStringLiteral("Error Updating record - ") + connection.lastError());
    return false;
}

// Writes the column (a null value empties it) as one action.
bool write(db::Connection& connection, const User& user, const QVariant& value)
{
    if (!connection.isOpen() || !hasSettingsRow(connection)) return false;
    db::Transaction transaction(connection);
    if (!transaction.isActive()) return fail(connection);
    const bool copied = dataConnect::startAutoSave(connection, user, false);
    if (!connection.exec(QStringLiteral("UPDATE settings SET logoPic = ? WHERE id = 1"), {value}))
        return fail(connection);
    if (!transaction.commit()) return fail(connection);
    if (copied) undoData::written(connection, user);
    return true;
}

} // namespace

std::optional<QImage> read(db::Connection& connection)
{
    if (!connection.isOpen()) return std::nullopt;
    db::Statement query = connection.prepare(QStringLiteral("SELECT logoPic FROM settings WHERE id = 1"));
    if (!query.isValid() || query.step() != db::Statement::Step::Row) return std::nullopt;
    if (query.isNull(0)) return QImage();
    return QImage::fromData(query.blob(0));
}

bool store(db::Connection& connection, const User& user, const QImage& picture)
{
    if (picture.isNull()) return false;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return false;
    return write(connection, user, png);
}

bool clear(db::Connection& connection, const User& user)
{
    return write(connection, user, QVariant());
}

} // namespace logoStore
