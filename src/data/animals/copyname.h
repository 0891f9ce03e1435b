#pragma once
// The name a copy of an animal is stored under: the animal's name followed
// by "(n)", with the smallest n from 1 that no animal uses as its name.

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace animalRecord {

// The name as given when no animal has it (an empty name included), else
// "name(n)" with the first n that no animal has. Names are compared as the
// similar-name check compares them: in their stored form, letter case
// ignored, whatever the prefix. Nothing when `connection` is closed or
// cannot be asked.
std::optional<QString> copyName(db::Connection& connection, const QString& name);

} // namespace animalRecord
