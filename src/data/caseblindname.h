#pragma once
// The animals whose name equals a given one with letter case ignored, in
// every alphabet, as the connection's lower() compares them ("ÉLODIE" equals
// "élodie"), found without lowering every name of the herd.
//
// A name lowers to a given lowered text only when each of its characters
// lowers to the matching piece of that text, and few characters lower to any
// one character ("k" comes from "k", "K" and the Kelvin sign). So the names
// that can match begin with one of a handful of case variants of the first
// letters; the index by name finds those, and lower() decides among them.

#include "data/dataconnect.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace caseBlindName {

// A text that every matching name begins with; the whole name when `whole`.
struct Beginning {
    QString text;
    bool whole = false;
    friend bool operator==(const Beginning&, const Beginning&) = default;
};

// The beginnings of the texts whose lowered form (QString::toLower) is
// `lowered`: every such text begins with one of them. As many letters are
// varied as keep the list within `limit` entries; a lowered text that no
// text lowers to gives none. Nothing when the variants cannot be told: a
// replacement character stands for stored bytes that are no valid text.
std::optional<std::vector<Beginning>> beginnings(const QString& lowered, int limit);

// The condition on `tree` (without WHERE, its values in order) that selects
// the rows `lower(name) = lower(?)` selects for the stored name: through the
// index by name when the file is kept in UTF-8, else by that test alone.
dataConnect::Condition sameName(db::Connection& connection, const QString& storedName);

} // namespace caseBlindName
