/*
 * Lets a command through to the import window once a herd is there and its file is not refused as
 * read-only; a command stopped on the way also counts as handled.
 */
#include "windows/import/importcommands.h"

#include "base/language.h"
#include "base/messages.h"
#include "widgets/publicvar.h"
#include "windows/import/frmimport.h"
#include "data/db/readonlyfile.h"

namespace importwindow {

bool openImportWindow(std::shared_ptr<Herd> herd, std::function<void()> searchAgain)
{
    if (!herd) {
        messages::msgBox(language::gl(
            QStringLiteral("Open or create a database to import new records into before running the Import function.")));
        return true;
    }
    // Stands after the null test because it needs the herd's connection.
    if (db::readOnlyFile::refused(herd->connection())) return true;
    frmImport::showWindow(std::move(herd), std::move(searchAgain));
    return true;
}

} // namespace importwindow
