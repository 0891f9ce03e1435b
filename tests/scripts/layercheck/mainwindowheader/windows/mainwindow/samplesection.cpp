// A part of the main window that reaches the window itself.
#include "windows/mainwindow/samplesection.h"
#include "windows/mainwindow/frmtree.h"
