#pragma once
// An animal's health notes: the free text in the `health` column of its tree
// row, as the health notes window reads, checks and writes it. The write is
// one user action: one transaction that takes the auto-save copy once.

#include "data/db/rowwrite.h"

#include <QString>
#include <QStringList>

#include <optional>

class User;

namespace db {
class Connection;
}

namespace healthNotes {

// The notes of one animal as the window holds them: the animal's tree id and
// the text as the user wrote it.
struct NotesForm {
    QString animalId;
    QString notes;
};

// What keeps the form from being stored, one line each in the words the user
// reads: no animal chosen. Empty when it may be.
QStringList problems(const NotesForm& form);

// The animal's notes as the user wrote them; none when no animal has the id
// or the read was refused (which is logged).
std::optional<QString> readNotes(db::Connection& connection, const QString& animalId);

// Writes the notes into the animal's row; NoSuchRow when no animal has the id.
rowWrite::Outcome writeNotes(db::Connection& connection, const User& user, const NotesForm& form);

} // namespace healthNotes
