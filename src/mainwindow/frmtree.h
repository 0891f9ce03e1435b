#pragma once
// The main window: the program's only document window.

#include <QMainWindow>

class frmTree : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTree(QWidget* parent = nullptr);
};
