#include "windows/treatments/healthnotesevents.h"

HealthNotesEvents& HealthNotesEvents::instance()
{
    static HealthNotesEvents events;
    return events;
}
