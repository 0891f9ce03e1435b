#pragma once
// Waits on the event loop until a condition holds. A condition that never
// comes true fails the test with what it waited for instead of hanging it;
// the bound is generous, so a slow machine only waits longer.

#include <QTest>

#include <gtest/gtest.h>

namespace testwait {

inline constexpr int defaultTimeoutMs = 25000;

// Use as ASSERT_TRUE(testwait::until(condition, "what"))  or EXPECT_TRUE(...).
template <typename Condition>
[[nodiscard]] ::testing::AssertionResult until(Condition condition, const char* what,
                                               int timeoutMs = defaultTimeoutMs)
{
    if (QTest::qWaitFor(condition, timeoutMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << timeoutMs << " ms in vain for " << what;
}

} // namespace testwait
