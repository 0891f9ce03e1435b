#pragma once
// A second launch of the program handing `file` to this one over the
// single-instance socket, as a double-click in the file manager does; returns
// once the main window holds the file open.

#include "app/application.h"
#include "app/singleinstance.h"
#include "support/openfile.h"
#include "support/waitfor.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

inline void launchAgainWith(const QString& file)
{
    const QString name = QStringLiteral("ostrevane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QObject::connect(&running, &SingleInstance::fileReceived, &running, &application::takeOverLaunch);
    const SingleInstance second(name);
    ASSERT_TRUE(second.sendToRunning(file));
    ASSERT_TRUE(testwait::until([&] { return openFilePath() == file; }, "the handed-over file to open"));
}
