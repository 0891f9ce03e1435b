#pragma once
// The settings window, reached through its one instance; closing it releases
// the instance. Its pages come with the settings subsystem.

#include <QPointer>
#include <QWidget>

class frmSettings : public QWidget {
    Q_OBJECT
public:
    static frmSettings* instance();
    static frmSettings* existing();

private:
    explicit frmSettings(QWidget* parent = nullptr);
};
