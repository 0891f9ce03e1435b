// A record window on a Qt class of its own instead of the base.
#include <QMainWindow>

class frmAddSample : public QMainWindow {
    Q_OBJECT
};
