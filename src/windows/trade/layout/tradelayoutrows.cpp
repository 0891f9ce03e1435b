/*
 * Turns a few arguments into complete layout rows, so that the purchase and sale windows give
 * their captions, fields, buttons and pickers the same look. Each helper fills in the kind, the
 * left and top anchors and its own fixed properties; the caller supplies the order, the place and
 * mostly the name, tab number and parent.
 */
#include "windows/trade/layout/tradelayoutrows.h"

#include "base/pictures.h"

namespace tradewindows {

using namespace layout;

// Passing std::nullopt for the tab leaves the caption without a tab number, as the sale window
// does for its captions.
ControlSpec caption(int order, const char* name, QRect place, const char* text, std::optional<int> tab, const char* parent)
{
    return {.order = order, .name = name, .kind = Kind::Label, .parent = parent, .left = place.left(),
            .top = place.top(), .width = place.width(), .height = place.height(), .anchors = LockLeftTop,
            .text = text, .props = {.align = Align::Right, .tabIndex = tab}};
}

// Fields start empty, and entrySize sets their text size apart from the captions, which give none.
ControlSpec entry(int order, const char* name, QRect place, int tab, const char* parent)
{
    return {.order = order, .name = name, .kind = Kind::TextField, .parent = parent, .left = place.left(),
            .top = place.top(), .width = place.width(), .height = place.height(), .anchors = LockLeftTop,
            .props = {.fontSize = entrySize, .tabIndex = tab}};
}

ControlSpec button(int order, const char* name, QRect place, const char* caption, int tab, bool visible,
                   const char* parent)
{
    return {.order = order, .name = name, .kind = Kind::PushButton, .parent = parent, .left = place.left(),
            .top = place.top(), .width = place.width(), .height = place.height(), .anchors = LockLeftTop,
            .visible = visible, .text = caption, .props = {.tabIndex = tab}};
}

// The picker is a drawn canvas rather than a push button, so it has to ask for focus through
// takesFocus.
ControlSpec datePicker(int order, const char* name, QRect place, int tab, const char* parent)
{
    return {.order = order, .name = name, .kind = Kind::Canvas, .parent = parent, .left = place.left(),
            .top = place.top(), .width = place.width(), .height = place.height(), .anchors = LockLeftTop,
            .tooltip = "Choose a date using a date picker",
            .props = {.opaque = true, .picture = pictures::calendar_16, .takesFocus = true, .tabIndex = tab}};
}

// Name, place and picture are fixed, so a change here moves or alters the icon in both windows.
ControlSpec headerIcon(int order)
{
    return {.order = order, .name = "Canvas1", .kind = Kind::Canvas, .left = 4, .top = 5, .width = 32, .height = 32,
            .anchors = LockLeftTop, .props = {.picture = pictures::money, .noFocus = true, .tabIndex = 0}};
}

// Both windows get the name txtPurchaseNotes from here, and both member lists use it, so a new
// name has to go into all three places.
ControlSpec notesArea(int order, QRect place, int tab)
{
    return {.order = order, .name = "txtPurchaseNotes", .kind = Kind::TextArea, .left = place.left(),
            .top = place.top(), .width = place.width(), .height = place.height(), .anchors = LockLeftTop,
            .props = {.fontSize = entrySize, .tabIndex = tab, .scrollBars = true}};
}

// The class name travels as text, such as "nameChooser" or "contactChooser", and matches the type
// given for that control in the window's member list.
ControlSpec chooser(int order, const char* name, const char* className, QRect place, int tab, const char* parent)
{
    return {.order = order, .name = name, .kind = Kind::Custom, .className = className, .parent = parent,
            .left = place.left(), .top = place.top(), .width = place.width(), .height = place.height(),
            .anchors = LockLeftTop, .props = {.tabIndex = tab}};
}

} // namespace tradewindows
