#pragma once
// Makes a window's controls from its layout tables: one control per row, in
// creation order, under its parent, at its design place, with its texts,
// fonts, pictures and anchors.

#include "widgets/herdsource.h"
#include "windows/layout/controlspec.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QButtonGroup;
class QMainWindow;
class QObject;
class QWidget;
class RecordList;

namespace layout {

// The made controls, reached by name (and index for set members).
class ControlRegistry {
public:
    QObject* find(const QString& name) const;
    QObject* find(const QString& name, int index) const;
    template <typename T>
    T* get(const QString& name) const;
    template <typename T>
    T* get(const QString& name, int index) const;
    // The members of a set, indexed by their index (gaps are null).
    std::vector<QObject*> members(const QString& name) const;
    // The button group of a radio set's members under the parent of its
    // first made member (members under another parent form a group apart).
    QButtonGroup* buttonGroup(const QString& setName) const;
    // The button group a member of a radio set belongs to.
    QButtonGroup* buttonGroupOf(const QString& setName, int index) const;

    // The window's list boxes in creation order (the stored widths follow it).
    const std::vector<RecordList*>& lists() const { return lists_; }
    // Design rectangle of a control in window coordinates (of a set's member
    // with its index).
    QRect designRect(const QString& name) const;
    QRect designRect(const QString& name, int index) const;
    const ControlSpec* spec(const QString& name) const;
    int size() const { return static_cast<int>(order_.size()); }
    const std::vector<QObject*>& inCreationOrder() const { return order_; }

private:
    friend class Builder;
    QHash<QString, QObject*> singles_;
    QHash<QString, std::map<int, QObject*>> sets_;
    QHash<QString, QButtonGroup*> groups_; // by set name, and by set name, parent and page
    QHash<QString, ControlSpec> specs_; // a set's first design member
    QHash<QString, QRect> memberRects_;  // each set member's design rectangle, by name and index
    std::vector<RecordList*> lists_;
    std::vector<QObject*> order_;
};

template <typename T>
T* ControlRegistry::get(const QString& name) const
{
    return qobject_cast<T*>(find(name));
}

template <typename T>
T* ControlRegistry::get(const QString& name, int index) const
{
    return qobject_cast<T*>(find(name, index));
}

// The rows as the compact arrangement places them: each moved control at its
// place there, the contents of a moved container moved along with it.
// Throws std::runtime_error for a move that names no row.
std::vector<ControlSpec> compactRows(const std::vector<ControlSpec>& rows, const CompactArrangement& compact);

// The height the screen leaves a window's content below its menu bar: the
// available area of the main window's screen (the window's own without a
// main window), less the window's frame and menu bar.
int contentRoom(const QWidget* window);

class Builder {
public:
    // `content` is the area the window coordinates refer to; a toolbar goes
    // onto `window`, which must then be a QMainWindow. The choosers it makes
    // read the herd `herd` gives (none without one).
    Builder(QWidget* window, QWidget* content, HerdSource herd = {});

    // Makes the container controls of class `className` (Kind::Custom) of a
    // window's own; the program's shared containers are known already.
    using Factory = std::function<QWidget*(QWidget* parent)>;
    void addCustomClass(const QString& className, Factory factory);

    // Makes every control of `controls` (in their order) with the columns of
    // `lists`. Throws std::runtime_error on a row it cannot build, making no
    // later control.
    void build(const std::vector<ControlSpec>& controls, const std::vector<ListSpec>& lists);
    ControlRegistry& registry() { return registry_; }

    // Before build: gives the content the size of the arrangement the screen
    // has room for, fixed. That is the design of size `design` where the
    // content's room (contentRoom) is as high as the design, else the compact
    // arrangement, in which build then makes the rows.
    void fitToScreen(const QSize& design, const CompactArrangement& compact);

    // A further member of a set made while the program runs: the first design
    // member's properties, the next free index.
    QWidget* addSetMember(const QString& setName);
    // Forgets the members of a set from `firstIndex` on (their owner deletes them).
    void forgetSetMembers(const QString& setName, int firstIndex);

    // Orders the focus chain by the rows' tab numbers: within each parent
    // (each page of a tab panel counts as one) by tabIndex, then creation
    // order; a container's controls follow the container. Hidden controls
    // keep their place and are skipped while hidden.
    void applyTabOrder();

private:
    QObject* make(const ControlSpec& spec);
    QWidget* parentFor(const ControlSpec& spec) const;
    QPoint originOf(const ControlSpec& spec) const;
    void apply(QWidget* control, const ControlSpec& spec);
    void applyList(RecordList* list, const ListSpec& columns);
    void remember(QObject* control, const ControlSpec& spec);
    void appendTabChain(const QString& parent, int page, std::vector<QWidget*>& chain) const;
    void appendFocusTargets(QWidget* control, std::vector<QWidget*>& chain) const;

    // What the tab order needs of a made control.
    struct TabStop {
        QPointer<QWidget> control;
        QString name;
        bool inSet;
        QString key;    // how its own controls name it as their parent
        QString parent; // its parent's key
        int page;
        std::optional<int> tabIndex;
        int order;
    };

    QWidget* window_;
    HerdSource herd_;
    std::optional<CompactArrangement> compact_;
    QHash<QString, Factory> customClasses_;
    QWidget* content_;
    ControlRegistry registry_;
    QHash<QString, ListSpec> listSpecs_;
    std::vector<TabStop> tabStops_;
};

} // namespace layout
