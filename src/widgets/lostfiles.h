#pragma once
// The search for lost database files, with its wait window and its result.

#include "base/lostfilesearch.h"

#include <QPointer>
#include <QString>

namespace mysystem {

// Searches the user's home folder for lost database files without blocking the
// window (Stop in the wait window ends it) and shows the list in the large
// message window. The pattern is the files' name pattern ("*.qbx"). Returns
// the running search, which deletes itself once its result is shown.
QPointer<LostFileSearch> shellFindFile(const QString& pattern = QStringLiteral("*.qbx"));

} // namespace mysystem
