/*
 * Checks the hand-over between two launches inside one process: one object listens under a name, a
 * second object of the same name sends it a file path, and the signal of the first tells what
 * arrived. The exchanging tests take a fresh random name, so that a program already running on the
 * machine stays out of them.
 */
#include "app/singleinstance.h"

#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

QString uniqueName()
{
    return QStringLiteral("ostrevane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

TEST(SingleInstanceTest, SecondLaunchHandsItsFileToTheRunningProgram)
{
    const QString name = uniqueName();
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy spy(&running, &SingleInstance::fileReceived);

    const std::vector<QString> files = {QStringLiteral("/home/ann/Velmoran/Herd Book é.qbx"), QString()};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Emptied so that at(0) below is the signal of this round and not the previous file's.
        spy.clear();
        const SingleInstance second(name);
        EXPECT_TRUE(second.sendToRunning(file));
        ASSERT_TRUE(spy.wait(5000));
        EXPECT_EQ(spy.at(0).at(0).toString(), file);
    }
}

TEST(SingleInstanceTest, NothingRunningMeansFirstLaunch)
{
    const SingleInstance first(uniqueName());
    EXPECT_FALSE(first.sendToRunning(QStringLiteral("/tmp/x.qbx"), 200));
}

TEST(SingleInstanceTest, NameIsPerUser)
{
    EXPECT_TRUE(SingleInstance::defaultServerName().startsWith(QStringLiteral("ostrevane-")));
    EXPECT_EQ(SingleInstance::defaultServerName(), SingleInstance::defaultServerName());
}
