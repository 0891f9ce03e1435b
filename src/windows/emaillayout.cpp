// The directions and Send along the top, the address and subject below them
// with their captions to the left, the message over the rest.
#include "windows/emaillayout.h"

namespace emailwindow {

using namespace layout;

// Returns a reference to one shared table, built on the first call and kept until the program
// ends, so callers may hold on to it.
const std::vector<ControlSpec>& controls()
{
    // Tab order is set by tabIndex, not by the order of the rows: Send is row 1 but has index 2,
    // after the directions. The edges are meant to line up: both captions end at 144 (6 + 138 and
    // 58 + 86), four short of the fields at 148, and Send ends at 569 (489 + 80) like the message
    // (20 + 549).
    static const std::vector<ControlSpec> rows = {
        {.order = 1, .name = "cmdSend", .kind = Kind::PushButton, .left = 489, .top = 7, .width = 80, .height = 21,
         .text = "Send", .props = {.tabIndex = 2}},
        {.order = 2, .name = "emailAddress", .kind = Kind::TextField, .left = 148, .top = 53, .width = 246,
         .height = 26, .props = {.tabIndex = 4}},
        {.order = 3, .name = "StaticText1", .kind = Kind::Label, .left = 6, .top = 51, .width = 138, .height = 26,
         .text = "Your Email Address", .props = {.align = Align::Right, .tabIndex = 3}},
        {.order = 4, .name = "txtDirections", .kind = Kind::Label, .left = 20, .top = 7, .width = 457, .height = 40,
         .props = {.multiline = true, .tabIndex = 1}},
        {.order = 5, .name = "emailContents", .kind = Kind::TextArea, .left = 20, .top = 119, .width = 549,
         .height = 235, .props = {.tabIndex = 7}},
        {.order = 6, .name = "emailSubject", .kind = Kind::TextField, .left = 148, .top = 85, .width = 302,
         .height = 26, .props = {.tabIndex = 6}},
        {.order = 7, .name = "Subject", .kind = Kind::Label, .left = 58, .top = 85, .width = 86, .height = 22,
         .text = "Subject", .props = {.align = Align::Right, .tabIndex = 5}},
    };
    return rows;
}

} // namespace emailwindow
