#pragma once
// Tables an import copies whole from another herd's file: the certificate
// templates (`print`) and the address book (`contacts`). Rows are read in
// stored form (escaped text stays escaped, a column an older file lacks reads
// as empty text) and written as new rows with new ids: a template's from the
// database, a contact's one that no animal or waiting entry names.
#include "data/db/useranswers.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class User;

namespace db {
class Connection;
}

namespace exchange {

enum class WholeTableKind { Templates, Contacts };

struct WholeTable {
    QString table;
    QStringList columns;            // written, in this order
    std::vector<QVariantList> rows; // the values as the copy writes them
    // A row's `name` as stored.
    QString nameOf(const QVariantList& row) const { return row.value(0).toString(); }
};

// The columns a copy writes: for templates the name and every stored
// template property except the plain-text flag (the background picture as
// PNG); for contacts the eleven text columns. The name comes first.
QStringList wholeTableColumns(WholeTableKind kind);

// Every row of the source's table, in the order the source gives them;
// nothing (and `error` set) when the source has no such table or it cannot
// be read.
std::optional<WholeTable> readWholeTable(db::Connection& source, WholeTableKind kind, QString* error = nullptr);

struct [[nodiscard]] RowsWritten {
    bool ok = true;
    QString error; // the database's words for the refused row
    int written = 0;
    bool declined = false; // the user chose not to go on without undo
};

// Inserts the rows into the same table of `target`; stops at the first
// refused row (the caller's transaction decides what stays).
RowsWritten writeRows(db::Connection& target, const WholeTable& rows);

// The rows the user keeps, asked before anything is written: a name that
// the table of `target` (the herd imported into) already holds (letter case
// ignored), or that a row kept earlier in this import has, is copied only on
// `confirm`'s Yes. An empty name is never asked about.
WholeTable acceptedRows(db::Connection& target, const WholeTable& rows, const userAnswers::Confirm& confirm);

// The rows written in one transaction of their own, after one auto-save copy
// of `target`, whose settings record is `user`: all of them, or none when one
// is refused. A copy that fails is put to `confirm` (undoData::startOrAsk).
RowsWritten writeInOneTransaction(db::Connection& target, const User& user, const WholeTable& rows,
                                  const userAnswers::Confirm& confirm);

} // namespace exchange
