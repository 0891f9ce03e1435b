#pragma once
// The one way files and addresses are handed to the desktop: a file the
// program has written goes to the desktop's program for its kind (a PDF
// viewer, a spreadsheet), a web address to the browser. Where the desktop
// opens nothing (no viewer or browser is set up), the user is told, since
// otherwise only the log would know: for a file where it was written, for an
// address that it could not be opened, with the address.

#include <QString>
#include <QUrl>

#include <functional>

namespace desktop {

// Opens the written file; when the desktop cannot, says "Saved as <path>".
// True when the desktop took it.
bool showWrittenFile(const QString& path);
// The same without a word when the desktop cannot: for a caller whose own
// message names the file already.
bool openWrittenFile(const QString& path);

// Opens the address in the browser; when the desktop cannot, says so with
// the address. True when the desktop took it.
bool openAddress(const QUrl& address);

// What hands an address to the desktop: QDesktopServices unless replaced
// (a test stands in for a desktop that opens nothing). Returns the previous.
using Opener = std::function<bool(const QUrl&)>;
Opener setOpener(Opener opener);

} // namespace desktop
