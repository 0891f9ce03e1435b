#pragma once
// What every test executable does around its tests: HOME and the data,
// configuration and cache folders point into a fresh temporary folder, so no
// test touches the real home; British English is the default locale; and a
// message, question, text question, file choice or colour choice that a test
// did not script fails that test (tests that expect one install a script of
// their own).

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testSession {

// The temporary home, set in the environment for as long as it lives.
class TemporaryHome {
public:
    TemporaryHome();
    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

// The locale and the failing handlers; called once the application exists.
void prepareRun();

// Runs every test inside an application of the given kind; `prepareLayer`
// adds what the layer under test installs at start.
template <typename Application, typename PrepareLayer>
int runAllTests(int argc, char** argv, PrepareLayer prepareLayer)
{
    ::testing::InitGoogleTest(&argc, argv);
    const TemporaryHome home;
    if (!home.isValid()) return 2;
    Application application(argc, argv);
    prepareRun();
    prepareLayer();
    return RUN_ALL_TESTS();
}

} // namespace testSession
