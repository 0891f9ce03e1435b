#pragma once
// Writes the user does not wait for (the list of animals viewed, a stored
// coefficient found out of date as an animal shows): made on a worker's own
// connection to the file, so that neither the readers of the file (a write
// would wait for their read locks) nor the disk (the commit's syncs) hold
// the window. While the program's own readers of the file are at work (the
// reads beside an opening), and while a wait of the GUI thread is under way,
// they are put off; then they are made in the order asked, one worker at a
// time. A write put off is made or still waiting, never dropped while its
// file stays open: one that gives way to a lock of the file waits again,
// first in line, and while a long write of another connection holds the
// file (Connection::writerElsewhere) they all wait for its end. Nothing of
// them waits on the GUI thread: behind another program's lock of the file
// they stay put off, untold, and are tried again later. Before the file
// closes they are made (writeBeforeClose), waiting as any write does; only
// a Stop there, or a write put off for a connection that closed or opened
// again meanwhile, leaves one out. A refusal to write (a failure, a file
// that takes no writes) is no lock: the write tells it. What a write has to
// tell the user (its failure) is told on the GUI thread once the worker is
// done. GUI thread.

#include <QString>

#include <functional>
#include <memory>

namespace db {

class Connection;

namespace afterReaders {

// What a write tells once it is done, on the GUI thread (empty: nothing).
using Told = std::function<void()>;
// The write, on the connection it is handed (a worker's own connection to
// the file; the herd's own in writeHeld and while it is closed). It shows
// nothing itself: it returns what is to be told.
using Write = std::function<Told(Connection&)>;

// Makes `write` (of rows of `table`, named should it be left out) for
// `connection`'s file on a worker, after the writes put off for it before,
// once no reader of the file is at work and no other connection's lock
// keeps a writer out. A connection that is not open is handed over at once:
// the write says itself what it does without a file.
void write(const std::shared_ptr<Connection>& connection, const QString& table, Write write);

// Makes every write put off for `connection` before what must see them
// (the list read, emptied, cut as the file closes): the worker's under way
// is waited for (inside the wait window past a moment), those still put off
// are made now on `connection`, readers or not. True when none is left
// waiting. False when they stay put off, to be made after what holds the
// file now, with nothing told: inside the wait of `connection`'s own commit,
// while a long write of another connection holds the file (the caller then
// reads nothing of it either), or when one gave way to a lock of the file.
bool writeHeld(const Connection& connection);

// Makes every write put off for `connection` as its file is about to close:
// the worker's under way is waited for, the rest are made now on
// `connection`, each of its statements waiting for another program's lock
// as any write does (inside the wait window, with Stop). A Stop there, or a
// long write or commit still holding the connection, leaves that write and
// those after it out: the error log says how many of which table, and why.
void writeBeforeClose(const Connection& connection);

} // namespace afterReaders
} // namespace db
