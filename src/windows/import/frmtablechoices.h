#pragma once
// The table chooser: thirteen boxes of table groups, OK and Cancel, for a
// database import or an export into a new or split database file; Cancel,
// like the close box, runs nothing. Every box change
// goes to the caller's flags at once; OK writes all thirteen and starts the
// caller's run. The caller is the window `frmCaller` names, reached only
// while it is open. One instance, not modal, released when closed; its texts
// stay as laid out, but for the four boxes under which an export carries
// more tables than an import, which name them while the export holds it.
#include "engine/exchange/tablechoices.h"
#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TableChoiceCaller;

class frmTableChoices : public toolwindow::ToolWindow<frmTableChoices, QWidget> {
    Q_OBJECT
public:
    // Shows the one chooser (made with its layout's ticks on first use)
    // centred over the main window and hands it to `caller`; an open one
    // keeps its ticks and comes to the front.
    static frmTableChoices* showFor(const QString& caller);
    static frmTableChoices* openWindow(); // null when closed

    // Finds the open window a `frmCaller` names, or null (tests put their
    // own in); returns the lookup it replaces.
    using CallerLookup = std::function<TableChoiceCaller*(const QString& frmCaller)>;
    static CallerLookup setCallerLookup(CallerLookup lookup);

    ~frmTableChoices() override;

    QString frmCaller;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::vector<QCheckBox*> chkChoice;

    // The caption of a group's box, as laid out (the chooser shows it so).
    static QString caption(exchange::TableGroup group);

    // The boxes as they stand.
    exchange::TableChoices choices() const;
    void cmdOK_Action();
    void chkChoice_Action(int index, bool on);

private:
    frmTableChoices();
    void holdFor(const QString& caller);
    TableChoiceCaller* caller() const;
    bool forExport() const;
    bool offered(int index) const;
    void selectanimalTables(bool on);

    QMetaObject::Connection runEnded_;
};
