#pragma once
// The stored texts a shown text can begin with. Names and titles are
// stored with some characters escaped, and type-ahead compares them as
// shown with letter case aside: a look-up by the stored text reads the
// ranges that every stored form of the typed letters begins.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lists {

// The characters Qt takes for `c` when it compares case aside: those with
// the same case folding, which keeps a character in its plane.
std::vector<char32_t> caseVariants(char32_t c);

// The characters QString::trimmed() takes off a text's ends.
const std::vector<char32_t>& trimmedSpaces();

// How a shown character can stand in the file: as itself, or escaped.
QStringList storedForms(char32_t shown);

// The stored texts a text shown starting with `typed` (case aside) begins
// with, for as many of its first characters as keep their number within
// `most` (each ranges over an index read, or a stretch of a list held);
// `whole` (if given) tells whether they hold every character of `typed`.
// One empty text for an empty `typed`.
QStringList storedStarts(const QString& typed, bool* whole = nullptr, qsizetype most = 64);

// The first text after every text that starts with `start`, in the
// database's order of text (by code point); none for a start ending in the
// last code point. `start` is not empty.
std::optional<QString> pastStart(const QString& start);

} // namespace lists
