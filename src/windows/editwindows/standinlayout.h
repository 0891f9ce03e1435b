#pragma once
// A stand-in's labelled rows (windowspec.h) as the layout table the one
// builder makes a window's controls from: a column of captions and a column
// of fields, one line per row from the top down; a row placed Beside shares
// the line before it; buttons in a row stand side by side from the field
// column's left; a group is a captioned frame with its rows laid out inside
// it the same way.

#include "windows/editwindows/windowspec.h"
#include "windows/layout/controlspec.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <deque>
#include <span>
#include <vector>

namespace editwindows {

class StandInLayout {
public:
    explicit StandInLayout(std::span<const ControlRow> rows);
    StandInLayout(const StandInLayout&) = delete;
    StandInLayout& operator=(const StandInLayout&) = delete;

    // In creation order: a caption before its control, a group before its rows.
    const std::vector<layout::ControlSpec>& controls() const { return controls_; }
    // The content area the controls fill.
    QSize size() const { return size_; }

    // A control and the label that captions it.
    struct Caption {
        QString control;
        QString label;
    };
    const std::vector<Caption>& captions() const { return captions_; }

    // The control classes of a stand-in's text areas and lists.
    static std::span<const CustomClass> customClasses();

private:
    class Lines;

    const char* keep(const QByteArray& text);

    std::deque<QByteArray> texts_; // the captions' names and the members' captions the rows point into
    std::vector<layout::ControlSpec> controls_;
    std::vector<Caption> captions_;
    QSize size_;
};

} // namespace editwindows
