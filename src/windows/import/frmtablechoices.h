#pragma once
// The table chooser: thirteen boxes of table groups and OK. Opened by the
// import window, it hands the boxes as they stand at OK to the import; it does
// not close itself. One instance, not modal.
#include "engine/exchange/tablechoices.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>

class frmTableChoices : public QWidget {
    Q_OBJECT
public:
    using Confirmed = std::function<void(const exchange::TableChoices&)>;
    // Shows the one chooser centred over the main window for `caller`
    // ("frmImport": Produce and Settings, which no import step reads, are
    // unticked and disabled); OK hands the boxes to `confirmed`.
    static frmTableChoices* showFor(const QString& caller, Confirmed confirmed);
    static frmTableChoices* openWindow();

    QString frmCaller;
    std::array<QCheckBox*, exchange::tableGroupCount> chkChoice{};
    QPushButton* cmdOK = nullptr;

    exchange::TableChoices choices() const;
    void cmdOK_Action();

private:
    frmTableChoices();
    void holdFor(const QString& caller);
    static QPointer<frmTableChoices>& current();
    Confirmed confirmed_;
};
