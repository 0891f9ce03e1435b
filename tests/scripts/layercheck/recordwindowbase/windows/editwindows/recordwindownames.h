// The record windows' names.
#define OSTREVANE_RECORD_WINDOWS(X) \
    X(frmAddSample)
