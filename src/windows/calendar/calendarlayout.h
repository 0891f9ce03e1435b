#pragma once
// The calendar window as data, at its design size 924 x 604 below its
// toolbar: the filter, the switch between the open database and all
// databases and the start-up box above the page view and the event list,
// which share one area; and its typed members, in creation order.

#include "windows/layout/controlnames.h"
#include "windows/layout/controlspec.h"

#include <vector>

class QWebEngineView;

#define OSTREVANE_CALENDAR_CONTROLS(X) \
    X(Toolbar1, Toolbar11) \
    X(Label, Label1) \
    X(ComboBox, cboFilter) \
    X(QPushButton, btnCombined) \
    X(QCheckBox, chkShowOnStartup) \
    X(RecordList, lstCalendar) \
    X(QWebEngineView, htmlCalendar)

namespace calendarwindow {

constexpr int designWidth = 924;
constexpr int designHeight = 604;

// The class name of the page view in the table.
inline constexpr const char* pageViewClass = "CalendarPageView";

// The columns of the event list.
enum Column { DateColumn, NameColumn, DescriptionColumn, DoneColumn, CategoryColumn, SqlDateColumn, ColumnCount };

const std::vector<layout::ControlSpec>& controls();
const std::vector<layout::ListSpec>& lists();

inline constexpr layout::ControlNames calendarControls{OSTREVANE_CALENDAR_CONTROLS(OSTREVANE_CONTROL_NAME)};

} // namespace calendarwindow
