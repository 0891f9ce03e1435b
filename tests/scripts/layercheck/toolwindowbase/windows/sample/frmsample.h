// A tool window on a Qt class of its own instead of the base.
#include <QMainWindow>

class frmSample : public QMainWindow {
    Q_OBJECT
};
