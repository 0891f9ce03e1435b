// The Add menu's reminder, in a file of its own beside the other openers: it
// turns to the reminder window once that window stands.
#include "windows/calendar/calendaradd.h"

#include "base/language.h"
#include "base/messages.h"

namespace calendarAdd {

namespace {

int& requests()
{
    static int count = 0;
    return count;
}

} // namespace

void openReminder(const std::function<void()>& backToCalendar)
{
    ++requests();
    messages::msgBox(language::gl(QStringLiteral("Adding reminders is not available in this version of the program.")));
    if (backToCalendar) backToCalendar();
}

int reminderRequests()
{
    return requests();
}

} // namespace calendarAdd
