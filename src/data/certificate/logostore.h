#pragma once
// The breeder's pedigree logo: PNG data in the column `logoPic` of the
// settings row (id 1) of the herd's connection. Each write is one action,
// with the auto-save copy taken once as the settings record `user` asks.

#include <QImage>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace logoStore {

// The stored logo: a null image when the row holds none (or no picture);
// nothing when the connection is closed or has no settings row id 1.
std::optional<QImage> read(db::Connection& connection);

// Stores the picture as PNG at its own size. False when nothing was stored:
// a null picture, a closed connection or no settings row stores nothing
// silently; a failed write shows "Error Updating record - " and the
// database's message.
[[nodiscard]] bool store(db::Connection& connection, const User& user, const QImage& picture);

// Empties `logoPic` (NULL). False as for store.
[[nodiscard]] bool clear(db::Connection& connection, const User& user);

} // namespace logoStore
