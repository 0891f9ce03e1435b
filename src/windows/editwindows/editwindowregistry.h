#pragma once
// The shared record windows of the main window, by name: one instance of
// each, made on first use from the factory registered under its name.

#include "windows/editwindows/windowspec.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Herd;

namespace editwindows {

class EditWindow;
class TabListOwner;

class EditWindowRegistry {
public:
    // Makes a window; the registry runs nothing else on it.
    using Factory = std::function<QWidget*()>;
    // The herd the windows over the parent are opened on now.
    using HerdSource = std::function<std::shared_ptr<Herd>()>;

    // The registry of the windows over `parent`, whose close steps work on
    // the lists of `lists`; `openHerd` gives the parent's open herd.
    EditWindowRegistry(QWidget* parent, TabListOwner& lists, HerdSource openHerd = {});
    ~EditWindowRegistry();
    EditWindowRegistry(const EditWindowRegistry&) = delete;
    EditWindowRegistry& operator=(const EditWindowRegistry&) = delete;

    // The registry of the windows that open over `parent` (the main window);
    // nullptr when it has none. For windows that cannot name the main window
    // (the calendar).
    static EditWindowRegistry* of(const QWidget* parent);

    // The parent's open herd, for a window that opens a record window of
    // its own (the calendar's Add); none while no file is open.
    std::shared_ptr<Herd> openHerd() const;

    // Registers (or replaces) the window made under the name.
    void setFactory(const QString& name, Factory factory);

    // The open window of that name; nullptr when none is open. A window
    // working on a herd other than the parent's open one is none: the next
    // reach of the name closes it and makes a new one.
    QWidget* find(const QString& name) const;
    // Every open window.
    std::vector<QWidget*> openWindows() const;

    // The open window, or a new one: made, its open step run, shown. Null
    // when a window of another opening under the name is kept for the
    // user's unsaved input.
    QWidget* reused(const QString& name);
    // The same for the program to put another record into the window, or
    // to empty it: an open window holding the user's unsaved input asks
    // first. Null when the user keeps that input: the window stands raised,
    // as typed, and nothing else is done.
    QWidget* reusedForAnotherRecord(const QString& name);

    // The window emptied for a new record, whoever asks for it (refused,
    // said, on a read-only herd: null): an open one
    // closes (asking first where it holds the user's unsaved input; its
    // close step runs) and a new one, adding, takes its place where it
    // stood; with none open one is made. Nothing the open window showed
    // reaches the new one. Null when the user keeps that input: the window
    // stands raised, as typed, and nothing else is done.
    QWidget* forNewRecord(const QString& name);

    // The same for a window's class, by its windowName.
    template <typename Window>
    Window* find() const
    {
        return qobject_cast<Window*>(find(QLatin1String(Window::windowName)));
    }
    template <typename Window>
    Window* reused()
    {
        return qobject_cast<Window*>(reused(QLatin1String(Window::windowName)));
    }

    struct Reach {
        QWidget* window = nullptr;
        bool created = false; // false: an open window the user kept for its unsaved input
    };
    // A new window, adding, in place of the open one, which closes first
    // (asking where it holds the user's unsaved input; its close step runs;
    // when none is open one is made only to be closed, so the step runs
    // either way). When the user keeps that input the window stands raised
    // as typed, and nothing is made.
    Reach fresh(const QString& name);
    // Closes the open window of that name, after the question where it holds
    // unsaved input: false when the user keeps it. With none
    // open, what its close step does to the main window's lists is done
    // without making one (then `ownStep`, the window's own part), so the
    // step runs either way. The next reach of the name makes a new window.
    [[nodiscard]] bool closeAnyOpen(const QString& name, const WindowSpec& spec,
                                    const std::function<void()>& ownStep = {});

    // The window as an EditWindow, when it is one.
    static EditWindow* asEditWindow(QWidget* window);

private:
    // Adding on a read-only herd is refused before a window opens: said, true.
    bool refusedAsReadOnly() const;
    QWidget* create(const QString& name);
    // A window made for a new record: the open step runs adding.
    QWidget* createAdding(const QString& name);
    bool ofAnotherOpening(QWidget* window) const;
    // False when the user keeps that window's unsaved input.
    bool closeOfAnotherOpening(const QString& name);

    QWidget* parent_;
    TabListOwner& lists_;
    HerdSource openHerd_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> open_;
};

} // namespace editwindows
