#pragma once
// The path of the file the main window holds open, as its herd names it; ""
// while none is open or no main window is there.

#include "data/herd/herd.h"
#include "windows/mainwindow/frmtree.h"

#include <QString>

inline QString openFilePath()
{
    const frmTree* window = frmTree::existing();
    const std::shared_ptr<Herd> herd = window ? window->openHerd() : nullptr;
    return herd ? herd->path() : QString();
}
