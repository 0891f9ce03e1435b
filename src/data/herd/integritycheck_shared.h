#pragma once
// What the files of the integrity check share, and nothing else includes:
// the line end of the report, the way texts and birth dates compare, and the
// per-animal check the read runs while it marks the animals with findings.
//
// The check's files, one concern each:
// - integritycheck.cpp: the run in slices, the backup folder's size, the report;
// - integritycheck_store.h: the animals in memory, compact;
// - integritycheck_read.cpp: the passes that read the herd into the store;
// - integritycheck_animal.cpp: one animal's dates and parents;
// - integritycheck_duplicates.{h,cpp}: records sharing name and registration,
//   and names shared with another prefix.

#include "data/herd/integritycheck.h"

#include <QDateTime>
#include <QLatin1Char>
#include <QString>

#include <cstddef>
#include <limits>

namespace integrity::detail {

inline constexpr QLatin1Char lineEnd('\n');

inline bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A birth date that is not there, as a day.
inline constexpr qint64 noBirth = std::numeric_limits<qint64>::min();

// Appends the findings of the animal at `place` in the store's rows
// (integritycheck_animal.cpp).
void checkRow(const TreeIndex::Store& s, std::size_t place, const ParentWords& words, const QDateTime& now,
              Findings& findings);

} // namespace integrity::detail
