#pragma once
// Removing a file whose staying behind would leave a stale or lost file (a
// kept copy of a database, a leftover the next start would act on): a
// failure is written to the error log under the caller's name, never dropped.

#include <QString>

namespace fileRemoval {

// Removes the file at `path`. A file that is not there is no failure. On a
// failure the error log gets "<source>: The file could not be removed: <path>
// (<the system's reason>)". True when no file is left at the path.
[[nodiscard]] bool removeOrLog(const QString& source, const QString& path);

} // namespace fileRemoval
