#pragma once
// The notes of the record windows, made for their layout tables' custom
// rows: plain text, wrapped at the box's width, no horizontal scroll bar,
// and Tab moves on to the next control.

class QWidget;

namespace editwindows {

// The vertical scroll bar shows when the notes outgrow the box.
QWidget* makeNotesArea(QWidget* parent);
// The vertical scroll bar always shows.
QWidget* makeNotesAreaWithScrollBar(QWidget* parent);

} // namespace editwindows
