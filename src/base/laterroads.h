#pragma once
// Roads put off until something under way has ended (a box the user reads,
// work of the open file): each runs once, in the order asked, and not at all
// when its context, if one was given, is gone by then. GUI thread.

#include <QPointer>

#include <functional>
#include <vector>

class QObject;

class LaterRoads {
public:
    void add(QObject* context, std::function<void()> road);
    // Runs `road` now, or adds it while what it waits for is `underWay`.
    void runOrAdd(bool underWay, QObject* context, std::function<void()> road);
    bool empty() const { return roads_.empty(); }
    int size() const { return static_cast<int>(roads_.size()); }
    // Takes every road put off and runs those whose context still stands;
    // roads added meanwhile wait for the next call.
    void runAll();

private:
    struct Road {
        QPointer<QObject> context;
        bool hadContext = false;
        std::function<void()> road;
    };
    std::vector<Road> roads_;
};
