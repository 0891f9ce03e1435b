#include "widgets/backupdialogs.h"

#include "base/choosers.h"
#include "data/herd/backup.h"
#include "data/herd/herd.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/userquestions.h"

namespace backupDialogs {

backupOptions::BackupSources programSources(Herd* herd)
{
    return {publicVar.VelmoranFolder, publicVar.appDataFolder,
            herd ? herd->folders().pictures : publicVar.imageFolder,
            herd ? herd->folders().documents : publicVar.herdFolders().documents,
            publicVar.backupFolder,   herd ? &herd->connection() : nullptr,
            herd ? &herd->user() : nullptr};
}

void backupNow(const QString& folder, Herd* herd)
{
    backupOptions::backupAndReport(folder, programSources(herd), userQuestions::confirm);
}

QString chooseBackupLocation()
{
    const backupOptions::LocationDialog dialog = backupOptions::backupLocationDialog(publicVar.backupFolder);
    return choosers::chooseFolder(dialog.title, dialog.prompt, dialog.startFolder);
}

void backupLocal(Herd* herd)
{
    const QString chosen = chooseBackupLocation();
    if (!chosen.isEmpty()) backupNow(chosen, herd);
}

void askBackup(Herd* herd)
{
    if (!userQuestions::confirm(backupOptions::backupFirstQuestion())) return;
    const QString path = herd ? herd->user().backupPath : QString();
    if (path.isEmpty())
        backupLocal(herd);
    else
        backupOptions::backupQuietly(path, programSources(herd));
}

} // namespace backupDialogs
