#pragma once
// Permissions do not bind root: a test of a file the user may not write runs
// itself again, alone, as the unprivileged user nobody when the suite runs as
// root (through setpriv), and takes that run's outcome.

namespace unprivileged {

// `elsewhere` false as an unprivileged user: the test goes on itself. True
// as root once the test ran as nobody: its outcome is this test's (a failure
// is recorded here, with what the run printed), and the caller returns;
// true too where setpriv is missing, the test skipped.
void runAsNobody(bool& elsewhere);

} // namespace unprivileged

// The first statement of such a test.
#define RUN_AS_UNPRIVILEGED_USER()                                                                 \
    do {                                                                                           \
        bool ranElsewhere = false;                                                                 \
        unprivileged::runAsNobody(ranElsewhere);                                                   \
        if (ranElsewhere) return;                                                                  \
    } while (false)
