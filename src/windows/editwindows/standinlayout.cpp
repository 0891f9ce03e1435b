#include "windows/editwindows/standinlayout.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace editwindows {

namespace {

using layout::ControlSpec;
using layout::Kind;

constexpr int margin = 12;
constexpr int captionWidth = 190;
constexpr int columnGap = 8;
constexpr int fieldWidth = 320;
constexpr int lineGap = 6;
constexpr int buttonWidth = 80;
constexpr int besideWidth = 110; // a money or unit label right of its field
constexpr int groupTitle = 22;   // a group's rows start below its caption
constexpr int groupInset = 10;
constexpr int lineHeight = 24;   // a caption beside a taller control stands at its top

constexpr const char* plainTextClass = "PlainTextArea";
constexpr const char* listClass = "ListWidget";

QWidget* makePlainText(QWidget* parent)
{
    return new QPlainTextEdit(parent);
}

QWidget* makeList(QWidget* parent)
{
    return new QListWidget(parent);
}

const CustomClass standInClasses[] = {{plainTextClass, makePlainText}, {listClass, makeList}};

int heightOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextArea: return 72;
    case ControlKind::List: return 96;
    case ControlKind::Check:
    case ControlKind::Label:
    case ControlKind::Radio: return 22;
    default: return 24;
    }
}

bool named(const char* text, const char* name)
{
    return QByteArray(text) == QByteArray(name);
}

// The columns of a window or of a group's inside.
struct Frame {
    int left;
    int width;
    int fieldLeft() const { return left + captionWidth + columnGap; }
    int fieldWidth() const { return width - captionWidth - columnGap; }
    int right() const { return left + width; }
};

} // namespace

// Lays out the rows of one parent, line by line, into the layout's controls.
class StandInLayout::Lines {
public:
    Lines(StandInLayout& layout, std::span<const ControlRow> rows) : layout_(layout), rows_(rows) {}

    // The rows whose parent is `parent`, from `top` down; the bottom of the last line.
    int layOut(const char* parent, const Frame& frame, int top)
    {
        int nextTop = top;
        int bottom = top;
        Line line;
        for (const ControlRow& row : rows_) {
            if (!named(row.parent, parent)) continue;
            if (!row.visible) {
                hidden(row, frame, nextTop);
            } else if (row.place == Place::Beside && line.main >= 0) {
                beside(row, line);
            } else if (row.kind == ControlKind::Button && line.buttons) {
                button(row, line);
            } else {
                line = start(row, frame, nextTop);
            }
            if (line.main >= 0) {
                bottom = line.top + line.height;
                nextTop = bottom + lineGap;
            }
        }
        return bottom;
    }

private:
    struct Line {
        int main = -1; // the index of the line's control, or of its first button
        int top = 0;
        int height = 0;
        bool buttons = false;
        bool label = false; // a label of its own text spanning both columns
    };

    ControlSpec& add(ControlSpec spec)
    {
        spec.order = static_cast<int>(layout_.controls_.size()) + 1;
        spec.anchors = layout::LockLeftTop;
        layout_.controls_.push_back(spec);
        return layout_.controls_.back();
    }

    static ControlSpec placed(const ControlRow& row, Kind kind, int left, int top, int width, int height)
    {
        return {.order = 0, .name = row.name, .kind = kind, .parent = row.parent, .left = left, .top = top,
                .width = width, .height = height};
    }

    // The one control of a row of a single control: its kind, class, text and properties.
    static ControlSpec made(const ControlRow& row, int left, int top, int width, int height)
    {
        ControlSpec spec = placed(row, Kind::TextField, left, top, width, height);
        switch (row.kind) {
        case ControlKind::Label: spec.kind = Kind::Label; spec.text = row.caption; break;
        case ControlKind::Check: spec.kind = Kind::CheckBox; spec.text = row.caption; break;
        case ControlKind::Button: spec.kind = Kind::PushButton; spec.text = row.caption; break;
        case ControlKind::TextArea: spec.kind = Kind::Custom; spec.className = plainTextClass; break;
        case ControlKind::List: spec.kind = Kind::Custom; spec.className = listClass; break;
        case ControlKind::NameChooser: spec.kind = Kind::Custom; spec.className = "nameChooser"; break;
        case ControlKind::ContactChooser: spec.kind = Kind::Custom; spec.className = "contactChooser"; break;
        case ControlKind::Combo:
            spec.kind = Kind::ComboBox;
            spec.props.editable = true;
            spec.props.autoComplete = true;
            break;
        default: break;
        }
        return spec;
    }

