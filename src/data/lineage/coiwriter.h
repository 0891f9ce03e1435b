#pragma once
// Writes a run's coefficients of inbreeding into `tree.coi`, one statement
// per stretch of ids. The values come from memory through functions
// registered on the connection while the writer lives, so the database walks
// the table's pages once in order, as one UPDATE of every row does, instead
// of finding each row by its id. A row whose stored text already is the new
// one is left alone: the comparison is made in that walk, so the caller need
// not read the table first.

#include "data/db/database.h"

#include <QByteArrayView>

#include <span>

struct CoiWriterState;
struct sqlite3;

class CoiWriter {
public:
    struct Value {
        qint64 id = 0;
        QByteArrayView text;  // never empty
    };

    // `values` ascending by id, each id once; they must outlive the writer.
    CoiWriter(db::Connection& connection, std::span<const Value> values);
    ~CoiWriter();
    CoiWriter(const CoiWriter&) = delete;
    CoiWriter& operator=(const CoiWriter&) = delete;

    // False when the functions could not be registered; nothing is written
    // then, nor after the connection was closed.
    bool isValid() const { return state_ != nullptr; }
    // Writes the values [from, to) that differ from the stored texts (a
    // stored NULL or empty text differs from every value); false when the
    // database refused, the connection's lastError() saying why. Triggers
    // on `tree` fire for each row written, as for a write of one row.
    [[nodiscard]] bool write(std::size_t from, std::size_t to);
    // The rows whose text changed.
    qint64 rowsWritten() const;

private:
    // Made at the first stretch that needs each, and reused.
    db::Statement& statement(db::Statement& held, const char* condition);

    db::Connection& connection_;
    std::span<const Value> values_;
    CoiWriterState* state_ = nullptr;  // owned by the connection's registration
    sqlite3* handle_ = nullptr;        // the connection's handle it was registered on
    db::Statement walk_;               // a stretch of ids walked whole
    db::Statement single_;             // one id
};
