#pragma once
// Writes the user does not wait for (the list of animals viewed, a stored
// coefficient found out of date as an animal shows): while the program's own
// readers of the file are at work (the reads beside an opening) a write would
// wait for them and hold the window, so it is put off and made once they are
// done, in the order asked; inside a wait of the GUI thread (see
// base/guiwait.h) it is put off the same way until the wait has unwound. A
// write put off for a connection that closed or opened again meanwhile is
// dropped. GUI thread.

#include <functional>
#include <memory>

namespace db {

class Connection;

namespace afterReaders {

using Write = std::function<void(Connection&)>;

// Makes `write` on `connection` now when no reader of its file is at work
// and no wait stands (after the writes put off for it before), else once
// they are all done and the wait is over.
// A connection that is not open is handed over at once: the write says
// itself what it does without a file.
void write(const std::shared_ptr<Connection>& connection, Write write);

// Makes every write put off for `connection` now, readers or not: before
// what must see them (the list read, emptied, cut as the file closes).
void writeHeld(const Connection& connection);

} // namespace afterReaders
} // namespace db
