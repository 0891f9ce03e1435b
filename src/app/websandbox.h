#pragma once
// The web views' browser engine isolates its pages in a sandbox that cannot
// run for the root user (containers, rescue systems) nor where the system
// refuses the user namespaces it is built on; the engine then ends the whole
// program as its first web view opens. Decided before the application object
// exists: the engine reads its switches as it starts.

#include <QString>

namespace webSandbox {

// Turns the sandbox off through the environment where it cannot run. Returns
// why, for the log; empty when the sandbox runs or was already turned off.
QString turnOffWhereItCannotRun(int argc, char** argv);

} // namespace webSandbox
