#include "widgets/backupdialogs.h"

#include "base/choosers.h"
#include "data/herd/backup.h"
#include "widgets/publicvar.h"
#include "data/db/user.h"
#include "widgets/userquestions.h"

namespace backupDialogs {

backupOptions::BackupSources programSources()
{
    return {publicVar.VelmoranFolder, publicVar.appDataFolder, publicVar.imageFolder, publicVar.documentFolder,
            publicVar.backupFolder,   publicVar.db.get(),      publicVar.U.get()};
}

void backupNow(const QString& folder)
{
    backupOptions::backupAndReport(folder, programSources(), userQuestions::confirm);
}

QString chooseBackupLocation()
{
    const backupOptions::LocationDialog dialog = backupOptions::backupLocationDialog(publicVar.backupFolder);
    return choosers::chooseFolder(dialog.title, dialog.prompt, dialog.startFolder);
}

void backupLocal()
{
    const QString chosen = chooseBackupLocation();
    if (!chosen.isEmpty()) backupNow(chosen);
}

void askBackup()
{
    if (!userQuestions::confirm(backupOptions::backupFirstQuestion())) return;
    const QString path = publicVar.U ? publicVar.U->backupPath : QString();
    if (path.isEmpty())
        backupLocal();
    else
        backupOptions::backupQuietly(path, programSources());
}

} // namespace backupDialogs