    // The row's own caption is the text of a label, check box or button; the
    // other rows' stands beside them.
    static bool captionedBeside(const ControlRow& row)
    {
        switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::Check:
        case ControlKind::Button:
        case ControlKind::Group:
        case ControlKind::Radio:
        case ControlKind::TextFieldSet: return false;
        default: return *row.caption != '\0';
        }
    }

    void caption(const ControlRow& row, const char* text, int index, const Frame& frame, int top, int height)
    {
        const char* name = layout_.keep(QByteArray(row.name) + "Caption");
        add({.order = 0, .name = name, .index = index, .kind = Kind::Label, .parent = row.parent, .left = frame.left,
             .top = top, .width = captionWidth, .height = height, .text = text,
             .props = {.align = layout::Align::Right}});
        if (index < 0) layout_.captions_.push_back({QString::fromLatin1(row.name), QString::fromLatin1(name)});
    }

    // A row kept hidden takes no line: it stands where the next line begins.
    void hidden(const ControlRow& row, const Frame& frame, int top)
    {
        const size_t first = layout_.controls_.size();
        start(row, frame, top);
        for (size_t index = first; index < layout_.controls_.size(); ++index) layout_.controls_[index].visible = false;
    }

    Line start(const ControlRow& row, const Frame& frame, int top)
    {
        Line line{.main = static_cast<int>(layout_.controls_.size()), .top = top, .height = heightOf(row.kind)};
        switch (row.kind) {
        case ControlKind::Group: line.height = group(row, frame, top); break;
        case ControlKind::Radio: radios(row, frame, top); break;
        case ControlKind::TextFieldSet: line.height = fieldSet(row, frame, top); break;
        case ControlKind::Label:
            add(made(row, frame.left, top, frame.width, line.height));
            line.label = true;
            break;
        case ControlKind::Button:
            add(made(row, frame.fieldLeft(), top, buttonWidth, line.height));
            line.buttons = true;
            break;
        default:
            if (captionedBeside(row)) caption(row, row.caption, -1, frame, top, std::min(line.height, lineHeight));
            line.main = static_cast<int>(layout_.controls_.size());
            add(made(row, frame.fieldLeft(), top, frame.fieldWidth(), line.height));
            break;
        }
        return line;
    }

    // The members side by side across the field column, each with its caption.
    void radios(const ControlRow& row, const Frame& frame, int top)
    {
        const QList<QByteArray> texts = QByteArray(row.caption).split('\n');
        const int width = frame.fieldWidth() / std::max(row.count, 1);
        for (int member = 0; member < row.count; ++member) {
            ControlSpec spec = placed(row, Kind::RadioButton, frame.fieldLeft() + member * width, top, width,
                                      heightOf(row.kind));
            spec.index = member;
            spec.text = layout_.keep(texts.value(member));
            add(spec);
        }
    }

    // A field a line, each with its own caption; the height of them all.
    int fieldSet(const ControlRow& row, const Frame& frame, int top)
    {
        const QList<QByteArray> texts = QByteArray(row.caption).split('\n');
        const int height = heightOf(row.kind);
        for (int member = 0; member < row.count; ++member) {
            const int memberTop = top + member * (height + lineGap);
            caption(row, layout_.keep(texts.value(member)), member, frame, memberTop, height);
            ControlSpec spec = placed(row, Kind::TextField, frame.fieldLeft(), memberTop, frame.fieldWidth(), height);
            spec.index = member;
            add(spec);
        }
        return row.count * height + (row.count - 1) * lineGap;
    }

    // The frame across both columns, its rows inside; its height.
    int group(const ControlRow& row, const Frame& frame, int top)
    {
        const auto index = layout_.controls_.size();
        ControlSpec box = placed(row, Kind::GroupBox, frame.left, top, frame.width, 0);
        box.text = row.caption;
        add(box);
        const Frame inside{frame.left + groupInset, frame.width - 2 * groupInset};
        const int bottom = layOut(row.name, inside, top + groupTitle);
        const int height = bottom + groupInset - top;
        layout_.controls_[index].height = height;
        return height;
    }

    // Right of the line's control: a label that captions the row moves to the
    // caption column; a field makes room at its right.
    void beside(const ControlRow& row, Line& line)
    {
        ControlSpec& first = layout_.controls_[static_cast<size_t>(line.main)];
        const Frame frame{first.left, first.width};
        if (line.label) {
            first.width = captionWidth;
            first.props.align = layout::Align::Right;
            line.height = std::max(line.height, heightOf(row.kind));
            first.height = line.height;
            line.label = false;
            add(made(row, frame.fieldLeft(), line.top, frame.fieldWidth(), heightOf(row.kind)));
            return;
        }
        first.width -= besideWidth + columnGap;
        add(made(row, frame.right() - besideWidth, line.top, besideWidth, line.height));
    }

    // Another button of the row, right of the one before.
    void button(const ControlRow& row, const Line& line)
    {
        const ControlSpec& before = layout_.controls_.back();
        add(made(row, before.left + before.width + columnGap, line.top, buttonWidth, line.height));
    }

    StandInLayout& layout_;
    std::span<const ControlRow> rows_;
};

StandInLayout::StandInLayout(std::span<const ControlRow> rows)
{
    const Frame window{margin, captionWidth + columnGap + fieldWidth};
    const int bottom = Lines(*this, rows).layOut("", window, margin);
    size_ = QSize(window.right() + margin, bottom + margin);
}

const char* StandInLayout::keep(const QByteArray& text)
{
    texts_.push_back(text);
    return texts_.back().constData();
}

std::span<const CustomClass> StandInLayout::customClasses()
{
    return standInClasses;
}

} // namespace editwindows
