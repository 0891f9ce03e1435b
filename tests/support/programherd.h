#pragma once
// Opening and closing a herd file as the main window does: the herd that
// connecting gives is held in the program-wide state, where the windows read it.

#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"

#include <QString>

#include <memory>

namespace programherd {

// Connects the file and holds its herd (connection and settings record) in
// publicVar; false, with publicVar as it was, when it does not connect.
inline bool open(const QString& path)
{
    const std::shared_ptr<Herd> herd = dataConnect::connectData(path, publicVar.herdFolders());
    if (!herd) return false;
    publicVar.db = herd->sharedConnection();
    publicVar.U = herd->sharedUser();
    return true;
}

// The same, telling why a file did not connect.
inline bool open(const QString& path, dataConnect::ConnectFailure& failure)
{
    const std::shared_ptr<Herd> herd = dataConnect::connectData(path, publicVar.herdFolders(), failure);
    if (!herd) return false;
    publicVar.db = herd->sharedConnection();
    publicVar.U = herd->sharedUser();
    return true;
}

// Closes the herd held in publicVar with its closing steps.
inline void close() { dataConnect::CloseData(publicVar.DataPath, publicVar.db.get()); }

} // namespace programherd
