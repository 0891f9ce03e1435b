// The main window's own files include its header.
#include "windows/mainwindow/frmtree.h"
