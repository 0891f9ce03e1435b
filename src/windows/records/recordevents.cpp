#include "windows/records/recordevents.h"

RecordEvents& RecordEvents::instance()
{
    static RecordEvents events;
    return events;
}
