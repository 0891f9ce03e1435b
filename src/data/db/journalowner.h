#pragma once
// Whether the rollback journal beside a database is that database's own:
// the last transaction of this very file, cut off. SQLite plays back any
// journal of the right name and writes its pages into the file as they
// stand, so the journal of another herd copied beside it, or the journal of
// a later state of this herd beside an older copy put in its place, would
// be written into the file. Only the journal's header and records and the
// file's first page are read; nothing is written.
//
// A rollback journal is one or more headers (8 magic bytes, the number of
// records, a checksum nonce, the file's page count as the transaction
// began, the sector size and the page size), each padded to a sector and
// followed by records: a page number, the page as it stood before the
// transaction, a checksum. Under SQLCipher (3) the pages in the journal are
// encrypted as in the file: page 1 keeps the file's salt in its first 16
// bytes, and every page ends with its IV and its HMAC, keyed from the key
// and that salt.
//
// The journal's own is told by its image of page 1, which the transaction
// saved before it first changed that page: the file's salt, and page 1 of
// the file still as saved (the same change counter), or, where the
// transaction wrote page 1 since, a file that holds at least the pages the
// transaction began with. A transaction that never changed page 1 (rows
// rewritten in place) saved no image of it: then its pages must carry the
// HMAC of this file's key and salt, and its page count as it began must be
// the one the file's page 1 (unchanged since) holds. Copies of one herd
// share a salt: one of them at least as large as the other's journal
// began, whose page 1 that transaction wrote, or one of the same page count
// beside a journal that never changed page 1, cannot be told from its own.

#include <QByteArray>
#include <QString>

namespace db::journalOwner {

enum class Verdict {
    NotHot,          // no journal, or one whose header is empty: nothing would be played back
    Own,             // the file's own last transaction
    NotOwn,          // another file's, or of another state of this file
    KeyDoesNotOpen,  // the file's first page does not read under the key: nothing can be told
    Unreadable,      // the journal cannot be read
};

// The verdict on the journal beside the database at `path` under `key`
// (empty for a plain file).
Verdict judge(const QString& path, const QByteArray& key);

} // namespace db::journalOwner
