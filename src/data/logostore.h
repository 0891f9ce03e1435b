#pragma once
// The breeder's pedigree logo: PNG data in the column `logoPic` of the
// settings row (id 1). Each write is one action, with the auto-save copy
// taken once.

#include <QImage>

#include <optional>

namespace logoStore {

// The stored logo: a null image when the row holds none (or no picture);
// nothing when no database is open or it has no settings row id 1.
std::optional<QImage> read();

// Stores the picture as PNG at its own size. False when nothing was stored:
// a null picture, no database or no settings row stores nothing silently; a
// failed write shows "Error Updating record - " and the database's message.
[[nodiscard]] bool store(const QImage& picture);

// Empties `logoPic` (NULL). False as for store.
[[nodiscard]] bool clear();

} // namespace logoStore
