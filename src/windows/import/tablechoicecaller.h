#pragma once
// What the table chooser needs of the window that opened it: the import and
// the export window each carry the thirteen flags, say which groups their
// run reads, start that run and say when it has ended.
#include "engine/exchange/tablechoices.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

class TableChoiceCaller {
public:
    // The thirteen flags as the chooser last wrote them.
    virtual exchange::TableChoices tableChoices() const = 0;
    virtual void setTableChoices(const exchange::TableChoices& choices) = 0;
    // Whether the caller's run reads this group at all; a group it does not
    // read is not offered while it holds the chooser.
    virtual bool takesGroup(exchange::TableGroup group) const = 0;
    // Starts the run with the flags as they stand. The run may go on after
    // this returns; the ended signal follows in every case, also when the
    // run did not start.
    virtual void runTableChoices() = 0;
    // Connects `slot` (living as long as `receiver`) to the caller's signal
    // that its run has ended.
    virtual QMetaObject::Connection onTableRunEnded(QObject* receiver, std::function<void()> slot) = 0;

protected:
    ~TableChoiceCaller() = default;
};

// The open window a chooser's `frmCaller` names: the export window for
// "frmExport" (letter case ignored), the import window for any other name;
// null while that window is closed. It never opens one. (Defined beside the
// export window, which this folder does not include.)
TableChoiceCaller* openTableChoiceCaller(const QString& frmCaller);
