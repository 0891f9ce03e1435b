#pragma once
// The kinds of row the finance windows' layout tables are made of, and the
// notes area they share: a place in design points and the few properties
// each kind needs.

#include "base/pictures.h"
#include "windows/editwindows/windowspec.h"
#include "windows/layout/controlspec.h"

#include <QRect>

class QKeyEvent;

namespace financeparts {

using layout::ControlSpec;
using layout::Kind;

inline constexpr layout::Rgb red{255, 0, 0};

// The class of a notes area: plain text, wrapped, Tab moves on.
inline constexpr const char* notesClass = "NotesArea";

// The notes area's class for a window's spec.
const editwindows::CustomClass& notesArea();

// Whether a key types into a box: moving on with Tab or Return types nothing,
// so the amount and date guards let those keys pass.
bool typesText(const QKeyEvent& key);

inline ControlSpec placed(int order, const char* name, Kind kind, QRect place, int tab, const char* parent = "")
{
    return {.order = order, .name = name, .kind = kind, .parent = parent, .left = place.left(), .top = place.top(),
            .width = place.width(), .height = place.height(), .anchors = layout::LockLeftTop,
            .props = {.tabIndex = tab}};
}

// A caption right-aligned against its box.
inline ControlSpec caption(int order, const char* name, QRect place, const char* text, int tab,
                           const char* parent = "")
{
    ControlSpec spec = placed(order, name, Kind::Label, place, tab, parent);
    spec.text = text;
    spec.props.align = layout::Align::Right;
    return spec;
}

inline ControlSpec text(int order, const char* name, QRect place, const char* shown, int tab)
{
    ControlSpec spec = placed(order, name, Kind::Label, place, tab);
    spec.text = shown;
    return spec;
}

inline ControlSpec field(int order, const char* name, QRect place, int tab, const char* parent = "")
{
    return placed(order, name, Kind::TextField, place, tab, parent);
}

inline ControlSpec hiddenId(int order, QRect place, int tab)
{
    ControlSpec spec = placed(order, "txtID", Kind::TextField, place, tab);
    spec.visible = false;
    spec.props.noFocus = true;
    return spec;
}

inline ControlSpec button(int order, const char* name, QRect place, const char* caption, int tab,
                          bool visible = true)
{
    ControlSpec spec = placed(order, name, Kind::PushButton, place, tab);
    spec.text = caption;
    spec.visible = visible;
    return spec;
}

// An editable combo box completing typed text from its list.
inline ControlSpec choices(int order, const char* name, QRect place, int tab)
{
    ControlSpec spec = placed(order, name, Kind::ComboBox, place, tab);
    spec.props.editable = true;
    spec.props.autoComplete = true;
    return spec;
}

inline ControlSpec custom(int order, const char* name, const char* className, QRect place, int tab,
                          const char* parent = "")
{
    ControlSpec spec = placed(order, name, Kind::Custom, place, tab, parent);
    spec.className = className;
    return spec;
}

inline ControlSpec headerIcon(int order, QRect place)
{
    ControlSpec spec = placed(order, "Canvas1", Kind::Canvas, place, 0);
    spec.props.picture = pictures::money;
    spec.props.noFocus = true;
    return spec;
}

inline ControlSpec datePicker(int order, const char* name, QRect place, int tab, const char* parent = "")
{
    ControlSpec spec = placed(order, name, Kind::Canvas, place, tab, parent);
    spec.tooltip = "Choose a date using a date picker";
    spec.props.picture = pictures::calendar_16;
    spec.props.takesFocus = true;
    return spec;
}

} // namespace financeparts
