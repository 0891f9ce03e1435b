#include "widgets/backupdialogs.h"

#include "base/choosers.h"
#include "data/backup.h"
#include "data/publicvar.h"
#include "data/user.h"
#include "widgets/userquestions.h"

namespace backupDialogs {

void backupNow(const QString& folder)
{
    backupOptions::backupAndReport(folder, userQuestions::confirm);
}

QString chooseBackupLocation()
{
    const backupOptions::LocationDialog dialog = backupOptions::backupLocationDialog();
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
        backupOptions::backupQuietly(path);
}

} // namespace backupDialogs
