#pragma once
// The Status page's group commands. With one animal, "Join", "Leave" and
// "New" change the window's own list of the animal's groups, which Save
// stores with the animal. While several animals are edited at once, every
// name chosen or typed is queued for all of them and saved at once.
// "Join" and "Leave" offer the names in cboAllGroups; the last button
// pressed tells what a name chosen there means. Names compare case-blind.

#include "widgets/controls/recordlist.h"
#include "windows/layout/controlbinding.h"

#include <QComboBox>
#include <QObject>
#include <QPushButton>

class frmAddRecord;

#define OSTREVANE_GROUPBUTTONS_CONTROLS(X) \
    X(QPushButton, btnJoinGroup) \
    X(QPushButton, btnLeaveGroup) \
    X(QPushButton, btnNewGroup) \
    X(QComboBox, cboAllGroups) \
    X(RecordList, lstGroups)

namespace records {

class GroupButtons : public QObject {
    Q_OBJECT
public:
    // Takes its controls from those the window made and connects their events.
    GroupButtons(frmAddRecord& window, const ::layout::ControlRegistry& controls);

    OSTREVANE_GROUPBUTTONS_CONTROLS(OSTREVANE_DECLARE_CONTROL)

    // ---- Control event handlers ----
    void btnJoinGroup_Action();
    void btnLeaveGroup_Action();
    void btnNewGroup_Action();
    // A name chosen (or typed and entered) in cboAllGroups.
    void cboAllGroups_Change(const QString& name);

private:
    bool multiEdit() const;
    void offerAllGroups();
    void offerOwnGroups();
    void join(const QString& name);
    void leave(const QString& name);
    // Queues the name for every selected animal and saves at once.
    void queueForAll(QStringList& queue, const QString& name);
    void refreshList();

    frmAddRecord& window_;
};

} // namespace records
