#include "windows/mainwindow/windowparts.h"

#include "data/db/database.h"
#include "data/db/user.h"
#include "data/herd/connectdata.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"

namespace mainwindow {

const User& settingsOf(const std::shared_ptr<Herd>& herd)
{
    static const User defaults;
    return herd ? herd->user() : defaults;
}

db::Connection* openConnectionOf(const std::shared_ptr<Herd>& herd)
{
    return herd && herd->connection().isOpen() ? &herd->connection() : nullptr;
}

} // namespace mainwindow
