// The tool windows' names.
#define OSTREVANE_TOOL_WINDOWS(X) \
    X(frmSample)
