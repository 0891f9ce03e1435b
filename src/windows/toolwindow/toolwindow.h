#pragma once
// The one base of the program's tool and list windows (cages, reminders,
// contacts, calendar, import, export, ...), run from a Spec: the window's
// name, title, layout table, design size, menu bar, how its controls sit and
// take the user's texts, and its shared-instance rule. The base makes the
// frame (name, flags, deleted on close), the window's own menu bar, the
// controls with the one layout builder, applies the user's language and text
// size, sizes the window to its design and centres it over the main window;
// it keeps the one shared window of its class and lets go of it as the rule
// says.
//
// A window derives from ToolWindow<itself, its Qt class>, binds its typed
// members from registry(), sets up what is its own and calls finishFrame()
// where it used to apply its texts and size. It is handed the herd of the
// window that opens it (null when no file is open) and reads the file only
// through that herd. See src/windows/README.md.

#include "widgets/herdsource.h"
#include "windows/herdwindows/herdwindows.h"
#include "windows/layout/controlspec.h"
#include "windows/toolwindow/toolwindownames.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>
#include <span>
#include <vector>

class Herd;
class MenuAddEdit;
class User;

namespace layout {
class Builder;
class ControlRegistry;
}

namespace toolwindow {

// Where the layout table's coordinates start, and how the window sizes.
enum class Content {
    // An area under the menu bar (and toolbar) that starts at the design
    // size and follows the window, down to Spec::leastContent.
    Growing,
    // An area of the design size; the window keeps the size of it and its
    // bars (a plain window holds the menu bar and area in a column).
    Fixed,
    // The controls on the window itself, which keeps the design size.
    OnWindow,
};

// What the user's language and text size do to the window.
enum class Texts {
    // Its texts stay as laid out: only what the window's code sets is translated.
    AsLaidOut,
    // The language pass (the title among the texts), then every made control
    // whose text outgrows its box at that size shrinks until it fits.
    Translated,
    // The language pass alone: the window fits its texts its own way.
    LanguageOnly,
};

// When the shared window is let go of.
enum class Release {
    // As it closes: the next request makes a fresh window at once.
    OnClose,
    // When it is deleted (after its close).
    OnDelete,
};

// A container control of a window's own kind, made for its Custom rows.
struct CustomClass {
    const char* name;
    QWidget* (*make)(QWidget* parent);
};

// Of the dialog type: the desktop (X11 marks only dialogs as transient)
// keeps such a window in front of the window it was opened from.
inline constexpr Qt::WindowFlags toolWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

struct Spec {
    const char* name;  // its objectName: toolWindows("frm…")
    const char* title; // as set; the language pass translates it with the controls' texts
    const std::vector<layout::ControlSpec>& (*layout)();
    const std::vector<layout::ListSpec>& (*lists)() = nullptr;
    int designWidth = 0;
    int designHeight = 0; // below the menu bar and toolbars
    Content content = Content::Growing;
    QSize leastContent = {}; // Growing: the smallest the area becomes
    bool menuBar = true;
    Texts texts = Texts::Translated;
    Release release = Release::OnClose;
    Qt::WindowFlags flags = toolWindowFlags;
    bool deleteOnClose = true;
    // The focus follows the table's tab numbers; else the order the controls were made.
    bool tabOrder = true;
    std::span<const CustomClass> customClasses = {};
    // Content::Fixed: the window's frame is fixed to its bars and area too;
    // otherwise only the area is, and the frame takes the size Qt gives it.
    bool fixedFrame = true;
};

// The part of the base that does not depend on the window's class.
class Frame {
public:
    // The frame and controls of `window` as `spec` says; its choosers read
    // the herd `herd` gives.
    Frame(QWidget& window, const Spec& spec, HerdSource herd = {});
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    const Spec& spec() const { return spec_; }
    const layout::ControlRegistry& registry() const;
    layout::Builder& builder() { return *builder_; }
    MenuAddEdit* menu() const { return menu_; }
    QWidget* content() const { return content_; }

    // The user's language and text size as the window's Spec says, then the window at
    // its design size.
    void finish();

    // Centred over the main window, shown and brought forward.
    static void showCentred(QWidget& window);

private:
    void applyTexts();
    void sizeToDesign();

    QWidget& window_;
    const Spec& spec_;
    MenuAddEdit* menu_ = nullptr;
    QWidget* content_ = nullptr;
    std::unique_ptr<layout::Builder> builder_;
};

// Whether `herd` is a file held open: there, its connection open.
bool herdOpen(const std::shared_ptr<Herd>& herd);
// The settings record of `herd`; null without a herd or record.
const User* herdSettings(const std::shared_ptr<Herd>& herd);
// "Please open a database first" when `herd` is no open file; whether it is one.
bool databaseOpenOrSay(const std::shared_ptr<Herd>& herd);

template <class Window, class QtWindow = QMainWindow>
class ToolWindow : public QtWindow, public herdwindows::HoldsHerd {
public:
    // The shared window, or null when none is open.
    static Window* windowIfOpen() { return slot(); }

    const Spec& spec() const { return frame_.spec(); }
    // The herd the window was handed as it opened; null when no file was open.
    const std::shared_ptr<Herd>& herd() const { return herd_; }
    std::shared_ptr<Herd> heldHerd() const override { return herd_; }
    // Whether the herd handed is a file held open.
    bool herdOpen() const { return toolwindow::herdOpen(herd_); }
    // The settings record of the herd handed; null without one.
    const User* herdSettings() const { return toolwindow::herdSettings(herd_); }
    // The window's own menu bar; null when its Spec has none.
    MenuAddEdit* menu() const { return frame_.menu(); }

    // Centred over the main window, shown and brought forward.
    void showCentred() { Frame::showCentred(*this); }

protected:
    ToolWindow(const Spec& spec, std::shared_ptr<Herd> herd, QWidget* parent)
        : QtWindow(parent), frame_(*this, spec, ::heldHerd(herd)), herd_(std::move(herd))
    {
    }

    // The shared window, made by `make` (which may show and fill it) when
    // none is open.
    template <class Make>
    static Window* sharedWindow(Make make)
    {
        QPointer<Window>& window = slot();
        if (!window) window = make();
        return window;
    }
    // The same for a window handed `herd`: a shared window of another
    // opening (closed with its file and not yet deleted, or left open by a
    // close of the file that bypassed the main window) is never handed back;
    // it is let go of and a new one made.
    template <class Make>
    static Window* sharedWindow(const std::shared_ptr<Herd>& herd, Make make)
    {
        QPointer<Window>& window = slot();
        if (window && !herdwindows::sameOpening(window->herd(), herd)) {
            Window* stale = window.data();
            window = nullptr;
            stale->close();
        }
        return sharedWindow(make);
    }
    static QPointer<Window>& slot()
    {
        static QPointer<Window> window;
        return window;
    }

    const layout::ControlRegistry& registry() const { return frame_.registry(); }
    layout::Builder& builder() { return frame_.builder(); }
    QWidget* content() const { return frame_.content(); }
    void finishFrame() { frame_.finish(); }

    void closeEvent(QCloseEvent* event) override
    {
        if (spec().release == Release::OnClose && slot().data() == static_cast<Window*>(this)) slot() = nullptr;
        QtWindow::closeEvent(event);
    }

private:
    Frame frame_;
    std::shared_ptr<Herd> herd_;
};

} // namespace toolwindow
