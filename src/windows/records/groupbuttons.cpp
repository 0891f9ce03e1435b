/*
 * Turns the three group buttons and a choice in cboAllGroups into changes of group membership. The
 * button handlers leave their command in window_.groupAction, and cboAllGroups_Change reads that
 * string later to tell adding from removing. From there a single animal's change goes to
 * window_.localGroupList and the list is refilled, while a multi-record edit puts the name in one
 * of the window's two queues and calls promptSave.
 */
#include "windows/records/groupbuttons.h"

#include "base/language.h"
#include "data/animals/groups.h"
#include "widgets/publicvar.h"
#include "widgets/choiceboxes.h"
#include "widgets/inputbox.h"
#include "windows/records/frmaddrecord.h"

#include <optional>

namespace records {

GroupButtons::GroupButtons(frmAddRecord& window, const layout::ControlRegistry& controls) : window_(window)
{
    // The members must be bound before the connects below, which use them as senders.
    OSTREVANE_GROUPBUTTONS_CONTROLS(OSTREVANE_BIND_CONTROL)
    connect(btnJoinGroup, &QPushButton::clicked, this, &GroupButtons::btnJoinGroup_Action);
    connect(btnLeaveGroup, &QPushButton::clicked, this, &GroupButtons::btnLeaveGroup_Action);
    connect(btnNewGroup, &QPushButton::clicked, this, &GroupButtons::btnNewGroup_Action);
    // Only a choice counts: the refill's emptying of the text and each typed
    // key are no names.
    connect(cboAllGroups, &QComboBox::textActivated, this, &GroupButtons::cboAllGroups_Change);
}

bool GroupButtons::multiEdit() const
{
    return window_.mode() == RecordMode::MultiEdit;
}

void GroupButtons::btnJoinGroup_Action()
{
    window_.groupAction = QStringLiteral("join");
    offerAllGroups();
    cboAllGroups->show();
}

// One animal can leave only its own groups; several animals may be in any.
void GroupButtons::btnLeaveGroup_Action()
{
    window_.groupAction = QStringLiteral("leave");
    if (multiEdit()) offerAllGroups();
    else offerOwnGroups();
    cboAllGroups->show();
}

void GroupButtons::btnNewGroup_Action()
{
    window_.groupAction = QStringLiteral("new");
    cboAllGroups->hide();
    const QString name = Inputbox::getInputbox(language::gl(QStringLiteral("Enter a new group name")), QString());
    // An empty answer or a refused name stops here, with groupAction left at "new" and
    // cboAllGroups hidden.
    if (name.isEmpty() || !lists::acceptGroupName(name)) return;
    if (multiEdit()) queueForAll(window_.addGroupsToMulti, name);
    else join(name);
}

void GroupButtons::cboAllGroups_Change(const QString& name)
{
    // When the action is "new", neither branch below matches and a choice changes nothing.
    const QString& action = window_.groupAction;
    if (action == QLatin1String("join")) {
        if (!lists::acceptGroupName(name)) return;
        if (multiEdit()) queueForAll(window_.addGroupsToMulti, name);
        else join(name);
    } else if (action == QLatin1String("leave")) {
        if (multiEdit()) queueForAll(window_.removeGroupsFromMulti, name);
        else leave(name);
    }
}

void GroupButtons::offerAllGroups()
{
    // Without a herd there is no connection to ask, so the combo is filled from an empty list.
    std::optional<QStringList> groups = (window_.herd() ? lists::getAllGroups(window_.herd()->connection()) : QStringList());
    lists::fillGroupsCombo(groups, cboAllGroups);
}

void GroupButtons::offerOwnGroups()
{
    // The combo is filled from a copy, which is then written back to the window's list.
    std::optional<QStringList> groups = window_.localGroupList;
    lists::fillGroupsCombo(groups, cboAllGroups);
    window_.localGroupList = *groups; // kept sorted, as the list shows it
}

// A name the animal has already, in any letter case, changes nothing.
void GroupButtons::join(const QString& name)
{
    if (lists::holdsGroup(window_.localGroupList, name)) return;
    window_.localGroupList.append(name);
    refreshList();
}

void GroupButtons::leave(const QString& name)
{
    lists::removeGroup(window_.localGroupList, name);
    refreshList();
}

void GroupButtons::queueForAll(QStringList& queue, const QString& name)
{
    // The name has to be in the queue before promptSave runs, or that save would not find it.
    // Repeated names are not filtered here.
    queue.append(name);
    window_.promptSave(false);
}

void GroupButtons::refreshList()
{
    window_.fillGroupsList(window_.localGroupList, lstGroups);
}

} // namespace records
