#pragma once
// Changing the key of a database file without ever leaving a damaged file:
// the contents are exported into a new file beside the original, checked,
// flushed to disk and then renamed over the original in one step. Until that
// rename the original is untouched; a crash at any point leaves either the
// old file or the complete new one.
//
// Nothing here logs or shows a key.

#include <QByteArray>
#include <QString>

#include <functional>

namespace encryption {

// Rewrites the file at `path`, which must be readable under `fromKey`, so that
// it is readable under `toKey` only. An empty key stands for a plain file.
// False (with the reason in `error`) leaves the original file as it was and
// no temporary file behind. Nothing else may have the file open in a write
// transaction; connections of this process that have it open keep reading
// the old contents until they reopen it.
[[nodiscard]] bool rekeyFile(const QString& path, const QByteArray& fromKey, const QByteArray& toKey, QString* error = nullptr);

// Writes the contents of `source`, readable under `fromKey`, to `target`
// under `toKey` (empty: plain), through a checked temporary file renamed over
// `target`; `source` itself is only read. False (with the reason in `error`)
// leaves `target` as it was.
[[nodiscard]] bool writeCopy(const QString& source, const QByteArray& fromKey, const QString& target, const QByteArray& toKey,
               QString* error = nullptr);

// A plain file becomes encrypted with the key.
[[nodiscard]] bool encryptFile(const QString& path, const QByteArray& key, QString* error = nullptr);
// A file encrypted with the key becomes plain.
[[nodiscard]] bool decryptFile(const QString& path, const QByteArray& key, QString* error = nullptr);

// Makes a new database file at `path`, encrypted with the key from its first
// byte, but only when no file of that name exists: it is written under a
// temporary name and linked into place, so a crash never leaves an empty or
// half-written file under the real name. On failure `code` holds an SQLite
// result code and `error` the reason. `beforePlacing`, when given, is
// handed the filled file under its temporary name just before it is linked
// into place (a caller's note of the file it made).
[[nodiscard]] bool createFile(const QString& path, const QByteArray& key, int* code = nullptr, QString* error = nullptr,
                              const std::function<void(const QString& filled)>& beforePlacing = {});

// Flushes the folder entry of a file just renamed into place.
void syncFolderOf(const QString& path);

} // namespace encryption
