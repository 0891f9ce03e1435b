#pragma once
// Collects the warnings Qt writes while it lives (a model tester's
// complaints, say), so that a test can expect there are none.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class WarningCollector {
public:
    WarningCollector()
    {
        warnings().clear();
        previous_ = qInstallMessageHandler(&WarningCollector::handle);
    }
    ~WarningCollector() { qInstallMessageHandler(previous_); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};
