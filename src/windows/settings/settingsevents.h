#pragma once
// What the settings window asks of the main window after a save. The main
// window connects with a direct connection, so its refresh has run when the
// signal returns; while nothing is connected nothing happens. The settings
// window cannot include the main window: the main window opens it.

#include <QObject>

class SettingsEvents : public QObject {
    Q_OBJECT
public:
    static SettingsEvents& instance();

Q_SIGNALS:
    // The settings row was written and the herd's settings record reloaded
    // in place (the record the main window reads): show the new
    // species word on the Animal section's first tab, then set every list
    // heading again.
    void settingsSaved();

private:
    SettingsEvents() = default;
};
