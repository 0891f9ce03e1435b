#pragma once
// Finding animals by name without regard to letter case, through the index
// by name rather than by testing every name of the herd. The connection's
// lower() is Unicode-aware, so no index can hold the lowered names; but a
// name whose lowered form begins with a plain (ASCII) character begins with
// one of very few characters itself, and names beginning with a character
// lie together in the index. Such a search reads those stretches only.

#include <QString>
#include <QVariantList>

#include <optional>

namespace caseBlindNames {

// A SELECT of `columns` from `tree` over the index by name, of the rows
// whose name passes `test` (SQL on the row's columns, with its own values)
// among the names that could lower to a text beginning as `lowered` does:
// numbers and blobs, and texts beginning with characters that lower to
// `lowered`'s first (or first `characters`, as far as they are plain ones:
// a stretch for each way of writing them). Its values are appended to
// `values`. Nothing when the first character is not a plain one (or there is
// none): then every name must be tested.
std::optional<QString> narrowedSelect(const QString& lowered, const QString& columns, const QString& test,
                                      const QVariantList& testValues, QVariantList& values,
                                      qsizetype characters = 1);

// The characters a text must begin with for its lowered form to begin with
// the plain character `first`: itself, its capital, and the two others
// whose lowered form begins with a plain letter.
QString startsOf(QChar first);

} // namespace caseBlindNames
