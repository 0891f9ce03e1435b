#pragma once
// The settings window, reached through its one instance; closing it releases
// the instance. Its pages come with the settings themselves.

#include <QPointer>
#include <QWidget>

class frmSettings : public QWidget {
    Q_OBJECT
public:
    static frmSettings* instance();
    static frmSettings* existing();

    // After a successful Save, ask whether to add a new animal (set when an
    // opening found the settings incomplete).
    bool promptOnSave = false;

private:
    explicit frmSettings(QWidget* parent = nullptr);
};
