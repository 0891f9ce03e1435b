/*
 * Provides the one SettingsEvents object, created on first use and shared by sender and receiver.
 */
#include "windows/settings/settingsevents.h"

SettingsEvents& SettingsEvents::instance()
{
    static SettingsEvents events;
    return events;
}
