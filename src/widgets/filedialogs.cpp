/*
 * Answers requests for a folder, a file to open or a file to save with Qt's file dialogs, each
 * parented to whatever mysystem::workingWindow() gives at that moment. install() hands one
 * DesktopDialogs object over to choosers. An empty string tells the caller that nothing was
 * chosen.
 */
#include "widgets/filedialogs.h"

#include "base/choosers.h"
#include "widgets/windowplacement.h"

#include <QFileDialog>

namespace fileDialogs {
namespace {

class DesktopDialogs final : public choosers::Chooser {
public:
    QString chooseFolder(const QString& title, const QString& prompt, const QString& startFolder) override
    {
        // Built by hand because QFileDialog::getExistingDirectory() has no parameters for the
        // accept button's text or the look-in label.
        QFileDialog dialog(mysystem::workingWindow(), title, startFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
        if (!prompt.isEmpty()) dialog.setLabelText(QFileDialog::LookIn, prompt);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().constFirst();
    }

    QString chooseOpenFile(const QString& title, const QString& startFolder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(mysystem::workingWindow(), title, startFolder, filter);
    }

    QString chooseSaveFile(const QString& title, const QString& startPath, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(mysystem::workingWindow(), title, startPath, filter);
    }
};

} // namespace

void install() { choosers::setChooser(std::make_unique<DesktopDialogs>()); }

} // namespace fileDialogs
