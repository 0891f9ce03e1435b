#pragma once
// The names of the fonts installed on the system, for the font choices of
// the certificate designer.

#include <QStringList>

namespace fontList {

// Every installed font family, sorted ascending without regard to letter
// case; the empty list on a system that reports none. Built anew on each
// call: a caller filling several boxes builds it once and uses it for all.
QStringList installedFonts();

} // namespace fontList
