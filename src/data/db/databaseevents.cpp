#include "data/db/databaseevents.h"

DatabaseEvents& DatabaseEvents::instance()
{
    static DatabaseEvents events;
    return events;
}
