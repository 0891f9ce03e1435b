#pragma once
// A second launch of the program handing `file` to this one over the
// single-instance socket, as a double-click in the file manager does;
// launchAgainWith returns once the main window holds the file open.

#include "app/application.h"
#include "app/singleinstance.h"
#include "support/openfile.h"
#include "support/waitfor.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

// The hand-over itself, its sockets kept while it lives: for a test that
// waits for what the hand-over leads to (a question, a refusal).
class SecondLaunch {
public:
    explicit SecondLaunch(const QString& file)
    {
        const QString name = QStringLiteral("ostrevane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        running_ = std::make_unique<SingleInstance>(name);
        EXPECT_TRUE(running_->listen());
        QObject::connect(running_.get(), &SingleInstance::fileReceived, running_.get(), [this](const QString& handed) {
            received_ = true;
            application::takeOverLaunch(handed);
        });
        second_ = std::make_unique<SingleInstance>(name);
        EXPECT_TRUE(second_->sendToRunning(file));
    }
    // This program has read the file handed over (and waits, or opens it).
    bool received() const { return received_; }

private:
    std::unique_ptr<SingleInstance> running_;
    std::unique_ptr<SingleInstance> second_;
    bool received_ = false;
};

inline void launchAgainWith(const QString& file)
{
    const SecondLaunch launch(file);
    ASSERT_TRUE(testwait::until([&] { return openFilePath() == file; }, "the handed-over file to open"));
}
