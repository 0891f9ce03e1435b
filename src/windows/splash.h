#pragma once
// The splash window, which the program uses as its About box: a picture from
// the user's picture folder above the about panel.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "widgets/controls/imagewell.h"

class QLabel;
class QProgressBar;
class QTimer;
class aboutInfo;


class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The window's one instance: created, shown and opened on first use;
    // an open window is returned as it is.
    static frmSplash* instance();
    // The open window, or null.
    static frmSplash* openInstance();
    // The About command: the window without progress, shortened, timer off.
    static frmSplash* showAboutBox();

    void Timer1_Action();
    void getRandomPicture();

    ImageWell* imagewellSplash = nullptr;
    QTimer* Timer1 = nullptr;
    QWidget* Rectangle1 = nullptr;
    QProgressBar* progressSplash = nullptr;
    QLabel* lblLoadInfo = nullptr;
    aboutInfo* aboutInfo1 = nullptr;

private:
    explicit frmSplash(QWidget* parent = nullptr);
    void Event_Open();
    void applyColours();
    void imagewellSplash_MouseDown();
};
