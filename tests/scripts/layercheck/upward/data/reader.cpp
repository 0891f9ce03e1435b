// A data file that includes a window header.
#include "windows/sample/list.h"
