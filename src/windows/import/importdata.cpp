/*
 * Runs the template and the contact import along one path. Each public function fills a Wording,
 * whose kind picks the table and whose texts name it to the user; importTable then reads the
 * chosen file, has the rows accepted, writes them and reports the count. The count comes back as
 * zero whenever nothing was stored, so a caller can act on that alone.
 */
#include "windows/import/importdata.h"

#include "base/choosers.h"
#include "base/filetypes.h"
#include "base/language.h"
#include "base/messages.h"
#include "base/programsettings.h"
#include "data/db/database.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "engine/exchange/importsource.h"
#include "engine/exchange/wholetables.h"
#include "widgets/userquestions.h"

#include <optional>

namespace ImportData {
namespace {

using language::gl;
using exchange::WholeTableKind;

// The texts of one kind of import.
struct Wording {
    WholeTableKind kind;
    // Goes to the file chooser as it stands, so whoever fills it translates it first if it is to
    // be translated, as importContacts does. The other texts pass through gl when they are shown.
    QString title;     // of the open dialog, as written
    QString none;      // the source has no such table
    QString noneNew;   // nothing was accepted
    QString one;       // "1 ..."
    QString many;      // "3 ..."
    QString notSaved;  // after "Record failed to save"
};

// The source's whole table, read through a copy in the Import folder;
// nothing after the message that says why.
std::optional<exchange::WholeTable> readChosenFile(const Wording& wording)
{
    const QString chosen =
        choosers::chooseOpenFile(wording.title, publicVar.VelmoranFolder, fileTypes::dialogFilter(DatabaseFiles::All()));
    // A cancelled chooser ends the import without a message.
    if (chosen.isEmpty()) return std::nullopt;
    const QByteArray key = programSettings::databaseKey();
    const exchange::SourceCopy copy = exchange::copyIntoImportFolder(chosen, publicVar.importFolder, key);
    db::Connection source;
    std::optional<exchange::WholeTable> rows;
    // The copy's path is tested first, so openSource is not tried on an empty one.
    if (copy.path.isEmpty() || !exchange::openSource(source, copy.path, key))
        messages::msgBox(gl(QStringLiteral("Cannot open database.")));
    else
        rows = exchange::readWholeTable(source, wording.kind);
    // The rows are in memory by now; closing here means the source is not held open while the user
    // is asked about names and the herd is written.
    source.close();
    if (!rows) messages::msgBox(gl(wording.none));
    return rows;
}

// Returns the number written.
int importTable(const std::shared_ptr<Herd>& herd, const Wording& wording)
{
    if (!herd) return 0;
    const std::optional<exchange::WholeTable> rows = readChosenFile(wording);
    if (!rows) return 0;
    const exchange::WholeTable accepted = exchange::acceptedRows(herd->connection(), *rows, userQuestions::confirm);
    const exchange::RowsWritten written =
        exchange::writeInOneTransaction(herd->connection(), herd->user(), accepted, userQuestions::confirm);
    // The write is handed the confirm callback too, and a refusal there ends the import quietly,
    // unlike a failure.
    if (written.declined) return 0;
    if (!written.ok) {
        messages::msgBox(gl(QStringLiteral("Record failed to save")) + QLatin1Char('\n') + gl(wording.notSaved)
                             + QLatin1Char('\n') + written.error,
                         QString(), messages::Icon::Warning);
        return 0;
    }
    // A write that succeeded with no rows is not an error: nothing was accepted. Otherwise the
    // number picks the wording, so 1 gives "1 template imported" and 3 gives "3 templates
    // imported".
    if (written.written == 0)
        messages::msgBox(gl(wording.noneNew));
    else
        messages::msgBox(QString::number(written.written) + QLatin1Char(' ')
                         + gl(written.written == 1 ? wording.one : wording.many));
    return written.written;
}

} // namespace

void importTemplates(const std::shared_ptr<Herd>& herd, const std::function<void()>& showMyTemplates)
{
    const Wording wording{WholeTableKind::Templates,
                          QStringLiteral("Select a database file containing templates"),
                          QStringLiteral("This database doesn't contain any custom templates"),
                          QStringLiteral("No new templates found"),
                          QStringLiteral("template imported"),
                          QStringLiteral("templates imported"),
                          QStringLiteral("No templates were imported.")};
    // The callback may be empty, and it is left alone when no template came.
    if (importTable(herd, wording) > 0 && showMyTemplates) showMyTemplates();
}

void importContacts(const std::shared_ptr<Herd>& herd)
{
    const Wording wording{WholeTableKind::Contacts,
                          language::gl(QStringLiteral("Select a database file containing contacts")),
                          QStringLiteral("This database doesn't contain any contacts"),
                          QStringLiteral("No new contacts found"),
                          QStringLiteral("contact imported"),
                          QStringLiteral("contacts imported"),
                          QStringLiteral("No contacts were imported.")};
    (void)importTable(herd, wording);
}

} // namespace ImportData
