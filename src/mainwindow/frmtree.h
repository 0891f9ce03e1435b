#pragma once
// The main window: the program's only document window, one instance per run.

#include <QMainWindow>
#include <QString>

class QCheckBox;
class QLabel;
class QSlider;
class QTimer;

class frmTree : public QMainWindow {
    Q_OBJECT
public:
    // The one main window; the first request creates it and runs its open
    // steps. It deletes itself when closed.
    static frmTree* instance();
    // The main window when it exists, without creating it.
    static frmTree* existing();

    // Writes "config" from the window's state; errors are ignored.
    void writeConfigToFile();

    // Set when the user has confirmed a new default data folder; then it is
    // written to the configuration in place of the data folder.
    QString overrideVelmoranFolder;

    QLabel* lblProgramName = nullptr;
    QLabel* lblVersionInfo = nullptr;
    QLabel* lblUpdate = nullptr;
    QCheckBox* chkUpdates = nullptr;
    QSlider* sldFontSize = nullptr;

    // Shows publicVar.strVersionInfo.
    void showVersionInfo();

    // Opens a database file: a name in the data folder, a full native path
    // when fullPath is set, or an empty text to let the user choose one.
    // The full open page comes later; this holds the steps every open needs.
    void OpenFile(const QString& file, bool fullPath);

    // The commands of the window's menus, by object name.
    QAction* mnuOpen = nullptr;
    QAction* mnuQuit = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuBackup = nullptr;
    QAction* mnuErrors = nullptr;
    QAction* mnuLanguage = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmTree(QWidget* parent = nullptr);
    void eventOpen();
    void showUpdateState();
    void buildMenus();
    // The automatic backup at close, when the settings ask for one.
    void checkBackup();

    // Polls the update check's published text, as the open page does.
    QTimer* updateTimer = nullptr;
};
